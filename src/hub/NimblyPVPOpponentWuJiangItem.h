#pragma once
// The general cell of the player detail window: one general's level and break-coloured name, its
// star row and one grade label per fight grade.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Label;
}
struct NimblyPlayerWuJiangInfo;

class NimblyPVPOpponentWuJiangItem : public plat::Component {
 public:
  static constexpr size_t kGrades = 3;
  // Labels 0 name (level and name), 1 to 3 the grades; object 0 the star row.
  plat::LiveRef<plat::ui::Label> nameLabel;
  std::vector<plat::LiveRef<plat::ui::Label>> gradeLabels;
  plat::LiveRef<plat::SceneObject> starRoot;

  void NimblyBindValue(const NimblyPlayerWuJiangInfo& info);
  // "breakcolor_<n>" (or "breakcolorAwake_<n>" when awakened) formatted with the general's title.
  static std::string BreakColouredName(const NimblyPlayerWuJiangInfo& info);

 private:
  void TakeWidgets();
};
