/*
 * Finds objects by path or tag and components by filter: below an object, above it or in the whole
 * world. Follow matches a path name by name, and FollowNearest tries it from one level after
 * another. Object's own methods start at the object, while the free functions go through
 * WalkWorld, which visits trees depth first from the top-level objects. The searches for one
 * result stop at the first match, so the visiting order decides which one wins.
 */
#include "engine/core/life.h"

namespace Korvan {
namespace {

using Objects = std::span<const Ref<Object>>;

// Visits the trees in file order until `visit` returns true.
bool Walk(Objects objects, Include include, const auto& visit) {
  for (const Ref<Object>& object : objects) {
    // Skipping an object skips everything below it too.
    if (include == Include::Active && !object->IsActive()) continue;
    if (visit(*object) || Walk(object->Children(), include, visit)) return true;
  }
  return false;
}

// The trees of TopLevel(true) come second, and only if no visit to the scene returned true. A
// visitor that always returns false, as in FindEvery, therefore sees both.
void WalkWorld(Include include, const auto& visit) {
  if (!Walk(SceneRoots(), include, visit) && include == Include::Templates) {
    Walk(Life::TopLevel(true), include, visit);
  }
}

void Collect(const Object& object, EntityFilter accepts, std::vector<Entity*>& found) {
  for (const auto& component : object.Components()) {
    if (accepts(*component)) found.push_back(component.get());
  }
}

// Splits at the first slash: "a/b/c" gives "a" and "b/c", "a" gives "a" and an empty rest, and
// "/a" gives an empty head and "a".
std::pair<std::string_view, std::string_view> SplitHead(std::string_view path) {
  const std::size_t slash = path.find('/');
  if (slash == path.npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

Ref<Object> Follow(Objects objects, std::string_view path);

Ref<Object> Follow(const Ref<Object>& from, std::string_view path) {
  // An exhausted path means that `from` is the target.
  if (!from || path.empty()) return from;
  const auto [head, rest] = SplitHead(path);
  if (head == ".") return Follow(from, rest);
  // Above a top-level object there is no parent to search, so the scene's roots take the place of
  // its children.
  if (head == "..") return from->Parent() ? Follow(from->Parent(), rest) : Follow(SceneRoots(), rest);
  // Passes the whole path, since its head has yet to be matched against the children's names.
  return Follow(from->Children(), path);
}

Ref<Object> Follow(Objects objects, std::string_view path) {
  const auto [head, rest] = SplitHead(path);
  for (const Ref<Object>& object : objects) {
    if (object->name != head) continue;
    // Siblings may share a name, so a failed branch doesn't end the search. For "a/b" with two
    // siblings "a", of which only the second has a child "b", the first gives null and the second
    // succeeds.
    if (const Ref<Object> found = Follow(object, rest)) return found;
  }
  return nullptr;
}

// The path may start at any depth below the objects; the shallowest start wins.
Ref<Object> FollowNearest(Objects objects, std::string_view path) {
  // A queue of sibling groups, which makes the search breadth first. It grows during the loop and
  // may move its storage, hence the index and the span copied out of it.
  std::vector<Objects> levels{objects};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Objects siblings = levels[i];
    if (const Ref<Object> found = Follow(siblings, path)) return found;
    for (const Ref<Object>& object : siblings) {
      if (object->ChildCount() > 0) levels.emplace_back(object->Children());
    }
  }
  return nullptr;
}

}  // namespace

Ref<Object> Object::FindChild(std::string_view path) const { return Follow(children, path); }
Ref<Object> Object::FindDescendant(std::string_view wanted) const { return FollowNearest(children, wanted); }

// Paths beginning with "." or ".." start at this object and those beginning with "/" at the roots.
// Others are searched outward from here, so that the match nearest to this object wins over one of
// the same name elsewhere.
Ref<Object> Object::Resolve(std::string_view path) {
  const auto [head, rest] = SplitHead(path);
  if (head == "." || head == "..") return Follow(Ref(this), path);

  const Ref<Object> top = Root();
  // Under a draft holder, the holder's children count as the roots, and the scene is not searched.
  const Objects roots = Life::IsDraftHolder(*top) ? top->Children() : top->Siblings();
  if (head.empty()) {
    const Ref<Object> found = Follow(roots, rest);
    // A template's paths may leave out the name of its one root.
    return found || roots.size() != 1 ? found : Follow(roots[0], rest);
  }
  // Each scope is tried with all that lies below it, then as the start of the path itself, before
  // the search moves up to its parent.
  for (Ref<Object> scope = this; scope; scope = scope->parent) {
    if (const Ref<Object> found = scope->FindDescendant(path)) return found;
    if (const Ref<Object> found = Follow(Objects(&scope, 1), path)) return found;
  }
  return FollowNearest(roots, path);
}

Entity* Object::First(EntityFilter accepts) const {
  for (const auto& component : components) {
    if (accepts(*component)) return component.get();
  }
  return nullptr;
}

// An inactive object is still searched as deep as it would be active, so templates can be searched too.
Entity* Object::FirstInChildren(EntityFilter accepts, Include include) const {
  // Depth first: this object's components come before its children's, and a child's whole tree
  // before the next child.
  if (Entity* found = First(accepts)) return found;
  for (const Ref<Object>& child : children) {
    if (include == Include::Active && !child->activeSelf) continue;
    if (Entity* found = child->FirstInChildren(accepts, include)) return found;
  }
  return nullptr;
}

Entity* Object::FirstInParents(EntityFilter accepts, Include include) const {
  // An object that is not active is passed over, but the search still goes on to its parent.
  Entity* found = active || include != Include::Active ? First(accepts) : nullptr;
  return found || !parent ? found : parent->FirstInParents(accepts, include);
}

std::vector<Entity*> Object::All(EntityFilter accepts) const {
  std::vector<Entity*> found;
  Collect(*this, accepts, found);
  return found;
}

std::vector<Entity*> Object::AllInChildren(EntityFilter accepts, Include include) const {
  std::vector<Entity*> found;
  // A lambda can't name itself, so it is handed itself as `again` to recurse.
  const auto collect = [&](const auto& again, const Object& object) -> void {
    Collect(object, accepts, found);
    for (const Ref<Object>& child : object.children) {
      if (include != Include::Active || child->activeSelf) again(again, *child);
    }
  };
  collect(collect, *this);
  return found;
}

const std::vector<Ref<Object>>& SceneRoots() { return Life::TopLevel(false); }

Ref<Object> FindObject(std::string_view path) {
  // Also the number of characters to drop below: 1 for the leading slash, otherwise 0.
  const bool rooted = path.starts_with('/');
  Ref<Object> found;
  WalkWorld(Include::Active, [&](Object& object) {
    const Ref<Object> start = object;
    const Ref<Object> end =
        rooted && object.Parent() ? nullptr : Follow(Objects(&start, 1), path.substr(rooted));
    // The walk checks only the start for being active. A path that ends at an inactive object
    // doesn't count, and the walk goes on to other starts.
    if (end && end->IsActive()) found = end;
    return static_cast<bool>(found);
  });
  return found;
}

Ref<Object> FindWithTag(std::string_view tag) {
  Ref<Object> found;
  // The assignment is part of the condition: a live object makes `found` true, which ends the
  // walk.
  WalkWorld(Include::Active, [&](Object& object) { return object.tag == tag && (found = object); });
  return found;
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  WalkWorld(Include::Active, [&](Object& object) {
    if (object.tag == tag) found.emplace_back(object);
    return false;
  });
  return found;
}

Entity* detail::FindFirst(EntityFilter accepts, Include include) {
  Entity* found = nullptr;
  WalkWorld(include, [&](Object& object) { return (found = object.First(accepts)) != nullptr; });
  return found;
}

std::vector<Entity*> detail::FindEvery(EntityFilter accepts, Include include) {
  std::vector<Entity*> found;
  WalkWorld(include, [&](Object& object) {
    Collect(object, accepts, found);
    return false;
  });
  return found;
}

}  // namespace Korvan
