#pragma once
// The wise skills' game-data table "WiseSkill" (a skill's name, icon, frame colour, list order,
// trigger text and the description shown before it is activated); the effect lines and the
// attribute formats of the descriptions are NimblyWiseskillUpgradeDesp's. Cells are read through
// the table store (ResTableContainer).
#include <cstdint>
#include <string>

struct NimblyWiseSkillData;

// "WiseSkill", row key the wise skill's id. Each getter reads its column of the row; an empty or
// missing cell (or, for the two numbers, one that is no whole number) writes the engine error
// "wiseskill excel configuration error,<getter> wiseskillId = <id>" and answers "" or 0.
struct NimblyWiseSkillTbl {
  static constexpr const char* tblName = "WiseSkill";
  static constexpr const char* name = "name";
  static constexpr const char* atlasName = "atlasName";
  static constexpr const char* icon = "icon";
  static constexpr const char* frameColor = "frameColor";  // the frame colour level
  static constexpr const char* rank = "rank";              // the list order
  static constexpr const char* trigger = "trigger";
  static constexpr const char* inactiveDes = "inactiveDes";  // the description before activation

  static std::string getName(const std::string& id);
  static std::string getAtlasName(const std::string& id);
  static std::string getIcon(const std::string& id);
  static std::string getTrigger(const std::string& id);
  static std::string getInactiveDes(const std::string& id);
  static int32_t getFrameColor(const std::string& id);
  static int32_t getRank(const std::string& id);
  // A state's list order: getRank of its skill.
  static int32_t RankID(const NimblyWiseSkillData& data);
};
