#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "game/shell/singleton.h"

namespace Korvan {

// Named pools of list rows, so that refilling a list makes no objects. They fill up one row a frame.
class DvObjectPooler : public SingletonBehaviour<DvObjectPooler> {
 public:
  struct DvPool {
    Shared<Template> templateObject;
    std::string name;
    int size = 0;
    // Where idle rows wait; the pooler's own object unless given.
    Ref<Object> holderParent;

    KORVAN_FIELDS(templateObject, name, size, holderParent)
  };

  static void Describe(Type<DvObjectPooler>& type);

  // An active row under `parent`. Empty, with an error in the log, for a pool that is unknown or not filled
  // yet.
  Ref<Object> Instantiate(const std::string& poolName, const Ref<Object>& parent = {}, Vec3 position = {},
                          Vec3 rotation = {});
  // Throws for a pool that has given nothing out.
  void RemoveToPool(const std::string& poolName, const Ref<Object>& row);
  void TakeItBackToPool(const std::string& poolName, const Ref<Object>& row) { RemoveToPool(poolName, row); }
  // The same after three frames.
  void Move(const std::string& poolName, const Ref<Object>& row) { Run(MoveLater(poolName, row)); }

  void Wake() override;

 private:
  using Queue = std::deque<Ref<Object>>;

  Routine Build();
  Routine MoveLater(std::string poolName, Ref<Object> row);
  const DvPool* FindPool(const std::string& name) const;
  Ref<Object> Holder(const DvPool& pool) const;
  Ref<Object> MakeIdle(const DvPool& pool) const;

  std::vector<DvPool> pools;
  OrderedMap<std::string, Queue> poolDictionary;
};

}  // namespace Korvan
