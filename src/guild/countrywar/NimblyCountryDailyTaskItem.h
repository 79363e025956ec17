#pragma once
// One row of the country daily tasks ("ui_item_CountryDailyTask"): the task's title and
// description from table "CountryTask" (row taskId; "desc" filled with the goal), its vitality
// ("activityPower" followed by the number; empty below 1), its rewards ("CountryWar_TaskReward"
// with each reward's title and count, two blanks between them), and either the progress
// "[ffe5d2][ff3917]{0}[-]/{1}[-]" (progress, goal) while the goal is not reached or the claim
// button. The go button is always hidden.
//
// The row's WidgetLists: labels 0 title, 1 description, 2 progress, 3 rewards, 4 vitality;
// objects 0 the claim button's object, 1 the go button's object; clicks 0 the claim button (the
// list's button click).
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/MailTasks.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
}

class NimblyCountryDailyTaskItem : public NimblyListItemBase<std::shared_ptr<NimblyTaskContent>> {
 public:
  static constexpr const char* kProgress = "[ffe5d2][ff3917]{0}[-]/{1}[-]";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> titleLabel, descLabel, progressLabel, rewardsLabel, vitalityLabel;
  plat::LiveRef<plat::SceneObject> claimObj, gotoObj;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyTaskContent>& task) override;
  // The rewards' descriptions, each followed by two blanks, the whole trimmed.
  static std::string RewardsText(const NimblyTaskContent& task);
};
