/*
 * Carries one fight from a start request to an open battle window. NimblyDoInitShow empties the
 * window caches, stores the arguments and lets StartByRequest pick a way to start the level. The
 * loaded-level message then brings NimblyLevelLoaded, which reads the same stored arguments again
 * to choose the window, so they must stay untouched in between. Open hands over to that window and
 * WatchOpen checks that it came up, while the failing paths go through Leave. The flags launched_
 * and leaving_ make later load messages do nothing and tell NimblyDoDisable whether the loading
 * screen is still its job.
 */
#include "battle/windows/BattleTempNimblyUIManager.h"

#include <memory>
#include <utility>

#include "battle/LevelBehaviour.h"
#include "battle/windows/BattleBaseState.h"
#include "core/BoxedAction.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UIController.h"

namespace {

// One row of a command table: the request type, its command, and whether the skip confirmation
// warns of the lost attempt.
struct CommandRow {
  // Plain function pointers, not std::function, so that the tables can be constexpr.
  bool (*matches)(const plat::Value&);
  const char* command;
  void (*send)(NimblyHttpWrapper&, const char*, const plat::Value&);
  bool reduceCountSkip = false;
};

template <class T>
bool IsA(const plat::Value& v) {
  return v.Is<T>();
}

// Passes the cast on without checking it, so it relies on the row's matches having accepted the
// same value first, as FirstMatch ensures.
template <class T>
void Send(NimblyHttpWrapper& holder, const char* command, const plat::Value& req) {
  holder.NimblyStartLevel<T>(command, req.As<T>());
}

// Binds the type test and the cast to one T, so a row cannot test for one record and send another.
template <class T>
constexpr CommandRow Row(const char* command, bool reduceCountSkip = false) {
  return CommandRow{&IsA<T>, command, &Send<T>, reduceCountSkip};
}

// The stage-like fights.
constexpr CommandRow kFirstTable[] = {
    Row<TiaozhanShouchengData>("enterDefenceCityFight"),
    Row<TiaozhanGuajiData>("enterFight"),
    Row<NimblyAlwaysAttackBattleReq>("AlwaysAttackBattle"),
    Row<NimblyGuoGuanBattleReq>("GuoGuanBattle"),
    Row<NimblyStartHengSaoReq>("startHengSao"),
    Row<NimblyStartLieZhuanReq>("LieZhuanBattle"),
    Row<StartActivityPveReq>("ActivityPveBattle"),
    Row<NimblyStartMoWangReq>("startMoWang"),
    Row<NimblyStartPVEPB>("PVEBattle"),
    Row<NimblyStartQunXiongReq>("startQunXiong"),
    Row<StartXianRenReq>("startXianRen"),
    Row<NimblyStartLegionBossReq>("StartLegionBoss"),
};

// The fights against other players and the remaining modes.
constexpr CommandRow kSecondTable[] = {
    Row<NimblyHuBaoBattleReq>("HuBaoBattle"),
    Row<NimblyStartPVPReq>("PVPBattle", true),
    Row<NimblyreqConquerBattleBegin>("reqZlzyBattleBegin", true),
    Row<NimblyTongTianBattleReq>("TongTianBattle"),
    Row<NimblyStartLimitBossReq>("startLimitBoss"),
    Row<NimlbyBaZhenTuFightReq>("BaZhenTuFightStart"),
    Row<PVPReq>("TestPVPVBattle"),
    Row<PVEReq>("TestPVEBattle"),
    Row<NimblyStartGlobalPVEPB>("startGeneralBattle"),
};

// Table order matters: a base record placed above one derived from it would take the derived one's
// requests. A null result lets StartByRequest go on to its next form.
template <size_t N>
const CommandRow* FirstMatch(const CommandRow (&table)[N], const plat::Value& req) {
  for (const CommandRow& r : table)
    if (r.matches(req)) return &r;
  return nullptr;
}

// A list of set-ups (every element a LevelInfo).
bool IsLevelList(const plat::Value& v) {
  if (!v.IsArray()) return false;
  for (const plat::Value& e : v.AsArray())
    if (!e.Is<LevelInfo>()) return false;
  // An empty array gets here too, so it counts as a list of set-ups.
  return true;
}

void HideLoadingScreen() {
  if (SysDelegate::hideBattleLoading) SysDelegate::hideBattleLoading();
}

}  // namespace

// The static is built on the first call and shared by the launchers, so a hook set before any
// launcher exists is kept.
BattleTempNimblyUIManager::Seams& BattleTempNimblyUIManager::seams() {
  static Seams s;
  return s;
}

void BattleTempNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<BattleTempNimblyUIManager>("BattleTempNimblyUIManager");
}

void BattleTempNimblyUIManager::NimblyDoEnable() {
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction(this, &BattleTempNimblyUIManager::NimblyLevelLoaded));
}

void BattleTempNimblyUIManager::Unsubscribe() {
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_LevelLoaded, MsgAction(this, &BattleTempNimblyUIManager::NimblyLevelLoaded));
}

// Covers a launcher destroyed without being disabled first, whose bus entry would otherwise point
// at a dead object. After a normal disable this is a second removal of the same entry.
void BattleTempNimblyUIManager::OnDestroy() {
  Unsubscribe();
  UIManager::OnDestroy();
}

void BattleTempNimblyUIManager::NimblyDoDisable() {
  Unsubscribe();
  // Left before its battle window opened (the start error dialog's way home): nothing will hide
  // the loading screen that covers every window.
  if (!launched_ && !leaving_) HideLoadingScreen();
}

void BattleTempNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  // Reads past the end give an empty value, so missing arguments become null fields while count
  // keeps the number really passed. With two arguments, count is 2, ext1 is the second one and
  // ext2 to ext6 are null.
  auto arg = [&args](size_t i) { return i < args.size() ? args[i] : plat::Value(); };
  mainNimblyUIManager::clear(false);
  if (ObjectCache* cache = ObjectCache::instance()) {
    NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
    cache->ClearGroup(helper ? helper->UI3DGroup() : std::string("UI3DGroup"), true);
    cache->ClearGroup("UIWindow", true);
    cache->ClearWaitGroup();
    cache->ForceClearUseless();
    // Stays off when this method ends; the launcher does not turn it on again.
    cache->EnableGC(false);
  }
  BattleBaseState& state = BattleBaseState::Current();
  // The default text must be set before StartByRequest, which replaces it for the rows marked
  // reduceCountSkip.
  state.skipTips = SysDelegate::Localised("skipTips");
  state.IsLuaBattle = arg(0).IsBytes();
  // The callback is handed over before any start is tried, so the early returns below cannot lose
  // it.
  UIManager::NimblyDoInitShow(pars, std::move(onFinished));
  if (state.IsLuaBattle) {
    // A script battle passes its request bytes first and then an array holding the command and the
    // battle window's name. A filled objs is also what later tells NimblyLevelLoaded that this is
    // a script battle.
    if (arg(1).IsArray())
      for (const plat::Value& v : arg(1).AsArray()) objs.push_back(v);
    if (objs.empty() || !objs[0].IsText() || objs[0].AsText().empty())
      return Leave("a script battle without its command");
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    if (!holder) return Leave("no session holder for the script battle " + objs[0].AsText());
    holder->NimblySatrtLevelForLua(objs[0].AsText(), arg(0).AsBytes());
    return;
  }
  // StartByRequest and NimblyLevelLoaded both branch on this number, so it counts the request
  // itself as well.
  count = static_cast<int32_t>(args.size());
  req = arg(0);
  ext1 = arg(1);
  ext2 = arg(2);
  ext3 = arg(3);
  ext4 = arg(4);
  ext5 = arg(5);
  ext6 = arg(6);
  if (!StartByRequest()) Leave("nothing starts a battle for " + req.ToString() + " with " + std::to_string(count) +
                               " arguments");
}

// The order of the tests decides the outcome: a level id first, then the first table, the
// four-argument single fight, the second table, and a client-held LevelInfo last. A missing holder
// or director gives false just as an unknown request does, and the caller then leaves.
bool BattleTempNimblyUIManager::StartByRequest() {
  if (req.IsInt32()) {
    if (!seams().startSpecLevel) {
      plat::EngineLog::Error("BattleTemp: no scripted level start for level " + std::to_string(req.AsInt32()));
      return false;
    }
    seams().startSpecLevel(req.AsInt32());
    return true;
  }
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (const CommandRow* row = FirstMatch(kFirstTable, req)) {
    if (!holder) return false;
    row->send(*holder, row->command, req);
    return true;
  }
  LevelBehaviour* director = LevelBehaviour::instance();
  // Only with exactly four arguments is a NimblySingleReq started here; with another count it
  // falls through to the tests below.
  if (count == 4) {
    if (req.IsNull()) return false;
    if (auto single = req.As<NimblySingleReq>()) {
      if (!director) return false;
      // Only the local is moved from; req keeps its value, which NimblyLevelLoaded still tests.
      director->StartLevel<NimblySingleReq>("FriendBattle", std::move(single));
      return true;
    }
  }
  if (const CommandRow* row = FirstMatch(kSecondTable, req)) {
    if (!holder) return false;
    if (row->reduceCountSkip) BattleBaseState::Current().skipTips = SysDelegate::Localised("skipReduceCountTips");
    row->send(*holder, row->command, req);
    return true;
  }
  auto level = req.As<LevelInfo>();
  if (!level || !director) return false;
  if (count == 4 || count == 5) {
    director->StartLocalLevel(std::move(level));
    return true;
  }
  // ext4 and ext5 are the fifth and sixth arguments. A flag followed by a list of set-ups makes a
  // sequence, and so do two integers; six arguments with a text in fifth place start nothing.
  const bool sequence = count == 6 && !ext4.IsNull() &&
                        ((ext4.IsBool() && IsLevelList(ext5)) || (ext4.IsInt32() && ext5.IsInt32()));
  if (sequence) {
    director->StartSeqLevel(std::move(level), true);
    return true;
  }
  return false;
}

void BattleTempNimblyUIManager::NimblyLevelLoaded(const plat::Value& payload) {
  // One launch per launcher: a later load belongs to the battle window.
  if (launched_ || leaving_ || !payload.IsArray()) return;
  const plat::ValueArray& items = payload.AsArray();
  const plat::Value units = items.size() > 0 ? items[0] : plat::Value();
  const plat::Value start = items.size() > 1 ? items[1] : plat::Value();
  const plat::Value level = items.size() > 2 ? items[2] : plat::Value();
  if (!objs.empty()) {
    // The name is copied out first because objs[1] is overwritten below. Elements from the third
    // on pass through: a list of command, window name and 7 opens that window with units, level
    // and 7.
    windowName = objs.size() > 1 ? objs[1].AsText() : std::string();
    if (windowName.empty()) return Leave("the script battle names no battle window");
    objs[0] = units;
    objs[1] = level;
    return Open(windowName, objs, start);
  }
  // These types are tested before count, or a two-argument request of theirs would open the plain
  // battle window.
  if (req.Is<TiaozhanShouchengData>()) return Open(kShouchengWindow, {units, level, ext1, ext2}, start);
  if (req.Is<TiaozhanGuajiData>()) return Open(kGuajiWindow, {units, level, ext1, ext2}, start);
  if (req.Is<NimblyStartLegionBossReq>()) return Open(kLegionBossWindow, {units, level, ext1}, start);
  // The timed boss plays in the boss battle window too: the boss bars and its own result window.
  if (req.Is<NimblyStartLimitBossReq>()) return Open(kLegionBossWindow, {units, level, ext1}, start);
  if (req.IsInt32() || count == 2) return Open(kBattleWindow, {units, level, ext1}, start);
  // The window gets units and level in place of the request, then the remaining arguments in
  // order, so it receives count + 1 values: four arguments give five, seven give eight.
  switch (count) {
    case 4: return Open(kPvpBattleWindow, {units, level, ext1, ext2, ext3}, start);
    case 5: return Open(kPvpBattleWindow, {units, level, ext1, ext2, ext3, ext4}, start);
    case 6: return Open(kPvpBattleWindow, {units, level, ext1, ext2, ext3, ext4, ext5}, start);
    case 7:
      // Written before Open so that the setting is already off when the battle window comes up.
      if (req.Is<NimblyTongTianBattleReq>()) LocalPlayerData::SetBool(kPvpAutoReleaseKey, false);
      return Open(kPvpBattleWindow, {units, level, ext1, ext2, ext3, ext4, ext5, ext6}, start);
    default: break;
  }
  Leave("no battle window for " + req.ToString() + " with " + std::to_string(count) + " arguments");
}

void BattleTempNimblyUIManager::Open(const std::string& window, plat::ValueArray args, plat::Value startAction) {
  // Set before the transition, which may disable this launcher; NimblyDoDisable would otherwise
  // hide the loading screen too early.
  launched_ = true;
  // The callback captures the start action by value and not the launcher, which may be gone when
  // it runs. The battle is started before the screen covering it is hidden, and a missing action
  // still hides it.
  NimblyTransTo(sceneObject(), window, std::move(args), true, [startAction] {
    if (auto action = BoxedAction::From(startAction)) action();
    HideLoadingScreen();
  });
  StartRoutine("WatchOpen", WatchOpen(plat::LiveRef<BattleTempNimblyUIManager>(this), window));
}

plat::Routine BattleTempNimblyUIManager::WatchOpen(plat::LiveRef<BattleTempNimblyUIManager> self, std::string window) {
  // A battle window that cannot be loaded or made leaves the launcher current once the stack is
  // idle again; the window it replaces destroys the launcher (and this task) otherwise.
  co_yield plat::NextFrame();
  for (;;) {
    // Both are fetched again on every pass, since either may disappear between two frames.
    BattleTempNimblyUIManager* me = self.get();
    UIController* ctrl = UIController::instance();
    if (!me || !ctrl) co_return;
    if (!ctrl->IsShowingWindow()) {
      // An idle stack with this launcher still current means that the replacement did not happen.
      if (ctrl->uiManager.get() == me) me->Leave("the battle window " + window + " could not be opened");
      co_return;
    }
    co_yield plat::NextFrame();
  }
}

void BattleTempNimblyUIManager::Leave(const std::string& why) {
  plat::EngineLog::Error("BattleTemp: " + why + "; back to the previous window", this);
  // Set before anything else is undone, so a level that finishes loading now opens no window and
  // the coming disable does not hide the loading screen a second time.
  leaving_ = true;
  HideLoadingScreen();
  StartRoutine("Leave", LeaveWhenIdle(plat::LiveRef<BattleTempNimblyUIManager>(this)));
}

plat::Routine BattleTempNimblyUIManager::LeaveWhenIdle(plat::LiveRef<BattleTempNimblyUIManager> self) {
  // The launcher may still be opening: the window stack takes a return only once it is idle.
  for (;;) {
    BattleTempNimblyUIManager* me = self.get();
    UIController* ctrl = UIController::instance();
    if (!me || !ctrl) co_return;
    if (!ctrl->IsShowingWindow()) {
      // Goes back only while the launcher is the current window; otherwise the return would close
      // a window that has taken its place.
      if (ctrl->uiManager.get() == me) me->NimblyReturnBack(me->sceneObject(), nullptr);
      co_return;
    }
    co_yield plat::NextFrame();
  }
}
