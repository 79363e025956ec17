#pragma once
// The team list of the team formation window: one "ui_item_CountryWarTeamFormation" row per
// country-war team, each with the five general slots, three wise-skill slots, the boss, the team's
// number, fight value and state, and a button (change or revive) shown only while the team stands
// in the start city and is not moving.
//
// The row's WidgetLists: objects 0-4 the general slots (WuJiangItem), 5-7 the wise-skill slots
// (FormationWiseSkillItem), 8 the boss (FormationTherionItem); labels 0 the number, 1 the fight
// value, 2 the state; sprites 0 the button; clicks 0 the button, 1 the row's detail area.
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "records/CountryWarRequests.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class FormationTherionItem;
class FormationWiseSkillItem;
class WuJiangItem;

using CountryWarFormationPtr = std::shared_ptr<CountryWarFormation>;

class CountryWarTeamFormationItem : public NimblyListItemBase<CountryWarFormationPtr> {
 public:
  static constexpr int32_t kStarSpace = 10;
  static constexpr int32_t kStarSize = 15;
  static constexpr size_t kWuJiangSlots = 5;
  static constexpr size_t kWiseSkillSlots = 3;
  static constexpr const char* kChangeSprite = "ui_com_anniu1";
  static constexpr const char* kReviveSprite = "ui_com_anniu4";

  // ---- fields, in order ----
  std::vector<plat::LiveRef<WuJiangItem>> m_WuJiangs;
  std::vector<plat::LiveRef<FormationWiseSkillItem>> m_WiseSkills;
  plat::LiveRef<FormationTherionItem> m_TherionItem;
  plat::LiveRef<plat::ui::Label> m_FormationNum, m_FormationFight, m_FormationStatus;
  plat::LiveRef<plat::ui::Sprite> m_BtnSprite;
  CountryWarFormationPtr m_FormationInfo;

  void SetUp() override;
  void NimblyDoBindValue(const CountryWarFormationPtr& team) override;
  // While the team's revive runs (1 ms or more left): "countryWar_inRevive" with the whole hours,
  // minutes and seconds left; otherwise the state text stays as it is.
  void RefreshTime();
};

class CountryWarTeamFormationList : public NimblyListBase<CountryWarFormationPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryWarTeamFormation";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<CountryWarTeamFormationItem>();
  }
  // Every row in use redraws its revive time.
  void RefreshReliveTime();
  // The rows showing the team (the same record, or one of the same line-up name) draw it again.
  void RefreshTeam(const CountryWarFormationPtr& team);
};
