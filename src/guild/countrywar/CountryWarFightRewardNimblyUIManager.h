#pragma once
// The fight boxes "ui_win_CountryWarFightReward" (group "CountryWarFightReward", over the dimmed
// background), opened by the map with [the box item ids]: one row per box the bag holds, in box-id
// order, and an open button that reacts only while there is one. Opening sends
// "CountryWarOpenFightBox"; a reply without rewards floats "countryWar_openFightBoxTips", otherwise
// the rows are drawn again from the bag and the received-items popup shows the rewards (one popup,
// reused). The close button and a tap on the background leave through CountryWarHelper::DoReturnBack.
//
// The window's WidgetLists: objects 0 the box list, 1 the open button.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "records/CountryWarRequests.h"
#include "ui/UIManager.h"

class NimblyReceivedItemScrollList;

class CountryWarFightRewardNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarFightReward";
  static constexpr const char* kGroup = "CountryWarFightReward";
  static constexpr const char* kRowAsset = "ui_item_receiveditem";

  // ---- fields, in order ----
  std::vector<std::string> m_FightBoxIds;
  std::vector<std::shared_ptr<NimblyRewardItem>> m_Rewards;
  plat::LiveRef<NimblyReceivedItemScrollList> m_RewardList;
  plat::LiveRef<plat::SceneObject> m_OpenBtn;
  plat::LiveRef<plat::SceneObject> m_ViewObj;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void BindValue();
  void OnOpenBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
