/*
 * Fills one daily-task row. Set-up resolves the widgets by their list positions, and a later
 * binding rewrites the texts from the task and its table row, then switches between progress and
 * claim button.
 */
#include "guild/countrywar/NimblyCountryDailyTaskItem.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/AsciiText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyCountryDailyTaskItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  titleLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  descLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  progressLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  rewardsLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  vitalityLabel = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  claimObj = plat::ui::ObjectAt(o, "objects", 0);
  gotoObj = plat::ui::ObjectAt(o, "objects", 1);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
}

// With reward texts A and B the loop builds "A  B  " and the trim leaves "A  B"; null rewards are
// skipped, and a task without rewards gives an empty text.
std::string NimblyCountryDailyTaskItem::RewardsText(const NimblyTaskContent& task) {
  const std::string format = SysDelegate::Localised("CountryWar_TaskReward");
  std::string text;
  for (const auto& r : task.rewards)
    if (r) text += StringFormatArgs(format, NimblyDropHelper::NimblyDropTitle(r->id), r->count) + "  ";
  return std::string(plat::TrimAscii(text));
}

void NimblyCountryDailyTaskItem::NimblyDoBindValue(const std::shared_ptr<NimblyTaskContent>& task) {
  // A null task leaves the row showing whatever it showed before.
  if (!task) return;
  const NimblyTaskContent& t = *task;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable("CountryTask");
  // A missing table or cell becomes an empty text, so the rest of the row still binds.
  auto cell = [&](const char* column) {
    return table ? table->Get(t.taskId, column).value_or(std::string()) : std::string();
  };
  SetText(titleLabel, cell("title"));
  SetText(descLabel, StringFormatArgs(cell("desc"), t.totalTime));
  const int32_t power = t.activityPower.value_or(0);
  SetText(vitalityLabel, power < 1 ? std::string() : SysDelegate::Localised("activityPower") + std::to_string(power));
  SetText(rewardsLabel, RewardsText(t));
  SetShown(gotoObj.get(), false);
  // Progress 3 of 5 shows the progress label and hides the claim button; 5 of 5 does the reverse.
  // A goal of 0 counts as reached at progress 0.
  const bool running = t.curTime < t.totalTime;
  if (plat::ui::Label* l = progressLabel.get()) {
    l->sceneObject()->SetActive(running);
    if (running) l->SetText(StringFormatArgs(kProgress, t.curTime, t.totalTime));
  }
  SetShown(claimObj.get(), !running);
}
