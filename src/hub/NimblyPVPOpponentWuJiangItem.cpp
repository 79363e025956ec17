/*
 * Fills the row of another player's general. TakeWidgets binds the widgets once, from SetUp or
 * from the first bind, whichever comes first; NimblyBindValue then writes name, stars and grades,
 * and can be called again for another general. A press only shows or hides the detail panel.
 */
#include "hub/NimblyPVPOpponentWuJiangItem.h"

#include <string>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "hub/HubWindowHelpers.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWuJiangGradeHelper.h"
#include "ui/PressedPanel.h"
#include "ui/WidgetSteps.h"

namespace {

using widget_steps::SetShown;
using widget_steps::SetText;

using hub_detail::ListsOf;

}  // namespace

void NimblyPVPOpponentWuJiangItem::SetUp() { TakeWidgets(); }

void NimblyPVPOpponentWuJiangItem::TakeWidgets() {
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  // Without widget lists the flag stays false, so the next bind tries again.
  if (!lists || taken_) return;
  taken_ = true;
  wuJiangName = lists->At<plat::ui::Label>("labels", 0);
  gradeLabels.clear();
  // Indexes 0 to 8 map to labels 2 to 10.
  for (size_t i = 0; i < kGrades; ++i) gradeLabels.emplace_back(lists->At<plat::ui::Label>("labels", kFirstGradeLabel + i));
  starRoot = lists->ObjectAt("objects", 0);
  detailPanel = lists->At<plat::ui::Panel>("panels", 0);
  if (plat::ui::Panel* p = detailPanel.get()) SetShown(p->sceneObject(), false);
}

std::string NimblyPVPOpponentWuJiangItem::BreakColouredName(const NimblyPlayerWuJiangInfo& info) {
  std::string title = info.wuJiangName;
  // The general's own name stays as the title when the table, the entry or its text is missing.
  if (auto actor = ResTableContainer::GetTable("actor"))
    if (auto t = actor->Get(info.wuJiangName, "title"); t && !t->empty()) title = *t;
  // An awakened general at break level 3 uses the key "breakcolorAwake_3".
  const std::string key = (info.isAwake ? "breakcolorAwake_" : "breakcolor_") + std::to_string(info.breakLevel);
  const std::string format = SysDelegate::Localised(key);
  // A colour text without a place for the name shows the name alone.
  return format.find("{0}") == std::string::npos ? title : StringFormatArgs(format, title);
}

void NimblyPVPOpponentWuJiangItem::NimblyBindValue(const NimblyPlayerWuJiangInfo& info) {
  TakeWidgets();
  SetText(wuJiangName,
          StringFormatArgs("[3ad5fd]{0}[-]  {1}", NimblyStarHelper::NimblyLevelFormat(info.level), BreakColouredName(info)));
  if (plat::SceneObject* stars = starRoot.get()) {
    // The stars take the name label's depth, or 0 when that label is missing.
    const int32_t starDepth = wuJiangName ? wuJiangName->depth : 0;
    NimblyStarHelper::NimblyShowStar(stars, info.star, starDepth, {0, 0, 0}, {kStarSpacing, 0, 0}, kStarSize, true, false);
  }
  for (size_t i = 0; i < gradeLabels.size(); ++i) {
    std::string text;
    // A missing or null grade leaves the text empty, which clears what an earlier general left in
    // the label; grades beyond the labels are ignored.
    if (i < info.fightGrades.size() && info.fightGrades[i]) {
      const GradeInfo& g = *info.fightGrades[i];
      // The helper gets a fraction: a percent of 85 is passed as 0.85.
      text = StringFormatArgs(SysDelegate::Localised("fightGrade_" + std::to_string(g.type)),
                              NimblyWuJiangGradeHelper::NimblyGetFightGrade(g.percent / 100.0f));
    }
    SetText(gradeLabels[i], text);
  }
}

void NimblyPVPOpponentWuJiangItem::OnPress(bool isDown) { ShowPanelWhilePressed(detailPanel.get(), depth, isDown); }
