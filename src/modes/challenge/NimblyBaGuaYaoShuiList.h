#pragma once
// The yin-yang growth window's potion list: one row "ui_item_exp" per potion kind shown. A row
// held in the bag takes taps on its body; one the bag lacks offers its add button instead (the
// potion rows of the general's growth, generals/NimblyYaoShuiPropItem.h, drawn the same way with
// the icon of the potion's item name).
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Challenge.h"
#include "ui/NimblyListBase.h"

using NimblyBaGuaYaoShuiPtr = std::shared_ptr<NimblyBaGuaYaoShui>;

// Clicks 0 the row (detail), 1 the add button; labels 0 num, 1 exp; sprites 0 icon, 1 frame.
class NimblyBaGuaYaoShuiPropItem : public NimblyListItemBase<NimblyBaGuaYaoShuiPtr> {
 public:
  plat::LiveRef<plat::ui::Label> num;
  plat::LiveRef<plat::ui::Label> exp;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::SceneObject> btn;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyBaGuaYaoShuiPtr& v) override;
  bool NimblyCanClickDetail() override;
  bool NimblyCanClickBtn() override;
};

class NimblyBaGuaYaoShuiList : public NimblyListBase<NimblyBaGuaYaoShuiPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_exp";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBaGuaYaoShuiPropItem>();
  }
};
