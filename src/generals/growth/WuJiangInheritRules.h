#pragma once
// The inheritance window's rules that need no widgets: the cost of an inheritance, the difference
// texts, the counting animation's values and the exclusive weapons it reads (the real list, the
// preview's private copy, and the weapons a reply brings).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/growth/InheritAttributeSummary.h"

struct WuJiangBase;
struct ExclusiveWeapon;
struct ExclusiveWeaponsAttributeResp;

namespace growth {

// 0 unless both sides hold a general; else the entry at the greater break level of the two, or 0
// when that index is outside the list (a negative break level included).
int32_t GetWuJiangInheritCost(const std::vector<int32_t>& costArr, const WuJiangBase* left, const WuJiangBase* right);

// later − before in single precision, in its general form: "[86c23d]+d[-]" for a gain,
// "[e52c2c]d[-]" for a loss and "[dc8e6c]    -[-]" for none.
std::string GetAttributeValue(int32_t before, int32_t later);

// One counting frame: every value but the experience (0) on the line from before to later at
// timer (held to 0..1), truncated toward zero; a timer of 1 gives the later values exactly.
WuJiangAttribute CountingFrame(const WuJiangAttribute& before, const WuJiangAttribute& later, float timer);

// The general's weapon is being forged: the list holds a weapon of that general in state 2 with at
// least 1 ms of forge time left.
bool IsWeaponForging(const ExclusiveWeaponsAttributeResp* weapons, const std::string& wuJiangName);

// A copy of every weapon of the list, each its own record (null for no list).
std::shared_ptr<ExclusiveWeaponsAttributeResp> CopyWeapons(const ExclusiveWeaponsAttributeResp* weapons);

// Copies each weapon of `from` over the first weapon of `into` with the same general (the record
// object kept); weapons without one are skipped.
void CopyWeaponsOver(ExclusiveWeaponsAttributeResp& into, const std::vector<std::shared_ptr<ExclusiveWeapon>>& from);

}  // namespace growth
