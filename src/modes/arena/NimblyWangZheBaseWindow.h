#pragma once
// The three-formation panel of the best-of-three and cross-server arenas: three formations side by
// side (NimblyWangZheOneFormation rows), each with its fight value and its five general heads. For
// the player's own formations two rows can swap their places (their names, which order them) and a
// row opens the general formation editor; another player's formations are drawn with the stronger
// players' ones partly hidden by rank.
//
// The panel object's WidgetLists: "objects" 0 to 2 the rows (the row component is added when the
// panel is set up); "sprites" 0 the swap button's sprite, when the layout has one.
//
// After a swap or an edit made while the arena main window ("ui_win_wangzhe") is the current
// window, that window saves the formations: it is reached as a NimblyWangZheFormationSaver.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/arena/NimblyWangZheOneFormation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

namespace plat::ui {
class Sprite;
}
struct NimblyFormation;
struct WuJiangBase;

// The window that keeps the player's arena formations on the server (the arena main window).
class NimblyWangZheFormationSaver {
 public:
  // Sends the window's formations to the server.
  virtual void NimblyChangeFormation() = 0;

 protected:
  ~NimblyWangZheFormationSaver() = default;
};

class NimblyWangZheBaseWindow : public plat::Component {
 public:
  using Formations = std::vector<std::shared_ptr<NimblyFormation>>;
  using WuJiangs = std::vector<std::shared_ptr<WuJiangBase>>;

  static constexpr const char* kSwapSprite = "ui_com_jiaohuanduiwu";
  static constexpr const char* kMainWindow = "ui_win_wangzhe";
  static constexpr const char* kFormationWindow = "ui_win_pveformation";
  static constexpr size_t kRows = 3;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> formationBtnSprite;
  std::vector<plat::LiveRef<NimblyWangZheOneFormation>> formations;
  // The bound formations themselves, in name order (the caller's list is sorted in place; the
  // panel holds its records, never copies).
  Formations oneFormations;
  // The summaries the rows look generals up in.
  WuJiangs list;
  // The name of the formation being edited; empty until an edit.
  std::string changingIndex;
  // Run after a swap or an edit (the owner redraws and binds again); may be empty.
  std::function<void()> onRefresh;
  // Set by the first swap or edit and never cleared.
  bool changed = false;
  // The row picked first for a swap, or none.
  plat::LiveRef<NimblyWangZheOneFormation> currentCheckFormation;
  // The formation being edited (the edit's confirmation goes into it while it is still bound).
  std::shared_ptr<NimblyFormation> changingFormation;

  // The number of formations hidden for an owner of this arena rank: rank 1 hides 3, ranks 2 to
  // 50 hide 2, 51 to 300 hide 1, any other (0, -1 for the player's own, above 300) none.
  static int32_t HiddenCount(int32_t rank);

  // Binds a list of formations: sorts it in place by name (byte order; no name as an empty one,
  // null entries last), shows the swap sprite, and binds row k to formation k with the summaries,
  // the swap and edit actions, shown unless it is one of the last HiddenCount(rank) rows, and the
  // server-sent fights (basicFight) or the computed ones. A row past the list is hidden and takes
  // no clicks; formations past the third are not drawn.
  void NimblyBindValue(Formations& oneFormations, WuJiangs list, std::function<void()> onRefresh, int32_t rank,
                       bool basicFight);
  bool NimblyFormationChanged() const { return changed; }
  // The computed fight sum of the formation's generals over the bound summaries; 0 with none bound.
  int64_t formationFight(const std::shared_ptr<NimblyFormation>& formation) const;

  // A row's swap area: the first click picks a row (again: unpicks it); a click on another row
  // while one is picked exchanges the two formations' names, unpicks every row, marks the panel
  // changed, runs onRefresh and has the arena main window save when it is the current window.
  void OnChangeTeamNimblyClick(const std::shared_ptr<NimblyFormation>& formation, NimblyWangZheOneFormation* row);
  // A row's edit area (nothing while the row is picked): the other formations' wise skills are
  // added to the editor's list of skills taken elsewhere, and the general formation editor opens
  // with the formation, the confirmation, "sure", the owned generals no other formation holds,
  // no line-up rule, no change action and no optimisation.
  void OnFormationNimblyClick(const std::shared_ptr<NimblyFormation>& formation, NimblyWangZheOneFormation* row);
  // The editor's confirmation, values = [general names, wise-skill ids, wise-skill states]: the
  // edited formation takes them, the panel is marked changed, onRefresh runs, the editor is left,
  // and the arena main window saves when it is then the current window.
  void NimblyonFormationChecked(const plat::ValueArray& values);

  // Has the arena main window save its formations, when it is the current window.
  static void SaveInMainWindow();

  void SetUp() override;
  static void RegisterComponents();

 private:
  // The bound formations other than this one.
  Formations Others(const std::shared_ptr<NimblyFormation>& formation) const;
};
