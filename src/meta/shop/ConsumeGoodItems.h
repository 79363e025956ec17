#pragma once
// The consumables that windows of other features open the consumables window "ui_win_buyConsumeGood"
// for (its parameter 1).
struct ConsumeGoodItems {
  static constexpr const char* saodangling = "item_xiaohao_saodangling";  // sweep tokens
  static constexpr const char* inheritStone = "inherite_stone";  // inheritance stones
};
