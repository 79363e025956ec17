#pragma once
// The legion war's team rows, both on the row asset "ui_item_playerWujiangTeam".
//
// NimblyLegionWarMemberTeamItem / NimblyLegionWarMemberTeamList: a team on a lane: the owner's
// name, five general cells (NimblyLegionWarTeamProp, lane form), the sum of the five generals'
// fight and the team's wise skills.
//
// NimblySetTeamItem / NimblySetTeamList: one of the player's own war formations. A placeholder
// (lane -1, which the list pads the page with) shows the empty object; a team shows the detail
// object, the lane "legionwar_pos_<lane>", five cells of the cached summaries (own form) and the
// sum of their displayed fight times the fight coefficient of the team's wise-skill states,
// truncated.
//
// Wise skills: the slots from the team's count on are hidden at once; with skills, once the
// player's wise-skill reply is cached (NimblyHttpWrapper::NimblyCheckWiseSkillResp, which sends
// "InitWiseSkill" for a row drawn before it is), slot i shows state i: the skill's icon, the frame
// of its advance level and a press tooltip (lane rows by the state at LegionWarAssignTeamItem, own
// rows by the skill id at LegionWarSetTeamItem). A reply that comes after the row was bound to
// another team draws nothing. Cells beyond a team's generals are bound empty; a sixth general or a
// fourth skill is not shown.
//
// Row WidgetLists: labels 0 the owner's name (lane rows) or the lane (own rows), 1 the fight;
// objects 0-4 the general cells; objects2 0-2 the wise-skill slots (children "Sprite_icon" and
// "Sprite_frame"); objects3 0 the detail object, 1 the empty object; clicks 0 the button, 1 the
// detail area.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "guild/legion/NimblyLegionWarAllTeamManager.h"
#include "records/LegionWar.h"
#include "ui/NimblyListBase.h"

class NimblyLegionWarTeamProp;

using NimblyLegionWarMemberFormationPtr = std::shared_ptr<NimblyLegionWarMemberFormation>;
using NimblyLegionWarFormationPtr = std::shared_ptr<NimblyLegionWarFormation>;

namespace legion_war_rows {
inline constexpr const char* kRowAsset = "ui_item_playerWujiangTeam";
inline constexpr size_t kCells = 5;
inline constexpr size_t kWiseSkillSlots = 3;
using Slots = std::vector<plat::LiveRef<plat::SceneObject>>;
using Cells = std::vector<plat::LiveRef<NimblyLegionWarTeamProp>>;
}  // namespace legion_war_rows

class NimblyLegionWarMemberTeamItem : public NimblyListItemBase<NimblyLegionWarMemberFormationPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nickName, teamFight;
  legion_war_rows::Cells cells;
  legion_war_rows::Slots wiseSkillSlots;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionWarMemberFormationPtr& val) override;
  void InitWiseSkillInfo(const std::vector<std::shared_ptr<NimblyWiseSkillData>>* wiseskillDatas);
  // Counts the bindings, so that a late wise-skill reply draws only into the team it was asked for.
  uint64_t Binding() const { return binding_; }

 private:
  uint64_t binding_ = 0;
};

class NimblyLegionWarMemberTeamList : public NimblyListBase<NimblyLegionWarMemberFormationPtr> {
 public:
  std::string PrefabName() const override { return legion_war_rows::kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLegionWarMemberTeamItem>();
  }
};

class NimblySetTeamItem : public NimblyListItemBase<NimblyLegionWarFormationPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> pos, teamFight;
  legion_war_rows::Cells cells;
  plat::LiveRef<plat::SceneObject> detailObj, emptyObj;
  legion_war_rows::Slots wiseSkillSlots;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionWarFormationPtr& val) override;
  void NimblyInitWiseSkillInfo(const std::vector<std::shared_ptr<NimblyWiseSkillData>>* wiseSkillDatas);
  uint64_t Binding() const { return binding_; }

 private:
  uint64_t binding_ = 0;
};

class NimblySetTeamList : public NimblyListBase<NimblyLegionWarFormationPtr> {
 public:
  std::string PrefabName() const override { return legion_war_rows::kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblySetTeamItem>(); }
  bool AddEmptyIfNotFull() const override { return true; }
  // A placeholder row: a new formation on lane -1.
  NimblyLegionWarFormationPtr CreateEmptyItem() override;
};

// NimblyAssignTeamItem / NimblyAssignTeamList: the set-team window's rows (row asset
// "ui_item_legionWujiangTeam"), one of the player's team views each; the list pads the page with
// empty views (lane 0, no name, no generals). A view on a lane shows the detail object, the move
// captions of its lane ("legionwar_sendpos_<lane>" of the two other lanes), its fight and five
// cells; an empty view shows the empty-row object. Wise skills as the lane rows draw them (by the
// state, at LegionWarAssignTeamItem).
//
// Row WidgetLists: clicks 0 remove (the list's button click), 1 edit (detail click), 2 the
// empty-row button, 3 and 4 the move buttons; labels 0 the fight, 1 and 2 the move captions;
// objects 0-4 the cells, 5 the remove button, 6 the empty-row object, 7 the detail object;
// objects2 0-2 the wise-skill slots.
class NimblyAssignTeamItem : public NimblyListItemBase<std::shared_ptr<NimblyUnAssignTeamFormation>> {
 public:
  using View = std::shared_ptr<NimblyUnAssignTeamFormation>;
  using Action = std::function<void(const View&)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> teamFight, assignLbl_1, assignLbl_2;
  legion_war_rows::Cells cells;
  plat::LiveRef<plat::SceneObject> removeBtn, emptyObj, detailObj;
  legion_war_rows::Slots wiseSkillSlots;
  Action OnEmptyAction, OnChangeAssignAction_1, OnChangeAssignAction_2;

  void SetUp() override;
  void NimblyDoBindValue(const View& val) override;
  void NimblyInitWiseSkillInfo(const std::vector<std::shared_ptr<NimblyWiseSkillData>>* wiseSkillDatas);
  uint64_t Binding() const { return binding_; }
  // The captions of the two move buttons on a lane: the two other lanes, lower first.
  static std::pair<int32_t, int32_t> MoveTargets(int32_t lane);

 private:
  uint64_t binding_ = 0;
};

class NimblyAssignTeamList : public NimblyListBase<std::shared_ptr<NimblyUnAssignTeamFormation>> {
 public:
  using View = std::shared_ptr<NimblyUnAssignTeamFormation>;
  static constexpr const char* kRowAsset = "ui_item_legionWujiangTeam";
  NimblyAssignTeamItem::Action NimblyOnEmptyAction, NimblyOnChangeAssignAction_1, NimblyOnChangeAssignAction_2;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyAssignTeamItem>(); }
  bool AddEmptyIfNotFull() const override { return true; }
  View CreateEmptyItem() override { return std::make_shared<NimblyUnAssignTeamFormation>(); }
  void NimblyBindValue(const View& v, plat::SceneObject* obj) override;
};
