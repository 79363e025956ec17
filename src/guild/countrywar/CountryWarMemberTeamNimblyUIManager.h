#pragma once
// The team lists of a city, opened on top of the city detail window with [the city, the list
// reply]: the garrison "ui_win_CountryWarMemberTeam" (group "CountryWarMemberTeam") and the enemy
// teams "ui_win_CountryWarEnemyMemberTeam" (group "CountryWarEnemyMemberTeam", a third parameter:
// the player's team that fights). Both dim the background; the close button and a tap on the
// background go back one window, to the city detail. A row of the enemy list starts a fought
// battle (its first click) or a strike (its second).
//
// The windows' WidgetLists: labels 0 the city title, 1 the team count; objects 0 the row list.
// A row ("ui_item_CountryWarMemberTeam", or "ui_item_CountryWarEnemyMemberTeam"): labels 0 the
// name, 1 the level, 2 the fight value, 3 the force; sprites 0 the head, 1 the head frame (left
// as the layout draws it); clicks 0 the detail click, 1 the button click, when the row has them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "records/CountryWar.h"
#include "records/CountryWarRequests.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

using CountryWarPlayerFormationPtr = std::shared_ptr<CountryWarPlayerFormation>;

class CountryWarMemberTeamItem : public NimblyListItemBase<CountryWarPlayerFormationPtr> {
 public:
  plat::LiveRef<plat::ui::Label> m_Name, m_Level, m_Fight, m_Force;
  plat::LiveRef<plat::ui::Sprite> m_Head, m_HeadFrame;

  void SetUp() override;
  // A team without player id (a garrison of the server's) shows "countryWar_NPCUnknown" for its
  // level and fight value; its force is shown all the same.
  void NimblyDoBindValue(const CountryWarPlayerFormationPtr& team) override;
};

// A marker of the enemy rows' layout; it does nothing.
class CountryWarEnemyMemberTeamItem : public plat::Component {};

class CountryWarMemberTeamList : public NimblyListBase<CountryWarPlayerFormationPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarMemberTeam";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarMemberTeamItem>();
  }
};

class CountryWarEnemyMemberTeamList : public CountryWarMemberTeamList {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarEnemyMemberTeam";
  std::string PrefabName() const override { return kRowAsset; }
};

// A plainer team-list window: a count label and a row list added by AddMemberListComponent, the
// row asset cached before it opens, nothing bound, a close button going back one window. No
// window of the country war derives it.
class CountryWarMemberTeamBaseUIManager : public UIManager {
 public:
  std::string m_PrefabName = CountryWarMemberTeamList::kRowAsset;
  plat::LiveRef<plat::ui::Label> m_TeamCount;
  plat::LiveRef<CountryWarMemberTeamList> m_MemberList;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  virtual void AddMemberListComponent();
  virtual void BindValue() {}
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  const UIHandlers& Handlers() const override;
};

class CountryWarMemberTeamNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarMemberTeam";
  static constexpr const char* kGroup = "CountryWarMemberTeam";

  // ---- fields, in order ----
  std::shared_ptr<CountryWarCity> m_CityInfo;
  std::shared_ptr<CountryWarPlayerFormationResp> m_PlayerFormations;
  int32_t m_MemberType = 0;
  std::string m_PrefabName = CountryWarMemberTeamList::kRowAsset;
  plat::LiveRef<CountryWarMemberTeamList> m_MemberList;
  plat::LiveRef<plat::ui::Label> m_Title, m_TeamCount;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  // Adds the row list to the list object (called last in NimblyInitOther).
  virtual void InitOtherUIInfo();
  // The title, "countryWar_memberTeamCount" + the member type filled with formationCount, and
  // the rows in the order received from the list's start.
  void BindValue();
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};

class CountryWarEnemyMemberTeamNimblyUIManager : public CountryWarMemberTeamNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarEnemyMemberTeam";
  static constexpr const char* kGroup = "CountryWarEnemyMemberTeam";
  static constexpr const char* kStrikeResultWindow = "ui_win_CountryWarStrikeResult";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";

  std::shared_ptr<CountryWarFormation> m_MyFormation;

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void InitOtherUIInfo() override;

  // Some army token is held; otherwise "countryWar_attackResultStatus5" floats.
  bool ArmyTokenEnough() const;
  // The city is the player's own country's or its ally's (an unowned city is nobody's ally).
  bool IsDefense() const;

  // The fought battle against the row's team, played in the battle launcher.
  void OnFightClick(const CountryWarPlayerFormationPtr& row);
  // The strike on the row's team, resolved by the server and shown in the strike result.
  void OnStrikeClick(const CountryWarPlayerFormationPtr& row);

  static void RegisterWindowType();

 private:
  std::shared_ptr<CountryWarAttackReq> AttackReq(const CountryWarPlayerFormation& row) const;
};
