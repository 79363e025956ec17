#pragma once
// The sworn window's rows: the bonded generals, the bond's attribute bonuses and the bonus rows of
// the details panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/WuJiangDetailWuJiangItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "records/Bonds.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

// A bonded general: drawn as the detail window's general row, its hint dot, "on the team" mark and
// lock mark always hidden.
class SwornWujiangItem : public WuJiangDetailWuJiangItem {
 public:
  void NimblyDoBindValue(const WuJiangBasePtr& v) override;
};

class SwornWuJiangList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangdetailwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<SwornWujiangItem>(); }
};

using AddPropertyPtr = std::shared_ptr<AddProperty>;

// One attribute bonus of the bond. Labels 0 the type, 1 the value.
class PropertyItem : public NimblyCheckedItemBase<AddPropertyPtr> {
 public:
  plat::LiveRef<plat::ui::Label> typeLabel, valueLabel;
  void SetUp() override;
  // "PropertyType_" + type; the value "+" + addValue for types 0 to 7, "+" + addValue × 100 + "%"
  // for 8 and 9 (general format, 7 significant digits); any other type leaves the value label.
  void NimblyDoBindValue(const AddPropertyPtr& v) override;
  // The value text of a type, empty for a type outside 0 to 9.
  static std::string ValueText(int32_t type, float addValue);
};

class PropertyList : public NimblyCheckedListBase<AddPropertyPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_AddProperty";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<PropertyItem>(); }
};

// One row of the bonus details: the bonded generals of one star count. Labels 0 the value, 1 the
// count.
class AdditionItem : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Label> valueLabel, countLabel;
  void SetUp() override;
  // Counts the generals of star index + 1, writes the count with "Buffs_Num" and count × bonus ×
  // 100 with "%", and returns count × bonus × 100.
  double BindValue(const std::vector<WuJiangBasePtr>& generals, int32_t index, float bonus);
};
