/*
 * Fills the three kinds of legion war team rows. Each SetUp collects widgets by their place in the
 * row's lists; each bind raises binding_, draws texts and general cells, and ends in
 * DrawWiseSkills. That helper may finish later, when the wise-skill reply is there, so it compares
 * the row's binding number with the one it started from. A bind must therefore raise the number
 * before it asks for the skills.
 */
#include "guild/legion/NimblyLegionWarTeamRows.h"

#include <cmath>
#include <limits>

#include "generals/WuJiangFight.h"
#include "guild/legion/NimblyLegionWarCells.h"
#include "guild/legion/detail/LegionSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;
using Datas = std::vector<std::shared_ptr<NimblyWiseSkillData>>;

namespace {

// The row's general cells (a NimblyLegionWarTeamProp on each of its first five cell objects) and
// its wise-skill slots.
void TakeWidgets(plat::SceneObject* row, legion_war_rows::Cells& cells, legion_war_rows::Slots& slots) {
  cells.clear();
  // A missing object still adds a null entry, so cell i keeps belonging to general i.
  for (const auto& o : wise_skill_display::ListRange(row, "objects", 0, legion_war_rows::kCells))
    cells.emplace_back(o ? o->GetOrAddComponent<NimblyLegionWarTeamProp>() : nullptr);
  slots = wise_skill_display::ListRange(row, "objects2", 0, legion_war_rows::kWiseSkillSlots);
}

// Draws the states into the slots once the player's wise-skill reply is cached (see the header),
// unless the row was bound again in between.
template <class Row>
void DrawWiseSkills(Row* row, const uint64_t& binding, const legion_war_rows::Slots& slots, const Datas* datas,
                    bool tooltipById, plat::Vec3 offset) {
  const size_t n = datas ? datas->size() : 0;
  // With two skills the third slot is hidden now and the first two are left to the callback; with
  // none, all are hidden and no reply is asked for.
  wise_skill_display::HideFrom(slots, n);
  if (n == 0) return;
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) return;
  plat::LiveRef<Row> self(row);
  // Copied, because binding is a reference to the row's live counter: a row at 7 when asking and
  // at 8 when the reply comes fails the test in the callback.
  const uint64_t at = binding;
  // The callback owns copies of the slots and states, since the caller's team may be replaced
  // before it runs.
  holder->NimblyCheckWiseSkillResp([self, at, slots, states = *datas, tooltipById, offset](const auto&) {
    Row* r = self.get();
    if (!r || r->Binding() != at) return;
    for (size_t i = 0; i < states.size() && i < slots.size(); ++i) {
      plat::SceneObject* slot = slots[i].get();
      const std::shared_ptr<NimblyWiseSkillData>& state = states[i];
      if (!slot) continue;
      // A null state inside the count was not covered by HideFrom, so its slot is hidden here.
      if (!state) {
        slot->SetActive(false);
        continue;
      }
      slot->SetActive(true);
      NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(state->skillId, wise_skill_display::IconOf(slot), false);
      NimblyStarHelper::NimblyBindWiseSkillFrame(wise_skill_display::FrameOf(slot), state->advanceLevel, false);
      if (plat::SceneObject* frame = slot->Find("Sprite_frame")) {
        if (tooltipById)
          WiseSkillNimblyUIManager::AddPressHelper(state->skillId, frame, offset.x, offset.y, offset.z);
        else
          WiseSkillNimblyUIManager::AddPressHelper(state, frame, offset.x, offset.y, offset.z);
      }
    }
  });
}

NimblyLegionWarTeamProp* CellAt(const legion_war_rows::Cells& cells, size_t i) {
  // Null for a place past the taken cells as well as for a cell that is gone, so callers need one
  // test only.
  return i < cells.size() ? cells[i].get() : nullptr;
}

}  // namespace

// ---- NimblyLegionWarMemberTeamItem ----

void NimblyLegionWarMemberTeamItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nickName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  teamFight = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  TakeWidgets(o, cells, wiseSkillSlots);
}

void NimblyLegionWarMemberTeamItem::NimblyDoBindValue(const NimblyLegionWarMemberFormationPtr& val) {
  // Raised even for a null team, so that a reply still due for the previous one no longer draws.
  ++binding_;
  if (!val) return;
  SetText(nickName, EscapeMarkup(val->nickName));
  int64_t fight = 0;
  for (size_t i = 0; i < legion_war_rows::kCells; ++i) {
    const std::shared_ptr<NimblyLegionWarWuJiangBase> w = i < val->wuJiangs.size() ? val->wuJiangs[i] : nullptr;
    // Places past the last general are bound too, with null, so that the cell is not left with the
    // previous team's general.
    if (NimblyLegionWarTeamProp* cell = CellAt(cells, i)) cell->BindValue(w);
    // Summed apart from the cell test, so a missing cell does not lower the team's fight.
    if (w) fight += w->fight;
  }
  SetText(teamFight, std::to_string(fight));
  InitWiseSkillInfo(&val->wiseskillDatas);
}

void NimblyLegionWarMemberTeamItem::InitWiseSkillInfo(const Datas* wiseskillDatas) {
  DrawWiseSkills(this, binding_, wiseSkillSlots, wiseskillDatas, false,
                 NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem);
}

// ---- NimblySetTeamItem ----

void NimblySetTeamItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  pos = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  teamFight = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 1);
  TakeWidgets(o, cells, wiseSkillSlots);
  detailObj = plat::ui::ObjectAt(o, "objects3", 0);
  emptyObj = plat::ui::ObjectAt(o, "objects3", 1);
}

void NimblySetTeamItem::NimblyDoBindValue(const NimblyLegionWarFormationPtr& val) {
  ++binding_;
  const NimblyFormation* f = val ? val->formation.get() : nullptr;
  if (!val || val->pos == NimblyLegionWarFormationPos::Placeholder || !f) {
    SetShown(detailObj.get(), false);
    SetShown(emptyObj.get(), true);
    // A null list counts as no skills, which hides each slot.
    NimblyInitWiseSkillInfo(nullptr);
    return;
  }
  SetShown(detailObj.get(), true);
  SetShown(emptyObj.get(), false);
  SetText(pos, L("legionwar_pos_" + std::to_string(val->pos)));
  const NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  int64_t fight = 0;
  for (size_t i = 0; i < legion_war_rows::kCells; ++i) {
    // The formation holds only keys to the generals; without the holder, or past the last key, w
    // stays null, the cell is bound empty and nothing is added to the fight.
    std::shared_ptr<WuJiangBase> w =
        i < f->wuJiangs.size() && holder ? holder->NimblyGetWuJiang(f->wuJiangs[i]) : nullptr;
    if (NimblyLegionWarTeamProp* cell = CellAt(cells, i)) cell->BindValue(w);
    if (w) fight += generals::Fight(*w);
  }
  // The whole sum is multiplied before the fraction is cut: 1001 with a coefficient of 1.5 gives
  // 1501.5 and shows 1501.
  const double shown =
      std::trunc(static_cast<double>(fight) *
                 static_cast<double>(WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(f->wiseSkillDatas)));
  // Converting an infinite or NaN double to int64_t is undefined, so such a product shows 0.
  SetText(teamFight, std::to_string(static_cast<int64_t>(std::isfinite(shown) ? shown : 0)));
  NimblyInitWiseSkillInfo(&f->wiseSkillDatas);
}

void NimblySetTeamItem::NimblyInitWiseSkillInfo(const Datas* wiseSkillDatas) {
  DrawWiseSkills(this, binding_, wiseSkillSlots, wiseSkillDatas, true, NimblyWiseskillDesPanelOffset::LegionWarSetTeamItem);
}

NimblyLegionWarFormationPtr NimblySetTeamList::CreateEmptyItem() {
  auto empty = std::make_shared<NimblyLegionWarFormation>();
  empty->pos = NimblyLegionWarFormationPos::Placeholder;
  return empty;
}

// ---- NimblyAssignTeamItem ----

std::pair<int32_t, int32_t> NimblyAssignTeamItem::MoveTargets(int32_t lane) {
  using P = NimblyLegionWarFormationPos;
  // Up offers Middle and Down; a lane that is neither Up nor Middle falls to the last line and
  // offers Up and Middle.
  if (lane == P::Up) return {P::Middle, P::Down};
  if (lane == P::Middle) return {P::Up, P::Down};
  return {P::Up, P::Middle};
}

void NimblyAssignTeamItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 1);
  plat::LiveRef<NimblyAssignTeamItem> self(this);
  // Ties a press to a member rather than to its present value: the action is looked up at the
  // press, so NimblyAssignTeamList can set it after SetUp.
  auto wire = [&](size_t click, Action NimblyAssignTeamItem::*action) {
    if (OnClickWrapper* c = widget_steps::ClickAt(o, click))
      c->onClick = [self, action](plat::SceneObject*) {
        NimblyAssignTeamItem* r = self.get();
        if (r && r->*action) (r->*action)(r->val);
      };
  };
  wire(2, &NimblyAssignTeamItem::OnEmptyAction);
  wire(3, &NimblyAssignTeamItem::OnChangeAssignAction_1);
  wire(4, &NimblyAssignTeamItem::OnChangeAssignAction_2);
  teamFight = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  assignLbl_1 = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  assignLbl_2 = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  TakeWidgets(o, cells, wiseSkillSlots);
  removeBtn = plat::ui::ObjectAt(o, "objects", 5);
  emptyObj = plat::ui::ObjectAt(o, "objects", 6);
  detailObj = plat::ui::ObjectAt(o, "objects", 7);
}

void NimblyAssignTeamItem::NimblyDoBindValue(const View& v) {
  ++binding_;
  // A null view and a view on lane None are drawn alike, as the empty row.
  const bool onLane = v && v->pos != NimblyLegionWarFormationPos::None;
  SetShown(emptyObj.get(), !onLane);
  SetShown(detailObj.get(), onLane);
  if (onLane) {
    const auto [first, second] = MoveTargets(v->pos);
    SetText(assignLbl_1, L("legionwar_sendpos_" + std::to_string(first)));
    SetText(assignLbl_2, L("legionwar_sendpos_" + std::to_string(second)));
    SetText(teamFight, std::to_string(v->teamFight));
    for (size_t i = 0; i < legion_war_rows::kCells; ++i)
      if (NimblyLegionWarTeamProp* cell = CellAt(cells, i)) cell->BindValue(i < v->wujiangs.size() ? v->wujiangs[i] : std::shared_ptr<WuJiangBase>());
  }
  // Runs for empty views as well, since slots left from an earlier team must be hidden.
  NimblyInitWiseSkillInfo(v ? &v->wiseskillDatas : nullptr);
}

void NimblyAssignTeamItem::NimblyInitWiseSkillInfo(const Datas* wiseSkillDatas) {
  DrawWiseSkills(this, binding_, wiseSkillSlots, wiseSkillDatas, false, NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem);
}

void NimblyAssignTeamList::NimblyBindValue(const View& v, plat::SceneObject* obj) {
  NimblyListBase::NimblyBindValue(v, obj);
  // Handed over on each bind, so a row picks up the actions the list holds at that time.
  if (NimblyAssignTeamItem* row = obj ? obj->GetComponent<NimblyAssignTeamItem>() : nullptr) {
    row->OnEmptyAction = NimblyOnEmptyAction;
    row->OnChangeAssignAction_1 = NimblyOnChangeAssignAction_1;
    row->OnChangeAssignAction_2 = NimblyOnChangeAssignAction_2;
  }
}
