#pragma once
// The activity hub's left list: one row "ui_item_jianianhua" per running activity, one checked at
// a time. A row shows the entry's short text and icon text, its background sprite, the red dot
// while the entry has something to claim, and the check mark while selected.
//
// The row asset's WidgetLists: labels 0 the short text, 1 the icon text; sprites 1 the background;
// objects 0 the red dot, 1 the check mark; clicks 0 the body.
//
// JiaNianHuaTbl: the table "jianianhua" (columns "id", "title", "desp", "target", "atlas", "icon").
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Activities.h"
#include "ui/NimblyListBase.h"

using JiaNianHuaEntry = std::shared_ptr<LeftSingledata>;

class JiaNianHuaItemProp : public NimblyCheckedItemBase<JiaNianHuaEntry> {
 public:
  plat::LiveRef<plat::ui::Label> introLabel, iconLabel;
  plat::LiveRef<plat::ui::Sprite> background;
  plat::LiveRef<plat::SceneObject> redDot;

  void SetUp() override;
  void NimblyDoBindValue(const JiaNianHuaEntry& v) override;
};

class JiaNiaHuaList : public NimblyCheckedListBase<JiaNianHuaEntry> {
 public:
  static constexpr const char* kRowAsset = "ui_item_jianianhua";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<JiaNianHuaItemProp>(); }
};

struct JiaNianHuaTbl {
  static constexpr const char* tblName = "jianianhua";
  static constexpr const char* id = "id";
  static constexpr const char* title = "title";
  static constexpr const char* desp = "desp";
  static constexpr const char* target = "target";
  // The row's "atlas" and "icon": with an atlas, the atlas is loaded and the sprite gets it and the
  // icon; without, the icon is set on the sprite's own atlas. Either way the sprite is made
  // pixel-perfect and scaled to 0.8.
  static void BindIcon(plat::ui::Sprite* sprite, const std::string& key);
};
