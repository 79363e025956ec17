#pragma once
// One row of the join window's legion list ("ui_item_legion"): the legion's id, name, level, member
// count against its limit, its chief, and the mark of a legion the player has applied to.
//
// The row's WidgetLists: labels 0 id, 1 name, 2 level, 3 member, 4 cheifName; objects 0 applied
// (the mark), 1 the check mark; clicks 0 the detail area.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Legion.h"
#include "ui/NimblyListBase.h"

using NimblyLegionPtr = std::shared_ptr<NimblyLegion>;

class NimblyLegionItem : public NimblyCheckedItemBase<NimblyLegionPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> id, name, level, member, cheifName;
  plat::LiveRef<plat::SceneObject> applied;

  // The member count: the count in gold, the slash and the limit in a pale colour.
  static std::string MemberText(int32_t member, int32_t maxMember);

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionPtr& legion) override;
};
