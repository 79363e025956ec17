#pragma once
// A state row of the governor centre's state list ("ui_item_conquerState"): the state's name and
// its picture from table "ConquerPve_State" (atlas "altals", sprite "enableSprite" once the state
// is conquered, "disablesprite" while it is locked or not conquered, at the widget's size), and the
// not-conquered mark. A tap on the row is the list's detail click.
//
// The row's WidgetLists: objects 0 the check mark, 1 the not-conquered mark; labels 0 cityName;
// sprites 0 logo, 1 spItemFrame; clicks 0 the row.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "ui/NimblyListBase.h"

using NimblyStateItemPtr = std::shared_ptr<NimblyStateItem>;

class NimblyStatesManagerItem : public NimblyCheckedItemBase<NimblyStateItemPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> cityName;
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spItemFrame;
  plat::LiveRef<plat::SceneObject> isPass;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyStateItemPtr& item) override;
};
