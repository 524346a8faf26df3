/*
 * Installs the game's modules and makes each problem that CheckContent reports a failure of its
 * own.
 */
#include "app/modules.h"
#include "engine/content/module.h"
#include "support/world_test.h"

namespace Korvan {
namespace {

using ContentFiles = WorldTest;

TEST_F(ContentFiles, AllLoad) {
  InstallModules();
  for (const std::string& problem : CheckContent()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace Korvan
