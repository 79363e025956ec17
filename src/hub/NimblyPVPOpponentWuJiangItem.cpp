#include "hub/NimblyPVPOpponentWuJiangItem.h"

#include <string>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "hub/HubWindowHelpers.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

namespace {

using widget_steps::SetText;

using hub_detail::ListsOf;

}  // namespace

void NimblyPVPOpponentWuJiangItem::TakeWidgets() {
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  nameLabel = lists->At<plat::ui::Label>("labels", 0);
  gradeLabels.clear();
  for (size_t i = 0; i < kGrades; ++i) gradeLabels.emplace_back(lists->At<plat::ui::Label>("labels", i + 1));
  starRoot = lists->ObjectAt("objects", 0);
}

std::string NimblyPVPOpponentWuJiangItem::BreakColouredName(const NimblyPlayerWuJiangInfo& info) {
  std::string title = info.wuJiangName;
  if (auto actor = ResTableContainer::GetTable("actor"))
    if (auto t = actor->Get(info.wuJiangName, "title"); t && !t->empty()) title = *t;
  const std::string key = (info.isAwake ? "breakcolorAwake_" : "breakcolor_") + std::to_string(info.breakLevel);
  const std::string format = SysDelegate::Localised(key);
  // A colour text without a place for the name shows the name alone.
  return format.find("{0}") == std::string::npos ? title : StringFormatArgs(format, title);
}

void NimblyPVPOpponentWuJiangItem::NimblyBindValue(const NimblyPlayerWuJiangInfo& info) {
  TakeWidgets();
  SetText(nameLabel,
          StringFormatArgs("[3ad5fd]{0}[-]  {1}", StringFormatArgs(SysDelegate::Localised("level"), info.level),
                           BreakColouredName(info)));
  if (plat::SceneObject* stars = starRoot.get()) {
    NimblyStarHelper::NimblyClearStar(stars);
    NimblyStarHelper::NimblyShowStar(stars, info.star, nameLabel ? nameLabel->depth : 0, {0, 0, 0}, {20, 0, 0}, 18);
  }
  for (size_t i = 0; i < gradeLabels.size(); ++i) {
    std::string text;
    if (i < info.fightGrades.size() && info.fightGrades[i]) {
      const GradeInfo& g = *info.fightGrades[i];
      text = StringFormatArgs(SysDelegate::Localised("fightGrade_" + std::to_string(g.type)), g.percent / 100.0f);
    }
    SetText(gradeLabels[i], text);
  }
}
