#pragma once
// The general row of another player, under the general's model (the player detail window, the
// arena windows): the level and the title coloured by break level, a row of big stars, one label
// per fight grade, and a detail panel shown while the row is pressed.
//
// The row's WidgetLists: labels 0 wuJiangName, 2 to 10 the nine grade labels (label 1 is not the
// row's); objects 0 the star row; panels 0 the detail panel, hidden when the row is made. The
// object needs a hit area for its presses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"

namespace plat::ui {
class Label;
class Panel;
}  // namespace plat::ui
struct NimblyPlayerWuJiangInfo;

class NimblyPVPOpponentWuJiangItem : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr size_t kGrades = 9;
  static constexpr size_t kFirstGradeLabel = 2;
  static constexpr int32_t kStarSpacing = 25;
  static constexpr int32_t kStarSize = 25;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> wuJiangName;
  std::vector<plat::LiveRef<plat::ui::Label>> gradeLabels;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  // The detail panel's depth: the window stack's depth offset plus 1 at the first press, kept for
  // later presses (-1 until then).
  int32_t depth = -1;

  void SetUp() override;
  void NimblyBindValue(const NimblyPlayerWuJiangInfo& info);
  // "breakcolor_<n>" (or "breakcolorAwake_<n>" when awakened) formatted with the general's title.
  static std::string BreakColouredName(const NimblyPlayerWuJiangInfo& info);
  // The detail panel shows while the row is pressed.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }

 private:
  void TakeWidgets();
  bool taken_ = false;
};
