#pragma once
// The monthly sign-in "ui_win_sign" (group "Sign", the currency bar above it), opened by the main
// window in place of itself. It shows the session's sign-in record itself (the request catalogue's
// patches show at once): the month's entries, the title "signmonth" with the month, the cumulative
// reward's cells, its button (enabled in the orange style while claimable) and its count
// "[ff5a00]{0}[-][ffe5d2]/{1}[-]" (days counted, days needed).
//
// Only a signable entry (status 1) signs ("SignToday" with its day): a granted sign-in reports a
// gold rise to the host ("Sign"), redraws the entry and the cumulative reward, and shows the reward
// panel with the entry's reward, its count doubled from the entry's VIP level on (the destinies a
// new general completes are shown too). The cumulative button claims ("GetTotalSignReward") only
// while claimable: granted, the cells show the next cumulative reward and the popup the rewards
// just claimed.
//
// The window's WidgetLists: objects 0 the entry list, 1 the reward panel, 2 the panel's reward cell
// (NimblyRewardItemProp), 3 to 6 the cumulative reward cells (NimblyPayGiftItemRewardProp), 7 the
// cumulative button; effects 0 "denglong" (a UI3DFX); labels 0 the title (month), 1 the count
// (totalRewardCount). Handlers by widget name: close (OncloseNimblyClick), TotalSignBtn
// (OnTotalSignBtnNimblyClick), SureBtn (OnSureBtnNimblyClick).
#include <memory>
#include <string>
#include <vector>

#include "meta/tasks/SignRows.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/MailTasks.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class NimblyPayGiftItemRewardProp;
class NimblyRewardItemProp;
class UI3DFX;
struct NimblyRewardItem;

class signNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_sign";
  static constexpr const char* kGroup = "Sign";
  static constexpr const char* kHostReason = "Sign";
  static constexpr const char* kCount = "[ff5a00]{0}[-][ffe5d2]/{1}[-]";
  static constexpr size_t kTotalCells = 4;

  // ---- fields, in order ----
  std::shared_ptr<SignInitResp> signInitResp;
  plat::LiveRef<plat::SceneObject> viewObj;  // the reward popup, once made
  plat::LiveRef<NimblySignRewardScrollList> signRewardScrollList;
  plat::LiveRef<plat::ui::Label> month;
  plat::LiveRef<plat::SceneObject> rewardPanel;
  plat::LiveRef<NimblyRewardItemProp> rewardItemProp;
  std::vector<plat::LiveRef<NimblyPayGiftItemRewardProp>> totalRewardProps;
  plat::LiveRef<plat::SceneObject> totalRewardBtn;
  plat::LiveRef<plat::ui::Label> totalRewardCount;
  plat::LiveRef<UI3DFX> denglong;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoEnable() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void InitValue();
  void BindValue();
  void OnSignBtnNimblyClick(const std::shared_ptr<SignReward>& reward);
  void OnTotalSignBtnNimblyClick(plat::SceneObject* sender);
  void OnSureBtnNimblyClick(plat::SceneObject* sender);
  void OncloseNimblyClick(plat::SceneObject* sender);
  // The reward shown after signing the entry: a copy of its reward, doubled when the entry has a
  // VIP level and the player's VIP level reaches it.
  static std::shared_ptr<NimblyRewardItem> getRewardItem(const SignReward& reward);
  void ShowReward(const std::shared_ptr<NimblyRewardItem>& item);

  static void RegisterWindowType();
};
