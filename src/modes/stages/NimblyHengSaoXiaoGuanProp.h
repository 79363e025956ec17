#pragma once
// One stage row of the HengSao stage list window "ui_win_hengsaoxiaoguan": the stage's title and
// picture from the table "hengsao", locked with its level text while the player's level is below
// the stage's.
//
// The row asset "ui_item_hengsao": sprites 0 icon; labels 0 title, 1 lock; objects 0 the lock
// overlay; clicks 0 the row (with its collider).
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using NimblyHengSaoXiaoGuanPtr = std::shared_ptr<NimblyHengSaoXiaoGuanInfo>;

class NimblyHengSaoXiaoGuanProp : public NimblyListItemBase<NimblyHengSaoXiaoGuanPtr> {
 public:
  static constexpr const char* kAtlas = "atlas_hdlt";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> lockLabel;
  plat::LiveRef<plat::SceneObject> lockObj;
  plat::LiveRef<plat::SceneObject> clickObj;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHengSaoXiaoGuanPtr& stage) override;
};
