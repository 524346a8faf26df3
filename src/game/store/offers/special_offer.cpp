/*
 * Decides when the menu's offer pop-up appears and which pack it shows. SpecialOfferScene leaves
 * the scene's name and online state in a static, which outlives the scene change, and
 * ShowSpecialOfferControl later compares it with the listed scenes. Under the timer rule a delayed
 * call leads to the same check instead. Both rules end in RandomShowSpecialOffer, and ResetSystem
 * hides the panel and prepares the rule for its next round.
 */
#include "game/store/offers/special_offer.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/backend/data/external_database.h"
#include "game/shell/extensions/collections.h"
#include "game/store/purchases/in_app_manager.h"
#include "services/rooms/rooms.h"

namespace Korvan {
namespace {

// Names the delayed call, so that ResetSystem can cancel this one and leave other pending calls
// alone.
constexpr char kTimerStep[] = "SpecialOfferShowTimerControl";

}  // namespace

void SpecialOffer::Describe(Type<SpecialOffer>& type) {
  using Self = SpecialOffer;
  KORVAN_FIELD_LIST(type, offerScene, offerTimer, specialOfferShowInfo, specialOfferPanel, specialOffer)
  type.Operation("ShowSpecialOfferControl", &Self::ShowSpecialOfferControl)
      .Operation("SpecialOfferButtonListener", &Self::SpecialOfferButtonListener)
      .Operation("ResetSystem", &Self::ResetSystem);
}

// A bought pack hides the pop-up and re-arms the rule.
void SpecialOffer::Wake() {
  InAppManager::InAppPurchasedPackEvent.Add(
      this, [this](const std::string& pack) { InAppPurchasedPackEventListener(pack); });
}

void SpecialOffer::ShowSpecialOfferControl() {
  // While the server keeps offers closed, the reset also arms the timer rule again. With the
  // default showTimer of 10 the switch is therefore looked at again ten seconds later.
  if (!ExternalDatabase::PopupOfferSystemIsOpen()) {
    Log::Info("Teklif sistemi server tarafından kapatıldı.");
    return ResetSystem();
  }
  if (specialOfferShowInfo == SpecialOfferRule::Scenes) {
    Log::Info("Sahne kontrollü teklif kontrol ediliyor...");
    const auto& list = offerScene.sceneList;
    // Name and online state must both match: an entry for a scene played offline does not match
    // the same scene left from a room. An empty name means that no scene has been noted since the
    // last reset.
    if (!backtoSceneName.sceneName.empty() && std::ranges::find(list, backtoSceneName) != list.end()) {
      // The draw decides nothing, as it never did.
      [[maybe_unused]] const int draw = Random::Range(0, offerScene.randomMaxValue);
      Log::Info("Teklif {} saniye sonra gösterilecek.", offerScene.showSpecialOfferDelay);
      After(offerScene.showSpecialOfferDelay, [this] { RandomShowSpecialOffer(); });
    } else {
      Log::Info("Gelinen sahne yok ya da uygun sahne değil. Teklif gösterilmeyecek {}",
                backtoSceneName.sceneName);
      backtoSceneName = {};
    }
  } else if (specialOfferShowInfo == SpecialOfferRule::Timer) {
    Log::Info("Zaman kontrollü teklif kontrol ediliyor...");
    RandomShowSpecialOffer();
  }
}

// An offer must pass two tests: the server lists it, and the purchase service can sell it now. Of
// three offers, with two listed and one of those already owned, a single candidate remains.
void SpecialOffer::RandomShowSpecialOffer() {
  const std::vector<std::string> allowed = ExternalDatabase::PopupOfferSystemPackets();
  std::vector<std::string> candidates;
  for (const auto& [name, offer] : specialOffer) {
    const bool open = std::ranges::find(allowed, name) != allowed.end();
    if (!open) Log::Info("{} server tarafından kapatılmış.", name);
    if (open && IAPProductInfo::GetProductIsPurchasable(name)) candidates.push_back(name);
    // Each offer's picture is hidden, candidate or not, so that the one from an earlier round
    // doesn't stay beside the new choice.
    offer.imageObject->Self().SetActive(false);
  }
  if (candidates.empty()) return Log::Error("Tüm paketler satın alınmış. Paket gösterilmeyecek!");

  // Candidates come from the keys of specialOffer, so the lookup by the chosen name finds its
  // entry. The list isn't empty here, as the draw needs.
  const std::string chosen = Enumerables::GetRadom(candidates);
  const SpecialOfferInfo& offer = specialOffer.At(chosen);
  offer.imageObject->SetSprite(Resources::Load<Sprite>(offer.imagePath));
  offer.imageObject->Self().SetActive(true);
  specialOfferPanel->SetActive(true);
  Log::Info("{} paneli gösterildi.", chosen);
}

void SpecialOffer::SpecialOfferButtonListener(const std::string& name) {
  const SpecialOfferInfo* offer = specialOffer.Find(name);
  if (!offer || offer->offerType != SpecialOfferType::InApp) return;
  Log::Info("Mağaza paket teklifi. Paket satın alınacak!");
  // Ready also covers a null manager, so this test must stay ahead of the call through instance.
  if (!InAppManager::Ready()) return Log::Info("Mağazada sorun var. Teklif iptal edildi.");
  InAppManager::instance->BuyItem(name);
}

// Under the scene rule, forgetting the scene keeps one return from leading to a second offer. With
// no rule in force, just the panel is hidden.
void SpecialOffer::ResetSystem() {
  if (specialOfferShowInfo == SpecialOfferRule::Scenes) backtoSceneName = {};
  if (specialOfferShowInfo == SpecialOfferRule::Timer) {
    offerTimer.currentShowTimer = offerTimer.showTimer;
    offerTimer.showSpecialOfferTimer = true;
    // A purchase can cause a reset while a timer call is still pending. Cancelling first leaves
    // one call in flight; otherwise each reset would add another.
    CancelCalls(kTimerStep);
    After(offerTimer.showTimer, [this] { SpecialOfferShowTimerControl(); }, kTimerStep);
  }
  specialOfferPanel->SetActive(false);
}

void SpecialOffer::SpecialOfferShowTimerControl() {
  ShowSpecialOfferControl();
  Log::Info("Süre doldu. Tekli kontrolü yapılıyor...");
}

void SpecialOfferScene::Wake() { SpecialOffer::backtoSceneName = {Scenes::Current(), Rooms::InRoom()}; }

}  // namespace Korvan
