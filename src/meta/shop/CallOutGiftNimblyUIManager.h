#pragma once
// The call-out gift panel of the reward hub (entry 17, asset "ui_win_calloutgift"): the rewards for
// shouting a given text in chat while the gift runs, the rule, the text to shout and the time left;
// its button goes back from the hub and offers the text in the chat. The panel claims nothing: the
// chat's reply to the shout carries the reward and refreshes the gift's record.
//
// The asset's WidgetLists: objects 0-3 the reward cells, 4 timeObj, 5 endObj; labels 0 lbBtn, 1
// leaveDayLabel, 2 leaveTimeLabel, 3 ruleLabel, 4 contentLabel; buttons 0 btnLingqu; clicks 0 the go
// button.
#include <array>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "records/Payment.h"
#include "ui/NimblyJiangLiUIBase.h"

class NimblyPayGiftItemRewardProp;

class CallOutGiftNimblyUIManager : public NimblyJiangLiUIBase<CallOutGiftNimblyUIManager> {
 public:
  static constexpr const char* kAssetName = "ui_win_calloutgift";
  static constexpr const char* kShowTimeTask = "ShowTime";
  static constexpr int32_t kEntry = 17;

  std::array<plat::LiveRef<NimblyPayGiftItemRewardProp>, 4> rewards;
  plat::LiveRef<plat::SceneObject> timeObj, endObj;
  plat::LiveRef<plat::ui::Label> lbBtn, leaveDayLabel, leaveTimeLabel, ruleLabel, contentLabel;
  plat::LiveRef<plat::ui::Button> btnLingqu;
  plat::LiveRef<plat::SceneObject> lingquBtn;
  // The cache's own record.
  std::shared_ptr<NimblyCallOutGiftResp> myResp;

  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, Update update, CacheObj cacheObj) {
    ShowPanel(parent, obj, kAssetName, std::move(update), std::move(cacheObj));
  }

  void SetUp() override;
  // The effects; the record held is bound again, or the cached one is read (and refreshed from the
  // server while the gift runs).
  void NimblyLoadValue() override;
  void NimblyInitPayGift();
  void NimblyBindPayGift();
  // Disables the button when the gift is over or given (nothing enables it again).
  void NimblyLoadCallOutGift();
  void OnGoBtnNimblyClick(plat::SceneObject* sender);

 private:
  plat::Routine ShowTime();
};
