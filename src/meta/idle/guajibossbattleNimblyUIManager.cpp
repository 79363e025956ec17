/*
 * Binds the boss panel and the auto-release widgets, fills them from the launcher's positional
 * arguments and hands the finished battle to the result window. NimblyInitOther has to run before
 * NimblyDoInitShow and SetAutoRelease, since both write through the widget references it binds.
 * The fight's own init starts only after the base reports that it has finished showing.
 */
#include "meta/idle/guajibossbattleNimblyUIManager.h"

#include <cmath>
#include <memory>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/timed/TimedSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/UI3DFX.h"

namespace {

void SpriteName(const plat::LiveRef<plat::ui::Sprite>& s, const char* name) {
  // A sprite that is unbound or already gone is passed over, so SetAutoRelease also works without
  // its pictures.
  if (plat::ui::Sprite* sprite = s.get()) sprite->SetSpriteName(name);
}

}  // namespace

void guajibossbattleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<guajibossbattleNimblyUIManager>("guajibossbattleNimblyUIManager");
}

const UIHandlers& guajibossbattleNimblyUIManager::Handlers() const {
  using W = guajibossbattleNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(BattleBaseNimblyUIManager::Handlers()).NIMBLY_ON(W, OnautoReleaseNimblyClick);
  return table;
}

void guajibossbattleNimblyUIManager::NimblyInitOther() {
  // Set ahead of the base call, so that base code reading the type during its own set-up already
  // sees Pve.
  currentBattleType = NimblyBattleType::Pve;
  BattleBaseNimblyUIManager::NimblyInitOther();
  hideTopWindow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists the base's set-up stands and the references below stay unbound.
  if (!lists) return;
  using plat::ui::Label;
  using plat::ui::Sprite;
  wuJiangParent1 = lists->ObjectAt("objects", 1);
  autoReleaseBtn = lists->ObjectAt("objects", 2);
  bossName = lists->At<Label>("labels", 1);
  autoReleaseTex = lists->At<Sprite>("sprites", 2);
  bossNuqi = lists->At<Sprite>("sprites", 3);
  bossXue = lists->At<Sprite>("sprites", 4);
  bossIcon = lists->At<Sprite>("sprites", 5);
  autoReleaseBg = lists->At<Sprite>("sprites", 6);
  canRealeaseFx = lists->At<UI3DFX>("effects", 2);
}

void guajibossbattleNimblyUIManager::NimblyDoEnable() {
  BattleBaseNimblyUIManager::NimblyDoEnable();
  bossSoldier = nullptr;
  if (BattleCamera* cam = BattleCamera::instance()) cam->Open(false);
}

void guajibossbattleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  // A short list or a value of another type gives a fallback: with three arguments, 3 > 3 is
  // false, so the name is empty.
  const std::string boss = args.size() > 3 && args[3].IsText() ? args[3].AsText() : std::string();
  if (plat::ui::Label* l = bossName.get())
    l->SetText(ResTableFullNameWrapper::GetItem("actor", boss, "title").value_or(std::string()));
  NimblyAtlasHelper::NimblyBindDropSprite(bossIcon.get(), boss, false);
  canAutoRelease = args.size() > 2 && args[2].IsBool() && args[2].AsBool();
  showms = false;
  plat::LiveRef<guajibossbattleNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The window can go away before or during the completion call, so it is looked up through the
  // live reference only after done has run.
  auto ready = [self, done] {
    (*done)();
    if (guajibossbattleNimblyUIManager* w = self.get()) w->init();
  };
  BattleBaseNimblyUIManager::NimblyDoInitShow(pars, InitShowDone(std::move(ready), nullptr, sceneObject()->name()));
}

// ---- auto-release ----

void guajibossbattleNimblyUIManager::SetAutoRelease(bool on) {
  AutoReleaseBattleWindow::SetAutoRelease(on);
  SpriteName(autoReleaseTex, on ? kTextOn : kTextOff);
  SpriteName(autoReleaseBg, on ? kBackOn : kBackOff);
}

// ---- the boss panel ----

// ---- the end ----

void guajibossbattleNimblyUIManager::NimblyBattleEnd(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyBattleEnd(value);
  plat::ValueArray hurts;
  for (const auto& r : hurtRecords) hurts.emplace_back(r);
  // Exactly two arguments go out: a missing info becomes an empty value that holds its place, and
  // three hurt records travel as one nested array.
  NimblyShowWindow(sceneObject(), kEndWindow,
                   plat::ValueArray{info ? plat::Value(info) : plat::Value(), plat::Value(std::move(hurts))}, true,
                   nullptr);
}
