#pragma once
// The result of a strike "ui_win_CountryWarStrikeResult" (the garrison window's group "CountryWarMemberTeam", over
// the dimmed background), opened over the enemy team window with [the strike's reply]: won or lost, both sides'
// lost force and the reward as its one row (none without a reward). The sure button and a tap on the background go
// back one window, to the enemy list.
//
// The window's WidgetLists: labels 0 the title, 1 the own loss, 2 the enemy's loss; objects 0 the reward list.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "records/CountryWarRequests.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class NimblyReceivedItemScrollList;

class CountryWarStrikeResultNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarStrikeResult";
  static constexpr const char* kGroup = "CountryWarMemberTeam";
  static constexpr const char* kRowAsset = "ui_item_receiveditem";

  std::shared_ptr<CountryWarAttackResp> m_AttackResp;
  plat::LiveRef<NimblyReceivedItemScrollList> m_RewardList;
  plat::LiveRef<plat::ui::Label> m_Title, m_MyLose, m_EnemyLose;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void BindValue();
  void OnSureBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
