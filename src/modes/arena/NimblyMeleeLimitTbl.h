#pragma once
// The melee arena's limit rows and the table "pvp_meleecondition" that gives each limit id its
// icon, its atlas and its description; and the grade badge of table "pvp_melee".
#include <cstdint>
#include <string>

// One row of a limits panel (never sent): the limit id, a row key of "pvp_meleecondition", and for
// id 11 the barred general's name (the other ids carry a number text nobody reads).
struct NimblylimitMode {
  int32_t limitId = 0;
  std::string val;
  bool operator==(const NimblylimitMode&) const = default;
};

class NimblyMeleeLimitTbl {
 public:
  static constexpr const char* tblName = "pvp_meleecondition";
  static constexpr const char* limitName = "limitType";
  static constexpr const char* atlas = "atlas";
  static constexpr const char* icon = "icon";
  static constexpr const char* decs = "decs";
  // The limit id of a barred general's name, whose description formats that general's title.
  static constexpr int32_t kNameLimit = 11;

  // The named cell of the limit id's row; empty for an id the table does not hold.
  static std::string GetMeleeIcon(int32_t limitId);
  static std::string GetMeleAtls(int32_t limitId);
  static std::string GetMeleLimitDecs(int32_t limitId);
};

namespace melee {
inline constexpr const char* kGradeTable = "pvp_melee";
// The sprite of a grade's badge ("icon" of "pvp_melee"); empty for an unknown grade.
std::string GradeIcon(int32_t grade);
// The "title" cell of table "actor" for a general (empty when there is none).
std::string ActorTitle(const std::string& wuJiangName);
}  // namespace melee
