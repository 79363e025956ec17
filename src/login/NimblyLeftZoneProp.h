#pragma once
// A group row of the zone list panel's left column (asset "ui_win_start_zoneProp1": labels 0 zone;
// sprites 0 the check mark; clicks 0 the row body).
#include <memory>
#include <string>

#include "login/ZoneRules.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui

using ZoonLeftItemPtr = std::shared_ptr<ZoonLeftItem>;

// A group of the left column: the localised "MyzoneProp_title" for the own-zones group (id below
// 1), else "zoneProp1_title" with {0} = minZoonId and {1} = maxZoonId.
class NimblyLeftZoneProp : public NimblyCheckedItemBase<ZoonLeftItemPtr> {
 public:
  plat::LiveRef<plat::ui::Label> zone;

  void SetUp() override;
  void NimblyDoBindValue(const ZoonLeftItemPtr& group) override;
};
