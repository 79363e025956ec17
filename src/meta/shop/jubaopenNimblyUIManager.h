#pragma once
// The treasure bowl "ui_win_jubaopen" (cache group "jubaopen"), the money god's twin as a window of
// its own: once per activity the player pays `needGold` and gets a server-decided amount back; the
// window lists what others paid and won. The state comes only from "RefreshJuBaoPen": until its
// first reply the window stays empty and a claim click does nothing. Open parameter: [an action run
// after a claim and handed to the recharge window] (optional).
//
// The asset's WidgetLists: objects 0 timeObj, 1 endObj, 2 the claim button, 3 the record list; labels
// 0 timeLabel, 1 leaveDayLabel, 2 leaveTimeLabel, 3 needGold; effects 0 the lantern. The tree is the
// skeletal animation under "spine/yaoqianshu/yaoqianshu". Rows "ui_item_juBaoPenReward": the first
// label of the row shows the record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/Payment.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

class UI3DFX;

using JuBaoPenRecord = std::shared_ptr<NimblyJuBaoPenRewardItem>;

class NimblyRewardLabelItem : public NimblyListItemBase<JuBaoPenRecord> {
 public:
  plat::LiveRef<plat::ui::Label> recordLab;
  void SetUp() override;
  void NimblyDoBindValue(const JuBaoPenRecord& v) override;
};

class NimblyRewardLabelList : public NimblyListBase<JuBaoPenRecord> {
 public:
  static constexpr const char* kRowAsset = "ui_item_juBaoPenReward";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyRewardLabelItem>(); }
};

class jubaopenNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_jubaopen";
  static constexpr const char* kGroup = "jubaopen";
  static constexpr const char* kShowTimeTask = "ShowTime";
  static constexpr const char* kSyncTask = "syncRewardItems";
  using UIManager::UIManager;

  plat::LiveRef<plat::SceneObject> timeObj, endObj, lingquBtn;
  plat::LiveRef<NimblyRewardLabelList> rewardList;
  plat::LiveRef<plat::ui::Label> timeLabel, leaveDayLabel, leaveTimeLabel, needGold;
  plat::LiveRef<UI3DFX> denglong;
  plat::LiveRef<plat::ui::SkeletonAnimation> treeSkeleton;
  std::function<void()> onUpdate;
  plat::LiveRef<plat::SceneObject> viewObj;
  std::shared_ptr<NimblyJuBaoPenResp> myResp;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDoAfterEnable() override;
  void NimblydoUnhide() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void NimblyInitValue();
  void NimblyRefreshJuBaoPen();
  void NimblyBindValue();
  bool NimblyCheckExploreVisitVIP(int32_t needVip);
  static std::string NimblyCompleteZero(int64_t num);
  void OnGetBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

 private:
  plat::Routine ShowTime();
  plat::Routine syncRewardItems();
  void AfterTreePlay(int32_t rewardGold, const std::vector<std::string>& names);
  // The claim button enabled-looking (and always clickable) only while it can be claimed.
  void SetClaimLook();
};
