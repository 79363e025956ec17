#pragma once
// The rows of the daily-task window ("ui_win_dailyTask_content") and the cells of table
// "DailyTask" they read.
//
// A row shows the task's title and description ("desc" filled with the goal) inside
// "[ffe5d2]{0}[-]", its vitality (the localised "activityPower" followed by the points; hidden below
// 1), its icon (the biography general's item icon for a "ui_win_liezhuan" row without an "icon"
// cell, else the "icon" sprite of the atlas "atlas_task"), its rewards ("{0} x{1}" per reward, two
// blanks between them; empty without rewards), and either the progress with a go button (when the
// row has a window to go to) or, once the goal is reached, the claim button.
//
// The row's WidgetLists: labels 0 title, 1 desc, 2 time (progress), 3 rewardLabel, 4 activityPower,
// 5 gotoLb; sprites 0 logo; objects 0 lingjiangObj (claim), 1 gotoObj (go); clicks 0 the claim button
// (the list's detail click), 1 the go button (the list's button click).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/MailTasks.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyReceivedItemView.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

namespace daily_tasks {

inline constexpr const char* kTable = "DailyTask";
inline constexpr const char* kAtlas = "atlas_task";
// A cell of table "DailyTask" (through the holder's reader when it has one), trimmed; empty when
// the table, the row or the cell is missing.
std::string Cell(const std::string& taskId, const char* column);
// The "sort" cell as an integer: 0 when it is empty or not a number.
int32_t SortOf(const std::string& taskId);
// The rewards' "{0} x{1}" pairs joined with two blanks (empty for none).
std::string RewardsText(const NimblyTaskContent& task);
bool Finished(const NimblyTaskContent& task);
// What a claim notes before its request: the player's gold (0 without a player record) and the
// names of the owned generals.
int32_t GoldNow();
std::vector<std::string> GeneralNames();
// Shows a claim's rewards in the received-items popup over the window, reusing the window's
// `viewObj` once made and keeping a newly made popup there.
template <class TWin>
void ShowRewardPopup(TWin* window, const std::vector<std::shared_ptr<NimblyRewardItem>>& items,
                     const std::vector<std::string>& names, bool isPause) {
  plat::LiveRef<TWin> self(window);
  NimblyReceivedItemView::ShowReceivedItemView(
      window->sceneObject(), window->viewObj.get(), items, names,
      [self](plat::SceneObject* view) {
        if (TWin* w = self.get(); w && view) w->viewObj = view;
      },
      isPause);
}

}  // namespace daily_tasks

class NimblyDailyTaskContentProp : public NimblyListItemBase<std::shared_ptr<NimblyTaskContent>> {
 public:
  static constexpr const char* kFrame = "[ffe5d2]{0}[-]";
  static constexpr const char* kProgress = "[ffe5d2][ff3917]{0}[-]/{1}[-]";
  static constexpr const char* kBiographyWindow = "ui_win_liezhuan";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title, desc, time, rewardLabel, activityPower, gotoLb;
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::SceneObject> lingjiangObj, gotoObj;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyTaskContent>& task) override;
};

class NimblyDailyTaskContentList : public NimblyListBase<std::shared_ptr<NimblyTaskContent>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_dailyTask_content";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyDailyTaskContentProp>();
  }
};
