#pragma once
// The expedition's chapter chooser list ("ui_item_exploredaguan"): one normal campaign chapter a
// row, with its name, its icon (the disabled icon while locked) and a lock marker; a locked row
// cannot be chosen.
//
// The row's WidgetLists: labels 0 the name; sprites 0 the icon; objects 0 the lock marker, 1 the
// check mark; clicks 0 the row.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using NimblyDaGuanIndexPtr = std::shared_ptr<NimblyDaGuanIndex>;

class NimblyExploreDaGuanItem : public NimblyCheckedItemBase<NimblyDaGuanIndexPtr> {
 public:
  static constexpr const char* pveDaguan_icon = "icon";
  static constexpr const char* pveDaguan_disableicon = "disableicon";
  static constexpr const char* kTable = "pve_daguan";

  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::SceneObject> lockObj;
  plat::LiveRef<plat::ui::Sprite> icon;

  void SetUp() override;
  bool NimblyCanClickDetail() override;
  void NimblyDoBindValue(const NimblyDaGuanIndexPtr& chapter) override;
};

class NimblyExploreDaGuanList : public NimblyCheckedListBase<NimblyDaGuanIndexPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_exploredaguan";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyExploreDaGuanItem>();
  }
};
