#pragma once
// The small rows and cells around a general: the kill-level (battle merit) rows and their list,
// the kill-item cell, the experience potion rows and their list, the general name rows and their
// list, the skill cell and the talent skill cell of the skill panels, and the destiny rows with
// their member cells and their list. Each takes its widgets by position from its
// object's WidgetLists when it is created (the positions are listed with each class).
//
// Each row, cell and list has a header of its own, included here; this header holds the steps
// they share and their registration.
#include <cstdint>
#include <string>

#include "generals/NimblyDestinyItem.h"
#include "generals/NimblyDestinyList.h"
#include "generals/NimblySkillItemProp.h"
#include "generals/NimblyWuJiangKillItemProp.h"
#include "generals/NimblyWuJiangNameItem.h"
#include "generals/NimblyYaoShuiPropItem.h"
#include "generals/WuJiangDetailWuJiangItem.h"
#include "generals/WuJiangDetailWuJiangList.h"
#include "generals/WuJiangKillItem.h"
#include "generals/WuJiangKillList.h"
#include "generals/WuJiangName.h"
#include "generals/WuJiangTalentSkillItem.h"
#include "generals/WuJiangNameList.h"
#include "generals/YaoShuiPropList.h"
#include "platform/engine/Math.h"

namespace generals_views {
// The colour of a held item's icon and of one the bag lacks.
inline constexpr plat::Color kHeldIcon = plat::Color::White();
inline constexpr plat::Color kMissingIcon = {0.5f, 0.5f, 0.5f, 1.0f};
// How many of the bag item the player holds (0 without a session holder).
int32_t HeldCount(const std::string& itemId);
}  // namespace generals_views

// Makes the rows and cells above usable in layout templates.
void RegisterGeneralListViews();
