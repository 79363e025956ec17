#include "login/prologueNimblyUIManager.h"

#include "battle/Soldier.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "core/AudioManager.h"
#include "core/DecreaseBloodPayload.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/BoxedAction.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

template <class T>
void SetActive(const plat::LiveRef<T>& ref, bool on) {
  if (T* c = ref.get()) {
    if constexpr (std::is_same_v<T, plat::SceneObject>) c->SetActive(on);
    else c->sceneObject()->SetActive(on);
  }
}

plat::Value TextOrNone(const std::optional<std::string>& t) { return t ? plat::Value(*t) : plat::Value(); }

float RealNow() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

}  // namespace

prologueNimblyUIManager::Seams& prologueNimblyUIManager::seams() {
  static Seams s;
  return s;
}

const char* prologueNimblyUIManager::PhaseName(Phase p) {
  switch (p) {
    case Phase::Loading: return "Loading";
    case Phase::LevelLoading: return "LevelLoading";
    case Phase::Battle: return "Battle";
    case Phase::EndPanel: return "EndPanel";
    case Phase::ContentMoving: return "ContentMoving";
    case Phase::ContinueShown: return "ContinueShown";
    case Phase::Left: return "Left";
  }
  return "?";
}

// ---- steps ----

void prologueNimblyUIManager::NimblyInitOther() {
  hideTopWindow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (lists) {
    battleWindow = lists->ObjectAt("objects", 0);
    wuJiangParent = lists->ObjectAt("objects", 1);
    endWindow = lists->ObjectAt("objects", 2);
    hintObj = lists->ObjectAt("objects", 3);
    back = lists->ObjectAt("objects", 4);
    content = lists->At<plat::ui::Label>("labels", 0);
    continueLabel = lists->At<plat::ui::Label>("labels", 1);
    background = lists->At<plat::ui::Texture>("textures", 0);
    fx = lists->At<UI3DFX>("effects", 0);
  }
  SetActive(endWindow, false);
  SetActive(back, false);
  SetActive(content, false);
  SetActive(continueLabel, false);
  SetActive(hintObj, false);
}

void prologueNimblyUIManager::Subscribe(bool on) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  using W = prologueNimblyUIManager;
  const std::pair<int32_t, MsgAction> table[] = {
      {MsgDef::Notify_SoldierCreate, MsgAction(this, &W::OnSoldierCreate)},
      {MsgDef::Notify_SoldierDead, MsgAction(this, &W::OnSoldierDead)},
      {MsgDef::Notify_SoldierVanish, MsgAction(this, &W::OnSoldierVanish)},
      {MsgDef::Notify_DecreaseBlood, MsgAction(this, &W::OnDecreaseBlood)},
      {MsgDef::Notify_LevelLoaded, MsgAction(this, &W::OnLevelLoaded)},
      {MsgDef::Notify_PrologueEnd, MsgAction(this, &W::OnPrologueEnd)},
      {MsgDef::Notify_PrologueSkillReady, MsgAction(this, &W::OnSkillReady)},
      {MsgDef::Notify_PrologueSkillReleased, MsgAction(this, &W::OnSkillReleased)},
  };
  for (const auto& [id, action] : table) {
    if (on) bus->Subscribe(id, action);
    else bus->Unsubscribe(id, action);
  }
}

void prologueNimblyUIManager::NimblyDoActive() { Subscribe(true); }

void prologueNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  auto textAt = [&](size_t i) -> std::optional<std::string> {
    if (!pars || pars->size() <= i || !(*pars)[i].IsText()) return std::nullopt;
    return (*pars)[i].AsText();
  };
  zone = textAt(0);
  channel = textAt(1);
  onFinished();
}

void prologueNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  plat::LiveRef<prologueNimblyUIManager> self(this);
  auto shown = [self] {
    if (self) {
      self->StartRoutine("BattleRoutine", BattleRoutine(self));
    } else if (seams().hideBattleLoading) {
      seams().hideBattleLoading();
    }
  };
  if (seams().showBattleLoading) seams().showBattleLoading(shown);
  else shown();
}

void prologueNimblyUIManager::NimblyDoEnable() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_login", true, 2, 1);
}

void prologueNimblyUIManager::NimblyDoDisable() { sceneObject()->SetActive(false); }

void prologueNimblyUIManager::NimblyDeActive() {
  Subscribe(false);
  if (seams().closeBattleCamera) seams().closeBattleCamera();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  if (seams().clearHud) seams().clearHud();
}

// ---- the level ----

plat::Routine prologueNimblyUIManager::BattleRoutine(plat::LiveRef<prologueNimblyUIManager> self) {
  co_yield plat::NextFrame();
  if (self) self->StartLevel();
}

void prologueNimblyUIManager::StartLevel() {
  phase = Phase::LevelLoading;
  if (seams().startLevel) return seams().startLevel();
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (holder && holder->levelStarter) return holder->levelStarter(kPrologueLevel, nullptr);
  StartRoutine("PlaceholderLevel", PlaceholderLevel());
}

// Stands in for the prologue level where no battle director exists: it loads at once and ends.
plat::Routine prologueNimblyUIManager::PlaceholderLevel() {
  co_yield plat::NextFrame();
  if (auto* bus = MsgCenter::instance())
    bus->Broadcast(MsgDef::Notify_LevelLoaded, plat::Value(plat::ValueArray{plat::Value(), BoxedAction::Make([] {})}));
  co_yield plat::NextFrame();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PrologueEnd, plat::Value());
}

void prologueNimblyUIManager::OnLevelLoaded(const plat::Value& payload) {
  if (!payload.IsArray()) return;
  if (seams().openBattleCamera) seams().openBattleCamera();
  SetActive(battleWindow, true);
  if (phase == Phase::LevelLoading || phase == Phase::Loading) phase = Phase::Battle;
  if (seams().guideChangeWindow) seams().guideChangeWindow(*this);
  const plat::ValueArray& items = payload.AsArray();
  if (items.size() > 1)
    if (auto callback = BoxedAction::From(items[1])) callback();
  if (seams().hideBattleLoading) seams().hideBattleLoading();
}

// ---- icons ----

void prologueNimblyUIManager::OnSoldierCreate(const plat::Value& unitValue) {
  plat::SceneObject* unit = unitValue.AsEngine<plat::SceneObject>();
  if (!unit) return;
  Soldier* s = unit->GetComponent<Soldier>();
  if (!s || s->camp != Soldier::CampType::Red || !s->IsBoss()) return;
  if (unit->name().find(kHeroName) == std::string::npos) return;
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  plat::LiveRef<prologueNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> unitRef(unit);
  cache->CacheAssets(false, kGroup, nullptr, [self, unitRef] {
    if (self && unitRef) self->PlaceIcon(unitRef.get());
  }, {kIconAsset});
}

void prologueNimblyUIManager::PlaceIcon(plat::SceneObject* unit) {
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* parent = wuJiangParent.get();
  if (!cache || !parent) return;
  plat::SceneObject* icon = cache->CreateObject(kIconAsset, false, parent);
  if (!icon) return;
  icon->SetParent(parent, false);
  icon->SetActive(true);
  auto* card = icon->GetComponent<NimblyFightWuJiang>();
  if (!card) card = icon->AddComponent<NimblyFightWuJiang>();
  card->wujiangId = unit->name();
  card->NimblyIsPrologue = true;
  card->NimblyInit(unit);
  icon->SetLocalPosition(plat::Vec3{startX - kIconStep * static_cast<float>(cnt), 0, 0});
  icon->SetActive(true);
  ++cnt;
  card->NimblyReset();
  fightWuJiangs.emplace_back(card);
}

NimblyFightWuJiang* prologueNimblyUIManager::IconOf(const plat::SceneObject* unit) const {
  if (!unit) return nullptr;
  for (const auto& ref : fightWuJiangs)
    if (NimblyFightWuJiang* card = ref.get(); card && card->NimblyBindSoldier.get() == unit) return card;
  return nullptr;
}

void prologueNimblyUIManager::OnSoldierDead(const plat::Value&) {}

void prologueNimblyUIManager::OnSoldierVanish(const plat::Value& unit) {
  if (NimblyFightWuJiang* card = IconOf(unit.AsEngine<plat::SceneObject>())) card->NimblyStop();
}

void prologueNimblyUIManager::OnDecreaseBlood(const plat::Value& payload) {
  DecreaseBloodPayload blood;
  if (!blood.Read(payload)) return;
  if (NimblyFightWuJiang* card = IconOf(blood.unit->AsEngine<plat::SceneObject>()))
    card->NimblyDecreaseBlood(blood.amount);
}

bool prologueNimblyUIManager::ShowZhangfei(plat::SceneObject* obj) {
  NimblyFightWuJiang* card = obj ? obj->GetComponent<NimblyFightWuJiang>() : nullptr;
  return card && card->NimblyisSkillReady();
}

void prologueNimblyUIManager::OnSkillReady() { SetActive(hintObj, true); }
void prologueNimblyUIManager::OnSkillReleased() { SetActive(hintObj, false); }

// ---- the end ----

void prologueNimblyUIManager::OnPrologueEnd() {
  for (const auto& ref : fightWuJiangs)
    if (NimblyFightWuJiang* card = ref.get()) card->NimblyStop();
  if (phase == Phase::Left) return;
  StartRoutine("EndSequence", EndSequence(plat::LiveRef<prologueNimblyUIManager>(this)));
}

plat::Routine prologueNimblyUIManager::EndSequence(plat::LiveRef<prologueNimblyUIManager> self) {
  co_yield plat::WaitSeconds(1.0);
  if (!self) co_return;
  self->phase = Phase::EndPanel;
  SetActive(self->endWindow, true);
  // Without an effect to play (none set, or no effect name) the panel goes on at once.
  UI3DFX* effect = self->fx.get();
  if (effect && !effect->fxName.empty()) {
    effect->Play([self] {
      if (self) self->StartContentMove();
    });
  } else {
    self->StartContentMove();
  }
}

void prologueNimblyUIManager::StartContentMove() {
  if (phase == Phase::Left || phase == Phase::ContentMoving || phase == Phase::ContinueShown) return;
  SetActive(back, true);
  StartRoutine("ContentMove", ContentMove(plat::LiveRef<prologueNimblyUIManager>(this)));
}

plat::Routine prologueNimblyUIManager::ContentMove(plat::LiveRef<prologueNimblyUIManager> self) {
  if (!self || !self->content.get()) co_return;
  self->phase = Phase::ContentMoving;
  plat::SceneObject* label = self->content.get()->sceneObject();
  label->SetActive(true);
  const plat::Vec3 start = label->localPosition();
  label->SetLocalPosition(plat::Vec3{start.x, 0, start.z});
  co_yield plat::WaitSeconds(0.2);
  const float from = RealNow();
  while (self && self->content.get()) {
    const float elapsed = RealNow() - from;
    if (elapsed >= static_cast<float>(kTextSeconds)) break;
    const float y = LocalUtils::Animations::MyTween::Linear(kTextFrom, kTextTo, elapsed / static_cast<float>(kTextSeconds));
    self->content.get()->sceneObject()->SetLocalPosition(plat::Vec3{start.x, y, start.z});
    co_yield plat::NextFrame();
  }
  if (!self) co_return;
  SetActive(self->continueLabel, true);
  self->phase = Phase::ContinueShown;
}

// ---- handlers ----

void prologueNimblyUIManager::Onbackground1NimblyClick(plat::SceneObject*) {
  if (leaving_) return;
  leaving_ = true;
  phase = Phase::Left;
  plat::ValueArray pars{TextOrNone(zone), TextOrNone(channel)};
  NimblyReturnBack(sceneObject(), [pars] {
    UIController* c = UIController::instance();
    if (c) c->ShowWindow(c->CurrentWindowObject(), "ui_win_nickname", pars, true, nullptr);
  });
}

void prologueNimblyUIManager::OnSkipBtnNimblyClick(plat::SceneObject* sender) {
  if (leaving_) return;
  if (seams().stopLevelRoutines) seams().stopLevelRoutines();
  if (plat::SceneObject* hero = plat::Engine::Current().scene().FindObject(kHeroObject)) plat::Destroy(hero);
  Onbackground1NimblyClick(sender);
}

const UIHandlers& prologueNimblyUIManager::Handlers() const {
  using W = prologueNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSkipBtnNimblyClick)
                                      .NIMBLY_ON(W, Onbackground1NimblyClick)
                                      .NIMBLY_GUIDE(W, ShowZhangfei);
  return table;
}
