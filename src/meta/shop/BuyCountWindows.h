#pragma once
// The count purchase windows: stamina, consumables and silver.
namespace buy_count_windows {
// Registers the three window classes with their result rows.
void Register();
}  // namespace buy_count_windows
