/*
 * Registers the shell's component and asset types, group by group, and hooks translation into the
 * building of templates. The hook passes the root of a built template to TranslateTree, so objects
 * made from that template start with translated texts.
 */
#include "game/shell/module.h"

#include "engine/content/template.h"
#include "game/shell/assets/asset_loader.h"
#include "game/shell/assets/material_asset_loader.h"
#include "game/shell/events/game_event.h"
#include "game/shell/events/triggers.h"
#include "game/shell/events/variables.h"
#include "game/shell/flow/application_kit.h"
#include "game/shell/flow/intro.h"
#include "game/shell/flow/loading_screen.h"
#include "game/shell/flow/scene_loader.h"
#include "game/shell/flow/start_chain.h"
#include "game/shell/language/dil.h"
#include "game/shell/language/lang_text.h"
#include "game/shell/language/language_mark.h"
#include "game/shell/language/options_language_controller.h"
#include "game/shell/language/translate.h"
#include "game/shell/notification_manager.h"
#include "game/shell/panels/damaged_save_notice.h"
#include "game/shell/panels/dialog_box.h"
#include "game/shell/panels/menu_rotation_controller.h"
#include "game/shell/panels/open_panel.h"
#include "game/shell/panels/prefab_events.h"
#include "game/shell/panels/prefab_handler.h"
#include "game/shell/widgets/credits.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"
#include "game/shell/widgets/money_labels.h"
#include "game/shell/widgets/object_pooler.h"
#include "game/shell/widgets/secret_taps.h"
#include "game/shell/widgets/small_behaviours.h"
#include "game/shell/widgets/text_fade_anim.h"

namespace Korvan {

// Call this before the first template is built, since the hook at the end only hears of templates
// built after it was added. It is owned forever and captures nothing, so it can run at any time.
// TranslateTree reads the language at each call: a template built after a change of language gets
// the new one, while one built earlier keeps its texts, because a translated text is no longer a
// key in the table. The namespace opened here stays local to this function.
void InstallShell() {
  using namespace Assets::Pelvo::Components::Common;

  // flow/
  Register<Intro, zs_SceneLoader, Quillon::SceneLoader::zs_SceneLoaderManager, LoadingScreenUIManager,
           FakeLoadingTipSystem, SceneLoading, SceneChanger, StartChain, StartChainTrigger, ApplicationKit>();
  // panels/
  Register<KvPrefabHandler, RemoveOnDisable, PrefabEvents, PanelButton, MenuRotationController, DialogBox,
           DialogBoxEvents, DamagedSaveNotice>();
  // language/
  Register<LanguageHandler, LanguageCrushList, LangText, ForceCleanToMemory, BestFitControl,
           OptionsLanguageController, LanguageMark, Dil>();
  // events/
  Register<GameEvent, GameEventListener, BoolVariable, IntVariable, FloatVariable, StringVariable,
           ColorVariable, Vector3Variable, ListStringVariable, GameObjectVariable>();
  // These belong to the events group as well. A new trigger type goes into this list.
  Register<TriggerOnEnable, TriggerOnStart, TriggerOnDisable, TriggerByDateTime, TriggerByPossibility,
           TriggerOnceLifetime, TriggerByPlatform, TriggerFlipFlop, TriggerIfEqual>();
  // assets/
  Register<AssetLoader, AssetLoaderAsync, AssetLoaderManager, MaterialAssetLoader, MaterialAssetLoaderEditor,
           AssetInfo, ImageAssetInfo, SubMeshAssetInfo, MaterialAssetInfo, SharedMaterialAssetInfo>();
  // widgets/
  Register<GridLayoutSizeFitterComponent, DvObjectPooler, SecretTaps, SliderTextCounter, CashGoldSlider,
           TextFadeAnim, creditres, ChangeUIElementColor, ShowOneTime, ShowVersion, RotateSelf, LookAt,
           SelectControl, IgnoreUiRaycastWhenInactive, ClickedWaveAnimation>();
  // Needs its namespace spelled out, as it lives in Managers. Its methods have empty bodies, so
  // code can call them without any effect.
  Register<Managers::NotificationManager>();

  // A template is translated once, and not each copy. The loading screen makes all of them start afresh.
  Template::built.Add(Owner::Forever(), [](const Ref<Object>& root) { TranslateTree(*root); });
}

}  // namespace Korvan
