/*
 * Registers the device folder's asset and card types with the engine and adds Preferences::Flush
 * to the quit sequence, so pending changes get a last write.
 */
#include "services/device/module.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "services/device/adverts.h"
#include "services/device/browser.h"
#include "services/device/preferences.h"
#include "services/device/purchases.h"
#include "services/device/review.h"

namespace Korvan {

void InstallDevice() {
  Register<ProductCatalog, Checkout, AdvertCard, ReviewCard, LinkCard>();
  World::At(World::QuitStage::FlushPreferences).Add(Owner::Forever(), Preferences::Flush);
}

}  // namespace Korvan
