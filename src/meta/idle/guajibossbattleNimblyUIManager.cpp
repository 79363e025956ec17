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

void Fill(const plat::LiveRef<plat::ui::Sprite>& s, float v) {
  if (plat::ui::Sprite* sprite = s.get()) sprite->SetFillAmount(v);
}

float FillOf(const plat::LiveRef<plat::ui::Sprite>& s) {
  plat::ui::Sprite* sprite = s.get();
  return sprite ? sprite->fillAmount() : 0.0f;
}

Soldier* UnitOf(const plat::LiveRef<plat::SceneObject>& o) {
  plat::SceneObject* obj = o.get();
  return obj ? obj->GetComponent<Soldier>() : nullptr;
}

void SpriteName(const plat::LiveRef<plat::ui::Sprite>& s, const char* name) {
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
  currentBattleType = NimblyBattleType::Pve;
  BattleBaseNimblyUIManager::NimblyInitOther();
  hideTopWindow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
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

void guajibossbattleNimblyUIManager::NimblyDoActive() {
  BattleBaseNimblyUIManager::NimblyDoActive();
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_PVEStart, MsgAction(this, &guajibossbattleNimblyUIManager::DoPVEStart));
}

void guajibossbattleNimblyUIManager::NimblyDeActive() {
  BattleBaseNimblyUIManager::NimblyDeActive();
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_PVEStart, MsgAction(this, &guajibossbattleNimblyUIManager::DoPVEStart));
}

void guajibossbattleNimblyUIManager::NimblyDoEnable() {
  BattleBaseNimblyUIManager::NimblyDoEnable();
  bossSoldier = nullptr;
  if (BattleCamera* cam = BattleCamera::instance()) cam->Open(false);
}

void guajibossbattleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  const std::string boss = args.size() > 3 && args[3].IsText() ? args[3].AsText() : std::string();
  if (plat::ui::Label* l = bossName.get())
    l->SetText(ResTableFullNameWrapper::GetItem("actor", boss, "title").value_or(std::string()));
  NimblyAtlasHelper::NimblyBindDropSprite(bossIcon.get(), boss, false);
  canAutoRelease = args.size() > 2 && args[2].IsBool() && args[2].AsBool();
  showms = false;
  plat::LiveRef<guajibossbattleNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto ready = [self, done] {
    (*done)();
    if (guajibossbattleNimblyUIManager* w = self.get()) w->init();
  };
  BattleBaseNimblyUIManager::NimblyDoInitShow(pars, InitShowDone(std::move(ready), nullptr, sceneObject()->name()));
}

// ---- auto-release ----

void guajibossbattleNimblyUIManager::init() {
  if (plat::SceneObject* b = autoReleaseBtn.get()) b->SetActive(true);
  if (!canAutoRelease) return SetAutoRelease(false);
  const bool on = LocalPlayerData::GetBool(kAutoReleaseKey, false);
  SetAutoRelease(on);
  PlayReleaseFx(on);
}

void guajibossbattleNimblyUIManager::SetAutoRelease(bool on) {
  BattleBaseNimblyUIManager::SetAutoRelease(on);
  SpriteName(autoReleaseTex, on ? kTextOn : kTextOff);
  SpriteName(autoReleaseBg, on ? kBackOn : kBackOff);
}

void guajibossbattleNimblyUIManager::PlayReleaseFx(bool on) {
  UI3DFX* fx = canRealeaseFx.get();
  if (!fx) return;
  if (on)
    fx->Stop();
  else if (!fx->IsPlaying())
    fx->Play(nullptr);
}

void guajibossbattleNimblyUIManager::OnautoReleaseNimblyClick(plat::SceneObject*) {
  if (!canAutoRelease) return timed_detail::Toast(timed_detail::Localised("autoreleasethreestar"));
  const bool on = !LocalPlayerData::GetBool(kAutoReleaseKey, false);
  LocalPlayerData::SetBool(kAutoReleaseKey, on);
  SetAutoRelease(on);
  PlayReleaseFx(on);
}

// ---- the start ----

void guajibossbattleNimblyUIManager::DoPVEStart(const plat::Value&) {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Open(false);
  if (LevelBehaviour* director = LevelBehaviour::instance()) director->DoStartBattle();
}

// ---- the boss panel ----

void guajibossbattleNimblyUIManager::NimblyAddPerson(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyAddPerson(value);
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  if (unit && unit->camp != Soldier::CampType::Red && unit->IsMainBoss()) OnBoss(o);
}

void guajibossbattleNimblyUIManager::OnBoss(plat::SceneObject* o) {
  bossSoldier = o;
  Fill(bossXue, 1);
  Fill(bossNuqi, 0);
  Soldier* unit = UnitOf(bossSoldier);
  if (unit && !unit->MainSkillName().empty()) {
    StopRoutine(kRageTask);
    StartRoutine(kRageTask, BossNuqi(plat::LiveRef<guajibossbattleNimblyUIManager>(this)));
  }
  DecreaseBossBlood();
}

void guajibossbattleNimblyUIManager::DecreaseBossBlood() {
  Soldier* s = UnitOf(bossSoldier);
  if (!s) return;
  const int64_t total = s->TotalLife();
  Fill(bossXue, total > 0 ? static_cast<float>(static_cast<double>(s->Hp()) / static_cast<double>(total)) : 0.0f);
}

plat::Routine guajibossbattleNimblyUIManager::BossNuqi(plat::LiveRef<guajibossbattleNimblyUIManager> self) {
  for (;;) {
    guajibossbattleNimblyUIManager* me = self.get();
    Soldier* s = me ? UnitOf(me->bossSoldier) : nullptr;
    if (!me || !s || !s->IsAlive() || !me->isActiveAndEnabled()) co_return;
    const float rate = s->MainSkillReadyRate();
    if (std::fabs(FillOf(me->bossNuqi) - rate) >= kRageStep) Fill(me->bossNuqi, rate);
    co_yield plat::NextFrame();
  }
}

void guajibossbattleNimblyUIManager::NimblyDecreaseBlood(const plat::Value& payload) {
  if (!sceneObject()->activeInHierarchy()) return;
  BattleBaseNimblyUIManager::NimblyDecreaseBlood(payload);
  if (!payload.IsArray() || payload.AsArray().empty()) return;
  plat::SceneObject* o = payload.AsArray()[0].AsEngine<plat::SceneObject>();
  if (o && o == bossSoldier.get()) DecreaseBossBlood();
}

// ---- the end ----

void guajibossbattleNimblyUIManager::NimblyBattleEnd(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyBattleEnd(value);
  plat::ValueArray hurts;
  for (const auto& r : hurtRecords) hurts.emplace_back(r);
  NimblyShowWindow(sceneObject(), kEndWindow,
                   plat::ValueArray{info ? plat::Value(info) : plat::Value(), plat::Value(std::move(hurts))}, true,
                   nullptr);
}
