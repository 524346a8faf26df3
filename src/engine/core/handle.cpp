/*
 * Gives each entity a slot and the slot's current generation. An Owner is alive while its
 * generation equals that of its slot, so Expire ends every handle to an entity by raising one
 * number. The slot then joins a free list for the next entity.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Korvan {
namespace {

// Plain arrays, so that handles work before main and after it. Only the pages in use are ever touched.
// Slot 0 belongs to Owner::Forever.
constexpr std::uint32_t kSlots = 1 << 20;
// A slot in use holds its entity and a free one the next free slot, so check Alive before reading
// `entity`.
union {
  Entity* entity;
  std::uint32_t nextFree;
} slots[kSlots];
std::uint32_t firstFree = 0;
std::uint32_t used = 1;

std::uint32_t TakeSlot() {
  // Zero marks the end of the free list, as slot 0 is never handed out.
  if (const std::uint32_t slot = firstFree) {
    firstFree = slots[slot].nextFree;
    return slot;
  }
  if (used == kSlots) throw std::length_error("too many live entities");
  return used++;
}

}  // namespace

std::uint32_t detail::generations[kSlots];

void detail::ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }

Entity* Owner::Get() const { return Alive() ? slots[slot].entity : nullptr; }

Entity::Entity() : life(TakeSlot(), 0) {
  life.generation = detail::generations[life.slot];
  slots[life.slot].entity = this;
}

Entity::~Entity() { Expire(); }

void Entity::Expire() {
  // The destructor calls this again after an early Expire, and the slot must not be freed twice.
  if (!Alive()) return;
  ++detail::generations[life.slot];
  slots[life.slot].nextFree = firstFree;
  firstFree = life.slot;
}

std::string Entity::Path() const { return ShortName(typeid(*this)); }

std::string ShortName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searches backwards from the first "<", so that "A::B<C::D>" gives "B<C::D>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace Korvan
