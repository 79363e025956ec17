#pragma once
// One event general row of the event stage window's general list (single choice; choosing another
// one loads its stage group).
//
// The row asset "ui_item_Activitywujiang": labels 0 wuJiangName; sprites 0 icon, 1 headFrame;
// objects 0 the check mark; clicks 0 the row.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using ActivtySummonPtr = std::shared_ptr<ActivtySummon>;

// One event general: its drop icon, its group title and the head frame of break level 0.
class ActivityWujiangItem : public NimblyCheckedItemBase<ActivtySummonPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> wuJiangName;
  plat::LiveRef<plat::ui::Sprite> headFrame;

  void SetUp() override;
  void NimblyDoBindValue(const ActivtySummonPtr& v) override;
};
