#pragma once
// The XianRen window's stage list: one row "ui_item_xianren" per entry of the state's level list.
//
//   XianRenXiaoGuan      a stage row's value (local, never sent)
//   XianRenXiaoGuanProp  a row: labels 0 title, 1 lockedLabel; objects 0 lockedObj; sprites 0 icon;
//                        clicks 0 the whole row (its button), reported to the list's button callback
//   XianRenXiaoGuanList  the list
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

struct XianRenXiaoGuan : plat::Boxed {
  int32_t xiaoguanId = 0;  // the stage id, from 0
  bool isLocked = false;  // not yet reached
  int32_t unlockLevel = 0;  // the player level it needs
};
using XianRenXiaoGuanPtr = std::shared_ptr<XianRenXiaoGuan>;

// The stage's icon: "ui_com_liezhuan" + the id for ids up to 7, "ui_com_liezhuan7" above.
std::string XianRenXiaoGuanIcon(int32_t xiaoguanId);
// The row takes taps: reached, and the player's level is at least the stage's.
bool XianRenXiaoGuanOpen(const XianRenXiaoGuan& stage, int32_t playerLevel);

class XianRenXiaoGuanProp : public NimblyListItemBase<XianRenXiaoGuanPtr> {
 public:
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> lockedLabel;
  plat::LiveRef<plat::SceneObject> lockedObj;
  plat::LiveRef<plat::ui::Sprite> icon;

  void SetUp() override;
  void NimblyDoBindValue(const XianRenXiaoGuanPtr& v) override;
};

class XianRenXiaoGuanList : public NimblyListBase<XianRenXiaoGuanPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_xianren";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<XianRenXiaoGuanProp>(); }
};
