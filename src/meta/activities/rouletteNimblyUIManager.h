#pragma once
// The roulette event "ui_win_roulette" (asset group "roulette", with the rank rows
// "ui_item_pointrank"): twelve reward cells on a wheel, one spin (free once the free-spin countdown
// has run out, else for gold) and ten spins (always for gold), a highlight that runs twice round the
// wheel, slows down and stops on the server's result, six count-reward boxes over a progress bar,
// the points ranking with the player's own rank and the minimum score, a paid cell refresh and the
// automatic one, and the event countdown. It shows the session's cached roulette state (the record
// itself) and closes itself when the event ends or its week flag clears. Opened without parameters.
//
// The window's WidgetLists:
//   objects  0 to 11 the cells (NimblyRouletteItemProp), 12 to 17 the boxes (NimblyBoxRewardProp),
//            18 the points rank list, 19 the free mark, 20 the free-spin countdown, 21 the
//            single-spin price, 22 the stretch shown while a spin plays
//   labels   0 automatic-refresh countdown, 1 event countdown, 2 minimum score, 3 free-spin
//            countdown, 4 single-spin price, 5 ten-spin price, 6 own rank, 7 spin count, 8 refresh
//            price
//   sprites  0 the progress fill under the boxes
// Handlers by widget name: RouletteBtn, RouletteTenBtn, RefreshBtn, Reward, CloseBtn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/NimblyItemBase.h"

struct NimblyRouletteResp;
struct NimblyRouletteItem;
struct NimblyNimblyDiceItem;
struct NimblyBoxRewardItem;
struct NimblyRewardItem;
class NimblyBoxRewardProp;
class NimblyPointRankList;
class UI3DFX;

// The widgets of a reward cell of the roulette and the dice board: sprites 0 the icon, 1 the
// frame; labels 2 the count; objects 0 the piece mark, 1 the highlight (the roulette's); effects 0
// the cell's effect.
class NimblyEventCellBase : public NimblyItemBase {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::SceneObject> soul, selectedObj;
  plat::LiveRef<UI3DFX> fx;

  void InitItem() override;

 protected:
  // Draws a reward (empty name for an empty cell): an empty cell has no tooltip, no count, the
  // empty item frame and no icon, mark or highlight; otherwise the drop sprite, "x" + count, the
  // general head frames of break level 8 ("soul_", with the mark) and 0 ("wujiang_", without count),
  // or the item frame of the drop colour with the mark for "chip_", and the wise-skill piece marks.
  // `selected` says whether the highlight shows (the dice cells have none).
  void BindReward(bool empty, const std::string& itemName, int32_t itemCount, bool selected);
};

class NimblyRouletteItemProp : public NimblyEventCellBase {
 public:
  std::shared_ptr<NimblyRouletteItem> item;
  bool isSelected = false;

  void NimblyBindValue(std::shared_ptr<NimblyRouletteItem> value);
  // The highlight shows when index is the bound item's id or the cell is selected.
  void NimblyUpdateValue(int32_t index);
  void Select();
  void Clear();
};

class rouletteNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_roulette";
  static constexpr const char* kClassName = "rouletteNimblyUIManager";
  static constexpr const char* kGroup = "roulette";
  static constexpr const char* kRefreshTask = "Refresh";
  static constexpr const char* kFreeTimeTask = "ShowFreeTime";
  static constexpr const char* kRefreshTimeTask = "ShowRefreshTime";
  static constexpr const char* kActivityTimeTask = "ShowActivityRefreshTime";
  static constexpr const char* kSpinTask = "ShowRoulette";
  static constexpr size_t kCells = 12;
  static constexpr size_t kBoxes = 6;
  static constexpr int32_t kRankType = 3;  // the roulette's entry of the minimum scores
  // The fill fractions of the bar: the empty bar, then one per box.
  static constexpr std::array<float, kBoxes + 1> progressVals = {0, 0.09f, 0.26f, 0.42f, 0.6f, 0.76f, 1};

  using Item = std::shared_ptr<NimblyRouletteItem>;
  using BoxPtr = std::shared_ptr<NimblyBoxRewardItem>;
  using RewardPtr = std::shared_ptr<NimblyRewardItem>;

  // ---- state ----
  std::shared_ptr<NimblyRouletteResp> myResp;
  plat::LiveRef<plat::SceneObject> viewObj;
  bool canRefresh = true;  // clear while a spin animates
  std::vector<std::string> allWuJiangNames;
  std::string dayStr;
  // A spin or refresh request of this window is out: set at the click, cleared by the reply or,
  // when none came, by the end of the request's exchange.
  bool requesting = false;

  // ---- widgets ----
  std::vector<plat::LiveRef<NimblyRouletteItemProp>> items;
  std::vector<plat::LiveRef<NimblyBoxRewardProp>> rewards;
  plat::LiveRef<NimblyPointRankList> rankList;
  plat::LiveRef<plat::SceneObject> freeObj, nextFreeTimeObj, moneyObj, stretch;
  plat::LiveRef<plat::ui::Label> refreshTime, refreshActivityTime, integralLimit, nextFreeTime, money, tenMoney, myRank,
      myCount, refreshSilver;
  plat::LiveRef<plat::ui::Sprite> progress;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override { NimblyInitValue(nullptr); }
  void NimblyDoShowUI() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  void NimblyInitValue(std::function<void()> onFinished);
  void NimblyLoadValue();
  // The prices, the free state and the free-spin countdown again.
  void NimblyUpdateValue();
  void NimblyBindProgress();
  void NimblyBindFreeTime();
  void NimblyRefreshRoulette();
  void NimblyClearItems();
  void NimblyUpdateItems(int32_t index);
  static std::string NimblyCompleteZero(int num);
  static std::vector<RewardPtr> getRewardItems(const std::vector<Item>& items);
  // The next single spin is free: isFree, or the free-spin time below 1.
  bool IsFree() const;
  // The bar's fill for the boxes and spin count, or nullopt to leave the bar: a zero divisor keeps
  // the segment at its start, a box index past the list fills to the last box reached, clamped to
  // [0, 1].
  static std::optional<float> ProgressFill(const std::vector<BoxPtr>& boxes, int32_t count);
  // The cell index the highlight stands on at step i of a run of n steps over N cells.
  static int32_t RunIndex(int32_t i);
  // The run's length for a result id: twice round the wheel, then on to the id (taken modulo the
  // wheel, made non-negative).
  static int32_t RunLength(int32_t id);
  // The event countdown's text: "hh:mm:ss", or the days, dayStr and ":hh:mm:ss" from one day on.
  std::string ActivityTimeText(int64_t ms) const;

  // ---- tasks ----
  plat::Routine Refresh();
  plat::Routine ShowFreeTime();
  plat::Routine ShowRefreshTime();
  plat::Routine ShowActivityRefreshTime();
  plat::Routine ShowRoulette(std::vector<Item> rusultItems);

  // ---- handlers ----
  void OnRouletteBtnNimblyClick(plat::SceneObject* sender);
  void OnRouletteTenBtnNimblyClick(plat::SceneObject* sender);
  void OnRefreshBtnNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRouletteRewardNimblyClick(const BoxPtr& item);

  static void RegisterWindowType();

 private:
  void Spin(bool isOne);
  void Restart(const char* name, plat::Routine (rouletteNimblyUIManager::*task)());
  // Marks a request of the window as out until its reply or the end of its exchange.
  void Requesting();
  static plat::Wait WaitForStack();
  void ShowReceived(const std::vector<RewardPtr>& rewards);
};
