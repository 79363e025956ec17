#pragma once
// The kill-item cell of a general's kill levels.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"

// A kill item cell, described by a potion-shaped record (id, merit it adds, bag item id). Clicks
// 0 itemClick, 1 addBtn; labels 0 title, 1 addVal, 2 num; sprites 0 icon.
class NimblyWuJiangKillItemProp : public plat::Component {
 public:
  using Click = std::function<void(const std::shared_ptr<NimblyYaoShuiItem>&)>;
  static constexpr const char* kIconPrefix = "item_xiaohao_zhanqian_";

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> itemClick;
  plat::LiveRef<plat::SceneObject> addBtn;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> addVal;
  plat::LiveRef<plat::ui::Label> num;
  plat::LiveRef<plat::ui::Sprite> icon;
  std::shared_ptr<NimblyYaoShuiItem> item;
  Click onItemClick;
  Click onAddClick;

  void SetUp() override;
  // Keeps the item and both callbacks and draws it: icon, title, "KillneedMat" with its merit, and
  // a held item white with its count and without the add button, a missing one grey with it.
  void NimblyBindValue(const std::shared_ptr<NimblyYaoShuiItem>& value, Click itemClicked, Click addClicked);
  bool NimblyHasWuJiangKillItem() const;
  // The item click reaches its callback only for a held item, the add click only for a missing one.
  void OnItemClick(plat::SceneObject* sender);
  void OnAddClick(plat::SceneObject* sender);
};
