#pragma once
// The steps the count purchase windows (stamina, consumables, silver) share: the localised texts
// and toasts, the spending report to the host, the host's own payment page, the daily allowances
// of the player's VIP row, and the refusal dialogs for gold short and purchases used up.
#include <cstdint>
#include <functional>
#include <string>

class UIManager;
struct NimblyBuyCount;

namespace buy_count {

std::string L(const std::string& key);
// A float text for 2 s after 0.5 s.
void Float(const std::string& text);
// Reports gold spent to the host before the request goes out (nothing without a player).
void ReportSpend(int32_t amount, const std::string& why);
// The host's six-argument payment entry with the signed-in player; false when the host does not
// take payments on its own page (the caller opens the recharge window instead).
bool HostPays();
// The daily allowance of the player's VIP row read by `field`; a level without a row allows 0
// (logged once per read with the allowance's name).
int32_t Allowance(int32_t NimblyBuyCount::*field, const char* name);
// Gold short: the one-button warning while payment is hidden, else the "buy_gold" alert whose
// "sure" runs toPay (after the host's own page was tried).
void GoldShort(UIManager* window, std::function<void()> toPay);
// Purchases used up: the one-button warning while payment is hidden, else the alert of
// `alertKey` titled "tip" whose "vipup" runs toPay (after the host's own page was tried).
void CountUsedUp(UIManager* window, const std::string& alertKey, std::function<void()> toPay);

}  // namespace buy_count
