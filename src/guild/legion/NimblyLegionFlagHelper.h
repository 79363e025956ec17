#pragma once
// The legion flags: a legion's flag is a skill icon name, "ui_skill_" followed by a row key of the
// table "skill", drawn from the atlas that row names in its column "atlasName". The flags offered
// for choice are every row of that table in table order. Every legion and legion-war window draws
// and lists flags through this helper.
//
// A flag text that does not start with "ui_skill_" names no row: it is drawn as the sprite
// "ui_com_wupinbai2" of "atlas_general" (the picture of no flag) and logged once per text.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "records/Legion.h"

namespace plat::ui {
class Sprite;
}

class NimblyLegionFlagHelper {
 public:
  static constexpr const char* kFlagPrefix = "ui_skill_";
  static constexpr const char* kNoFlagSprite = "ui_com_wupinbai2";
  static constexpr const char* kNoFlagAtlas = "atlas_general";

  // The row key of a flag: the text after "ui_skill_"; nothing for any other text.
  static std::optional<std::string> FlagRow(const std::string& flag);
  // The flag's atlas; empty for a text that names no row.
  static std::string NimblyFlagAtlas(const std::string& flag);
  // Draws the flag on the sprite (the picture of no flag for a text that names no row).
  static void NimblyBindFlag(plat::ui::Sprite* sprite, const std::string& flag, bool nativeSize);
  // One flag per row of the table "skill", in table order: the row's "iconFullName" and "atlasName".
  static std::vector<std::shared_ptr<NimblyLegionFlag>> NimblyBuildFlags();

  // The flag texts already reported; Reset forgets them (tests).
  struct State {
    std::set<std::string> reported;
  };
  static State& state();
  static void Reset() { state() = State(); }
};
