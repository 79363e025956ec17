#pragma once
// The list of the wise-skill window: every wise skill of the player in rank order, one chosen at a
// time, each cell (NimblyWiseSkillItem) with the skill's icon, frame, type badge and name, a shade
// while it is not activated, its level once it is, and a red dot while it can be activated with
// the items in the bag.
#include <memory>
#include <string>

#include "ui/NimblyListBase.h"
#include "ui/NimblyWiseSkillItem.h"

struct NimblyWiseSkillData;

class WiseSkillList : public NimblyCheckedListBase<std::shared_ptr<NimblyWiseSkillData>> {
 public:
  static constexpr const char* kAsset = "ui_item_WiseSkill";
  std::string PrefabName() const override { return kAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyWiseSkillItem>(); }
};
