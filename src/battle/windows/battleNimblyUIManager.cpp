/*
 * Runs the window of a Pve battle: its start, the boss bar, the kill counter, the auto-release
 * switch and the choice of end window. It extends the base window's hooks and listens to three
 * messages while active, and to the combo message from Nimblyinit until the combo ends. A stage
 * start passes through an optional rule dialog and a dialogue before StartFight. Per-frame work
 * sits in named routines that hold a live reference and end themselves. NimblyBattleEnd picks the
 * end by the type of the stored request.
 */
#include "battle/windows/battleNimblyUIManager.h"

#include <algorithm>

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/windows/AutoReleaseBattleWindow.h"
#include "battle/windows/BattleBaseState.h"
#include "core/DataUtils.h"
#include "core/Format.h"
#include "core/GlobalDelegate.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/LevelInfo.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "script/HttpAdapter.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

// Built on first use. ResetStatics assigns a fresh value into the same object, so references
// handed out by statics() stay valid and see the reset.
battleNimblyUIManager::Statics& StaticsSlot() {
  static battleNimblyUIManager::Statics statics;
  return statics;
}

void Show(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* obj = o.get()) obj->SetActive(on);
}

void Fill(const plat::LiveRef<plat::ui::Sprite>& s, float v) {
  if (plat::ui::Sprite* sprite = s.get()) sprite->SetFillAmount(v);
}

float FillOf(const plat::LiveRef<plat::ui::Sprite>& s) {
  plat::ui::Sprite* sprite = s.get();
  return sprite ? sprite->fillAmount() : 0.0f;
}

void Scale(plat::SceneObject* o, float s) {
  if (o) o->SetLocalScale({s, s, s});
}

float Now() { return plat::Engine::Current().clock().time(); }

// False for a destroyed unit, for an object without a Soldier and for a dead one, so the routines
// below can stop on this single test.
bool Lives(const plat::LiveRef<plat::SceneObject>& unit) {
  plat::SceneObject* o = unit.get();
  Soldier* s = o ? o->GetComponent<Soldier>() : nullptr;
  return s && s->IsAlive();
}

}  // namespace

battleNimblyUIManager::Statics& battleNimblyUIManager::statics() { return StaticsSlot(); }

void battleNimblyUIManager::ResetStatics() { StaticsSlot() = Statics(); }

void battleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<battleNimblyUIManager>("battleNimblyUIManager");
}

const UIHandlers& battleNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<battleNimblyUIManager>(BattleBaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(battleNimblyUIManager, OnautoReleaseNimblyClick);
  return table;
}

void battleNimblyUIManager::NimblyInitOther() {
  // Set before the base class initialises, so that the base step already finds the battle type in
  // place.
  currentBattleType = NimblyBattleType::Pve;
  BattleBaseNimblyUIManager::NimblyInitOther();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  using plat::ui::Label;
  using plat::ui::Sprite;
  // The indices are a contract with the window's WidgetLists: reordering a list there binds the
  // wrong widget here without an error. When the whole component is missing, the references stay
  // empty and the helpers above skip them.
  bossName = lists->At<Label>("labels", 1);
  comboCountLabel = lists->At<Label>("labels", 2);
  autoLabel = lists->At<Label>("labels", 3);
  autoReleaseTex = lists->At<Sprite>("sprites", 2);
  bossNuqi = lists->At<Sprite>("sprites", 3);
  bossXue = lists->At<Sprite>("sprites", 4);
  bossIcon = lists->At<Sprite>("sprites", 5);
  ComboFront = lists->At<Sprite>("sprites", 6);
  backIcon = lists->At<Sprite>("sprites", 7);
  autoReleasebg = lists->At<Sprite>("sprites", 8);
  boss = lists->ObjectAt("objects", 1);
  comboRoot = lists->ObjectAt("objects", 2);
  autoReleaseBtn = lists->ObjectAt("objects", 3);
  killObj = lists->ObjectAt("objects", 4);
  canRealeaseFx = lists->At<UI3DFX>("effects", 2);
  killFx = lists->At<UI3DFX>("effects", 3);
  killAddFx = lists->At<UI3DFX>("effects", 4);
}

// No flag remembers the state here, unlike in SubscribeCombo, so activation and deactivation must
// come in pairs.
void battleNimblyUIManager::SubscribeActive(bool on) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  using W = battleNimblyUIManager;
  const std::pair<int32_t, MsgAction> subs[] = {
      {MsgDef::Notify_PVEStart, MsgAction(this, &W::NimblyDoPVEStart)},
      {MsgDef::Notify_Boss, MsgAction(this, &W::NimblyOnBossCome)},
      {MsgDef::Notify_EndCombo, MsgAction(this, &W::NimblyComboEnd)},
  };
  for (const auto& [msg, action] : subs) on ? bus->Subscribe(msg, action) : bus->Unsubscribe(msg, action);
}

void battleNimblyUIManager::SubscribeCombo(bool on) {
  auto* bus = MsgCenter::instance();
  // The combo message is dropped in two places, at the combo's end and at deactivation; the flag
  // turns the second call into nothing.
  if (!bus || comboSubscribed_ == on) return;
  comboSubscribed_ = on;
  const MsgAction action(this, &battleNimblyUIManager::NimblySoulArrived);
  on ? bus->Subscribe(MsgDef::Notify_ShowCombo, action) : bus->Unsubscribe(MsgDef::Notify_ShowCombo, action);
}

void battleNimblyUIManager::NimblyDoActive() {
  BattleBaseNimblyUIManager::NimblyDoActive();
  SubscribeActive(true);
}

void battleNimblyUIManager::NimblyDeActive() {
  BattleBaseNimblyUIManager::NimblyDeActive();
  SubscribeActive(false);
  SubscribeCombo(false);
}

void battleNimblyUIManager::NimblyDoEnable() {
  BattleBaseNimblyUIManager::NimblyDoEnable();
  Show(boss, false);
  // Cleared with the bar, so that a unit of an earlier battle can't be matched by later damage
  // messages.
  bossSoldier = nullptr;
  NimblyResetWiseskillInfo();
}

void battleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  // The arguments go by position: 2 allows auto-release, 3 sets showms. A missing or non-boolean
  // value at 2 reads as false, while at 3 the director's mode decides, so a list of two arguments
  // gives canAutoRelease false and showms true only in PVE_DEF.
  canAutoRelease = args.size() > 2 && args[2].IsBool() && args[2].AsBool();
  if (args.size() > 3 && args[3].IsBool()) {
    showms = args[3].AsBool();
  } else {
    LevelBehaviour* director = LevelBehaviour::instance();
    showms = director && director->mode == LevelBehaviour::Mode::PVE_DEF;
  }
  plat::LiveRef<battleNimblyUIManager> self(this);
  // Held in a shared_ptr so that copies of the lambda below all refer to the one callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  BattleBaseNimblyUIManager::NimblyDoInitShow(pars, InitShowDone(
                                                        [self, done] {
                                                          (*done)();
                                                          // The caller's callback has just run and may have
                                                          // closed the window, hence the test before going on.
                                                          if (self) self->Nimblyinit();
                                                        },
                                                        nullptr, sceneObject()->name()));
}

// A special level hides the button and switches auto-release off without touching the saved
// choice. Elsewhere the saved choice counts only when canAutoRelease allows it.
void battleNimblyUIManager::Nimblyinit() {
  LevelBehaviour* director = LevelBehaviour::instance();
  if (director && director->IsSpecLevel()) {
    SetAutoRelease(false);
    Show(autoReleaseBtn, false);
  } else {
    Show(autoReleaseBtn, true);
    const bool on = canAutoRelease && LocalPlayerData::GetBool(autoReleaseKey, false);
    SetAutoRelease(on);
    NimblyPlayReleaseFx(on);
  }
  comboCount = 0;
  if (plat::ui::Label* l = comboCountLabel.get()) l->SetText("");
  Fill(ComboFront, 0);
  Show(comboRoot, false);
  // Comes after the reset, so that counting starts from zero and an empty label.
  SubscribeCombo(true);
}

// Changes the state and the looks only; storing the player's choice is left to the click handler.
void battleNimblyUIManager::SetAutoRelease(bool on) {
  BattleBaseNimblyUIManager::SetAutoRelease(on);
  if (plat::ui::Label* l = autoLabel.get()) l->SetText(SysDelegate::Localised(on ? "beAutoBtn" : "autobtn"));
  const plat::Color look = on ? plat::Color::White() : autoColor;
  if (plat::ui::Sprite* bg = autoReleasebg.get()) bg->color = look;
  // Only the colour channels follow the state; the picture keeps its own alpha.
  if (plat::ui::Sprite* tex = autoReleaseTex.get()) tex->color = {look.r, look.g, look.b, tex->color.a};
}

void battleNimblyUIManager::NimblyPlayReleaseFx(bool on) {
  AutoReleaseBattleWindow::PlayInvitationFx(canRealeaseFx.get(), on);
}

void battleNimblyUIManager::OnautoReleaseNimblyClick(plat::SceneObject*) {
  if (!canAutoRelease) {
    if (NimblyFloatView* toast = NimblyFloatView::instance())
      toast->NimblyShow(SysDelegate::Localised("autoreleasethreestar"), 2.0f, 0.5f);
    return;
  }
  // The toggle starts from the saved choice, not from what the window shows. With nothing saved
  // the default is false, so the first click switches auto-release on.
  const bool on = !LocalPlayerData::GetBool(autoReleaseKey, false);
  LocalPlayerData::SetBool(autoReleaseKey, on);
  SetAutoRelease(on);
  NimblyPlayReleaseFx(on);
}

const plat::ValueArray& battleNimblyUIManager::NimblyLevelLoadedObj() const {
  LevelBehaviour* director = LevelBehaviour::instance();
  // A special level, or no director, always refuses. Otherwise either the permission passed at
  // opening or a star count above 0 is enough.
  const bool allowed = director && director->SpecId() < 1 && (canAutoRelease || statics().star > 0);
  // The result refers to this member, so the next call overwrites what an earlier caller still
  // holds by reference.
  loadedObj_ = {plat::Value(allowed)};
  return loadedObj_;
}

// ---- the start of the battle ----

void battleNimblyUIManager::StartFight() {
  NimblyStartShowSec();
  if (LevelBehaviour* director = LevelBehaviour::instance()) director->DoStartBattle();
  // ShowAuto answers false while this wait is set, so lifting it belongs to the start of the
  // fight.
  if (BattleCamera* cam = BattleCamera::instance()) cam->SetCamSeqWait(false);
}

void battleNimblyUIManager::NimblyDoPVEStart(const plat::Value& request) {
  BattleCamera* cam = BattleCamera::instance();
  // A request of another type has no stage key and hence no dialogue: the camera opens with false
  // and the battle starts directly, without StartFight.
  auto stage = request.As<NimblyStartPVEPB>();
  if (!stage) {
    if (cam) cam->Open(false);
    if (LevelBehaviour* director = LevelBehaviour::instance()) director->DoStartBattle();
    return;
  }
  StopRoutine("ShowTime");
  const std::string key = NimblyPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->xiaoguanID) + "_START";
  if (cam) cam->Open(true);
  // The hook may be unset, so it is tested before it is called. When it answers true, both the
  // rule dialog and the dialogue are left out.
  if (PresentationDelegate::inAudit && PresentationDelegate::inAudit()) return StartFight();
  int32_t rule = -1;
  // Only stages 1-4 and 1-9 show a rule dialog first. For the rest rule stays -1 and the start
  // dialogue follows at once.
  if (stage->daguanID == 1 && stage->xiaoguanID == 4) rule = static_cast<int32_t>(NimblyERuleDialogType::PVE_GongCheng);
  if (stage->daguanID == 1 && stage->xiaoguanID == 9) rule = static_cast<int32_t>(NimblyERuleDialogType::PVE_ShouCheng);
  if (rule < 0) return NimblyShowStartDialog(key);
  plat::LiveRef<battleNimblyUIManager> self(this);
  NimblyRuleDialogView::ShowRuleDialogView(sceneObject(), rule, [self, key] {
    if (self) self->NimblyShowStartDialog(key);
  });
}

void battleNimblyUIManager::NimblyShowStartDialog(const std::string& key) {
  plat::LiveRef<battleNimblyUIManager> self(this);
  // Used by both paths, with and without the dialogue. The live reference covers a window closed
  // while the dialogue is still open.
  auto started = [self] {
    if (self) self->StartFight();
  };
  // Without the dialogue the battle starts at once.
  if (!GlobalDelegate::debate) return started();
  GlobalDelegate::debate(key, nullptr, started, std::string(), false);
}

void battleNimblyUIManager::NimblyOnBossCome(const plat::Value&) {
  PlayStartEffects("fx_ui_djlx1_2", "fx_ui_djlx1_1");
}

// ---- the boss bar ----

void battleNimblyUIManager::NimblyAddPerson(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyAddPerson(value);
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  if (!unit) return;
  const bool barShown = boss.get() && boss->activeSelf();
  const bool enemy = unit->camp == Soldier::CampType::Black;
  // An enemy must be a main boss to take the bar, and it takes an occupied one only if it is also
  // a door: a second general leaves the first in place, a door replaces it. A door of the player's
  // own side takes the bar in either case.
  if ((enemy && unit->IsMainBoss() && (!barShown || unit->IsDoor())) || (!enemy && unit->IsDoor())) NimblyOnBoss(unit);
}

void battleNimblyUIManager::NimblyOnBoss(Soldier* unit) {
  Show(boss, true);
  // Set before the routines start, since both of them end at once when bossSoldier does not live.
  bossSoldier = unit->sceneObject();
  Fill(bossXue, 1);
  Fill(bossNuqi, 0);
  const std::string name = unit->sceneObject()->name();
  const std::string title = ResTableFullNameWrapper::GetItem("actor", name, "title").value_or(std::string());
  if (plat::ui::Label* l = bossName.get()) {
    if (unit->IsDoor())
      l->SetText(StringFormatArgs(
          SysDelegate::Localised(unit->camp == Soldier::CampType::Black ? "enemydoorName" : "mydoorName"), title));
    else
      l->SetText(title);
  }
  NimblyAtlasHelper::NimblyBindDropSprite(bossIcon.get(), name, true);
  if (!unit->MainSkillName().empty()) {
    // Stopping by name first keeps a second boss from leaving two routines at work on the same
    // sprite.
    StopRoutine("BossNuqi");
    StartRoutine("BossNuqi", BossNuqi(this));
  }
  StopRoutine("ShowBoss");
  StartRoutine("ShowBoss", ShowBoss(this));
  // Replaces the full bar set above with the real ratio, for a unit that enters already hurt.
  DecreaseBossBlood();
}

void battleNimblyUIManager::DecreaseBossBlood() {
  plat::SceneObject* o = bossSoldier.get();
  Soldier* s = o ? o->GetComponent<Soldier>() : nullptr;
  if (!s) return;
  const int64_t total = s->TotalLife();
  // The division is done in double, as whole numbers would give 0 for anything below full life:
  // 450 of 1800 fills 0.25. A total of 0 gives an empty bar instead of a division by zero.
  Fill(bossXue, total > 0 ? static_cast<float>(static_cast<double>(s->Hp()) / static_cast<double>(total)) : 0.0f);
}

// Watches the boss frame by frame and hides the bar when it dies or the window is disabled, which
// also frees the bar for the next boss in NimblyAddPerson. The window is fetched again after each
// yield because it may have been destroyed in between.
plat::Routine battleNimblyUIManager::ShowBoss(plat::LiveRef<battleNimblyUIManager> self) {
  for (;;) {
    battleNimblyUIManager* me = self.get();
    if (!me) co_return;
    Show(me->boss, true);
    if (!Lives(me->bossSoldier) || !me->isActiveAndEnabled()) {
      Show(me->boss, false);
      co_return;
    }
    co_yield plat::NextFrame();
  }
}

plat::Routine battleNimblyUIManager::BossNuqi(plat::LiveRef<battleNimblyUIManager> self) {
  for (;;) {
    battleNimblyUIManager* me = self.get();
    if (!me || !Lives(me->bossSoldier) || !me->isActiveAndEnabled()) co_return;
    // Lives has just shown that the object and its Soldier exist, so neither is tested again here.
    const float rate = me->bossSoldier->GetComponent<Soldier>()->MainSkillReadyRate();
    // The sprite is written only when it is off by more than the tolerance: at a fill of 0.50 a
    // rate of 0.51 changes nothing, and 0.55 is written.
    if (!LocalUtils::Utils::Equals(FillOf(me->bossNuqi), rate, 0.02f)) Fill(me->bossNuqi, rate);
    co_yield plat::NextFrame();
  }
}

void battleNimblyUIManager::NimblyDecreaseBlood(const plat::Value& payload) {
  if (!sceneObject()->activeInHierarchy()) return;
  BattleBaseNimblyUIManager::NimblyDecreaseBlood(payload);
  // Element 0 is the unit that was hit. The extra test of bossSoldier matters because a payload
  // without a unit would otherwise equal an empty reference. The bar is then computed from the
  // unit's current Hp, not from the amount in the payload.
  if (payload.IsArray() && !payload.AsArray().empty() && payload.AsArray()[0].AsEngine<plat::SceneObject>() == bossSoldier.get() &&
      bossSoldier.get())
    DecreaseBossBlood();
}

// ---- the kill counter ----

void battleNimblyUIManager::NimblyPersonDead(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyPersonDead(value);
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  // Only the first enemy death opens the counter, still blank; the number comes with
  // NimblySoulArrived. Once it is shown it must be left alone, or each further death would wipe
  // the running count.
  if (!unit || unit->camp != Soldier::CampType::Black || (comboRoot.get() && comboRoot->activeSelf())) return;
  Fill(ComboFront, 0);
  if (plat::ui::Label* l = comboCountLabel.get()) l->SetText("");
  Show(comboRoot, true);
}

void battleNimblyUIManager::NimblySoulArrived(const plat::Value& reached) {
  // Counted before the mode is looked at, so comboCount also grows in the two world boss modes,
  // which leave the display unchanged.
  ++comboCount;
  LevelBehaviour* director = LevelBehaviour::instance();
  const LevelBehaviour::Mode mode = director ? director->mode : LevelBehaviour::Mode::None;
  if (mode == LevelBehaviour::Mode::PVE_WORLDBOSS || mode == LevelBehaviour::Mode::PVE_LIMIT_WORLDBOSS) return;
  NimblyShowCombo(reached.IsBool() && reached.AsBool());
}

void battleNimblyUIManager::NimblyShowCombo(bool reached) {
  Show(comboRoot, true);
  if (plat::ui::Label* l = comboCountLabel.get()) l->SetText(std::to_string(comboCount));
  // The added 0.02 lets the bar fill slightly early, and the cap holds it at 1. If kComboFull were
  // 50, a count of 10 would give 0.22 and a count of 49 already 1.0.
  Fill(ComboFront, std::min(static_cast<float>(comboCount) / kComboFull + 0.02f, 1.0f));
  if (comboCount >= kComboFull)
    if (UI3DFX* fx = killFx.get(); fx && !fx->IsPlaying()) fx->Play(nullptr);
  if (reached)
    if (UI3DFX* fx = killAddFx.get()) {
      // The effect begins afresh for each such arrival: it is stopped, its children are removed
      // from the last to the first, and it is played again.
      fx->Stop();
      plat::SceneObject* o = fx->sceneObject();
      for (size_t i = o->childCount(); i-- > 0;) plat::Destroy(o->GetChild(i));
      fx->Play(nullptr);
    }
  // A running animation is rewound by moving its start time rather than started twice, since two
  // routines would fight over the same scales. An inactive window starts none.
  if (inShowCombo)
    startShowTime = Now();
  else if (sceneObject()->activeInHierarchy())
    StartRoutine("DoShowCombo", DoShowCombo(this));
}

plat::Routine battleNimblyUIManager::DoShowCombo(plat::LiveRef<battleNimblyUIManager> self) {
  self->inShowCombo = true;
  self->startShowTime = Now();
  using T = LocalUtils::Animations::MyTween;
  for (;;) {
    battleNimblyUIManager* me = self.get();
    if (!me) co_return;
    plat::SceneObject* number = me->comboCountLabel.get() ? me->comboCountLabel->sceneObject() : nullptr;
    const float t = (Now() - me->startShowTime) / kComboTime;
    // t is the share of kComboTime that has passed and is not rescaled for each phase: the
    // shrinking branch begins with t at 2/3, not at 0.
    if (t < 2.0f / 3) {
      Scale(number, T::Linear(0.6f, 2.5f, t));
      Scale(me->killObj.get(), T::Linear(0.6f, 2.0f, t));
    } else if (t < 1) {
      Scale(number, T::Linear(2.5f, 1.5f, t));
      Scale(me->killObj.get(), T::Linear(2.0f, 1.0f, t));
    } else {
      // Sets the resting sizes outright, because a frame rarely falls exactly on t = 1.
      Scale(number, 1.5f);
      Scale(me->killObj.get(), 1.0f);
      me->inShowCombo = false;
      co_return;
    }
    co_yield plat::NextFrame();
  }
}

void battleNimblyUIManager::NimblyComboEnd(const plat::Value& total) {
  // Unsubscribes first, so that a late arrival can't overwrite the total. A payload that is no
  // 32-bit integer blanks the label.
  SubscribeCombo(false);
  if (plat::ui::Label* l = comboCountLabel.get()) l->SetText(total.IsInt32() ? std::to_string(total.AsInt32()) : "");
}

bool battleNimblyUIManager::ShowAuto(plat::SceneObject*) {
  BattleCamera* cam = BattleCamera::instance();
  return !(cam && cam->CamSeqWait());
}

// ---- the end ----

void battleNimblyUIManager::OpenEnd(const std::string& window, plat::ValueArray args) {
  NimblyShowWindow(sceneObject(), window, std::move(args), false, nullptr);
}

void battleNimblyUIManager::NimblyChangeHurtRecords(const std::string& table, const std::string& key) {
  const int32_t star = ResTableFullNameWrapper::GetIntItem(table, key, "star");
  const int32_t breakLevel = ResTableFullNameWrapper::GetIntItem(table, key, "breakLevel");
  for (const auto& record : hurtRecords)
    if (record)
      for (const auto& item : record->enemyHurts) {
        if (!item) continue;
        item->breakLevel = breakLevel;
        // The larger star wins: a stage star of 3 against an initialstar of 5 gives 5. The break
        // level is taken from the stage row as it is.
        item->star = std::max(star, ResTableFullNameWrapper::GetIntItem("actor", item->wuJiangName, "initialstar"));
      }
}

void battleNimblyUIManager::SkipBattle() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  NimblyReturnBack(sceneObject(), 2, nullptr);
}

battleNimblyUIManager::Seams& battleNimblyUIManager::seams() {
  static Seams s;
  return s;
}

void battleNimblyUIManager::SkipConquerBattle() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  NimblyReturnBack(sceneObject(), 2, [] {
    // Runs after the return, when this window may be gone, so it captures nothing and looks up the
    // current window itself. The hook receives null when there is none.
    const auto& slot = seams().afterConquerSkip;
    UIController* ctrl = UIController::instance();
    plat::SceneObject* o = ctrl ? ctrl->CurrentWindowObject() : nullptr;
    if (slot) slot(o ? o->GetComponent<UIManager>() : nullptr);
  });
}

// The first matching request type decides, so the order of the tests matters: the types above the
// Lua test keep their own ending even in a Lua battle. bSkip is honoured only in the branches that
// test it; NimblyAlwaysAttackBattleReq and StartActivityPveReq open their end window regardless.
void battleNimblyUIManager::NimblyBattleEnd(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyBattleEnd(value);
  if (!info) return;
  const plat::Value& req = info->info;
  const bool skipped = info->bSkip;
  const plat::Value end(info);
  const plat::Value D(duaration);
  plat::ValueArray H;
  for (const auto& r : hurtRecords) H.emplace_back(r);
  const plat::Value hurts(H);
  if (req.Is<NimblyAlwaysAttackBattleReq>()) return OpenEnd("ui_win_alwaysattackbattleend", {end, hurts});
  if (req.Is<NimblyStartMoWangReq>())
    return skipped ? SkipBattle() : OpenEnd("ui_win_mowangbattleend", {end, hurts});
  if (req.Is<StartXianRenReq>()) return skipped ? SkipBattle() : OpenEnd("ui_win_xianrenbattleend", {end, hurts});
  if (req.Is<NimblyStartHengSaoReq>()) return skipped ? SkipBattle() : OpenEnd("ui_win_hengsaobattleend", {end});
  if (req.Is<StartActivityPveReq>()) return OpenEnd("ui_win_activityPvebattleend", {end, D, hurts});
  if (req.Is<NimblyreqConquerBattleBegin>()) {
    if (skipped) return SkipConquerBattle();
    sceneObject()->SetActive(false);
    return OpenEnd("ui_win_ConquerBattleend", {end, D, hurts});
  }
  if (auto gate = req.As<NimblyGuoGuanBattleReq>()) {
    NimblyChangeHurtRecords("guoguanzhanjiang", std::to_string(gate->current));
    return OpenEnd("ui_win_GuoGuanBattleEnd", {end, hurts});
  }
  if (BattleBaseState::Current().IsLuaBattle) {
    if (skipped) {
      NimblyReturnBack(sceneObject(), 2, nullptr);
      if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
      if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
      return;
    }
    // No end window is opened from here for a Lua battle; the adapter gets end, duration and hurt
    // records as one array, in that order.
    if (auto* adapter = Client::Library::HttpAdapter::instance())
      adapter->NimblyOnLuaBattleEnd(plat::Value(plat::ValueArray{end, D, hurts}));
    return;
  }
  if (auto stage = req.As<NimblyStartPVEPB>()) {
    if (skipped) return SkipBattle();
    const std::string key = NimblyPVEHelper::GetXiaoGuanKey(stage->daguanID, stage->xiaoguanID);
    NimblyChangeHurtRecords("pve_xiaoguan", key);
    sceneObject()->SetActive(false);
    plat::ValueArray args{end, D, hurts};
    // The "_END" dialogue plays only after a win and when the dialogue hook is set; otherwise the
    // end window opens directly.
    if (!info->isWin || !GlobalDelegate::debate) return OpenEnd("ui_win_battleend", std::move(args));
    plat::LiveRef<battleNimblyUIManager> self(this);
    // args is captured by copy because the local array is gone by the time the dialogue finishes.
    GlobalDelegate::debate(key + "_END", nullptr, [self, args] {
      if (self) self->OpenEnd("ui_win_battleend", args);
    }, std::string(), false);
    return;
  }
  if (auto life = req.As<NimblyStartLieZhuanReq>()) {
    NimblyChangeHurtRecords("pve_liezhuan", NimblyPVEHelper::GetLieZhuanKey(life->wuJiangName, life->xiaoguanId));
    return OpenEnd("ui_win_battleend", {end, D, hurts});
  }
  if (auto qx = req.As<NimblyStartQunXiongReq>()) {
    NimblyChangeHurtRecords(NimblyQunXiongKeys::kTable, NimblyQunXiongKeys::XiaoGuan(qx->daGuanId, qx->xiaoGuanId));
    return OpenEnd("ui_win_battleend", {end, D, hurts});
  }
  // A request held as raw bytes opens nothing; the remaining types fall through to the general end
  // window.
  if (req.IsBytes()) return;
  OpenEnd("ui_win_battleend", {end, D, hurts});
}
