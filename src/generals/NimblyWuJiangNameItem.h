#pragma once
// A general name row of the general name list.
#include "generals/WuJiangName.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "ui/NimblyListBase.h"

// One name row. Clicks 0 the row; labels 0 title.
class NimblyWuJiangNameItem : public NimblyListItemBase<WuJiangName> {
 public:
  plat::LiveRef<plat::ui::Label> title;
  void SetUp() override;
  void NimblyDoBindValue(const WuJiangName& v) override;
};
