/*
 * Draws country-war teams as rows and redraws single rows as the teams change. SetUp resolves a
 * row's widgets by fixed index, and NimblyDoBindValue then fills them from the team record, the
 * general cache and the derived country-war values. The row keeps the record in m_FormationInfo so
 * that RefreshTime can rewrite the countdown alone, without a full bind. The list offers two ways
 * in: RefreshReliveTime for the ticking clock and RefreshTeam for a changed team.
 */
#include "guild/countrywar/CountryWarTeamFormationList.h"

#include <string>

#include "core/SysDelegate.h"
#include "generals/FormationTherionItem.h"
#include "generals/FormationWiseSkillItem.h"
#include "generals/WuJiangItem.h"
#include "guild/countrywar/CountryWarValues.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Gives an empty reference when the row, its WidgetLists or the object at index i is missing, so
// callers have to test a slot before using it.
template <class C>
plat::LiveRef<C> SlotAt(plat::SceneObject* row, size_t i) {
  const auto* lists = row ? row->GetComponent<plat::ui::WidgetLists>() : nullptr;
  plat::SceneObject* o = lists ? lists->ObjectAt("objects", i) : nullptr;
  return plat::LiveRef<C>(o ? o->GetOrAddComponent<C>() : nullptr);
}

}  // namespace

void CountryWarTeamFormationItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  // Cleared first, so that a second SetUp does not append another set of slots behind the old
  // ones.
  m_WuJiangs.clear();
  m_WiseSkills.clear();
  for (size_t i = 0; i < kWuJiangSlots; ++i) m_WuJiangs.push_back(SlotAt<WuJiangItem>(o, i));
  // All slots share the one "objects" list, so each kind starts where the last one ended: skill
  // slot 0 is object 5, skill slot 2 is object 7, and the boss is object 5 + 3 = 8.
  for (size_t i = 0; i < kWiseSkillSlots; ++i) m_WiseSkills.push_back(SlotAt<FormationWiseSkillItem>(o, kWuJiangSlots + i));
  m_TherionItem = SlotAt<FormationTherionItem>(o, kWuJiangSlots + kWiseSkillSlots);
  m_FormationNum = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_FormationFight = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  m_FormationStatus = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  m_BtnSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 1);
}

void CountryWarTeamFormationItem::NimblyDoBindValue(const CountryWarFormationPtr& team) {
  m_FormationInfo = team;
  // The boss comes from the player's main formation and not from the team, so it is bound even
  // when the team is null.
  if (FormationTherionItem* boss = m_TherionItem.get()) boss->BindValue(countrywar::MainBossID());
  if (!team) return;
  const NimblyFormation* lineUp = team->formation.get();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The loop runs over the slots, not over the names: with three names in the line-up, slots 3 and
  // 4 are still bound, as empty ones. Otherwise a row bound to another team would keep showing the
  // former generals.
  for (size_t i = 0; i < m_WuJiangs.size(); ++i) {
    WuJiangItem* slot = m_WuJiangs[i].get();
    if (!slot) continue;
    const std::string name = lineUp && i < lineUp->wuJiangs.size() ? lineUp->wuJiangs[i] : std::string();
    // An empty name and a general the cache does not know both end in the empty binding below,
    // with break level -1.
    const std::shared_ptr<WuJiangBase> g = h && !name.empty() ? h->NimblyGetWuJiang(name) : nullptr;
    if (g)
      slot->BindValue(g->name, g->star, g->level, g->breakLevel, g->isAwake, true, kStarSpace, kStarSize);
    else
      slot->BindValue(std::string(), 0, 0, -1, false, true, kStarSpace, kStarSize);
  }
  for (size_t i = 0; i < m_WiseSkills.size(); ++i) {
    FormationWiseSkillItem* slot = m_WiseSkills[i].get();
    if (!slot) continue;
    if (lineUp && i < lineUp->wiseSkillDatas.size())
      slot->BindValue(lineUp->wiseSkillDatas[i]);
    else
      slot->BindValue(WiseSkillDataPtr());
  }
  const auto status = static_cast<ECountryWarFormation>(team->status);
  plat::SceneObject* btn = m_BtnSprite ? m_BtnSprite->sceneObject() : nullptr;
  // Three outcomes: InCity in the start city shows the change button, another state there except
  // Moving shows the revive button, and a team that is moving or elsewhere has no button and reads
  // as in battle.
  if (countrywar::InStartCity(*team) && status != ECountryWarFormation::Moving) {
    SetShown(btn, true);
    if (plat::ui::Sprite* s = m_BtnSprite.get())
      s->SetSpriteName(status == ECountryWarFormation::InCity ? kChangeSprite : kReviveSprite);
    if (status == ECountryWarFormation::InCity)
      SetText(m_FormationStatus, SysDelegate::Localised("countryWar_changeFormation"));
  } else {
    SetShown(btn, false);
    SetText(m_FormationStatus, SysDelegate::Localised("countryWar_inBattle"));
  }
  SetText(m_FormationNum, std::to_string(countrywar::FormationNumber(*team)));
  SetText(m_FormationFight, std::to_string(countrywar::FormationFight(*team)));
  // Has to stay last: while a revive is running, the countdown replaces the state text set above.
  RefreshTime();
}

void CountryWarTeamFormationItem::RefreshTime() {
  if (!m_FormationInfo || m_FormationInfo->reviveTime < 1) return;
  SetText(m_FormationStatus, countrywar_detail::ClockText("countryWar_inRevive", m_FormationInfo->reviveTime, false));
}

void CountryWarTeamFormationList::RefreshReliveTime() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<CountryWarTeamFormationItem>() : nullptr) row->RefreshTime();
}

void CountryWarTeamFormationList::RefreshTeam(const CountryWarFormationPtr& team) {
  if (!team) return;
  const auto sameTeam = [&team](const CountryWarFormationPtr& shown) {
    if (!shown) return false;
    // The same record matches at once, even without a line-up; a different record matches only
    // when both have line-ups of equal name.
    if (shown == team) return true;
    return shown->formation && team->formation && shown->formation->name == team->formation->name;
  };
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<CountryWarTeamFormationItem>() : nullptr)
      if (sameTeam(row->NimblyValue())) row->NimblyRefresh();
}
