#pragma once
// The country daily tasks' list: rows of NimblyCountryDailyTaskItem on "ui_item_CountryDailyTask",
// whose claim buttons reach the window's button callback with the task.
#include <memory>
#include <string>

#include "guild/countrywar/NimblyCountryDailyTaskItem.h"
#include "records/MailTasks.h"
#include "ui/NimblyListBase.h"

class NimblyCountryDailyTaskList : public NimblyListBase<std::shared_ptr<NimblyTaskContent>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_CountryDailyTask";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyCountryDailyTaskItem>();
  }
};
