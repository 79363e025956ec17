#pragma once
// Helpers of the payment operations (NimblyHttpWrapperOrders.cpp) that the start-up wiring and
// the tests reach.
#include <cstdint>
#include <string>

#include "net/NimblyPayHost.h"

class NimblyHttpWrapper;

namespace api {

// The price as general decimal text: at most seven significant digits, no trailing zeros
// (6 -> "6", 0.99f -> "0.99", 1234567 -> "1234567").
std::string PayMoneyText(float price);

// A recharge product's name (column "name") and description (column "desc1", with "{0}" filled
// with the count when it holds one) from the table "payItem" at key; when "payItem" has no such
// row and fallBackToItem is set, from the table "item". Both empty when no table has the row.
struct ProductTexts {
  std::string name;
  std::string text;
};
ProductTexts PayProductTexts(const std::string& key, int32_t count, bool fallBackToItem);

// The player's part of a purchase or of its report: the zone's database and display names and the
// cached player's id, nickname, level and VIP level (empty texts and 0 without a player record).
NimblyPayHost::Purchase PurchaseOf(const NimblyHttpWrapper& w);

// Fills the holder's seam startCheckOrderLoop: (re)starts "CheckOrderLoop" on the holder.
void BindOrders(NimblyHttpWrapper& w);

}  // namespace api
