/*
 * Draws one formation as a fight value and a strip of general cells, and passes clicks on two
 * areas to actions the owner supplies. SetUp finds the widgets and installs click handlers that
 * read the row's fields at click time, so it has to run before a bind method can fill the label
 * and the cells. Binding then only replaces the fields and repaints; the handlers stay. A row
 * hidden by NimblyBindNone comes back with the next NimblyBindValue.
 */
#include "modes/arena/NimblyWangZheOneFormation.h"

#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/WuJiangItem.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "ui/OnClickWrapper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyWangZheOneFormation::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyWangZheOneFormation>("NimblyWangZheOneFormation");
}

void NimblyWangZheOneFormation::SetUp() {
  plat::SceneObject* o = sceneObject();
  const auto* lists = o->GetComponent<plat::ui::WidgetLists>();
  fight = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  const size_t slots = lists ? lists->Get("objects").size() : 0;
  wuJiangs.clear();
  // Both accepted counts cover indices 0 to 4, so the loop stays in range. With other counts
  // wuJiangs is left empty and the drawing loops do nothing.
  if (slots == 5 || slots == 8) {
    for (size_t i = 0; i < kCells; ++i) {
      plat::SceneObject* cell = lists->ObjectAt("objects", i);
      // A missing cell still gets a null entry, so that index k in wuJiangs keeps matching name k
      // of the formation.
      wuJiangs.emplace_back(cell ? cell->GetOrAddComponent<WuJiangItem>() : nullptr);
    }
  }
  // A non-zero slots means lists was found, so the two lookups need no null test.
  shadow = slots == 3 ? lists->ObjectAt("objects", 2) : slots == 8 ? lists->ObjectAt("objects", 7) : nullptr;
  onClick1 = widget_steps::ClickAt(o, 0);
  onClick2 = widget_steps::ClickAt(o, 1);
  plat::LiveRef<NimblyWangZheOneFormation> self(this);
  if (OnClickWrapper* w = onClick1.get())
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyWangZheOneFormation* row = self.get()) row->OnArea(true);
    };
  if (OnClickWrapper* w = onClick2.get())
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyWangZheOneFormation* row = self.get()) row->OnArea(false);
    };
}

void NimblyWangZheOneFormation::OnArea(bool swap) {
  // The action gets the row's formation as it is at the click.
  const ClickEvent& event = swap ? onClickEvent1 : onClickEvent2;
  // A row without a formation has neither an action nor a record, so its clicks end here.
  if (event && formation.formation) event(formation.formation, this);
}

void NimblyWangZheOneFormation::NimblyIsChecked(bool on) {
  isChecked = on;
  SetShown(shadow.get(), on);
}

void NimblyWangZheOneFormation::NimblyBindValue(const NimblyFormationEx& team, ClickEvent event1, ClickEvent event2,
                                                bool show, bool basicFight) {
  formation = team;
  onClickEvent1 = std::move(event1);
  onClickEvent2 = std::move(event2);
  NimblyIsChecked(false);
  SetShown(sceneObject(), true);
  // The formation and the actions are already stored at this point, so a row drawn as hidden still
  // answers clicks.
  if (!show) {
    SetText(fight, kHiddenFight);
    for (const auto& cell : wuJiangs)
      if (WuJiangItem* c = cell.get()) c->BindValue(std::string(), 0, 0, -1, false, false, kStarSpace, kStarSize);
    return;
  }
  const ::NimblyFormation* f = formation.formation.get();
  const int64_t sum = basicFight ? formation.formationBasicFight() : formation.formationFight();
  const float coefficient =
      f ? WiseSkillNimblyUIManager::GetWiseskillDataFightAddCoefficient(f->wiseSkillDatas) : 1.0f;
  SetText(fight, std::to_string(formation_base::ScaledFight(sum, coefficient)));
  for (size_t k = 0; k < wuJiangs.size(); ++k) {
    WuJiangItem* cell = wuJiangs[k].get();
    if (!cell) continue;
    // A formation with three names leaves cells 3 and 4 with an empty name instead of reading past
    // the end of the list.
    const std::string name = f && k < f->wuJiangs.size() ? f->wuJiangs[k] : std::string();
    if (const std::shared_ptr<WuJiangBase> g = formation.formationWuJiang(name))
      cell->BindValue(g->name, g->star, g->level, g->breakLevel, g->isAwake, true, kStarSpace, kStarSize);
    else
      cell->BindValue(std::string(), 0, 0, -1, false, true, kStarSpace, kStarSize);
  }
}

void NimblyWangZheOneFormation::NimblyBindNone() {
  formation = NimblyFormationEx{};
  onClickEvent1 = nullptr;
  onClickEvent2 = nullptr;
  NimblyIsChecked(false);
  SetShown(sceneObject(), false);
}
