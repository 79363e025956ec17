#pragma once
// The part of the start-up wiring for the shop: the classes of the recharge window and the
// pay-way windows.
namespace game {

void WireShop();

}  // namespace game
