#pragma once
// One line of the legion log ("ui_item_legionlog"): a line without text is a day heading that names
// its day; any other line shows its time and its text, both as sent.
//
// The row's WidgetLists: objects 0 dayObj (the heading), 1 logObj; labels 0 dayLabel, 1 timeLabel,
// 2 logLabel.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "ui/NimblyListBase.h"

using NimblyLegionLogPtr = std::shared_ptr<NimblyLegionLogVal>;

class NimblyLegionLogItem : public NimblyListItemBase<NimblyLegionLogPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> dayObj, logObj;
  plat::LiveRef<plat::ui::Label> dayLabel, timeLabel, logLabel;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionLogPtr& line) override;
};
