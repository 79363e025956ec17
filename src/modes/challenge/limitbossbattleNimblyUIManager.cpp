/*
 * Drives the battle window of the timed boss and the legion boss on top of the shared battle base.
 * Setup collects the widgets, opening works out whether auto-release is allowed, and init runs
 * once the base reports that the opening is done. During the fight the overrides bind the boss's
 * title and icon and repaint the auto-release button. At the end the base handles the result
 * first, then info decides between leaving at once and opening a result window.
 */
#include "modes/challenge/limitbossbattleNimblyUIManager.h"

#include <cmath>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/UI3DFX.h"

void limitbossbattleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<limitbossbattleNimblyUIManager>("limitbossbattleNimblyUIManager");
}

const UIHandlers& limitbossbattleNimblyUIManager::Handlers() const {
  using W = limitbossbattleNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(BattleBaseNimblyUIManager::Handlers()).NIMBLY_ON(W, OnautoReleaseNimblyClick);
  return table;
}

void limitbossbattleNimblyUIManager::NimblyInitOther() {
  currentBattleType = NimblyBattleType::LimitBoss;
  hideTopWindow = true;
  // The two settings above come first, so they are in place while the base's setup runs.
  BattleBaseNimblyUIManager::NimblyInitOther();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists component the widget references stay empty, which is why SetAutoRelease and
  // OnBossArrived test their labels and pictures.
  if (!lists) return;
  using plat::ui::Label;
  using plat::ui::Sprite;
  wuJiangParent1 = lists->ObjectAt("objects", 1);
  autoReleaseBtn = lists->ObjectAt("objects", 2);
  bossName = lists->At<Label>("labels", 1);
  autoLabel = lists->At<Label>("labels", 2);
  autoReleaseTex0 = lists->At<Sprite>("sprites", 2);
  bossNuqi = lists->At<Sprite>("sprites", 3);
  bossXue = lists->At<Sprite>("sprites", 4);
  bossIcon = lists->At<Sprite>("sprites", 5);
  autoReleaseTex1 = lists->At<Sprite>("sprites", 6);
  canRealeaseFx = lists->At<UI3DFX>("effects", 2);
}

void limitbossbattleNimblyUIManager::NimblyDoEnable() {
  BattleBaseNimblyUIManager::NimblyDoEnable();
  // Cleared on each enable, so a reopened window does not hold on to the soldier of an earlier
  // fight.
  bossSoldier = nullptr;
}

void limitbossbattleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  plat::ValueArray args = pars ? *pars : plat::ValueArray{};
  // Read before the value is overwritten below. Only a third argument that is a boolean true
  // allows auto-release; a short list, another type or false gives false.
  canAutoRelease = args.size() > 2 && args[2].IsBool() && args[2].AsBool();
  if (args.size() < 3) args.resize(3);
  // The base gets true here whatever the caller passed, so the caller's choice survives only in
  // canAutoRelease.
  args[2] = plat::Value(true);
  showms = false;
  plat::LiveRef<limitbossbattleNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto ready = [self, done] {
    (*done)();
    // The callback above may have ended the window, so the reference is looked up after it, not
    // before.
    if (limitbossbattleNimblyUIManager* w = self.get()) w->init();
  };
  BattleBaseNimblyUIManager::NimblyDoInitShow(std::move(args), InitShowDone(std::move(ready), nullptr, sceneObject()->name()));
}

// ---- auto release ----

void limitbossbattleNimblyUIManager::SetAutoRelease(bool on) {
  AutoReleaseBattleWindow::SetAutoRelease(on);
  if (plat::ui::Label* l = autoLabel.get()) l->SetText(SysDelegate::Localised(on ? "beAutoBtn" : "autobtn"));
  const plat::Color look = on ? plat::Color::White() : autoColor;
  if (plat::ui::Sprite* t = autoReleaseTex1.get()) t->color = look;
  // This picture takes the colour but keeps its own alpha, while autoReleaseTex1 takes the alpha
  // as well.
  if (plat::ui::Sprite* t = autoReleaseTex0.get()) t->color = {look.r, look.g, look.b, t->color.a};
}

// ---- the boss bars ----

void limitbossbattleNimblyUIManager::OnBossArrived(plat::SceneObject* boss) {
  // The object's name is the key for both title and icon; an actor without a title gets an empty
  // label.
  const std::string name = boss->name();
  if (plat::ui::Label* l = bossName.get())
    l->SetText(ResTableFullNameWrapper::GetItem("actor", name, "title").value_or(std::string()));
  NimblyAtlasHelper::NimblyBindDropSprite(bossIcon.get(), name, false);
}

// ---- the end ----

void limitbossbattleNimblyUIManager::NimblyBattleEnd(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyBattleEnd(value);
  if (!info) return;
  // The return keeps a skipped fight from also opening a result window.
  if (info->bSkip) {
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
    if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
    NimblyReturnBack(sceneObject(), 2, nullptr);
    return;
  }
  const char* window = nullptr;
  if (info->info.Is<NimblyStartLimitBossReq>())
    window = kLimitBossEndWindow;
  else if (info->info.Is<NimblyStartLegionBossReq>())
    window = kLegionBossEndWindow;
  if (!window) return;
  // The result window reads its arguments by position, so the end record must stay first and the
  // hurt records second.
  plat::ValueArray hurts;
  for (const auto& r : hurtRecords) hurts.emplace_back(r);
  NimblyShowWindow(sceneObject(), window, plat::ValueArray{plat::Value(info), plat::Value(std::move(hurts))}, false,
                   nullptr);
}
