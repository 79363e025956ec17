#pragma once
// The encounter on the road "ui_win_CountryWarEncounter" (group "CountryWarEncounter", over the
// dimmed background), opened by the map with [the personal event, the player's team stopped by
// it]: the event's rewards and the enemy's five general cells (empty cells past its list). Fighting
// sends "CountryWarStartPersonEvent" with the team's generals; status 1 plays the set-up through the
// battle launcher, any other status goes back to the map, merges the reply's event and team and
// floats the status. The close and give-up buttons and a tap on the background ask to give the
// encounter up; confirmed, the cancel is sent and, whatever its reply, the window goes back to the
// map and the reply's event and team are merged.
//
// The window's WidgetLists: objects 0 the reward list, 1-5 the enemy's general cells (WuJiangItem).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "records/CountryWarRequests.h"
#include "ui/UIManager.h"

class NimblyReceivedItemScrollList;
class WuJiangItem;

class CountryWarEncounterNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarEncounter";
  static constexpr const char* kGroup = "CountryWarEncounter";
  static constexpr const char* kRowAsset = "ui_item_receiveditem";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr size_t kCells = 5;
  static constexpr int32_t kStarSpace = 10;
  static constexpr int32_t kStarSize = 15;

  // ---- fields, in order ----
  std::shared_ptr<CountryWarPersonEvent> m_PersonEvent;
  std::shared_ptr<CountryWarFormation> m_MyFormation;
  plat::LiveRef<NimblyReceivedItemScrollList> m_RewardList;
  std::vector<plat::LiveRef<WuJiangItem>> m_WuJiangs;
  std::shared_ptr<CountryWarStartPersonEventReq> m_StartReq;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void BindValue();
  void OnFightBtnNimblyClick(plat::SceneObject* sender);
  void OnGiveUpBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  std::string FormationName() const;
  void GiveUp();
};
