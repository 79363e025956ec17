#pragma once
// The game-data tables the generals read through the table store: the materials of equipment and
// skill break-ups, the equipment break levels that player levels allow, the skill level reachable
// at each skill break level, the fight bonus of legion research and the destiny table's names. Cells are texts; a count or level that is absent or not
// a whole number is answered as absent here and each caller says what that means.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::ui {
class Sprite;
}

// "wujiangbreakupmat": one row per general and general break level.
struct NimblyBreakUpMatTbl {
  static constexpr const char* name = "wujiangbreakupmat";
  static constexpr const char* weaponMat1 = "weaponMat1";
  static constexpr const char* weaponMat1Count = "weaponMat1Count";
  static constexpr const char* weaponMat2 = "weaponMat2";
  static constexpr const char* weaponMat2Count = "weaponMat2Count";
  static constexpr const char* armMat1 = "armMat1";
  static constexpr const char* armMat1Count = "armMat1Count";
  static constexpr const char* armMat2 = "armMat2";
  static constexpr const char* armMat2Count = "armMat2Count";
  static constexpr const char* accMat1 = "accMat1";
  static constexpr const char* accMat1Count = "accMat1Count";
  static constexpr const char* accMat2 = "accMat2";
  static constexpr const char* accMat2Count = "accMat2Count";
  // The row key: the general's name, "_" and the break level.
  static std::string GetKey(const std::string& wuJiangName, int32_t breakLevel);
};

// "breakupunlocklevel": the row key is an equipment break level, "unlockLevel" the lowest player
// level that allows it; the rows are expected in ascending order of both columns. The battle loss
// panel scales its equipment break-through gauge by it.
struct NimblyBreakUpUnlockLevelTbl {
  static constexpr const char* tblName = "breakupunlocklevel";
  static constexpr const char* breakLevel = "breakLevel";
  static constexpr const char* unlockLevel = "unlockLevel";

  // Walks the rows from the last to the first and answers the break level of the first one whose
  // unlock level is not above playerLevel; 0 when none qualifies or the table is absent. A row
  // whose break level or unlock level is not a whole number is skipped (one log line a call names
  // the skipped rows).
  static int32_t NimblygetCurrentMaxBreakLevel(int32_t playerLevel);
};

// "wujiangskillupmat": the material of a skill's break-up by general, skill index and break level.
struct NimblySkillUpMatTbl {
  static constexpr const char* name = "wujiangskillupmat";
  static constexpr const char* skillMat = "skillMat";
  static constexpr const char* skillMatCount = "skillMatCount";
  // The row key: the general's name, "_SK", the skill index (0 active, 1 and 2 automatic), "_" and
  // the skill's break level.
  static std::string GetKey(const std::string& wuJiangName, int32_t skillIndex, int32_t breakLevel);
};

// "skillbreakuplevel": the highest skill level of each skill break level (the row key is the break
// level in decimal).
struct NimblySkillBreakUpLevelTbl {
  static constexpr const char* name = "skillbreakuplevel";
  static constexpr const char* level = "level";
};

// "legiontech": one row per legion research type.
// A missing table, row or cell reads as an empty text (frame 0, no percent).
struct NimblyLegionTechTbl {
  static constexpr const char* name = "legiontech";
  static constexpr const char* tblName = name;
  static constexpr const char* Token_Key = "item_xiaohao_lingpaiyanjiu";  // the research token
  static constexpr const char* atlas = "atlas";
  static constexpr const char* icon = "icon";
  static constexpr const char* frame = "frame";
  static constexpr const char* upicon = "upicon";
  static constexpr const char* techname = "techname";
  static constexpr const char* desc = "desc";  // a format whose {0} takes the current bonus text
  static constexpr const char* showpercent = "showpercent";
  static constexpr const char* fightPerLevel = "fightPerLevel";
  // Loads the row's "atlas" and, once loaded, sets it with the "icon" sprite on the widget.
  static void BindIcon(plat::ui::Sprite* sprite, const std::string& techType);
  // "frame": the quality number of the icon frame; 0 when missing or not a whole number.
  static int32_t getFrame(const std::string& techType);
  static std::string getUpIcon(const std::string& techType);
  static std::string getTechName(const std::string& techType);
  static std::string getDesc(const std::string& techType);
  // True when "showpercent" is 1.
  static bool getShowPercent(const std::string& techType);
  // The research's fight bonus in percent: the "fightPerLevel" cell of the type's row as a float,
  // times the level (float arithmetic). 0 for an absent row or a cell that is not a number.
  static float getAddFight(const std::string& type, int32_t level);
};

// "destiny": the destinies as configured; the client takes them from the server's list instead.
struct NimblyDestinyTbl {
  static constexpr const char* name = "destiny";
  static constexpr const char* id = "id";
  static constexpr const char* destinyName = "name";
  static constexpr const char* wujiang1 = "wujiang1";
  static constexpr const char* wujiang2 = "wujiang2";
  static constexpr const char* wujiang3 = "wujiang3";
  static constexpr const char* wujiang4 = "wujiang4";
  static constexpr const char* wujiang5 = "wujiang5";
  static constexpr const char* hurt = "hurt";
  static constexpr const char* life = "life";
  static constexpr const char* crit = "crit";
  static constexpr const char* fight = "fight";
};

namespace generals {

// A cell of the table by row key and column; absent when the table, row or column is (an absent
// table writes the store's engine error).
std::optional<std::string> TableCell(std::string_view table, const std::string& key, std::string_view column);
// The text as a whole decimal number (an optional sign, no spaces); absent otherwise.
std::optional<int32_t> ParseInt(const std::optional<std::string>& text);

}  // namespace generals
