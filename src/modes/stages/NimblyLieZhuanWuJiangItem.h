#pragma once
// One general row of the biography window's list of the player's generals (single choice;
// choosing another one shows its biography).
//
// The row asset "ui_item_liezhuanwujiang": labels 0 wuJiangName, 1 level; sprites 0 icon,
// 1 headFrame, 2 talent; objects 0 the choice mark, 1 starRoot; clicks 0 the row (its detail click).
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

using WuJiangBasePtr = std::shared_ptr<WuJiangBase>;

// One general: drop icon, name (awakened or not), level while owned, stars, head frame by break
// level and talent mark.
class NimblyLieZhuanWuJiangItem : public NimblyCheckedItemBase<WuJiangBasePtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> headFrame;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<plat::ui::Label> wuJiangName;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> starRoot;

  void SetUp() override;
  void NimblyDoBindValue(const WuJiangBasePtr& v) override;
};
