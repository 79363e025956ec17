/*
 * Fills the level-up popup from a server reply and closes it on a timer. Each show sends one
 * request, and its reply handler binds the values, which ends by starting one of two delayed
 * routines. Both routines and the close click share the closed flag, so whichever comes first
 * performs the return and the others do nothing. The reply may arrive after the window is gone, so
 * the handlers reach it through a LiveRef.
 */
#include "hub/playerlevelupNimblyUIManager.h"
#include "hub/HubWindowHelpers.h"

#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DailyRewards.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

namespace {

using hub_detail::Holder;
using hub_detail::ListsOf;
using hub_detail::SetActive;
using hub_detail::UpdateCache;
using widget_steps::SetText;

void ReportToHost(bool vip) { hub_detail::ReportLevelUpToHost(vip); }

// A missing table, row or cell reads as an empty string, so callers test only for emptiness.
std::string Cell(const std::shared_ptr<IResTable>& table, const std::string& key, const char* column) {
  if (!table) return std::string();
  return table->Get(key, column).value_or(std::string());
}

}  // namespace

void playerlevelupNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  // The order here is the order of the layout's "labels" list: nowLevel takes entry 0, unlockTitle
  // entry 9. Reordering one without the other puts values on the wrong labels.
  plat::LiveRef<plat::ui::Label>* labels[] = {&nowLevel, &nowPower, &nowWujiangLevel, &nextLevel, &nextPower,
                                              &nextWujiangLevel, &gold, &silver, &power, &unlockTitle};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  unlockIcon = lists->At<plat::ui::Sprite>("sprites", 0);
  unlock = lists->ObjectAt("objects", 0);
}

void playerlevelupNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // A leftover true from an earlier showing would make the close click and both timers do nothing.
  closed = false;
  resTable = ResTableContainer::GetTable(PlayerLevelUpTbl::kTable);
  NimblyHttpWrapper* h = Holder();
  if (!h) {
    // Without the HTTP wrapper no reply will ever come, so the opening is completed here and the
    // popup then times out.
    onFinished();
    return StartClose();
  }
  plat::LiveRef<playerlevelupNimblyUIManager> self(this);
  // Both handlers below need the one move-captured callback, hence the shared holder.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblygetPlayerLevelUp(
      nullptr,
      [self, done](std::shared_ptr<NimblyPlayerLevelUpInfo> info) {
        playerlevelupNimblyUIManager* w = self.get();
        if (!w) return;
        // A reply without data leaves the labels unbound and only starts the close timer; the
        // cache update and the completion callback still follow.
        if (info) w->NimblyBindValue(*info);
        else w->StartClose();
        UpdateCache();
        (*done)();
      },
      [self, done] {
        // The error has been shown; the popup completes its opening and closes on its own.
        (*done)();
        if (playerlevelupNimblyUIManager* w = self.get()) w->StartClose();
      });
}

void playerlevelupNimblyUIManager::NimblyBindValue(const NimblyPlayerLevelUpInfo& info) {
  ReportToHost(false);
  NimblyHttpWrapper* h = Holder();
  // This power already includes the level's reward. With power 5000 and a reward of 200, the old
  // value shown is 4800 and the new one 5000.
  const int32_t playerPower = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->power : 0;
  // The reply carries the level reached, so the old one is one less: level 10 shows as 9 to 10.
  SetText(nowLevel, std::to_string(info.level - 1));
  SetText(nowWujiangLevel, std::to_string(info.level - 1));
  SetText(nextLevel, std::to_string(info.level));
  SetText(nextWujiangLevel, std::to_string(info.level));
  SetText(nowPower, std::to_string(playerPower - info.powerReward));
  SetText(nextPower, std::to_string(playerPower));
  SetText(gold, "x" + std::to_string(info.yuanbaoReward));
  SetText(silver, "x" + std::to_string(info.yinbiReward));
  SetText(power, "x" + std::to_string(info.powerReward));
  // The list may be empty or hold a null first entry; either way the unlock area is hidden.
  // Entries after the first are not shown.
  if (info.unlocks.empty() || !info.unlocks.front()) {
    SetActive(unlock, false);
    return StartClose();
  }
  // Keeping the shared pointer in the member also keeps the string that id refers to alive.
  myUnlock = info.unlocks.front();
  const std::string& id = myUnlock->unlockId;
  // An empty icon cell, which is also what a missing table or row gives, means there is no feature
  // to present.
  const std::string iconName = Cell(resTable, id, PlayerLevelUpTbl::icon);
  if (iconName.empty()) {
    SetActive(unlock, false);
    return StartClose();
  }
  SetActive(unlock, true);
  if (plat::ui::Sprite* s = unlockIcon.get())
    NimblyAtlasHelper::NimblyBindSprite(s, Cell(resTable, id, PlayerLevelUpTbl::atlas), iconName, true);
  SetText(unlockTitle,
          StringFormatArgs(SysDelegate::Localised("playerinfoUnclock"), Cell(resTable, id, PlayerLevelUpTbl::desc)));
  StartBack();
}

void playerlevelupNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &playerlevelupNimblyUIManager::OncloseNimblyClick);
}

void playerlevelupNimblyUIManager::OncloseNimblyClick(plat::SceneObject*) {
  if (closed) return;
  closed = true;
  NimblyReturnBack(sceneObject(), nullptr);
}

void playerlevelupNimblyUIManager::NimblyCloseWindow(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void playerlevelupNimblyUIManager::StartClose() {
  // Stopping the routine first restarts the two-second wait instead of leaving an earlier one
  // running.
  StopRoutine("Close");
  StartRoutine("Close", Close());
}

void playerlevelupNimblyUIManager::StartBack() {
  StopRoutine("Back");
  StartRoutine("Back", Back());
}

plat::Routine playerlevelupNimblyUIManager::Close() {
  co_yield plat::WaitSeconds(kCloseSeconds);
  // A popup the player has closed already is no longer current: the controller refuses the return.
  if (enabled() && !closed) {
    closed = true;
    NimblyReturnBack(sceneObject(), nullptr);
  }
}

plat::Routine playerlevelupNimblyUIManager::Back() {
  co_yield plat::WaitSeconds(kCloseSeconds);
  // Same guard as in Close, since the two routines have separate names and do not stop each other.
  if (enabled() && !closed) {
    closed = true;
    NimblyReturnBack(sceneObject(), nullptr);
  }
}

const UIHandlers& playerlevelupNimblyUIManager::Handlers() const {
  using M = playerlevelupNimblyUIManager;
  // Built on the first call and shared by every instance; starting from the base table keeps the
  // inherited handlers.
  static const UIHandlers table = UIHandlers::Of<M>(UIManager::Handlers()).NIMBLY_ON(M, OncloseNimblyClick);
  return table;
}
