#pragma once
// One row of the three-formation panel (NimblyWangZheBaseWindow): a formation's fight value and
// its five general heads, or "???" with blank heads for a formation the panel hides, with a marker
// shown while the row is picked for a swap and two click areas (the swap and the edit).
//
// The row's WidgetLists: labels 0 the fight label; "objects" holds the row's slots: with 5 or 8
// slots the first five are the general cells (WuJiangItem, added when missing), with 3 slots the
// third and with 8 the eighth is the picked marker (shadow); any other count has neither. Clicks
// 0 the swap area and 1 the edit area, when the layout has them (a read-only panel leaves them
// out).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/NimblyFormationEx.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Label;
}
class OnClickWrapper;
class WuJiangItem;
struct NimblyFormation;

class NimblyWangZheOneFormation : public plat::Component {
 public:
  // The swap and the edit action: the row's formation and the row.
  using ClickEvent = std::function<void(const std::shared_ptr<::NimblyFormation>&, NimblyWangZheOneFormation*)>;

  static constexpr const char* kHiddenFight = "???";
  static constexpr int32_t kStarSpace = 10;
  static constexpr int32_t kStarSize = 15;
  static constexpr size_t kCells = 5;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> fight;
  std::vector<plat::LiveRef<WuJiangItem>> wuJiangs;
  plat::LiveRef<plat::SceneObject> shadow;
  plat::LiveRef<OnClickWrapper> onClick1, onClick2;
  bool isChecked = false;
  NimblyFormationEx formation;
  ClickEvent onClickEvent1, onClickEvent2;

  // Keeps the formation (with the summaries its names are looked up in) and the actions, unpicks
  // the row and draws it: shown, the fight value (the generals' fight, server-sent with basicFight
  // else computed, times the wise skills' coefficient in single precision, truncated) and a cell
  // per name position (the first general of that name, or an empty visible cell); hidden, "???"
  // and five blank hidden cells.
  void NimblyBindValue(const NimblyFormationEx& formation, ClickEvent onClickEvent1, ClickEvent onClickEvent2,
                       bool show, bool basicFight);
  // A row with no formation to show (the bound list is shorter than the panel): the row object is
  // hidden, unpicked, and its click areas do nothing.
  void NimblyBindNone();

  bool NimblyIsChecked() const { return isChecked; }
  // Picks or unpicks the row; the marker follows.
  void NimblyIsChecked(bool on);
  // The bound formation record (null while none is bound).
  const std::shared_ptr<::NimblyFormation>& NimblyFormation() const { return formation.formation; }

  void SetUp() override;
  static void RegisterComponents();

 private:
  void OnArea(bool swap);
};
