/*
 * Adapts the shared battle window to the city defence: most overrides run the base step and then
 * add a little of their own. Opening passes the arguments on to the base and calls init() only
 * once the base reports that it has finished. The auto-release state lives in the base classes,
 * while this class keeps the button's caption in step with it. When the battle ends, the end
 * record and the general icons are handed to the result window.
 */
#include "modes/timed/shouchengbattleNimblyUIManager.h"

#include <memory>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "core/Debuger.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/timed/TimedSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleEnd.h"
#include "ui/UI3DFX.h"

void shouchengbattleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<shouchengbattleNimblyUIManager>("shouchengbattleNimblyUIManager");
}

const UIHandlers& shouchengbattleNimblyUIManager::Handlers() const {
  using W = shouchengbattleNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(BattleBaseNimblyUIManager::Handlers()).NIMBLY_ON(W, OnautoReleaseNimblyClick);
  return table;
}

void shouchengbattleNimblyUIManager::NimblyInitOther() {
  // Both values are set before the base's own set-up runs, so that it already sees them.
  currentBattleType = NimblyBattleType::Pve;
  hideTopWindow = true;
  BattleBaseNimblyUIManager::NimblyInitOther();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  wuJiangParent1 = lists->ObjectAt("objects", 1);
  autoReleaseBtn = lists->ObjectAt("objects", 2);
  autoReleaseTex = lists->At<plat::ui::Sprite>("sprites", 2);
  canRealeaseFx = lists->At<UI3DFX>("effects", 2);
}

void shouchengbattleNimblyUIManager::NimblyDoEnable() {
  BattleBaseNimblyUIManager::NimblyDoEnable();
  if (BattleCamera* cam = BattleCamera::instance()) cam->Open(false);
}

void shouchengbattleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  plat::ValueArray args = pars ? *pars : plat::ValueArray{};
  // The third argument must be read before it is overwritten below. With [units, level, false],
  // canAutoRelease becomes false while the base still receives true; a shorter list is first
  // padded to three.
  canAutoRelease = args.size() > 2 && args[2].IsBool() && args[2].AsBool();
  if (args.size() < 3) args.resize(3);
  args[2] = plat::Value(true);
  plat::LiveRef<shouchengbattleNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The caller's callback runs first and may close the window, so the live reference is checked
  // before init().
  auto ready = [self, done] {
    (*done)();
    if (shouchengbattleNimblyUIManager* w = self.get()) w->init();
  };
  BattleBaseNimblyUIManager::NimblyDoInitShow(std::move(args), InitShowDone(std::move(ready), nullptr, sceneObject()->name()));
}

// ---- auto release ----

void shouchengbattleNimblyUIManager::SetAutoRelease(bool on) {
  // The base switches first, then the caption follows; a missing sprite changes only the display.
  AutoReleaseBattleWindow::SetAutoRelease(on);
  if (plat::ui::Sprite* t = autoReleaseTex.get()) t->SetSpriteName(on ? kCaptionOn : kCaptionOff);
}

void shouchengbattleNimblyUIManager::NimblyAddPerson(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyAddPerson(value);
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  // Logs units of the Red camp only; a value without an object or a Soldier component is passed
  // over.
  if (unit && unit->camp == Soldier::CampType::Red) Debuger::Log(std::string(kPersonLog) + o->name());
}

void shouchengbattleNimblyUIManager::NimblyDecreaseBlood(const plat::Value& payload) {
  // Blood changes that arrive while the window is inactive, itself or through a parent, are
  // dropped before the base sees them.
  if (!sceneObject()->activeInHierarchy()) return;
  BattleBaseNimblyUIManager::NimblyDecreaseBlood(payload);
}

void shouchengbattleNimblyUIManager::NimblyBattleEnd(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyBattleEnd(value);
  // Checked after the base has handled the end; without a record no result window opens.
  if (!info) return;
  plat::ValueArray icons;
  for (const auto& icon : fightWuJiangs) icons.emplace_back(plat::Value(icon.get()));
  NimblyShowWindow(sceneObject(), kEndWindow, plat::ValueArray{plat::Value(info), plat::Value(std::move(icons))}, false,
                   nullptr);
}
