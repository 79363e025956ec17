#pragma once
// The table readers around a general's lists: the kill levels ("wujiangkill": title, colour, icon
// and the merit a level needs, plus the effect a kill row plays for its level) and the skill
// upgrade descriptions ("skillupgrade", read once and kept for the process); and the names of the
// general tables that the features owning them read.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "ui/NimblySkillUpgradeValue.h"

struct WuJiangKillTbl {
  static constexpr const char* tblName = "wujiangkill";  // row key: the kill level as decimal text
  static constexpr const char* level = "level";
  static constexpr const char* title = "title";
  static constexpr const char* color = "color";
  static constexpr const char* icon = "icon";
  static constexpr const char* r = "r";
  static constexpr const char* g = "g";
  static constexpr const char* b = "b";
  static constexpr const char* needCount = "needCount";

  // The "title" cell; with colour it is wrapped as "[colour]title[-]" with the "color" cell.
  static std::string getTitle(int32_t killLevel, bool withColor);
  static std::string getIcon(int32_t killLevel);
  // "r", "g", "b" read as numbers over 255, alpha 1; a missing cell reads as 0.
  static plat::Color GetColor(int32_t killLevel);
  static int32_t getNeedCount(int32_t killLevel);
  // The effect a kill row plays for its level: "fx_ui_zhanqian_0" for 1 to 3 up to
  // "fx_ui_zhanqian_5" above 14; "" below 1.
  static std::string FxName(int32_t killLevel);
};

struct NimblySkillUpgradeDesp {
  static constexpr const char* tblName = "skillupgrade";
  static constexpr const char* id = "id";
  static constexpr const char* wuJiangSkill = "wujiangskill";
  static constexpr const char* effect = "effect";
  static constexpr const char* initialValue = "initialValue";
  static constexpr const char* initialUpgrade = "initialUpgrade";
  static constexpr const char* additionalValue = "additionalValue";
  static constexpr const char* additionalUpgrade = "additionalUpgrade";

  struct State {
    std::map<std::string, std::vector<NimblySkillUpgradeValue>> skillUpgrades;  // in table order
    bool hasLoad = false;
  };
  static State& state();
  // Forgets what was read (tests); the next use reads the table again.
  static void Reset() { state() = State(); }
  // Reads the table the first time it runs; a missing table leaves the map empty.
  static void loadTbl();
  // The skill's effect lines at the level, one per row in table order, joined by line breaks with
  // none at the end; "" for a skill without rows.
  static std::string checkSkillDesp(const std::string& skill, int32_t level);
};

// ---- names only: the features that own these tables read them ----

// "wujiangskill": a general's skills.
struct NimblyWuJiangSkillTbl {
  static constexpr const char* tblName = "wujiangskill";
  static constexpr const char* wujiang = "wujiang";
  static constexpr const char* activeskill = "activeskill";
  static constexpr const char* autoskill1 = "autoskill1";
  static constexpr const char* autoskill2 = "autoskill2";
  static constexpr const char* autoskill3 = "autoskill3";
};

// "zhanhun" and "zhanhunadd": fight-soul experience by quality.
struct NimblyZhanHunExpTbl {
  static constexpr const char* tblName = "zhanhun";
  static constexpr const char* addTblName = "zhanhunadd";
  static constexpr const char* white = "white";
  static constexpr const char* green = "green";
  static constexpr const char* blue = "blue";
  static constexpr const char* purple = "purple";
  static constexpr const char* orange = "orange";
  static constexpr const char* red = "red";
};

// "showwujiang": the skill show's icon and the places of its skill and gain buttons.
struct NimblyZhanShiWuJiangTable {
  static constexpr const char* tblName = "showwujiang";
  static constexpr const char* icon = "icon";
  static constexpr const char* skill1x = "skill1x";
  static constexpr const char* skill1y = "skill1y";
  static constexpr const char* skill2x = "skill2x";
  static constexpr const char* skill2y = "skill2y";
  static constexpr const char* skill3x = "skill3x";
  static constexpr const char* skill3y = "skill3y";
  static constexpr const char* gainBtnx = "gainBtnx";
  static constexpr const char* gainBtny = "gainBtny";
};

// "actor": a general's own texts and base attributes.
struct ActorTable {
  static constexpr const char* tblName = "actor";
  static constexpr const char* actorName = "title";
  static constexpr const char* country = "country";
  static constexpr const char* actorZi = "Zi";
  static constexpr const char* politics = "politics";
  static constexpr const char* force = "force";
  static constexpr const char* brains = "brains";
  static constexpr const char* commander = "commander";
  static constexpr const char* Biography = "Biography";
};
