#pragma once
// One stage row of the QunXiong stage list window "ui_win_qunxiongxiaoguan": the stage's title,
// picture and stars from the table "qunxiong", locked with its level text while the player's level
// is below the stage's.
//
// The row asset "ui_item_qunxiong": sprites 0 icon; labels 0 title, 1 lock; objects 0 the star
// root, 1 the lock overlay; clicks 0 the row (with its collider).
#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using NimblyQunXiongXiaoGuanPtr = std::shared_ptr<NimblyQunXiongXiaoGuanInfo>;

class NimblyQunXiongXiaoGuanProp : public NimblyListItemBase<NimblyQunXiongXiaoGuanPtr> {
 public:
  static constexpr const char* kAtlas = "atlas_hdlt";
  static constexpr float kStarDelta = 30;  // units between two stars
  static constexpr int32_t kStarSize = 30;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> lockLabel;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::SceneObject> lockObj;
  plat::LiveRef<plat::SceneObject> clickObj;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyQunXiongXiaoGuanPtr& stage) override;
};
