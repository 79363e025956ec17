#pragma once
// The inheritance window "ui_win_WuJiangInherit" (asset group "Inherit"): two generals side by
// side, the left one giving its growth to the right one. The detail window opens it with the
// shown general's summary, which becomes the left general; opening without a parameter keeps the
// left side as it was.
//
// Opening caches the choice list's row, then asks for the extra attribute sources
// ("WuJiangDetailAddAttribute") and the exclusive weapons, and shows only once both have answered.
// When either fails, the request path shows its error and the window goes back one window, so the
// player returns to where the window was opened from instead of a window that never shows.
//
// The window's WidgetLists:
//   objects  0 choice panel, 1 background panel, 2 scroll view of the choice list, 3 left add panel,
//            4 right add panel, 5 left general button, 6 right general button, 7 left star row,
//            8 right star row, 9 left name group, 10 right name group, 11 cost group
//   labels   left side 1 life, 2 hurt, 3 physical defence, 4 magic defence, 5 hit, 6 dodge, 7 crit,
//            37 defcrit, 41 intimacy, differences 8 life, 9 hurt, 10 hit, 11 dodge, 12 crit,
//            33 physical defence, 34 magic defence, 39 defcrit, 43 intimacy; right side 14 to 20,
//            38 and 42, differences 21 to 25, 35, 36, 40 and 44 in the same order; 26 left name,
//            27 left level, 28 right name, 29 right level, 30 cost
//   effects  0 left add effect, 1 right add effect
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generals/growth/InheritAttributeSummary.h"
#include "generals/growth/InheritModelStage.h"
#include "generals/growth/WuJiangInheritList.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/BaseNimblyUIManager.h"

struct NimblyWuJiang;
struct SwornTeamAddValue;
struct WuJiangBase;
struct WuJiangDetailAddAttribute;
struct WuJiangInheritResp;
class UI3DFX;

// Which side the choice list is picking for.
enum class EnterSelectWuJiangFrom : int32_t { None = 0, Left = 1, Right = 2 };

class WuJiangInheritNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_WuJiangInherit";
  static constexpr const char* kClassName = "WuJiangInheritNimblyUIManager";
  static constexpr const char* kGroup = "Inherit";
  static constexpr int32_t Kneel = 10;
  static constexpr int32_t TIME_CHANGING = 1;
  static constexpr int32_t kRuleType = 36;  // NimblyERuleType::WuJiangInherit
  static constexpr const char* kBuyWindow = "ui_win_buyConsumeGood";
  static constexpr const char* kInheritItem = "inherite_stone";
  static constexpr const char* kCountingRoutine = "inheritCounting";
  // The flag stays set this long after the counting ends.
  static constexpr float kAfterCounting = 2.0f;
  // Positions of the nine attribute labels of a side, then of its nine difference labels, in the
  // order life, hurt, hit, physical defence, dodge, crit, magic defence, defcrit, intimacy.
  static constexpr std::array<size_t, 9> kLeftValues = {1, 2, 5, 3, 6, 7, 4, 37, 41};
  static constexpr std::array<size_t, 9> kLeftDiffs = {8, 9, 10, 33, 11, 12, 34, 39, 43};
  static constexpr std::array<size_t, 9> kRightValues = {14, 15, 18, 16, 19, 20, 17, 38, 42};
  static constexpr std::array<size_t, 9> kRightDiffs = {21, 22, 23, 35, 24, 25, 36, 40, 44};
  static constexpr size_t kLabels = 45;

  static void RegisterWindowType();

  // The summary's sources: the exclusive weapons (the cache's own list when it had one), the
  // preview copy and flag, and the extra sources copied from "WuJiangDetailAddAttribute".
  growth::InheritAttributeSources sources;
  std::shared_ptr<SwornTeamAddValue> swornTeamAddValue;  // kept, not read by the summary
  plat::LiveRef<growth::WuJiangInheritList> _wuJiangList;
  std::shared_ptr<WuJiangBase> _leftWuJiangBase, _rightWuJiangBase;
  growth::WuJiangAttribute _wuJiangAttribute_left_before, _wuJiangAttribute_left_later;
  growth::WuJiangAttribute _wuJiangAttribute_right_before, _wuJiangAttribute_right_later;
  bool _isAttributeChanging = false;
  std::vector<int32_t> _wuJiangInheritCostArr;
  std::string _inheritItemId;
  EnterSelectWuJiangFrom _from = EnterSelectWuJiangFrom::None;

  // ---- widgets ----
  plat::LiveRef<plat::SceneObject> choicePanel, backgroundPanel, scrollView, leftAddPanel, rightAddPanel,
      leftWuJiangBtn, rightWuJiangBtn, leftStars, rightStars, leftNameGroup, rightNameGroup, costGroup;
  plat::LiveRef<UI3DFX> leftAddFx, rightAddFx;
  // Every label position of the window (null where the window has none).
  std::array<plat::LiveRef<plat::ui::Label>, kLabels> labels;
  // The model stage the window asset carries; the rule view once it was shown.
  plat::LiveRef<growth::InheritModelStage> modelStage;
  plat::LiveRef<plat::SceneObject> _ruleObj;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShowUI() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  void OnLeftAddBtnNimblyClick(plat::SceneObject* sender);
  void OnRightAddBtnNimblyClick(plat::SceneObject* sender);
  void OnLeftWuJiangBtnNimblyClick(plat::SceneObject* sender);
  void OnRightWuJiangBtnNimblyClick(plat::SceneObject* sender);
  void OnSelectedPanelCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnSelectedPanelShadeNimblyClick(plat::SceneObject* sender);
  void OnInheritBtnNimblyClick(plat::SceneObject* sender);
  void OnBuyBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleCloseNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // A row of the choice list was clicked.
  void OnWuJiangItemClick(const std::shared_ptr<WuJiangBase>& wuJ);

  growth::WuJiangAttribute GetWuJiangAttributeInfo(const NimblyWuJiang& wuJiang) const;
  // The item cost of the current pair (0 unless both sides hold a general).
  int32_t GetWuJiangInheritCost() const;
  // The cost label: the held count of the inheritance item, "/" and the cost.
  void LoadConfirmPanelInfo();
  // The attribute animation: isShow false shows the preview's differences; true counts both
  // sides from their "before" to their "later" values over TIME_CHANGING seconds.
  void StartChangeAttributes(bool isShow);
  // The text of "breakcolorwhite_" + break level with the general's title.
  static std::string GetWuJiangName(const WuJiangBase& general);

 private:
  // One side's fields and widgets.
  struct Side {
    EnterSelectWuJiangFrom from;
    std::shared_ptr<WuJiangBase>& general;
    growth::WuJiangAttribute& before;
    growth::WuJiangAttribute& later;
    plat::SceneObject* addPanel;
    UI3DFX* addFx;
    plat::SceneObject* button;
    plat::SceneObject* stars;
    plat::SceneObject* nameGroup;
    plat::ui::Label* name;
    plat::ui::Label* level;
    const std::array<size_t, 9>& values;
    const std::array<size_t, 9>& diffs;
    plat::Vec3 position;
  };
  Side SideOf(EnterSelectWuJiangFrom from);
  // Level and the nine attribute lines of a side.
  void DrawLines(const Side& side, const growth::WuJiangAttribute& a);
  // Name group, level, lines and, when the side holds a general, its stars.
  void DrawSide(const Side& side, const growth::WuJiangAttribute& a);
  void ShowDifferences(bool on);
  void OpenChoiceList(EnterSelectWuJiangFrom from);
  // The full record of the general is loaded; it takes the side (row: its row in the list, if
  // any). A general picked from the list sends the preview once both sides hold one; the opening
  // general does not.
  void TakeSide(EnterSelectWuJiangFrom from, const std::shared_ptr<WuJiangBase>& wuJ,
                plat::LiveRef<growth::WuJiangInheritListItem> row, bool picked);
  void Load3D(const Side& side, const std::shared_ptr<NimblyWuJiang>& record);
  void SendPreview();
  void OnPreview(const WuJiangInheritResp& resp);
  void SendInherit();
  void OnInherit(const WuJiangInheritResp& resp);
  void ShowPurchase();
  plat::Routine ChangeAttributes(bool isShow);
  // Copies the extra attribute sources of the reply (its extraAdd is not kept).
  void TakeAddAttribute(const WuJiangDetailAddAttribute& added);
  // The opening failed: the window goes back one window.
  void ReturnAfterFailure();
};
