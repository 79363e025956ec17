/*
 * Runs the shared part of a battle window: it turns bus events into general cards, a clock, start
 * effects and the displays over the units. The loaded level goes through NimblyLevelLoaded to
 * NimblyDoInitShow, which gathers the generals, starts the clock and asks for the card assets;
 * PlaceCards then sets the cards, and its finish callback runs the start action. Unit events keep
 * cards and displays in step until NimblyBattleEnd stops the clock and keeps the end record. One
 * set of subscriptions follows enabling, the other activation. Callbacks that touch the window
 * later hold a LiveRef and test it first.
 */
#include "battle/windows/BattleBaseNimblyUIManager.h"

#include <cmath>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "battle/windows/BattleBaseState.h"
#include "core/BoxedAction.h"
#include "core/DecreaseBloodPayload.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/MarkChangedHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

constexpr plat::Color kRed{1, 0, 0, 1};

template <class T>
void ShowWidget(const plat::LiveRef<T>& ref, bool on) {
  if (T* w = ref.get()) w->sceneObject()->SetActive(on);
}

// The events carry the unit's scene object, not the Soldier; null when there is no such object or
// it has no Soldier on it.
Soldier* UnitOf(const plat::Value& v) {
  plat::SceneObject* o = v.AsEngine<plat::SceneObject>();
  return o ? o->GetComponent<Soldier>() : nullptr;
}

template <class Entry>
std::shared_ptr<NimblyHurtRecordItem> HurtItem(const Entry& e) {
  auto item = std::make_shared<NimblyHurtRecordItem>();
  item->wuJiangName = e.name;
  item->hurt = e.totalDam;
  item->star = e.star;
  item->breakLevel = e.breakLevel;
  item->skillTotalDams = e.skillTotalDams;
  item->normalDam = e.normalDam;
  item->totalTreatmen = e.totalTreatmen;
  return item;
}

}  // namespace

// ---- the window ----

BattleBaseNimblyUIManager::HudSeams& BattleBaseNimblyUIManager::hudSeams() {
  // One set for all battle windows, made on first use. A hook that is set takes the call in place
  // of the HUD manager; an empty one leaves it to the manager, if there is one.
  static HudSeams s;
  return s;
}

const UIHandlers& BattleBaseNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<BattleBaseNimblyUIManager>(UIManager::Handlers())
                                      .NIMBLY_ON(BattleBaseNimblyUIManager, OnSkipNimblyClick)
                                      .NIMBLY_GUIDE(BattleBaseNimblyUIManager, ShowHint)
                                      .NIMBLY_GUIDE(BattleBaseNimblyUIManager, ShowZhangfei);
  return table;
}

void BattleBaseNimblyUIManager::NimblyInitOther() {
  BattleWiseskillNimblyUIManager::NimblyInitOther();
  mainNimblyUIManager::statics().showShadow = true;
  hideTopWindow = true;
  // The widgets are found by list name and index, so the order inside WidgetLists must hold:
  // object 0 is the parent of the cards, 5 and 6 are the slots of myBuffList, 7 and 8 those of
  // enemyBuffList. Without the component the references stay unset.
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  wuJiangParent = lists->ObjectAt("objects", 0);
  time = lists->At<plat::ui::Label>("labels", 0);
  mask = lists->At<plat::ui::Sprite>("sprites", 0);
  startFx1 = lists->At<UI3DFX>("effects", 0);
  startFx2 = lists->At<UI3DFX>("effects", 1);
  auto slot = [lists](size_t i) -> battleBaGuaBuffProp* {
    plat::SceneObject* o = lists->ObjectAt("objects", i);
    if (!o) return nullptr;
    auto* p = o->GetComponent<battleBaGuaBuffProp>();
    return p ? p : o->AddComponent<battleBaGuaBuffProp>();
  };
  for (size_t i : {5u, 6u})
    if (battleBaGuaBuffProp* p = slot(i)) myBuffList.emplace_back(p);
  for (size_t i : {7u, 8u})
    if (battleBaGuaBuffProp* p = slot(i)) enemyBuffList.emplace_back(p);
}

void BattleBaseNimblyUIManager::SubscribeEnabled(bool on) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  using W = BattleBaseNimblyUIManager;
  // One table serves both directions, so each message added here is also dropped again by the call
  // with false.
  const std::pair<int32_t, MsgAction> subs[] = {
      {MsgDef::Notify_LevelLoaded, MsgAction(this, &W::NimblyLevelLoaded)},
      {MsgDef::Notify_BattleEnd, MsgAction(this, &W::NimblyBattleEnd)},
  };
  for (const auto& [msg, action] : subs) on ? bus->Subscribe(msg, action) : bus->Unsubscribe(msg, action);
}

void BattleBaseNimblyUIManager::SubscribeActive(bool on) {
  auto* bus = MsgCenter::instance();
  if (!bus) return;
  using W = BattleBaseNimblyUIManager;
  const std::pair<int32_t, MsgAction> subs[] = {
      {MsgDef::Notify_SoldierCreate, MsgAction(this, &W::NimblyAddPerson)},
      {MsgDef::Notify_SoldierDead, MsgAction(this, &W::NimblyPersonDead)},
      {MsgDef::Notify_SoldierVanish, MsgAction(this, &W::PersonVanish)},
      {MsgDef::Notify_DecreaseBlood, MsgAction(this, &W::NimblyDecreaseBlood)},
  };
  for (const auto& [msg, action] : subs) on ? bus->Subscribe(msg, action) : bus->Unsubscribe(msg, action);
}

void BattleBaseNimblyUIManager::NimblyDoActive() {
  BattleWiseskillNimblyUIManager::NimblyDoActive();
  SubscribeActive(true);
  // Read at activation and handed to each HUD text and title made later; without a BattleCamera it
  // is null.
  BattleCamera* cam = BattleCamera::instance();
  battleCamera = cam ? cam->Camera() : nullptr;
}

void BattleBaseNimblyUIManager::NimblyDeActive() {
  BattleWiseskillNimblyUIManager::NimblyDeActive();
  SubscribeActive(false);
}

void BattleBaseNimblyUIManager::NimblyDoEnable() {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->clear();
  sceneObject()->SetActive(true);
  SubscribeEnabled(true);
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->Hide();
  for (const auto& ref : fightWuJiangs)
    if (NimblyFightWuJiang* card = ref.get()) card->NimblyReset();
}

void BattleBaseNimblyUIManager::NimblyDoDisable() {
  StopRoutine("ShowStart");
  sceneObject()->SetActive(false);
  SubscribeEnabled(false);
}

// Both sets are dropped here too, so a window destroyed without a disable or deactivation before
// it leaves no action on the bus.
void BattleBaseNimblyUIManager::OnDestroy() {
  SubscribeEnabled(false);
  SubscribeActive(false);
  BattleWiseskillNimblyUIManager::OnDestroy();
}

// Expects args[0] as the list of unit objects and args[1] as the LevelInfo; a missing one means no
// generals or no level data. onFinished runs after the cards are placed, or at once when there is
// no asset cache.
void BattleBaseNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  levelInfo = args.size() > 1 ? args[1].As<LevelInfo>() : nullptr;
  if (levelInfo) NimblyInitWiseskillData(*levelInfo);
  std::vector<plat::LiveRef<plat::SceneObject>> generals;
  if (!args.empty() && args[0].IsArray())
    for (const plat::Value& v : args[0].AsArray()) {
      Soldier* unit = UnitOf(v);
      // Ordinary soldiers get no card. A boss that is an object gets none either, so there is no
      // icon to tap for its skill; it is set to release by itself.
      if (!unit || !unit->IsBoss()) continue;
      if (unit->IsObj())
        unit->SetAutoReleaseMainSkill(true);
      else
        generals.emplace_back(unit->sceneObject());
    }
  NimblyStartShowSec();
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("battle window: no asset cache for the general cards", this);
    onFinished();
  } else {
    // The assets may arrive after the window is gone, hence the LiveRef, and the generals are held
    // the same way. The shared pointer keeps the lambda copyable; the callback is moved out of it,
    // so the lambda serves one call.
    plat::LiveRef<BattleBaseNimblyUIManager> self(this);
    auto done = std::make_shared<InitShowDone>(std::move(onFinished));
    cache->CacheAssets(false, kGroup, nullptr, [self, generals, done] {
      if (!self) return;
      if (ObjectCache* c = ObjectCache::instance()) {
        c->WarmupInstances(kHudBlood, kHudBloodWarm);
        c->WarmupInstances(kHudText, kHudTextWarm);
      }
      self->PlaceCards(generals, std::move(*done));
    }, {NimblyFightWuJiang::kAssetName, kHudText, kHudBlood});
  }
  ShowWidget(mask, true);
  const bool bagua = levelInfo && !levelInfo->bgyyIds.empty();
  if (bagua)
    PlayStartEffects("fx_ui_zdcf2", "");
  else
    PlayStartEffects("fx_ui_zdks1_2", "fx_ui_zdks1_1");
}

void BattleBaseNimblyUIManager::PlayStartEffects(const std::string& fx1, const std::string& fx2) {
  // An earlier run that is still waiting would hide the mask of the new start.
  StopRoutine("ShowStart");
  StartRoutine("ShowStart", ShowStart(this, fx1, fx2));
}

// Returns null when the cache is missing or makes no object. The new card is appended to
// fightWuJiangs, and PlaceCards pairs cards with generals by their index there.
NimblyFightWuJiang* BattleBaseNimblyUIManager::NimblyInitWuJiangs(plat::SceneObject* parent, const std::string& name) {
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* icon = cache ? cache->CreateObject(NimblyFightWuJiang::kAssetName, false, parent) : nullptr;
  if (!icon) return nullptr;
  icon->SetParent(parent, false);
  icon->SetActive(true);
  auto* card = icon->GetComponent<NimblyFightWuJiang>();
  if (!card) card = icon->AddComponent<NimblyFightWuJiang>();
  card->wujiangId = name;
  fightWuJiangs.emplace_back(card);
  return card;
}

// Matches the cards to the generals: surplus cards go, missing ones are made, and all are bound
// anew by index, so an old card may get another general. onFinished comes last because the
// callback from NimblyLevelLoaded resets the cards and runs the start action.
void BattleBaseNimblyUIManager::PlaceCards(const std::vector<plat::LiveRef<plat::SceneObject>>& generals,
                                           InitShowDone onFinished) {
  // Cards of units gone meanwhile are dropped from the list first.
  std::vector<plat::SceneObject*> units;
  for (const auto& g : generals)
    if (plat::SceneObject* u = g.get()) units.push_back(u);
  const size_t n = units.size();
  if (fightWuJiangs.size() >= n) {
    // Dropped from the back, so the remaining indices hold: with 7 cards and 5 generals, the cards
    // at 6 and 5 are destroyed.
    while (fightWuJiangs.size() > n) {
      if (NimblyFightWuJiang* card = fightWuJiangs.back().get()) plat::Destroy(card->sceneObject());
      fightWuJiangs.pop_back();
    }
  } else if (wuJiangParent1.get() && n - fightWuJiangs.size() > static_cast<size_t>(kColumn)) {
    for (size_t i = fightWuJiangs.size(); i < n; ++i)
      NimblyInitWuJiangs(i < static_cast<size_t>(kColumn) ? wuJiangParent.get() : wuJiangParent1.get(), units[i]->name());
  } else {
    for (size_t i = fightWuJiangs.size(); i < n; ++i) NimblyInitWuJiangs(wuJiangParent.get(), units[i]->name());
  }
  plat::SceneObject* parent = wuJiangParent.get();
  const int layer = parent ? parent->layer() : sceneObject()->layer();
  // Both bounds are needed: a card that could not be made leaves the list shorter than n.
  for (size_t i = 0; i < fightWuJiangs.size() && i < n; ++i) {
    NimblyFightWuJiang* card = fightWuJiangs[i].get();
    if (!card) continue;
    card->NimblyInit(units[i]);
    plat::SceneObject* icon = card->sceneObject();
    const auto k = static_cast<float>(i);
    // Without a second parent the cards form a row whose last one stands at the parent's origin:
    // with 3 generals they are at -2, -1 and 0 times kIconStep.
    if (wuJiangParent1.get())
      icon->SetLocalPosition({0, -kColumnStep * (i > 4 ? k - kColumn : k), 0});
    else
      icon->SetLocalPosition({kIconStep * (k + 1 - static_cast<float>(n)), 0, 0});
    icon->SetLayer(layer);
    icon->SetActive(true);
  }
  onFinished();
}

void BattleBaseNimblyUIManager::NimblyStartShowSec() {
  StopRoutine("ShowTime");
  plat::LiveRef<BattleBaseNimblyUIManager> self(this);
  BattleClock::Hooks hooks;
  hooks.showms = showms;
  // The hooks that touch the window test self, which turns false when the window is destroyed; the
  // time-out goes straight to whichever director exists at that moment.
  hooks.enabled = [self] { return self && self->isActiveAndEnabled(); };
  hooks.show = [self](const BattleClock& c) {
    if (self) self->ShowClock(c);
  };
  hooks.timeOut = [] {
    if (LevelBehaviour* director = LevelBehaviour::instance()) director->TimeOut();
  };
  StartRoutine("ShowTime", BattleClock::Run(clock, std::move(hooks)));
}

// The digits come one by one, so leading zeros stay: 1 minute 5 seconds gives 01:05, and with
// showms and 25 hundredths 01:05:25.
std::string BattleBaseNimblyUIManager::ClockText(const BattleClock& c, bool showms) {
  const BattleClock::Digits d = c.digits();
  if (showms)
    return StringFormatArgs("{0}{1}:{2}{3}:{4}{5}", d.minuteTens, d.minuteUnits, d.secondTens, d.secondUnits, d.tenths,
                            d.hundredths);
  return StringFormatArgs("{0}{1}:{2}{3}", d.minuteTens, d.minuteUnits, d.secondTens, d.secondUnits);
}

void BattleBaseNimblyUIManager::ShowClock(const BattleClock& c) {
  duaration = c.duaration();
  plat::ui::Label* label = time.get();
  if (!label) return;
  label->SetText(ClockText(c, showms));
  const bool hurry = !c.Plenty();
  // Colour and font size are set only when Plenty changes, while the text is set on each call.
  // lookSet_ lets the first call through even if hurryLook_ already matches.
  if (lookSet_ && hurry == hurryLook_) return;
  lookSet_ = true;
  hurryLook_ = hurry;
  label->color = hurry ? kRed : plat::Color::White();
  label->SetFontSize(hurry ? kHurryFontSize : kPlainFontSize);
}

// self, fx1 and fx2 are taken by value because the routine outlives the call that starts it; the
// window may be gone after each wait.
plat::Routine BattleBaseNimblyUIManager::ShowStart(plat::LiveRef<BattleBaseNimblyUIManager> self, std::string fx1,
                                                   std::string fx2) {
  co_yield plat::WaitSeconds(0.5);
  if (!self) co_return;
  auto hideMask = [self] {
    if (self) ShowWidget(self->mask, false);
  };
  if (UI3DFX* first = self->startFx1.get()) {
    first->Play(fx1, [self, fx2, hideMask] {
      if (!self) return;
      UI3DFX* second = self->startFx2.get();
      if (fx2.empty() || !second)
        hideMask();
      else
        second->Play(fx2, hideMask);
    });
  }
  // After 0.5 and 4 seconds of waiting the mask goes in any case, also when an effect is missing
  // or never reports its end; hiding it a second time changes nothing.
  co_yield plat::WaitSeconds(4.0);
  hideMask();
}

void BattleBaseNimblyUIManager::NimblyLevelLoaded(const plat::Value& payload) {
  if (!payload.IsArray()) return;
  const plat::ValueArray& items = payload.AsArray();
  // Reorders the payload: units, start action, level becomes units, level and whatever
  // NimblyLevelLoadedObj adds, the order NimblyDoInitShow reads. A missing item becomes an empty
  // value.
  plat::ValueArray args{items.size() > 0 ? items[0] : plat::Value(), items.size() > 2 ? items[2] : plat::Value()};
  for (const plat::Value& v : NimblyLevelLoadedObj()) args.push_back(v);
  const plat::Value start = items.size() > 1 ? items[1] : plat::Value();
  plat::LiveRef<BattleBaseNimblyUIManager> self(this);
  // Runs once the cards are in place: they are reset, the held start action is called, and only
  // then is the loading screen hidden.
  auto done = [self, start] {
    if (!self) return;
    for (const auto& ref : self->fightWuJiangs)
      if (NimblyFightWuJiang* card = ref.get()) card->NimblyReset();
    if (auto action = BoxedAction::From(start)) action();
    if (SysDelegate::hideBattleLoading) SysDelegate::hideBattleLoading();
  };
  NimblyDoInitShow(args, InitShowDone(std::move(done), nullptr, sceneObject()->name()));
}

// Clock, cards and HUD are stopped before the record is looked at, so they end even when it is
// missing; info and hurtRecords then keep what they had.
void BattleBaseNimblyUIManager::NimblyBattleEnd(const plat::Value& value) {
  StopRoutine("ShowTime");
  for (const auto& ref : fightWuJiangs)
    if (NimblyFightWuJiang* card = ref.get()) card->NimblyStop();
  HudSeams& hud = hudSeams();
  if (hud.clearHudTexts)
    hud.clearHudTexts();
  else if (HUDTextManager* texts = HUDTextManager::instance())
    texts->NimblyClear();
  if (hud.clearHudTitles)
    hud.clearHudTitles();
  else if (HudTitleManager* titles = HudTitleManager::instance())
    titles->Clear();
  auto end = value.As<BattleEndInfo>();
  if (!end) {
    plat::EngineLog::Error("battle window: the battle end carries no end record", this);
    return;
  }
  info = end;
  hurtRecords.push_back(NimblyGetHurtRecord(*info));
}

// All player entries are taken, but enemy entries only with isWujiang set; null entries are
// skipped.
std::shared_ptr<NimblyHurtRecord> BattleBaseNimblyUIManager::NimblyGetHurtRecord(const BattleEndInfo& end) {
  auto record = std::make_shared<NimblyHurtRecord>();
  for (const auto& p : end.playerInfo)
    if (p) record->myHurts.push_back(HurtItem(*p));
  for (const auto& e : end.enemyInfo)
    if (e && e->isWujiang) record->enemyHurts.push_back(HurtItem(*e));
  return record;
}

void BattleBaseNimblyUIManager::NimblyAddPerson(const plat::Value& value) {
  Soldier* unit = UnitOf(value);
  if (!unit) return;
  plat::SceneObject* o = unit->sceneObject();
  // The displays float 0.3 above the unit's height: a unit of height 1.8 gets them at 2.1.
  const float height = unit->Height() + 0.3f;
  HudSeams& hud = hudSeams();
  if (hud.createHudText)
    hud.createHudText(battleCamera.get(), o, kHudText, height, 16);
  else if (HUDTextManager* texts = HUDTextManager::instance())
    texts->NimblyCreateHudText(battleCamera.get(), o, kHudText, height, 16);
  // The rest concerns the blood title alone. It goes to units of the Black camp that are no doors,
  // and of those only to bosses unless the mode is one of the three in everyEnemy; without a
  // director the mode is None, so bosses only.
  if (unit->camp != Soldier::CampType::Black || unit->IsDoor()) return;
  LevelBehaviour* director = LevelBehaviour::instance();
  const LevelBehaviour::Mode mode = director ? director->mode : LevelBehaviour::Mode::None;
  const bool everyEnemy = mode == LevelBehaviour::Mode::PVE_LIEZHUAN || mode == LevelBehaviour::Mode::PVP ||
                          mode == LevelBehaviour::Mode::PVP_TONGTIAN;
  if (!unit->IsBoss() && !everyEnemy) return;
  const plat::ValueArray values{plat::Value(unit->TotalLife()), plat::Value(unit->camp), plat::Value(unit->Hp())};
  if (hud.createHudTitle)
    hud.createHudTitle(battleCamera.get(), o, kHudBlood, values, height, kBloodTitle);
  else if (HudTitleManager* titles = HudTitleManager::instance())
    titles->CreateHudTitle(battleCamera.get(), o, kHudBlood, values, height, NimblyHudTitleKind::Of<NimblyHudBloodTitle>());
}

// Only the title goes at death; the HUD text and the card are left to PersonVanish, so they
// outlast it.
void BattleBaseNimblyUIManager::NimblyPersonDead(const plat::Value& value) {
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  if (!o) return;
  if (hudSeams().destroyHudTitle)
    hudSeams().destroyHudTitle(o);
  else if (HudTitleManager* titles = HudTitleManager::instance())
    titles->DestroyHudTitle(o);
}

void BattleBaseNimblyUIManager::PersonVanish(const plat::Value& value) {
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  if (!o) return;
  if (NimblyFightWuJiang* card = CardOf(o)) card->NimblyStop();
  if (hudSeams().destroyHudText)
    hudSeams().destroyHudText(o);
  else if (HUDTextManager* texts = HUDTextManager::instance())
    texts->NimblyDestroyHudText(o);
}

void BattleBaseNimblyUIManager::NimblyDecreaseBlood(const plat::Value& payload) {
  DecreaseBloodPayload blood;
  if (!blood.Read(payload)) return;
  const int64_t amount = blood.amount;
  plat::SceneObject* o = blood.unit->AsEngine<plat::SceneObject>();
  if (!o) return;
  // Most units in a battle have no card; for them only the title is updated.
  if (NimblyFightWuJiang* card = CardOf(o)) card->NimblyDecreaseBlood(amount);
  const plat::ValueArray values{plat::Value(amount)};
  if (hudSeams().updateHudTitle)
    hudSeams().updateHudTitle(o, values);
  else if (HudTitleManager* titles = HudTitleManager::instance())
    titles->UpdateValue(o, values);
}

// Matched by the bound object and not by name, so two units of one name stay apart. Null when no
// card is bound to the unit.
NimblyFightWuJiang* BattleBaseNimblyUIManager::CardOf(const plat::SceneObject* unit) const {
  if (!unit) return nullptr;
  for (const auto& ref : fightWuJiangs)
    if (NimblyFightWuJiang* card = ref.get(); card && card->NimblyBindSoldier.get() == unit) return card;
  return nullptr;
}

void BattleBaseNimblyUIManager::SetAutoRelease(bool on) {
  for (const auto& ref : fightWuJiangs)
    if (NimblyFightWuJiang* card = ref.get()) card->NimblyAutoRelease(on);
}

void BattleBaseNimblyUIManager::OnSkipNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  // A missing record counts as 0. With an unlock level of 10, a player of level 9 gets the toast
  // and one of level 10 the question.
  const int32_t unlock = holder && holder->sysInfo ? holder->sysInfo->unlockSkipBtnLevel : 0;
  const int32_t level = holder && holder->playerInfo ? holder->playerInfo->Level : 0;
  if (level < unlock) {
    if (NimblyFloatView* toast = NimblyFloatView::instance())
      toast->NimblyShow(StringFormatArgs(SysDelegate::Localised("UnLockLevel"), unlock), 2.0f, 0.5f);
    return;
  }
  // The skip happens only in the confirming button's callback. It looks up its objects anew, as
  // the answer comes later, and raises StopHostingFight before the director is told to skip.
  NimblyShowAlertView(SysDelegate::Localised("tip"), BattleBaseState::Current().skipTips,
                      SysDelegate::Localised("cancel"), nullptr, SysDelegate::Localised("sure"), [] {
                        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
                        if (h && h->InHostingFight) h->StopHostingFight = true;
                        if (LevelBehaviour* director = LevelBehaviour::instance()) director->SkipGame();
                      },
                      false);
}

void BattleBaseNimblyUIManager::SetSkipTips(const std::string& text) { BattleBaseState::Current().skipTips = text; }

// True only for an object that carries a card whose skill is ready; null or an object without a
// card gives false.
bool BattleBaseNimblyUIManager::ShowHint(plat::SceneObject* obj) {
  NimblyFightWuJiang* card = obj ? obj->GetComponent<NimblyFightWuJiang>() : nullptr;
  return card && card->NimblyisSkillReady();
}

bool BattleBaseNimblyUIManager::ShowZhangfei(plat::SceneObject* obj) { return ShowHint(obj); }
