/*
 * Turns a battle result into the win or the loss panel and runs what follows. A result goes
 * through LoadBattleEndValue, which starts the music, caches the row templates, switches the
 * panels and then calls the completions. The show step reads the stored result and starts the
 * level-up and hosting routines. The flags showWuJiang and showLevelup order the later steps:
 * while either is set, the hint is held back and the base's after-change step is skipped. Routines
 * hold the window by live reference, as it may be gone after a wait.
 */
#include "battle/windows/BattleEndManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleCamera.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/NimblyBattleendLoseWindow.h"
#include "battle/windows/detail/EndWidgets.h"
#include "core/AudioManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/PresentationDelegate.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/UIController.h"

using namespace end_detail;

// Accepts a single record or an array of them. Elements of another type are dropped, and any other
// value gives an empty list.
std::vector<std::shared_ptr<NimblyHurtRecord>> BattleEndManager::HurtRecordsOf(const plat::Value& v) {
  std::vector<std::shared_ptr<NimblyHurtRecord>> out;
  if (auto one = v.As<NimblyHurtRecord>()) {
    out.push_back(std::move(one));
  } else if (v.IsArray()) {
    for (const plat::Value& e : v.AsArray())
      if (auto r = e.As<NimblyHurtRecord>()) out.push_back(std::move(r));
  }
  return out;
}

// Without widget lists both panels keep their former values, so the users of winWindow and
// loseWindow allow for null.
void BattleEndManager::NimblyInitOther() {
  hideTopWindow = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  winWindow = lists->ObjectAt("objects", 0);
  if (plat::SceneObject* lose = lists->ObjectAt("objects3", 0))
    loseWindow = lose->GetOrAddComponent<NimblyBattleendLoseWindow>();
}

// Needs battleEndRespInfo to be set by now. A missing result takes the loss branch, the same as a
// lost battle.
void BattleEndManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  plat::LiveRef<BattleEndManager> self(this);
  if (battleEndRespInfo && battleEndRespInfo->isWin) {
    StartRoutine("ShowLevelUp", ShowLevelUp(self));
  } else if (NimblyBattleendLoseWindow* lose = loseWindow.get()) {
    lose->NimblyDoShowUI();
  }
  StartRoutine("DoHostingFight", DoHostingFight(self));
}

// The base's step is not called here; ShowNewGuide calls it a frame later if nothing else is on
// display.
void BattleEndManager::NimblyDoAfterChangeWindow() {
  StartRoutine("ShowNewGuide", ShowNewGuide(plat::LiveRef<BattleEndManager>(this)));
}

void BattleEndManager::NimblyDeActive() {
  if (BattleCamera* cam = BattleCamera::instance()) cam->Close();
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
}

// Builds a result from the cached generals. Empty or uncached names are skipped, so the list may
// be shorter than the names given. Old and new level are both the cached level, so no general
// appears to have risen.
std::shared_ptr<NimblyBattleEndResp> BattleEndManager::GetBattleEndResp(bool isWin,
                                                                        const std::vector<std::string>& wuJiangNames) {
  auto resp = std::make_shared<NimblyBattleEndResp>();
  resp->isWin = isWin;
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  for (const std::string& name : wuJiangNames) {
    if (name.empty() || !holder) continue;
    auto cached = holder->NimblyGetWuJiang(name);
    if (!cached) continue;
    auto w = std::make_shared<NimblyBattleEndWuJiang>();
    w->name = cached->name;
    w->star = cached->star;
    w->breakLevel = cached->breakLevel;
    w->isAwake = cached->isAwake;
    w->oldLevel = w->newLevel = cached->level;
    resp->wuJiangs.push_back(std::move(w));
  }
  return resp;
}

void BattleEndManager::LoadLostEnd(std::function<void()> onFinished) {
  auto resp = std::make_shared<NimblyBattleEndResp>();
  resp->isWin = false;
  battleEndRespInfo = resp;
  LoadBattleEndValue(resp, std::move(onFinished), nullptr);
}

// The step runs after onFinished, once the panels are switched. A null result becomes a default
// one, stored so that the show step sees the same object as the loader.
void BattleEndManager::LoadEndThen(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished,
                                   std::function<void()> step) {
  if (!resp) resp = std::make_shared<NimblyBattleEndResp>();
  battleEndRespInfo = resp;
  LoadBattleEndValue(resp, std::move(onFinished), std::move(step));
}

void BattleEndManager::LoadBattleEndValue(std::shared_ptr<NimblyBattleEndResp> resp, std::function<void()> onFinished,
                                          std::function<void()> onLoadEnd) {
  if (!resp) resp = std::make_shared<NimblyBattleEndResp>();
  // Cleared before loading, because ShowLevelUp waits for as long as this flag is set.
  showWuJiang = false;
  std::vector<std::string> assets{NimblyBattleEndAlwaysattackWuJiangList::kRowAsset};
  AudioManager* audio = AudioManager::instance();
  const bool win = resp->isWin;
  if (win) {
    // Music starts before the caching request, so it does not wait for the templates.
    if (audio) audio->PlayBg(kWinMusic, false, 2.0f, 1.0f);
    assets.emplace_back(NimblyBattleEndItemList::kRowAsset);
    assets.emplace_back(NimblyBattleEndWuJiangList::kRowAsset);
    assets.emplace_back(NimblyBattleEndPVEWuJiangList::kRowAsset);
    if (PresentationDelegate::logUnlockedAchievementItem)
      for (const auto& drop : resp->items)
        if (drop) PresentationDelegate::logUnlockedAchievementItem(drop->name);
  } else {
    if (audio) audio->PlayBg(kLoseMusic, false, 2.0f, 1.0f);
    assets.emplace_back(kLoseRowAsset);
  }
  plat::LiveRef<BattleEndManager> self(this);
  // Loading may outlast the window. If it is gone by then, the callback returns early and neither
  // completion runs.
  auto loaded = [self, win, onFinished = std::move(onFinished), onLoadEnd = std::move(onLoadEnd)] {
    BattleEndManager* me = self.get();
    if (!me) return;
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    if (win) {
      if (NimblyBattleendLoseWindow* lose = me->loseWindow.get()) lose->sceneObject()->SetActive(false);
      SetActive(me->winWindow.get(), true);
      // Hosted battles are tallied here: a win raises the count, while a loss asks hosting to stop
      // only if FightConditionSelected is set.
      if (holder && holder->InHostingFight) ++holder->HostingWinCount;
    } else {
      if (holder && holder->InHostingFight && holder->FightConditionSelected) holder->StopHostingFight = true;
      SetActive(me->winWindow.get(), false);
      if (NimblyBattleendLoseWindow* lose = me->loseWindow.get()) {
        lose->sceneObject()->SetActive(true);
        // The loss panel takes the hurt records as they stand now, so they must be filled in
        // before the loader is called.
        lose->NimblyBindValue(me->hurtRecords, me->TwoLine());
      }
    }
    // The panels are already switched when the completion runs, and the extra step comes last so
    // that it may build on both.
    if (onFinished) onFinished();
    if (onLoadEnd) onLoadEnd();
  };
  if (ObjectCache* cache = ObjectCache::instance()) {
    cache->CacheAssets(false, GetGroupName(), nullptr, std::move(loaded), std::move(assets));
  } else {
    // With no cache the callback runs at once, so the completions may fire before this method
    // returns.
    loaded();
  }
}

void BattleEndManager::OnSureNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, 3, nullptr); }

void BattleEndManager::OnToStrongNimblyClick(plat::SceneObject* sender) {
  NimblyChangeWindow(sender, kStrengthenWindow, std::nullopt, false, nullptr);
}

// Counts from the number the label shows to the final one by real time, linearly. From 100 to 300,
// halfway through, it shows 200.
plat::Routine BattleEndManager::AddCount(plat::LiveRef<plat::ui::Label> label, int64_t finalCount) {
  const int64_t from = ShownNumber(label.get());
  plat::Clock& clock = plat::Engine::Current().clock();
  const double start = clock.realtimeD();
  for (;;) {
    const double elapsed = clock.realtimeD() - start;
    // Tested before the loop can break, so the label is also alive for the final text below it.
    if (!label) co_return;
    if (elapsed >= kCountSeconds) break;
    const double t = elapsed / kCountSeconds;
    const int64_t v = static_cast<int64_t>(static_cast<double>(from) + static_cast<double>(finalCount - from) * t);
    // The clamp keeps the shown number from falling below the start. From 100 to 40 the label
    // stays at 100 until the end, then the last line sets 40.
    label->SetText(std::to_string(std::max(v, from)));
    co_yield plat::NextFrame();
  }
  label->SetText(std::to_string(finalCount));
}

plat::Vec3 BattleEndManager::Lerp(plat::Vec3 from, plat::Vec3 to, float time,
                                  LocalUtils::Animations::MyTween::TweenType tweenType) {
  using LocalUtils::Animations::MyTween;
  return {MyTween::Tween(tweenType, from.x, to.x, time), MyTween::Tween(tweenType, from.y, to.y, time),
          MyTween::Tween(tweenType, from.z, to.z, time)};
}

// The hint waits until neither the showcase nor a level-up notice is pending.
bool BattleEndManager::ShowHint(plat::SceneObject*) const { return !showWuJiang && !showLevelup; }

void BattleEndManager::OnHurtInfoBtnNimblyClick(plat::SceneObject* sender) {
  plat::ValueArray records;
  for (const auto& r : hurtRecords) records.emplace_back(r);
  // The whole record list travels as one argument, an array inside the argument array.
  NimblyShowWindow(sender, kHurtInfoWindow, plat::ValueArray{plat::Value(std::move(records))}, false, nullptr);
}

// The detail window exists only after the change, so the panel is picked in the completion. Index
// 4, for example, opens the same weapon panel as 3.
void BattleEndManager::ChangeToWuJiangDetail(int32_t index) {
  NimblyChangeWindow(sceneObject(), kWuJiangDetailWindow, std::nullopt, false, [index] {
    UIController* ctrl = UIController::instance();
    // Another window may have become current by the time this runs; its object must not be taken
    // for the detail window.
    if (!ctrl || ctrl->currentWindow != kWuJiangDetailWindow) return;
    plat::SceneObject* o = ctrl->CurrentWindowObject();
    auto* detail = o ? o->GetComponent<wujiangdetailNimblyUIManager>() : nullptr;
    if (!detail) return;
    switch (index) {
      case 1:
        detail->ClickLevelup();
        break;
      case 3:
      case 4:
        detail->NimblyWeaponup();
        break;
      case 5:
        detail->NimblySkillup();
        break;
      case 6:
        detail->NimblyClickFightSoul();
        break;
      default:
        break;  // the stars: the default panel
    }
  });
}

// Waits frame by frame until showWuJiang clears, then starts the notice only if the player's level
// rose: 9 to 10 does, 10 to 10 does not.
plat::Routine BattleEndManager::ShowLevelUp(plat::LiveRef<BattleEndManager> self) {
  // The show step runs inside the completion of the window's open, before a subclass's display
  // step may have opened the showcase: the flag is read from the next frame on.
  co_yield plat::NextFrame();
  for (;;) {
    BattleEndManager* me = self.get();
    if (!me) co_return;
    if (!me->showWuJiang) break;
    co_yield plat::NextFrame();
  }
  // No wait lies between the loop's null test and this line, so the window is still there.
  BattleEndManager* me = self.get();
  if (me->battleEndRespInfo && me->battleEndRespInfo->playerOldLevel < me->battleEndRespInfo->playerNewLevel) {
    // Set before the delayed routine starts, so the hint and the guide stay back during the delay
    // as well.
    me->showLevelup = true;
    me->StartRoutine("NotifyPlayerLevelUp", NotifyPlayerLevelUp(self));
  }
  co_yield plat::NextFrame();
}

plat::Routine BattleEndManager::NotifyPlayerLevelUp(plat::LiveRef<BattleEndManager> self) {
  co_yield plat::WaitSeconds(kLevelUpDelay);
  BattleEndManager* me = self.get();
  // A window closed or disabled during the delay sends no level-up message.
  if (!me || !me->isActiveAndEnabled()) co_return;
  // Cleared before the broadcast, so listeners that ask for the hint find it no longer held back.
  me->showLevelup = false;
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_Player_LevelUp, plat::Value());
}

plat::Routine BattleEndManager::ShowNewGuide(plat::LiveRef<BattleEndManager> self) {
  co_yield plat::NextFrame();
  BattleEndManager* me = self.get();
  // The flags are tested once, not waited for. The qualified call is needed: the virtual one would
  // start this routine again.
  if (me && !me->showWuJiang && !me->showLevelup) me->UIManager::NimblyDoAfterChangeWindow();
}

// In a hosted fight the window leaves by itself, as if the sure button had been pressed. Hosting
// is checked before the delay and not again after it.
plat::Routine BattleEndManager::DoHostingFight(plat::LiveRef<BattleEndManager> self) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder || !holder->InHostingFight) co_return;
  co_yield plat::WaitSeconds(kHostingDelay);
  if (BattleEndManager* me = self.get()) me->OnSureNimblyClick(me->sceneObject());
}

void BattleEndManager::ShowWindowWhenIdle(const std::string& windowName, plat::ValueArray pars) {
  StartRoutine("OpenWhenIdle", OpenWhenIdle(plat::LiveRef<BattleEndManager>(this), windowName, std::move(pars)));
}

// Polls each frame until no window is being shown, then opens the requested one. Name and
// parameters are taken by value because the routine outlives the call that started it.
plat::Routine BattleEndManager::OpenWhenIdle(plat::LiveRef<BattleEndManager> self, std::string windowName,
                                             plat::ValueArray pars) {
  for (;;) {
    BattleEndManager* me = self.get();
    UIController* ctrl = UIController::instance();
    if (!me || !ctrl) co_return;
    if (!ctrl->isShowingWindow) {
      // If another window has become current meanwhile, the request is dropped. Moving the
      // parameters out is fine, as the routine ends right after.
      if (ctrl->uiManager.get() == me)
        me->NimblyShowWindow(me->sceneObject(), windowName, std::move(pars), false, nullptr);
      co_return;
    }
    co_yield plat::NextFrame();
  }
}

const UIHandlers& BattleEndManager::Handlers() const {
  using W = BattleEndManager;
  // Built once on first use and chained to the base's table, so the handlers of UIManager stay
  // reachable. A new click method must be listed here to be found by name.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnSureNimblyClick)
                                      .NIMBLY_ON(W, OnToStrongNimblyClick)
                                      .NIMBLY_ON(W, OnHurtInfoBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLevelupNimblyClick)
                                      .NIMBLY_ON(W, OnStarupNimblyClick)
                                      .NIMBLY_ON(W, OnWeaponupNimblyClick)
                                      .NIMBLY_ON(W, OnEquipupNimblyClick)
                                      .NIMBLY_ON(W, OnSkillupNimblyClick)
                                      .NIMBLY_ON(W, OnfightsoulNimblyClick)
                                      .NIMBLY_GUIDE(W, ShowHint);
  return table;
}
