#pragma once
// One row of the red packet's log ("ui_item_legionpacketlog"): who took a share and how much gold,
// on a background (fengge) every second row.
//
// The row's WidgetLists: labels 0 nickName, 1 count; objects 0 fengge.
#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "ui/NimblyListBase.h"

using NimblyLegionPacketLogPtr = std::shared_ptr<NimblyLegionPacketLog>;

class NimblylegionpacketlogItem : public NimblyListItemBase<NimblyLegionPacketLogPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nickName, count;
  plat::LiveRef<plat::SceneObject> fengge;
  // The row's place among the list's values, set by the list before it binds; -1 for none.
  int32_t Index = -1;

  void SetUp() override;
  // The name and the gold; the background on the odd places (the second, fourth ... row).
  void NimblyDoBindValue(const NimblyLegionPacketLogPtr& log) override;
};
