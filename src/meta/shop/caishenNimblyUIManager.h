#pragma once
// The money-god panel of the reward hub (entry 10, asset "ui_win_caishen"): once per activity the
// player pays `needGold` under the money tree and gets a server-decided amount of gold back; the
// panel lists what others paid and won. It holds the pay cache's own record, asks the server for a
// fresh one when shown and every 30 seconds (one task per panel, started by name), and counts the
// time down each second.
//
// The asset's WidgetLists: objects 0 timeObj, 1 endObj, 2 the claim button; labels 0 timeLabel, 1
// leaveDayLabel, 2 leaveTimeLabel, 3 needGold; rewardLabels: one line per claim record. The tree is
// the skeletal animation under "spine/yaoqianshu/yaoqianshu" ("play" once, then "loop").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/Payment.h"
#include "ui/NimblyJiangLiUIBase.h"

class caishenNimblyUIManager : public NimblyJiangLiUIBase<caishenNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_caishen";
  static constexpr const char* kTree = "spine/yaoqianshu/yaoqianshu";
  static constexpr const char* kShowTimeTask = "ShowTime";
  static constexpr const char* kSyncTask = "syncRewardItems";
  static constexpr int32_t kEntry = 10;
  static constexpr double kSyncSeconds = 30.0;

  plat::LiveRef<plat::SceneObject> timeObj, endObj, lingquBtn;
  plat::LiveRef<plat::ui::Label> timeLabel, leaveDayLabel, leaveTimeLabel, needGold;
  std::vector<plat::LiveRef<plat::ui::Label>> rewardLabels;
  plat::LiveRef<plat::ui::SkeletonAnimation> treeSkeleton;
  std::shared_ptr<NimblyCaiShenResp> myResp;

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
    ShowPanel(parent, obj, kAssetName, std::move(update), std::move(cacheObj), {"ui_item_huodonggift"});
  }

  void SetUp() override;
  // The effects, the cached state bound and asked for again, the refresh and countdown tasks.
  void NimblyLoadValue() override;
  void NimblyInitValue();
  void NimblyRefreshCaiShen();
  void NimblyBindValue();
  static std::string NimblygetRewardText(const NimblyCaiShenRewardItem& item);
  // The text of "caishenreward" for one claim record (the treasure bowl's rows too).
  static std::string NimblygetRewardText(const std::string& playerName, int32_t useGold, int32_t rewardGold);
  // The money tree's countdown texts (the treasure bowl's too): under a day no days and the clock;
  // from one day the days, and the day word directly before the clock.
  static void NimblyDrawTime(plat::ui::Label* dayLabel, plat::ui::Label* timeLabel, const std::string& dayWord,
                             int64_t days, int64_t hours, int64_t minutes, int64_t seconds);
  // Whether the player's VIP level reaches needVip; else the VIP dialog.
  bool NimblyCheckExploreVisitVIP(int32_t needVip);
  void OnGetBtnNimblyClick(plat::SceneObject* sender);

 private:
  plat::Routine ShowTime();
  plat::Routine syncRewardItems();
  void AfterTreePlay(int32_t goldBefore, int32_t rewardGold, const std::vector<std::string>& names);
  void SetClaimLook(bool forced);
};
