/*
 * Passes requests to open or remove panels on to the prefab handler, which owns the cache of
 * instances. The Create methods end in Open, which activates what the handler delivers. Removal
 * destroys the instance and cleans up memory afterwards.
 */
#include "game/shell/panels/prefab_events.h"

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "game/shell/extensions/objects.h"
#include "game/shell/hooks.h"
#include "game/shell/memory.h"
#include "game/shell/panels/prefab_handler.h"
#include "services/device/device.h"

namespace Korvan {
namespace {

// Activates on every opening, since a cached instance may have been deactivated when it was
// closed. If the promise stays unresolved, neither the activation nor the action happens.
void Open(const Promise<Ref<Object>>& promised, PrefabEvents::Action action) {
  promised.Then([action = std::move(action)](const Ref<Object>& instance) {
    instance->SetActive(true);
    if (action) action(instance);
  });
}

Routine CleanLater() {
  co_await Seconds(1);
  co_await ReleaseMemory();
}

Routine UnloadLater() {
  co_await RealSeconds(1);
  // Starts the release without waiting for it, and leaves the heap alone.
  ReleaseUnusedResources();
}

}  // namespace

void PrefabEvents::Describe(Type<PrefabEvents>& type) {
  type.Field("pHandler", &PrefabEvents::pHandler)
      .Field("NotUpToDate", &PrefabEvents::notUpToDate)
      .Operation("CreatePanel", &PrefabEvents::CreatePanel)
      .Operation("CreateLevelsPanel", &PrefabEvents::CreateLevelsPanel)
      .Operation("CreateMultiplayerPanel", &PrefabEvents::CreateMultiplayerPanel)
      .Operation<PrefabEvents, void, const std::string&>("RemoveObject", &PrefabEvents::RemoveObject)
      .Operation("CheckGameVersion", &PrefabEvents::CheckGameVersion)
      .Operation("ResourcesUnload", &PrefabEvents::ResourcesUnload);
}

void PrefabEvents::Wake() { iapCh = Self().FindChild("IAP"); }

void PrefabEvents::CreateObject(const Ref<Object>& placeholder, Action action) {
  Open(pHandler->GetObject(placeholder->name, placeholder), std::move(action));
}

void PrefabEvents::CreateObject(const std::string& name, Action action) {
  Open(pHandler->GetObject(name, {}), std::move(action));
}

void PrefabEvents::CreatePopup(const std::string& name, short /*priority*/, const Ref<Object>& parent,
                               Action action) {
  Open(pHandler->GetPopup(name, parent), std::move(action));
}

void PrefabEvents::CreateLevelsPanel(const Ref<Object>& placeholder) {
  SetActiveIfAny(iapCh, true);
  CreatePanel(placeholder);
}

void PrefabEvents::CreateMultiplayerPanel(const Ref<Object>& placeholder) {
  // The cref passes the hook by reference, so the call goes to whatever it holds at that moment.
  if (CheckGameVersion()) CreateObject(placeholder, std::cref(ShellHooks::UpdateLeaderboard));
}

void PrefabEvents::RemoveObject(const std::string& name) {
  if (!pHandler) return;
  pHandler->DestroyLoadedObjectInstances(name, true);
  // A second cleaning, a second later, on top of the one the handler starts itself. It runs as
  // this component's routine, and only while the object is active.
  if (Self().IsActive()) Run(CleanLater());
}

bool PrefabEvents::CheckGameVersion() {
  // The digits are read as one number: "1.4.2" becomes 142, which passes if universalVersion is
  // 142 or less. The version must be digits and dots, or there is no value to take. While
  // universalVersion is still 0, every such build passes.
  gameVersion = ParseInt(ReplaceAll(Device::AppVersion(), ".", "")).value();
  const bool upToDate = gameVersion >= universalVersion;
  if (!upToDate) notUpToDate->SetActive(true);
  return upToDate;
}

void PrefabEvents::ResourcesUnload() { Run(UnloadLater()); }

}  // namespace Korvan
