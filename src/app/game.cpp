/*
 * Starts a run in the order settings, profile, content, modules, and ends it by quitting the world
 * before the preferences close.
 */
#include "app/game.h"

#include "app/modules.h"
#include "engine/content/folders.h"
#include "engine/core/world.h"
#include "services/device/device.h"
#include "services/device/preferences.h"

namespace Korvan {

Game::Game(const Settings& settings) {
  Settings::Current() = settings;
  Device::OpenProfile(settings.ProfileFolder());
  MountGameContent();
  InstallModules();
}

Game::~Game() {
  World::Quit();
  Preferences::Close();
}

}  // namespace Korvan
