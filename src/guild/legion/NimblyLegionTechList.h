#pragma once
// The legion's technologies as a single-choice list ("ui_item_legiontech"). The list hands its
// legion level to every row it binds; a row shows the technology's icon in its quality frame, its
// up badge, its name, its level (empty below 1) and a lock while the legion's level is below the
// level the technology needs.
//
// The row's WidgetLists: labels 0 techName, 1 level; sprites 0 icon, 1 frame, 2 upIcon; objects
// 0 the check mark, 1 lockIcon; clicks 0 the row.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/BossForgeWiseRequests.h"
#include "ui/NimblyListBase.h"

using NimblyLegionTechPtr = std::shared_ptr<NimblyLegionTech>;

class NimblyLegionTechItem : public NimblyCheckedItemBase<NimblyLegionTechPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame, upIcon;
  plat::LiveRef<plat::ui::Label> techName, level;
  plat::LiveRef<plat::SceneObject> lockIcon;
  int32_t LegionLevel = 0;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionTechPtr& tech) override;
};

class NimblyLegionTechList : public NimblyCheckedListBase<NimblyLegionTechPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legiontech";
  int32_t LegionLevel = 0;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyLegionTechItem>(); }
  void NimblyBindValue(const NimblyLegionTechPtr& v, plat::SceneObject* obj) override;
};
