/*
 * Lends out rows from named queues, oldest idle row first, and takes them back at the end of the
 * queue. `pools` holds the settings and `poolDictionary` the idle rows, linked by the pool's name.
 * Build fills the queues over many frames after Wake, and a pool has no entry until its fill is
 * done or somebody asks for it.
 */
#include "game/shell/widgets/object_pooler.h"

#include <algorithm>

#include "game/shell/waits.h"

namespace Korvan {

void DvObjectPooler::Describe(Type<DvObjectPooler>& type) { type.Field("pools", &DvObjectPooler::pools); }

void DvObjectPooler::Wake() {
  ClaimInstance();
  Run(Build());
}

Routine DvObjectPooler::Build() {
  for (const DvPool& pool : pools) {
    Queue made;
    while (std::ssize(made) < pool.size) {
      made.push_back(MakeIdle(pool));
      co_await NextFrame();
    }
    Queue& idle = poolDictionary[pool.name];
    // Appended, not assigned, since a request during the fill may already have put a row in this
    // queue.
    idle.insert(idle.end(), made.begin(), made.end());
    co_await EndOfFrame();
  }
}

Ref<Object> DvObjectPooler::Instantiate(const std::string& poolName, const Ref<Object>& parent, Vec3 position,
                                        Vec3 rotation) {
  const DvPool* pool = FindPool(poolName);
  // A known pool without an entry gets one idle row here, so this request comes back empty but the
  // next can be served. Entries are made only for names in `pools`, so `pool` is not null further
  // down.
  if (!poolDictionary.Contains(poolName)) {
    if (pool) {
      const Ref<Object> first = MakeIdle(*pool);
      poolDictionary[poolName].push_back(first);
    }
    Log::Error("Pool with Name {}doeesn't exists.", poolName);
    return {};
  }
  try {
    Queue& idle = poolDictionary.At(poolName);
    Ref<Object> row;
    // A drained pool makes an extra row, which joins the queue when it is returned; the pool thus
    // grows to the most rows in use at once.
    if (idle.empty()) {
      row = Korvan::Instantiate(pool->templateObject, Holder(*pool));
    } else {
      row = idle.front();
      idle.pop_front();
    }
    row->SetActive(true);
    // Set while the row is still under its holder, so `position` is relative to the holder.
    // Keep::World then carries the place over to the new parent.
    row->SetLocalPosition(position);
    row->SetRotation(Euler(rotation));
    row->SetParent(parent ? parent : Ref<Object>(Self()), Keep::World);
    return row;
  } catch (const std::exception& error) {
    Log::Info("{}", Path());
    Log::Info("{}", error.what());
    return {};
  }
}

void DvObjectPooler::RemoveToPool(const std::string& poolName, const Ref<Object>& row) {
  Queue* idle = poolDictionary.Find(poolName);
  if (!idle) throw std::out_of_range("there is no pool named \"" + poolName + '"');
  // Queued twice, one object would be handed out as two rows.
  if (std::ranges::count(*idle, row) == 0) idle->push_back(row);
  row->SetActive(false);
  row->SetParent(Holder(*FindPool(poolName)), Keep::World);
}

Routine DvObjectPooler::MoveLater(std::string poolName, Ref<Object> row) {
  co_await EndsOfFrames(3);
  // The row may have been destroyed during the three frames.
  if (row) TakeItBackToPool(poolName, row);
}

const DvObjectPooler::DvPool* DvObjectPooler::FindPool(const std::string& name) const {
  const auto found = std::ranges::find(pools, name, &DvPool::name);
  return found == pools.end() ? nullptr : &*found;
}

Ref<Object> DvObjectPooler::Holder(const DvPool& pool) const {
  return pool.holderParent ? pool.holderParent : Ref<Object>(Self());
}

Ref<Object> DvObjectPooler::MakeIdle(const DvPool& pool) const {
  const Ref<Object> row = Korvan::Instantiate(pool.templateObject, Holder(pool));
  row->SetActive(false);
  return row;
}

}  // namespace Korvan
