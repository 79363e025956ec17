/*
 * Draws one daily-task row from its task record plus the cells of the task's table row, and
 * supplies the small helpers for reading cells, joining rewards and taking the gold and generals
 * snapshot. SetUp resolves the widgets by list position and must run before a bind, which then
 * only writes through those references. A bind reads its texts, icon and target window through
 * Cell, while Finished decides between the running and the claim layout.
 */
#include "meta/tasks/DailyTaskRows.h"

#include "api/DailyTaskTable.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace daily_tasks {

// The holder's reader, when set, replaces the table entirely: an empty answer from it does not
// fall back to the table. The trim matters to callers that test the result with empty(), since a
// cell of blanks then counts as no value.
std::string Cell(const std::string& taskId, const char* column) {
  std::string cell;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (h && h->dailyTaskCell) {
    cell = h->dailyTaskCell(taskId, column);
  } else if (std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable); table && !taskId.empty()) {
    cell = table->Get(std::string_view(taskId), column).value_or(std::string());
  }
  return std::string(plat::TrimAscii(cell));
}

int32_t SortOf(const std::string& taskId) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? api::DailyTaskSortKey(*h, taskId) : 0;
}

std::string RewardsText(const NimblyTaskContent& task) {
  std::string text;
  // Null rewards are skipped, and the blanks are added only once some text exists, so a leading
  // null entry leaves no gap at the front.
  for (const auto& r : task.rewards) {
    if (!r) continue;
    if (!text.empty()) text += "  ";
    text += StringFormatArgs("{0} x{1}", NimblyDropHelper::NimblyDropTitle(r->id), r->count);
  }
  return text;
}

bool Finished(const NimblyTaskContent& task) { return task.curTime >= task.totalTime; }

int32_t GoldNow() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
}

std::vector<std::string> GeneralNames() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->GetAllWuJiangNames() : std::vector<std::string>();
}

}  // namespace daily_tasks

void NimblyDailyTaskContentProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  desc = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  time = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  rewardLabel = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  activityPower = plat::ui::At<plat::ui::Label>(o, "labels", 4);
  gotoLb = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  logo = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  lingjiangObj = plat::ui::ObjectAt(o, "objects", 0);
  gotoObj = plat::ui::ObjectAt(o, "objects", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 1);
}

void NimblyDailyTaskContentProp::NimblyDoBindValue(const std::shared_ptr<NimblyTaskContent>& task) {
  if (!task) return;
  const NimblyTaskContent& t = *task;
  using daily_tasks::Cell;
  SetText(title, StringFormatArgs(kFrame, Cell(t.taskId, "title")));
  // The inner call puts the goal into the table's own format, the outer one adds the colour. A
  // "desc" of "Win {0}" with a goal of 3 becomes "Win 3", then "[ffe5d2]Win 3[-]".
  SetText(desc, StringFormatArgs(kFrame, StringFormatArgs(Cell(t.taskId, "desc"), t.totalTime)));
  const int32_t power = t.activityPower.value_or(0);
  if (plat::ui::Label* l = activityPower.get()) {
    l->sceneObject()->SetActive(power >= 1);
    if (power >= 1) l->SetText(SysDelegate::Localised("activityPower") + std::to_string(power));
  }
  const std::string uiStr = Cell(t.taskId, "uiStr");
  const std::string icon = Cell(t.taskId, "icon");
  // A biography row without an icon of its own takes its picture from the item named in "param1";
  // a filled "icon" cell wins over that.
  if (uiStr == kBiographyWindow && icon.empty()) {
    NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), Cell(t.taskId, "param1"), true);
  } else if (AtlasManager* atlases = AtlasManager::instance()) {
    plat::LiveRef<plat::ui::Sprite> target = logo;
    // The callback captures a live reference and its own copy of the icon name rather than the
    // row, so it can run after the sprite is gone and simply return.
    atlases->LoadAtlas(daily_tasks::kAtlas, [target, icon](AtlasManager::Atlas atlas) {
      plat::ui::Sprite* s = target.get();
      if (!s || !atlas) return;
      s->SetAtlas(atlas);
      s->SetSpriteName(icon);
      s->MakePixelPerfect();
    });
  }
  SetText(rewardLabel, daily_tasks::RewardsText(t));
  // These two flags give three layouts. At 2 of 3 with a "uiStr" the row shows progress and the go
  // button; at 2 of 3 without one, progress alone; at 3 of 3, only the claim button.
  const bool running = !daily_tasks::Finished(t);
  const bool canGo = running && !uiStr.empty();
  if (plat::ui::Label* l = time.get()) {
    l->sceneObject()->SetActive(running);
    if (running) l->SetText(StringFormatArgs(kProgress, t.curTime, t.totalTime));
  }
  SetShown(gotoObj.get(), canGo);
  if (plat::ui::Label* l = gotoLb.get()) l->sceneObject()->SetActive(canGo);
  SetShown(lingjiangObj.get(), !running);
}
