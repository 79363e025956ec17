#pragma once
// One flag offered for choice ("ui_item_chooseFlag"): its picture from its own atlas at native
// size, and the check mark of the chosen one.
//
// The row's WidgetLists: sprites 0 flag; objects 0 the check mark; clicks 0 the detail area.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "ui/NimblyListBase.h"

using NimblyLegionFlagPtr = std::shared_ptr<NimblyLegionFlag>;

class NimblyLegionFlagItem : public NimblyCheckedItemBase<NimblyLegionFlagPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> flag;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionFlagPtr& value) override;
};
