#pragma once

#include <concepts>
#include <utility>
#include <vector>

namespace Korvan::Drellmoor::AI {

// CompareTo is above 0 for the item that leaves the heap first.
template <class T>
concept IHeapItem = requires(T item) {
  { item.heapIndex } -> std::same_as<int&>;
  { item.CompareTo(item) } -> std::same_as<int>;
};

// A binary heap whose items know their slot, so that finding and raising one is cheap. Ties never swap.
template <IHeapItem T>
class Heap {
 public:
  int Count() const { return static_cast<int>(items.size()); }
  bool Contains(const T& item) const { return item.heapIndex < Count() && items[item.heapIndex] == &item; }
  void Clear() { items.clear(); }

  void Add(T& item) {
    item.heapIndex = Count();
    items.push_back(&item);
    SortUp(item);
  }
  T& RemoveFirst() {
    T& first = *items.front();
    Swap(first, *items.back());
    items.pop_back();
    if (!items.empty()) SortDown(*items.front());
    return first;
  }
  // After its cost has fallen.
  void UpdateItem(T& item) { SortUp(item); }

 private:
  void SortUp(T& item) {
    while (item.heapIndex > 0) {
      T& parent = *items[(item.heapIndex - 1) / 2];
      if (item.CompareTo(parent) <= 0) return;
      Swap(item, parent);
    }
  }
  void SortDown(T& item) {
    for (int child = 2 * item.heapIndex + 1; child < Count(); child = 2 * item.heapIndex + 1) {
      if (child + 1 < Count() && items[child]->CompareTo(*items[child + 1]) < 0) ++child;
      if (item.CompareTo(*items[child]) >= 0) return;
      Swap(item, *items[child]);
    }
  }
  void Swap(T& a, T& b) {
    std::swap(items[a.heapIndex], items[b.heapIndex]);
    std::swap(a.heapIndex, b.heapIndex);
  }

  std::vector<T*> items;
};

}  // namespace Korvan::Drellmoor::AI
