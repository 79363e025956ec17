#pragma once
// The escort table "hubao": one row per escort offer, keyed "<type>_<grade>" ("0_2" the silver
// escort of the high grade), with the offer's localised name and description, its picture in the
// atlas "atlas_hdlt" and the picture of its reward. Also the reward icon and the reward item of
// each escort kind, for a kind outside the three the material's icon and silver.
#include <cstdint>
#include <string>

class NimblyHuBaoTbl {
 public:
  static constexpr const char* tblName = "hubao";
  static constexpr const char* id = "id";
  static constexpr const char* name = "name";
  static constexpr const char* desp = "desp";
  static constexpr const char* icon = "icon";
  static constexpr const char* rewardIcon = "rewardIcon";
  // The atlas of the offers' pictures.
  static constexpr const char* kAtlas = "atlas_hdlt";

  // The reward icons by kind: silver, experience, any other kind.
  static constexpr const char* Key_Silver = "ui_main_yinbi";
  static constexpr const char* Key_Exp = "ui_com_jingyanyaoshui1";
  static constexpr const char* Key_Item = "ui_com_cailiao77";
  // The reward items a collected escort brings: gold always, then the kind's own.
  static constexpr const char* kGoldReward = "money_gold";
  static constexpr const char* kItemReward = "money_hb";
  static constexpr const char* kExpReward = "item_xiaohao_jingyan_3";
  static constexpr const char* kSilverReward = "money_silver";

  // "{0}_{1}" of the type and the grade.
  static std::string GetKey(int32_t type, int32_t grade);
  static std::string GetIcon(int32_t type);
  // The reward item of an escort kind: "money_hb" for items, "item_xiaohao_jingyan_3" for
  // experience, "money_silver" for silver and any other kind.
  static std::string GetRewardName(int32_t type);
  // The cell of a row, "" when the table, the row or the column is missing.
  static std::string Cell(const std::string& key, const char* column);
};
