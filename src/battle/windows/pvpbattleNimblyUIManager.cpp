/*
 * Runs the window of a battle between two players' teams and decides what follows it. The open
 * parameters select a mode and the request kept for it; NimblyBattleEnd later reads the same flags
 * in a fixed order and opens an end window, reports to the server, starts the next fight or
 * leaves. In between, the life bars compare the current life of each side's generals with a total
 * gathered as units are added. Replies arrive later, so their callbacks hold a live reference and
 * do nothing once the window is gone.
 */
#include "battle/windows/pvpbattleNimblyUIManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/AutoReleaseBattleWindow.h"
#include "battle/windows/BattleBaseState.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/CountryWarRequests.h"
#include "records/Envelope.h"
#include "records/LegionWar.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "records/WangZheRequests.h"
#include "resources/NimblyAtlasHelper.h"
#include "script/HttpAdapter.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

void Show(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  // An unbound object is skipped, so callers need not test optional widgets.
  if (plat::SceneObject* obj = o.get()) obj->SetActive(on);
}

void Fill(const plat::LiveRef<plat::ui::Sprite>& s, float v) {
  if (plat::ui::Sprite* sprite = s.get()) sprite->SetFillAmount(v);
}

using widget_steps::SetText;

std::string TextAt(const plat::ValueArray& args, size_t i) {
  // A missing or non-text entry reads as empty, so a short parameter list is accepted.
  return i < args.size() && args[i].IsText() ? args[i].AsText() : std::string();
}

// A 64-bit figure held to the 32-bit range (a loss above it reads as the largest, never wrapped):
// the one rule of every report's blood loss.
int32_t Saturated32(int64_t v) {
  // A loss of 3000000000 is reported as 2147483647, where a plain cast could turn it negative.
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

// Builds the report entry of a living general for the relay. The cast drops the fraction of lq, so
// 99.7 is sent as 99.
std::shared_ptr<NimblyCrossPvpBattleWuJiang> Survivor(const std::string& name, float lq, int64_t bloodLoss) {
  auto w = std::make_shared<NimblyCrossPvpBattleWuJiang>();
  w->wuJ = name;
  w->isDead = false;
  w->anger = static_cast<int32_t>(lq);
  w->bloodloss = Saturated32(bloodLoss);
  return w;
}

// Builds the legion war's entry, which also covers the dead. A dead general keeps the record's
// default loss and anger, whatever was passed in; a living one keeps the fraction of lq.
std::shared_ptr<NimblyLegionWarBattleWuJiang> WarState(const std::string& name, bool alive, float lq,
                                                       int64_t bloodLoss) {
  auto w = std::make_shared<NimblyLegionWarBattleWuJiang>();
  w->name = name;
  w->isDead = !alive;
  if (alive) {
    w->bloodLoss = Saturated32(bloodLoss);
    w->anger = lq;
  }
  return w;
}

plat::Value Names(const std::vector<std::string>& names) {
  plat::ValueArray out;
  for (const std::string& n : names) out.emplace_back(n);
  return plat::Value(std::move(out));
}

}  // namespace

// The reply envelopes of the end commands this window sends through the typed request path.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCrossPvpBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBattleResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLegionWarBattleEndResp>);

// The slots are created on first use and shared by all windows of this class. They are returned by
// reference, so code outside can fill them.
pvpbattleNimblyUIManager::Seams& pvpbattleNimblyUIManager::seams() {
  static Seams s;
  return s;
}

void pvpbattleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<pvpbattleNimblyUIManager>("pvpbattleNimblyUIManager");
}

const UIHandlers& pvpbattleNimblyUIManager::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<pvpbattleNimblyUIManager>(BattleBaseNimblyUIManager::Handlers())
          .NIMBLY_ON(pvpbattleNimblyUIManager, OnautoReleaseNimblyClick);
  return table;
}

void pvpbattleNimblyUIManager::NimblyInitOther() {
  // Set before the base initialisation, so that it already finds the battle type in place.
  currentBattleType = NimblyBattleType::Pvp;
  BattleBaseNimblyUIManager::NimblyInitOther();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without widget lists the references stay empty, and Show and Fill then do nothing.
  if (!lists) return;
  using plat::ui::Label;
  using plat::ui::Sprite;
  myName = lists->At<Label>("labels", 1);
  enemyName = lists->At<Label>("labels", 2);
  autoLabel = lists->At<Label>("labels", 3);
  myHead = lists->At<Sprite>("sprites", 2);
  myBlood = lists->At<Sprite>("sprites", 3);
  enemyHead = lists->At<Sprite>("sprites", 4);
  enemyBlood = lists->At<Sprite>("sprites", 5);
  autoReleaseTex = lists->At<Sprite>("sprites", 6);
  autoReleasebg = lists->At<Sprite>("sprites", 7);
  autoReleaseBtn = lists->ObjectAt("objects", 1);
  canRealeaseFx = lists->At<UI3DFX>("effects", 2);
}

// ---- showing ----

void pvpbattleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  // A null parameter pointer is treated as an empty list, so every later test can go by n alone.
  const plat::ValueArray& args = pars ? *pars : none;
  const size_t n = args.size();
  oppId = TextAt(args, 2);
  oppName = TextAt(args, 3);
  oppHead = TextAt(args, 4);
  bool toAutoStep = false;
  // Two integers at 5 and 6 mark the relay. This is tested first because a sequence also has more
  // than six entries, but with a bool at 5 and an array at 6.
  if (n > 6 && args[5].IsInt32() && args[6].IsInt32()) {
    isCrossPvp = true;
    myFormationId = args[5].AsInt32();
    oppFormationId = args[6].AsInt32();
    Show(autoReleaseBtn, false);
  } else if (n == 6) {
    const plat::Value& mode = args[5];
    if (auto war = mode.As<NimblyStartLegionWarReq>()) {
      isLegionWar = true;
      legionWarReq = std::move(war);
      Show(autoReleaseBtn, false);
    } else if (mode.Is<NimblyMeleeStartBattleReq>()) {
      // The button is left alone here and in the array mode; NimblyDoShowUI shows it for both.
      isMeleePVP = true;
    } else if (auto bagua = mode.As<NimlbyBaZhenTuFightReq>()) {
      isBaZhenTu = true;
      baZhenTuFightReq = std::move(bagua);
    } else if (auto strike = mode.As<CountryWarAttackReq>()) {
      isCountryWarFight = true;
      countryWarAttackReq = std::move(strike);
      Show(autoReleaseBtn, false);
    } else if (auto encounter = mode.As<CountryWarStartPersonEventReq>()) {
      isCountryWarStartEventFight = true;
      countryWarStartPersonEventReq = std::move(encounter);
      Show(autoReleaseBtn, false);
    } else {
      toAutoStep = true;
    }
  } else {
    if (n > 6 && !args[5].IsNull() && !args[6].IsNull()) {
      // A value that is not a bool counts as false, while the levels are still taken over.
      isSeqBattle = args[5].IsBool() && args[5].AsBool();
      levelInfos.clear();
      // An element that is not a LevelInfo is kept as null, so the position in the list still
      // equals the fight's number counted from 0; SeqEnd tests for null.
      if (args[6].IsArray())
        for (const plat::Value& v : args[6].AsArray()) levelInfos.push_back(v.As<LevelInfo>());
    }
    toAutoStep = true;
  }
  if (toAutoStep) {
    // The button needs an eighth entry that is true: seven entries hide it, and so does an eighth
    // that is false or no bool.
    if (n <= 7) {
      Show(autoReleaseBtn, false);
    } else if (args[7].IsBool() && args[7].AsBool()) {
      Show(autoReleaseBtn, true);
      ApplyAutoReleasePreference();
    } else {
      Show(autoReleaseBtn, false);
    }
  }
  // Has to follow the mode selection, because the skip text depends on the flags.
  Nimblyinit();
  if (BattleCamera* cam = BattleCamera::instance()) cam->Open(false);
  BattleBaseNimblyUIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

void pvpbattleNimblyUIManager::Nimblyinit() {
  // The totals start from zero and are summed up by NimblyAddPerson, so this must run before units
  // arrive.
  myTotalLife = enemyTotalLife = 0;
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  // Without a session holder or player data, the name is blank and the empty head is shown.
  const NimblyPlayerInfo* me = holder ? holder->NimblyPlayerInfo().get() : nullptr;
  SetText(myName, me ? me->nickName : std::string());
  NimblyBindHead(myHead.get(), me ? me->headTexture : std::string());
  SetText(enemyName, oppName);
  NimblyBindHead(enemyHead.get(), oppHead);
  Fill(myBlood, 1);
  Fill(enemyBlood, 1);
  // The modes share three texts; a battle of another kind gets no text from here.
  if (isCrossPvp || isMeleePVP || isSeqBattle)
    SetSkipTips(SysDelegate::Localised("skipReduceCountTips"));
  else if (isLegionWar)
    SetSkipTips(SysDelegate::Localised("legionWarSkipTips"));
  else if (isCountryWarStartEventFight)
    SetSkipTips(SysDelegate::Localised("countryWar_skipPersonEventBattleTips"));
}

void pvpbattleNimblyUIManager::NimblyBindHead(plat::ui::Sprite* sprite, const std::string& picture) {
  // An empty picture name is replaced by kEmptyHead, so the sprite is always given a name to bind.
  NimblyAtlasHelper::NimblyBindDropSprite(sprite, picture.empty() ? std::string(kEmptyHead) : picture, false);
}

void pvpbattleNimblyUIManager::NimblyDoShowUI() {
  // The base shows its interface first, and the button's state is applied on top of it.
  BattleBaseNimblyUIManager::NimblyDoShowUI();
  if (isMeleePVP || isBaZhenTu) {
    Show(autoReleaseBtn, true);
    ApplyAutoReleasePreference();
  }
}

const plat::ValueArray& pvpbattleNimblyUIManager::NimblyLevelLoadedObj() const {
  // Rebuilds loadedObj_ on each call and returns a reference to it, so a later call changes what
  // an earlier caller still refers to. The five values have the same order as the open parameters
  // 2 to 6.
  plat::ValueArray levels;
  for (const auto& l : levelInfos) levels.emplace_back(l);
  loadedObj_ = {plat::Value(oppId), plat::Value(oppName), plat::Value(oppHead), plat::Value(isSeqBattle),
                plat::Value(std::move(levels))};
  return loadedObj_;
}

// ---- auto release ----

void pvpbattleNimblyUIManager::ApplyAutoReleasePreference() {
  // The stored preference is off until the player has used the button. Switch and effect are set
  // from the same value, so they cannot disagree.
  const bool on = LocalPlayerData::GetBool(PVPAutoReleaseKey, false);
  SetAutoRelease(on);
  NimblyPlayReleaseFx(on);
}

void pvpbattleNimblyUIManager::SetAutoRelease(bool on) {
  // The base call changes the actual setting; the lines after it only make the button match.
  BattleBaseNimblyUIManager::SetAutoRelease(on);
  SetText(autoLabel, SysDelegate::Localised(on ? "beAutoBtn" : "autobtn"));
  const plat::Color look = on ? plat::Color::White() : autoColor;
  if (plat::ui::Sprite* bg = autoReleasebg.get()) bg->color = look;
  // The icon takes the three colour channels but keeps its own alpha, unlike the background, which
  // takes the whole colour.
  if (plat::ui::Sprite* tex = autoReleaseTex.get()) tex->color = {look.r, look.g, look.b, tex->color.a};
}

void pvpbattleNimblyUIManager::NimblyPlayReleaseFx(bool on) {
  AutoReleaseBattleWindow::PlayInvitationFx(canRealeaseFx.get(), on);
}

void pvpbattleNimblyUIManager::OnautoReleaseNimblyClick(plat::SceneObject*) {
  // Flips the stored value and then applies it from storage, so the choice also holds for later
  // battles.
  LocalPlayerData::SetBool(PVPAutoReleaseKey, !LocalPlayerData::GetBool(PVPAutoReleaseKey, false));
  ApplyAutoReleasePreference();
}

// ---- life bars ----

void pvpbattleNimblyUIManager::NimblyAddPerson(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyAddPerson(value);
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  // A value without a scene object or Soldier reaches the base only and has no effect on the life
  // bars.
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  if (!unit) return;
  const bool enemy = unit->camp == Soldier::CampType::Black;
  (enemy ? enemySoldiers : mySoldiers).emplace_back(unit);
  // Every unit is remembered, but only generals add to the total, matching the sum in
  // NimblyreloadBlood. Counting others here would keep the bar from being full.
  if (unit->IsWujiang()) (enemy ? enemyTotalLife : myTotalLife) += unit->TotalLife();
  // In the relay the bar is recomputed at each arrival, so a general who enters with less than
  // full life shows at once and not only at the next hit.
  if (isCrossPvp) NimblyreloadBlood(unit);
}

void pvpbattleNimblyUIManager::NimblyDecreaseBlood(const plat::Value& payload) {
  BattleBaseNimblyUIManager::NimblyDecreaseBlood(payload);
  // Only the first element, the unit that was hit, is needed: the bar is recomputed from current
  // life and not lowered by an amount.
  if (!payload.IsArray() || payload.AsArray().empty()) return;
  plat::SceneObject* o = payload.AsArray()[0].AsEngine<plat::SceneObject>();
  if (Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr) NimblyreloadBlood(unit);
}

// Recomputes one side's bar from the life its generals have now. With a total of 3000 and generals
// at 1000 and 500 the fill is 0.5. A general whose object is gone adds nothing while the total
// still includes him, so the bar falls by his share.
void pvpbattleNimblyUIManager::NimblyreloadBlood(Soldier* unit) {
  if (!unit) return;
  const bool enemy = unit->camp == Soldier::CampType::Black;
  const int64_t total = enemy ? enemyTotalLife : myTotalLife;
  // A side without generals has no scale: its bar stays as it is.
  if (total <= 0) return;
  int64_t life = 0;
  for (const auto& ref : enemy ? enemySoldiers : mySoldiers)
    if (Soldier* s = ref.get(); s && s->IsWujiang()) life += s->Hp();
  const float fill = static_cast<float>(static_cast<double>(life) / static_cast<double>(total));
  Fill(enemy ? enemyBlood : myBlood, fill);
}

// ---- the end ----

void pvpbattleNimblyUIManager::OpenEnd(const std::string& window, plat::ValueArray args) {
  // The sender is the window's own object, as no button click leads here.
  NimblyShowWindow(sceneObject(), window, std::move(args), false, nullptr);
}

// Builds a new array on each call, in the order of hurtRecords, so the end window receives every
// fight recorded so far.
plat::ValueArray pvpbattleNimblyUIManager::HurtValues() const {
  plat::ValueArray H;
  for (const auto& r : hurtRecords) H.emplace_back(r);
  return H;
}

// Tells whether a relay round ends the match: it does when the loser's formation is 2, or after a
// skip. With 1 against 2 a win decides, while a loss leads to another round; with 2 against 1 it
// is the reverse. With 2 against 2 either result decides.
bool pvpbattleNimblyUIManager::NimblyRelayDecides(int32_t my, int32_t opp, bool isWin, bool skipped) {
  return (opp == 2 && (my == 2 || isWin)) || (my == 2 && !isWin) || skipped;
}

void pvpbattleNimblyUIManager::SkipBattle() {
  // The camera is closed and the field recycled before the window goes, since nothing here runs
  // for them afterwards.
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  // The legion war goes back one level further than the others and has its window refreshed.
  if (isLegionWar) return BackThen(3, kLegionWarWindow, true);
  NimblyReturnBack(sceneObject(), 2, nullptr);
}

void pvpbattleNimblyUIManager::BackThen(int32_t levels, const char* window, bool refreshWar) {
  // The callback holds the name and the flag but not this window, which may be gone when the
  // return is complete.
  std::string target = window;
  NimblyReturnBack(sceneObject(), levels, [target, refreshWar] {
    UIController* ctrl = UIController::instance();
    // If another window is on top by then, it is left alone, so a refresh meant for one window
    // cannot reach a different one.
    if (!ctrl || ctrl->currentWindow != target) return;
    plat::SceneObject* o = ctrl->CurrentWindowObject();
    UIManager* current = o ? o->GetComponent<UIManager>() : nullptr;
    const auto& slot = refreshWar ? seams().refreshLegionWar : seams().reloadLegionWarSelect;
    if (!slot) {
      plat::EngineLog::Warning("pvp battle: nothing refreshes " + target);
      return;
    }
    // The window's component may be null here, so whoever fills a slot must handle that.
    slot(current);
  });
}

// Clears the finished fight and starts the given level, behind the loading screen if there is one.
// All of the work sits in one closure, so both paths run the same steps.
void pvpbattleNimblyUIManager::StartNextFight(std::shared_ptr<LevelInfo> level, bool keepScene) {
  plat::LiveRef<pvpbattleNimblyUIManager> self(this);
  auto next = [self, level, keepScene] {
    pvpbattleNimblyUIManager* me = self.get();
    if (!me) {
      // With the window gone no level will start, so the loading screen is hidden here or it would
      // stay up.
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    // The old field is recycled before StartSeqLevel, so that units of the last fight are not
    // mixed with the new ones. The true value sets this broadcast apart from the empty one sent on
    // leaving.
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value(true));
    me->NimblyResetWiseskillInfo();
    if (LevelBehaviour* director = LevelBehaviour::instance()) director->StartSeqLevel(level, keepScene);
  };
  // The loading screen takes over the closure and decides when it runs; nothing may be done here
  // after this.
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance()) return loading->NimblyResetShow(std::move(next));
  plat::EngineLog::Warning("pvp battle: no loading screen before the next fight", this);
  next();
}

void pvpbattleNimblyUIManager::NimblyBattleEnd(const plat::Value& value) {
  BattleBaseNimblyUIManager::NimblyBattleEnd(value);
  // Read only after the base call; without an end record there is no result to route.
  if (!info) return;
  // The loser's bar is emptied by the result, even if its generals have life left, as after a
  // skip.
  Fill(info->isWin ? enemyBlood : myBlood, 0);
  const plat::Value end(info);
  const bool skipped = info->bSkip;
  // The relay and the sequence come first and get no skip test here, because both treat a skip as
  // part of their own scoring.
  if (isCrossPvp) return RelayEnd();
  if (isSeqBattle) return SeqEnd();
  if (isLegionWar) return skipped ? SkipBattle() : LegionWarEnd();
  // The melee opens its end window after a skip too, unlike the legion war and the country-war
  // attack.
  if (isMeleePVP) return OpenEnd(kMeleeEndWindow, {end, plat::Value(HurtValues())});
  if (isCountryWarFight) return skipped ? SkipBattle() : CountryWarEnd();
  if (isCountryWarStartEventFight) return CountryWarEventEnd();
  // With none of the flags above set, the type of the request in the end record decides. The array
  // fight is recognised here by that type and not by isBaZhenTu.
  const plat::Value& req = info->info;
  if (req.Is<NimblyHuBaoBattleReq>())
    return skipped ? SkipBattle() : OpenEnd(kHuBaoEndWindow, {end, plat::Value(HurtValues())});
  if (req.Is<NimblyTongTianBattleReq>()) return OpenEnd(kTongTianEndWindow, {end, plat::Value(HurtValues())});
  if (req.Is<NimlbyBaZhenTuFightReq>()) return BaZhenTuEnd();
  if (BattleBaseState::Current().IsLuaBattle) {
    // A skipped script battle is left without telling the adapter, so the script side gets no end
    // call from here.
    if (skipped) {
      NimblyReturnBack(sceneObject(), 2, nullptr);
      if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
      if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
      return;
    }
    // The script side receives the end record, the duration and the damage records, and opens
    // whatever follows; this window opens nothing itself.
    if (auto* adapter = Client::Library::HttpAdapter::instance())
      adapter->NimblyOnLuaBattleEnd(plat::Value(plat::ValueArray{end, plat::Value(duaration), plat::Value(HurtValues())}));
    return;
  }
  OpenEnd(kPvpEndWindow, {end, plat::Value(HurtValues())});
}

// Reports a relay round. A deciding round sends only the result and leads to the end window; any
// other sends the winner's survivors and continues with the level from the reply.
void pvpbattleNimblyUIManager::RelayEnd() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("pvp battle: no session holder for the relay round's end", this);
    return;
  }
  plat::LiveRef<pvpbattleNimblyUIManager> self(this);
  // The closure keeps its own reference to this end record, so the end window shows this round
  // even if info is replaced before the reply.
  std::shared_ptr<BattleEndInfo> end = info;
  if (NimblyRelayDecides(myFormationId, oppFormationId, end->isWin, end->bSkip)) {
    auto req = std::make_shared<NimblyCrossPvpAllBattleEndReq>();
    req->isWin = end->isWin;
    holder->NimblyHttpRequest<NimblyCrossPvpAllBattleEndReq, NimblyCrossPvpBattleEndResp>(
        "CrossPvpAllBattleEnd", req,
        [self, end](std::shared_ptr<NimblyCrossPvpBattleEndResp> resp) {
          pvpbattleNimblyUIManager* me = self.get();
          if (!me) return;
          // The field is cleared before the end window opens over it.
          if (LevelBehaviour* director = LevelBehaviour::instance()) director->ToClearScene();
          // An empty reply still opens the end window, with a score change of 0.
          me->OpenEnd(kPvpEndWindow,
                      {plat::Value(end), plat::Value(me->HurtValues()), plat::Value(resp ? resp->scoreChange : 0)});
        },
        nullptr);
    return;
  }
  auto req = std::make_shared<NimblyCrossPvpBattleEndReq>();
  req->isWin = end->isWin;
  // Only the winning side's living generals are listed. The other list stays empty, which matches
  // the rule that the loser's formation is used up.
  if (end->isWin) {
    for (const auto& p : end->playerInfo)
      if (p && p->alive) req->myWuJs.push_back(Survivor(p->name, p->lq, p->bloodLoss));
  } else {
    // The enemy list may contain units that are not generals, so they are filtered out here.
    for (const auto& e : end->enemyInfo)
      if (e && e->alive && e->isWujiang) req->oppWuJs.push_back(Survivor(e->name, e->lq, e->bloodLoss));
  }
  holder->NimblyHttpRequest<NimblyCrossPvpBattleEndReq, NimblyBattleResp>(
      "CrossPvpBattleEnd", req,
      [self](std::shared_ptr<NimblyBattleResp> resp) {
        pvpbattleNimblyUIManager* me = self.get();
        if (!me) return;
        if (!resp || !resp->levelInfo) {
          // A reply without the next round's set-up leaves nothing to fight: the battle is left as
          // a skipped one is, rather than waiting in a finished field.
          plat::EngineLog::Error("pvp battle: the relay round's reply has no next level", me);
          return me->SkipBattle();
        }
        // Stored before the next fight starts, because NimblyRelayDecides judges the next round by
        // these numbers.
        me->myFormationId = resp->myFormationId;
        me->oppFormationId = resp->oppFormationId;
        me->StartNextFight(resp->levelInfo, true);
      },
      nullptr);
}

// Scores one fight of a match of at most three and starts the next or shows the result. Win, loss,
// win runs as 1:0 after fight one, 1:1 after fight two and 2:1 after fight three, where the match
// ends. Two equal results in a row end it after the second fight.
void pvpbattleNimblyUIManager::SeqEnd() {
  const bool skipped = info->bSkip;
  count += 1;
  if (info->isWin)
    winCount += 1;
  else if (skipped)
    loseCount = 2;
  else
    loseCount += 1;
  if (winCount <= 1 && loseCount <= 1 && count <= 2 && !skipped) {
    // count was already raised, so it is the index of the next level: after the first fight it is
    // 1, the second entry.
    const size_t at = static_cast<size_t>(count);
    std::shared_ptr<LevelInfo> next = at < levelInfos.size() ? levelInfos[at] : nullptr;
    // The scene is kept only between the first and second fight; the third is started with
    // keepScene false.
    if (next) return StartNextFight(std::move(next), count == 1);
    // The match cannot go on without the next fight's level: it ends with the results so far.
    plat::EngineLog::Error("pvp battle: the match has no level for fight " + std::to_string(count + 1), this);
  }
  if (LevelBehaviour* director = LevelBehaviour::instance()) director->ToClearScene();
  // The end window gets the opponent's id and the score here, not an end record as after a single
  // fight.
  OpenEnd(kPvpEndWindow, {plat::Value(oppId), plat::Value(winCount), plat::Value(loseCount), plat::Value(HurtValues())});
}

void pvpbattleNimblyUIManager::LegionWarEnd() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("pvp battle: no session holder for the legion war's end", this);
    return;
  }
  // Both sides are reported in full, the dead included, together with the request that started the
  // fight.
  auto req = std::make_shared<NimblyLegionWarBattleEndReq>();
  req->startReq = legionWarReq;
  req->isWin = info->isWin;
  for (const auto& p : info->playerInfo)
    if (p) req->wuJiangs.push_back(WarState(p->name, p->alive, p->lq, p->bloodLoss));
  for (const auto& e : info->enemyInfo)
    if (e) req->enemies.push_back(WarState(e->name, e->alive, e->lq, e->bloodLoss));
  plat::LiveRef<pvpbattleNimblyUIManager> self(this);
  holder->NimblyHttpRequest<NimblyLegionWarBattleEndReq, NimblyLegionWarBattleEndResp>(
      "LegionWarBattleEnd", req,
      [self](std::shared_ptr<NimblyLegionWarBattleEndResp> resp) {
        pvpbattleNimblyUIManager* me = self.get();
        if (!me) return;
        // A missing reply gets the status -1 and passes through the same comparisons as a real
        // one.
        const int32_t status = resp ? resp->status : -1;
        if (status == NimblyLegionWarBattleEndResp::Success)
          return me->OpenEnd(kLegionWarEndWindow, {plat::Value(me->HurtValues()), plat::Value(resp)});
        // A wrong date leads three levels back and refreshes the war window. Any other failure
        // goes two levels back to the selection, which is reloaded.
        if (status == NimblyLegionWarBattleEndResp::WrongDate) return me->BackThen(3, kLegionWarWindow, true);
        me->BackThen(2, kLegionWarSelectWindow, false);
      },
      nullptr);
}

void pvpbattleNimblyUIManager::CountryWarEnd() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("pvp battle: no session holder for the country war's end", this);
    return;
  }
  auto req = std::make_shared<CountryWarBattleEndReq>();
  req->attackReq = countryWarAttackReq;
  req->isWin = info->isWin;
  // The server counts the dead against a full team; more survivors than that is never a negative
  // count of the dead.
  req->deadWuJiangCount = std::max(0, kCountryWarTeamSize - info->alivePlayerCnt);
  // The enemy's dead are counted by the kills of the player's units, not by looking through
  // enemyInfo.
  int32_t kills = 0;
  for (const auto& p : info->playerInfo)
    if (p) kills += p->killCnt;
  req->enemyDeadWuJiangCount = kills;
  plat::LiveRef<pvpbattleNimblyUIManager> self(this);
  // The names are copied now, so the reply does not depend on the request kept in the window.
  const std::vector<std::string> generals = countryWarAttackReq ? countryWarAttackReq->wuJiangs : std::vector<std::string>();
  holder->CountryWarBattleEnd(
      req,
      [self, generals](std::shared_ptr<CountryWarBattleEndResp> resp) {
        if (pvpbattleNimblyUIManager* me = self.get())
          me->OpenEnd(kCountryWarEndWindow, {plat::Value(me->HurtValues()), Names(generals), plat::Value(resp)});
      },
      // The request path has shown the error; the battle is left for the country-war map, as a
      // skipped one is (the battle's outcome is the server's to keep).
      [self] {
        if (pvpbattleNimblyUIManager* me = self.get()) me->SkipBattle();
      });
}

// Reports an encounter on the country-war map. It shares the reply type and end window with
// CountryWarEnd, but sends the formation's name and the result without any counts of the dead.
void pvpbattleNimblyUIManager::CountryWarEventEnd() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("pvp battle: no session holder for the encounter's end", this);
    return;
  }
  auto req = std::make_shared<CountryWarPersonEventEndReq>();
  // Without a kept request the report still goes out, with an empty formation name and no generals
  // for the end window.
  req->formationName = countryWarStartPersonEventReq ? countryWarStartPersonEventReq->formationName : std::string();
  req->isWin = info->isWin;
  const std::vector<std::string> generals =
      countryWarStartPersonEventReq ? countryWarStartPersonEventReq->wuJiangs : std::vector<std::string>();
  plat::LiveRef<pvpbattleNimblyUIManager> self(this);
  holder->CountryWarPersonEventBattleEnd(
      req,
      [self, generals](std::shared_ptr<CountryWarBattleEndResp> resp) {
        if (pvpbattleNimblyUIManager* me = self.get())
          me->OpenEnd(kCountryWarEndWindow, {plat::Value(me->HurtValues()), Names(generals), plat::Value(resp)});
      },
      // The request path has shown the error; the battle is left for the country-war map, as a
      // skipped one is (the battle's outcome is the server's to keep).
      [self] {
        if (pvpbattleNimblyUIManager* me = self.get()) me->SkipBattle();
      });
}

void pvpbattleNimblyUIManager::BaZhenTuEnd() {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) {
    plat::EngineLog::Error("pvp battle: no session holder for the array's end", this);
    return;
  }
  // The kept fight request; the end record's own when the opener passed none.
  std::shared_ptr<NimlbyBaZhenTuFightReq> fight = baZhenTuFightReq ? baZhenTuFightReq : info->info.As<NimlbyBaZhenTuFightReq>();
  auto req = std::make_shared<NimblyBaZhenTuBattleEndReq>();
  // If neither source has a request, layer and stage are sent as 0.
  req->curLayer = fight ? fight->curLayer : 0;
  req->guanQia = fight ? fight->guanQiaId : 0;
  req->isWin = info->isWin;
  // Every general is listed with his kills, including those with none; only null entries are left
  // out.
  for (const auto& p : info->playerInfo) {
    if (!p) continue;
    auto k = std::make_shared<KillWuJiangItem>();
    k->wuJiang = p->name;
    k->killCount = p->killCnt;
    req->killItems.push_back(std::move(k));
  }
  plat::LiveRef<pvpbattleNimblyUIManager> self(this);
  holder->NimblyBaZhenTuBattleEnd(
      req,
      [self](std::shared_ptr<NimblyBattleEndRespExt> resp) {
        if (pvpbattleNimblyUIManager* me = self.get())
          me->OpenEnd(kBaZhenTuEndWindow, {plat::Value(me->HurtValues()), plat::Value(resp)});
      },
      // The request path has shown its error. The fight's outcome is the server's to keep, so
      // nothing is lost: the battle is put away and the player is back in the array window.
      [self] {
        if (pvpbattleNimblyUIManager* me = self.get()) me->BackToArray();
      });
}

void pvpbattleNimblyUIManager::BackToArray() {
  // The same clean-up as in SkipBattle, but the return is followed by a check of the window
  // arrived at.
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  NimblyReturnBack(sceneObject(), 2, [] {
    UIController* ctrl = UIController::instance();
    // If the return already ended in the array window there is nothing to do; otherwise the line
    // below changes to it, so the player gets there whatever window lay beneath.
    if (!ctrl || ctrl->currentWindow == kBaZhenTuWindow) return;
    ctrl->ChangeWindow(ctrl->CurrentWindowObject(), kBaZhenTuWindow, std::nullopt, true, nullptr);
  });
}
