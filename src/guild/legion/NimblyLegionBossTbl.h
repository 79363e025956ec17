#pragma once
// The legion boss table "legionboss": one row per boss and level, keyed by the boss's general name
// followed directly by its level in decimal ("zhangjiao" at level 12 is "zhangjiao12"), with the
// title, star, level, head-frame break level and the model's size.
//
// The key has no separator, so two (boss, level) pairs may share one ("x1" at level 12 and "x11"
// at level 2 are both "x112"). The table is checked once when it is first read after a load: a
// key that more than one row holds is logged once, naming the rows' levels.
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

class NimblyLegionBossTbl {
 public:
  static constexpr const char* tblName = "legionboss";
  static constexpr const char* keyColumn = "id";
  static constexpr const char* title = "title";
  static constexpr const char* star = "star";
  static constexpr const char* level = "level";
  static constexpr const char* breakLevel = "breakLevel";
  static constexpr const char* size = "size";

  // The row key of a boss at a level.
  static std::string Key(const std::string& bossId, int32_t bossLevel);

  // The cells of a row; a key the table lacks answers an empty title, star and level 0, break
  // level -1 and the scale (1, 1, 1).
  static std::string getTitle(const std::string& id);
  static int32_t getStar(const std::string& id);
  static int32_t getLevel(const std::string& id);
  static int32_t getBreakLevel(const std::string& id);
  // The size s as the uniform scale (s, s, s) of the model.
  static plat::Vec3 getSize(const std::string& id);

  // Checks the table now (once per loaded table) and answers the number of keys held by more
  // than one row.
  static size_t CheckKeys();
  // Forgets the checked table and the keys reported.
  static void Reset();

 private:
  static std::string Cell(const std::string& id, const char* column);
};
