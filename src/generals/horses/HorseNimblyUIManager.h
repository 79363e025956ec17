#pragma once
// The horse panel of the general detail window. For now it holds the quality grade of a horse,
// which every horse row shows.
#include <memory>
#include <string>

struct NimblyHorseItemVal;

class HorseNimblyUIManager {
 public:
  static constexpr const char* kNoPosTypeLog = "战马表PosType列 未填值";

  // The grade text of a row's horse from its kind's "posType" (table "horse") and its four current
  // aptitudes (the talents' adds are not counted):
  //   p = 0:      phyHurt + life + crit
  //   p = 1:      magHurt + life + crit
  //   p >= 2:     (phyHurt + magHurt) / 1.8 + life + crit, in single precision in that order,
  //               truncated toward zero
  // then "C" from 1, "B" from 2400, "A" from 4000, "S" from 6000, "SS" from 7200, "SSS" from 8500.
  // The empty text for a null row, a score of 0 or less and a negative p; an empty "posType" also
  // writes kNoPosTypeLog, one that is no whole number a line naming the kind.
  static std::string CaculateHorseQuality(const std::shared_ptr<NimblyHorseItemVal>& row);
};
