#pragma once
// The dice board event "ui_win_bigMillionaire" (asset group "BigMillionaire", with the rank rows
// "ui_item_pointrank"): fifteen reward cells round the board and the player's icon on the cell of
// its position, throws earned by gold used during the event, one throw (the die, the six reward
// while the six count is within its maximum, the icon moved cell by cell with the passed cells
// refilled, then the rewards) or ten at once (the rewards and the ten die values floating up), the
// lap box, the dates, the total steps, the progress text, the points ranking, the rank rewards, the
// minimum score and the rule. The window keeps its own board state (the throw replies do not
// change the cached one). Opened without parameters.
//
// The window's WidgetLists:
//   objects  0 the start place, 1 to 15 the cells (NimblyBigMillionaireItemProp), 16 the lap box
//            (NimblyBoxRewardProp), 17 the stretch shown while a throw plays, 18 the throw button,
//            19 the ten-throw button, 20 to 23 the ten-throw result labels (ThrowResultProp)
//   labels   0 own rank, 1 total steps, 2 event dates, 3 throws available, 4 how throws are earned,
//            5 progress, 6 minimum score
//   sprites  0 the player's icon
//   effects  0 the die, 1 the six box
// Handlers by widget name: throwBtn, throwTenBtn, RankBtn, RewardBtn, ruleBtn, CloseBtn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/activities/rouletteNimblyUIManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/BaseNimblyUIManager.h"

struct NimblyDiceResp;
struct NimblyNimblyDiceItem;
struct NimblyStartDiceResp;
struct NimblyBoxRewardItem;
struct NimblyRewardItem;
class NimblyBoxRewardProp;
class UI3DFX;

// A board cell: drawn as a roulette cell is, without the highlight.
class NimblyBigMillionaireItemProp : public NimblyEventCellBase {
 public:
  std::shared_ptr<NimblyNimblyDiceItem> item;
  void NimblyBindValue(std::shared_ptr<NimblyNimblyDiceItem> value);
};

// One of the four labels the ten die values float up on: labels 0 the text.
class ThrowResultProp : public plat::Component {
 public:
  static constexpr const char* kFloatTask = "ObjFloat";
  static constexpr float kRise = 350.0f;
  static constexpr float kRiseFor = 0.6f;  // seconds of real time
  static constexpr int32_t kRestDepth = 2;
  plat::LiveRef<plat::ui::Label> despLab;

  void SetUp() override;
  // Back at its place with the die value's text; floats up when shown, else rests hidden.
  void BindValue(int32_t steps);
  plat::Routine ObjFloat();
  plat::Routine Close();
  // The panel depth of the label's panel (its own, else the nearest above).
  void SetDepth(int32_t depth);
  int32_t Depth() const;

 private:
  void Rest();
};

class bigMillionaireNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_bigMillionaire";
  static constexpr const char* kClassName = "bigMillionaireNimblyUIManager";
  static constexpr const char* kGroup = "BigMillionaire";
  static constexpr const char* kSingleRank = "ui_win_singlerank";
  static constexpr size_t kCells = 15;
  static constexpr size_t kResultLabels = 4;
  static constexpr int32_t kRankType = 2;  // the dice board's entry of the minimum scores
  static constexpr int32_t kSingleRankKind = 12;
  static constexpr int32_t kRuleType = 15;  // NimblyERuleType::BigMillionaire
  static constexpr float kCellMove = 0.5f;  // seconds of real time a cell
  static constexpr float kFloatGap = 0.3f;  // seconds of real time between the ten values

  using Item = std::shared_ptr<NimblyNimblyDiceItem>;
  using BoxPtr = std::shared_ptr<NimblyBoxRewardItem>;
  using RewardPtr = std::shared_ptr<NimblyRewardItem>;
  using ThrowPtr = std::shared_ptr<NimblyStartDiceResp>;

  // ---- state ----
  std::shared_ptr<NimblyDiceResp> curResp;
  plat::LiveRef<plat::SceneObject> viewObj, sixRewardViewObj, ruleObj;
  std::vector<std::string> allWuJiangNames;
  // A throw or claim request of this window is out (set at the click, cleared by the reply or by
  // the end of its exchange), and a throw plays (from its reply to the rebinding after its popup).
  bool requesting = false;
  bool throwing = false;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> myRank, curMySteps, activitTime, curCanThrowTimes, tips, progressLabel, integralLimit;
  plat::LiveRef<plat::ui::Sprite> playerPic;
  plat::LiveRef<NimblyBoxRewardProp> boxReward;
  std::vector<plat::LiveRef<NimblyBigMillionaireItemProp>> items;
  std::vector<plat::LiveRef<ThrowResultProp>> throwList;
  plat::LiveRef<plat::SceneObject> startFirstPos, stretch, throwBtnGo, throwTenBtnGo;
  plat::LiveRef<UI3DFX> shaizi, sixBox;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override { NimblyInitValue(nullptr); }
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyInitValue(std::function<void()> onFinished);
  void NimblyLoadValue();
  // Throws available: the gold used over the gold a throw (0 without a price) less the throws made.
  int32_t ThrowsAvailable() const;
  static std::vector<RewardPtr> getRewardItems(const std::vector<Item>& items);
  static std::vector<RewardPtr> getTenRewardItems(const std::vector<Item>& diceItems,
                                                  const std::vector<RewardPtr>& sixItems);
  // The die effect of a value: "fx_shaizi1" to "fx_shaizi6", empty for any other.
  static std::string DieEffect(int32_t steps);
  // The cell the icon stands on for a position and lap count (-1: where it stands).
  static int32_t IconCell(int32_t pos, int32_t laps);
  // The cell that shows an entry of the board (its id modulo 15, cell 14 for 0).
  static int32_t CellOf(int32_t id);
  void NimblyGetWayReward(ThrowPtr resp);

  // ---- tasks ----
  plat::Routine OnThrowedAction(std::string fxName, ThrowPtr resp);
  plat::Routine PlayerMoving(ThrowPtr resp);
  plat::Routine FloatTimes(std::vector<int32_t> stepsList);

  // ---- handlers ----
  void OnthrowBtnNimblyClick(plat::SceneObject* sender);
  void OnthrowTenBtnNimblyClick(plat::SceneObject* sender);
  void OnBigMillionaireBoxRewardNimblyClick(const BoxPtr& val);
  void OnRankBtnNimblyClick(plat::SceneObject* sender);
  void OnRewardBtnNimblyClick(plat::SceneObject* sender);
  void OnruleBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // The checks before a throw: the level and the throws available (need of them); false after the
  // toast that explains the refusal.
  bool MayThrow(int32_t need);
  void Requesting();
  void BindLapBox(const BoxPtr& box);
  plat::Vec3 CellPosition(int32_t cell) const;
  void Toast(const std::string& text);
  void ShowRewards(const std::vector<RewardPtr>& rewards, std::function<void()> onClose);
  void EndThrow();
};
