#pragma once
// One row of the legion window's applications ("ui_item_legionapply"): the applicant's head, name
// and level; its detail area and its button reach the window (accept and refuse).
//
// The row's WidgetLists: labels 0 nickName, 1 level; sprites 0 head; clicks 0 the detail area,
// 1 the button.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "ui/NimblyListBase.h"

using NimblyApplyRecordPtr = std::shared_ptr<NimblyApplyRecord>;

class NimblyLegionApplyItem : public NimblyListItemBase<NimblyApplyRecordPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::ui::Label> nickName, level;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyApplyRecordPtr& record) override;
};
