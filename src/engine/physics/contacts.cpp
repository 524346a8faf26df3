/*
 * Turns the pairs noted since the last report into enter, stay and exit calls. Note collects them,
 * Report sorts them and drops duplicates, then compares them with the pairs of the report before.
 * Exits come first, then enters and stays, and the fresh list becomes the one to compare with next
 * time.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/physics/proxies.h"

namespace Korvan {
namespace {

using Call = void (ContactListener::*)(Collider&);

bool IsOn(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }

// By index, since a listener may add components or destroy the object.
void Tell(const Ref<Object>& object, Call call, const Ref<Collider>& other) {
  // Both references are tested on every turn, since the last call may have destroyed either one.
  for (std::size_t i = 0; object && other && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* listener = dynamic_cast<ContactListener*>(&component);
    if (listener && component.IsActiveAndEnabled())
      Faults::Guard(component, [&] { (listener->*call)(*other); });
  }
}

void Tell(const Ref<Collider>& collider, Call call, const Ref<Collider>& other) {
  if (!collider) return;
  const Ref<Object> object = collider->Self();
  const Ref<Rigidbody> body = collider->Body();
  Tell(object, call, other);
  // A body on the collider's own object was reached above; without this test its listeners would
  // hear twice.
  if (body && &body->Self() != object.Get()) Tell(Ref<Object>(body->Self()), call, other);
}

}  // namespace

void Contacts::Note(const ColliderProxy& a, const ColliderProxy& b) {
  // Ordering the serials gives 7 and 3 the same key as 3 and 7.
  noted.push_back({std::minmax(a.serial, b.serial), a.collider, b.collider, a.collider.isTrigger});
}

void Contacts::Report() {
  std::sort(noted.begin(), noted.end());
  // Only neighbours are compared, so the sort must come first.
  noted.erase(std::ranges::unique(noted, {}, &Pair::serials).begin(), noted.end());
  const auto tellBoth = [](const Pair& pair, Call call) {
    Tell(pair.a, call, pair.b);
    Tell(pair.b, call, pair.a);
  };

  for (const Pair& pair : touching) {
    if (pair.trigger && !std::binary_search(noted.begin(), noted.end(), pair)) {
      tellBoth(pair, &ContactListener::OnTriggerExit);
    }
  }
  for (Pair& pair : noted) {
    const bool known = std::binary_search(touching.begin(), touching.end(), pair);
    if (!IsOn(pair.a) || !IsOn(pair.b)) {
      // A listener has just switched it off. What never entered must not exit.
      if (!known) pair.a = nullptr;
    } else if (pair.trigger) {
      tellBoth(pair, known ? &ContactListener::OnTriggerStay : &ContactListener::OnTriggerEnter);
    } else if (!known) {
      tellBoth(pair, &ContactListener::OnCollisionEnter);
    }
  }
  touching.swap(noted);
  noted.clear();
}

}  // namespace Korvan
