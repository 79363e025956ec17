#pragma once
// The bag window "ui_win_package": the player's bag items page by page in a grid, and the item
// panel on the left that describes the selected item and offers the actions of its kind. It carries
// the bottom feature bar with its red dots (BaseNimblyUIManager).
//
// Openers: the bag button of every window's feature bar (replacing the current window, the stack
// cleared), the "Package" tab of the bag tab bar, and the horse panel of the general detail window,
// which opens it over the hidden others with one parameter, an action (boxed), run after the window
// is left by its close button, and then shows the horse page (NimblyClickHorsePage).
//
// The window's WidgetLists: "layout" the layout slots by index: 0 the grid, 1 the item panel, 2 the
// sell panel, 17 the use panel, 18 the horse grid, 19 the decompose reward preview list, 20 the
// decompose confirmation panel, 21 the batch-decompose panel, 22 to 24 the green, blue and purple
// toggles, 25 the pick-one panel, 26 the pick-one list, 27 the custom horse-talent box (slots 3 to 16
// hold other parts of the window and are not read). A layout holds up to 17 slots (no use panel, no
// horse parts), 18 (the use panel, no horse parts) or all 28; a slot the list does not reach stays
// unbound. "pageTables" 0 the page tabs (page indices: 2 WUPIN, 3 XIAOHAOPIN, 4 CAILIAO, 5 JIANGHUN,
// 6 JIANGLING, 7 the horse page, 8 horse souls, any other ALL); "bars" 0 the feature bar;
// "hints" 0 the feature bar's bag dot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "generals/equipment/NimblyHorseBagLists.h"
#include "generals/equipment/NimblyHorsePackageItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/BaseNimblyUIManager.h"

class HorseTalentCustomWindow;
class NimblyHorsePackageList;
class NimblyPackageContentList;
class NimblyPackageLeftInfoProp;
class NimblyPackageSellDetailProp;
class NimblyPackageUseDetailProp;
class NimblyReceivedItemScrollList;
class PackageChooseRewardList;
class UIPageTable;
struct NimblyPackageItemInfo;
struct NimblyPackagePlayerItems;
struct NimblyPackageResp;
struct NimblyRewardItem;
namespace plat::ui {
class Toggle;
}

class packageNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_package";
  // Assets cached (without a group) before the window shows.
  static constexpr const char* kCachedAssets[] = {"ui_win_package_content", "ui_win_receiveditemview",
                                                  "ui_item_receiveditem", "ui_item_horsepackage",
                                                  "ui_item_packageChooseItem"};
  // The layout slots read by index; a layout holds up to kNoUsePanel, kNoHorseParts or all kSlots.
  enum Slot : int32_t {
    kGrid = 0,
    kLeftInfo = 1,
    kSell = 2,
    kUse = 17,
    kHorseGrid = 18,
    kHorseRewardList = 19,
    kSureDecompose = 20,
    kChooseDecompose = 21,
    kGreenToggle = 22,
    kBlueToggle = 23,
    kPurpleToggle = 24,
    kChoseReward = 25,
    kChooseRewardList = 26,
    kHorseTalentCustom = 27,
    kSlots = 28,
  };
  static constexpr int32_t kNoUsePanel = 17;
  static constexpr int32_t kNoHorseParts = 18;
  // Page indices of the tabs with their own meaning.
  static constexpr int32_t kHorsePageIndex = 7;
  static constexpr int32_t kHorseSoulPageIndex = 8;

  // The pages, each a filter over the listed bag items.
  enum ETABTYPE : int32_t {
    ALL = 0,         // every item whose type is not Horse
    WUPIN = 1,       // CANNOTUSE
    XIAOHAOPIN = 2,  // every type but CANNOTUSE, CAILIAO, JIANGHUN, JIANGLING, Horse and HorseSoul
    CAILIAO = 3,     // CAILIAO
    JIANGHUN = 4,    // JIANGHUN
    JIANGLING = 5,   // JIANGLING
    Horse = 6,       // the horse page; a rebuild of the item grid on it filters Horse
    horseSoul = 7,   // only recorded; a rebuild of the item grid on it filters HorseSoul
  };

  using ItemPtr = std::shared_ptr<NimblyPackageItemInfo>;
  using Items = std::vector<ItemPtr>;
  using RewardPtr = std::shared_ptr<NimblyRewardItem>;
  using Rewards = std::vector<RewardPtr>;
  // The item panel's count labels for horse souls: the held count red, the needed count beige.
  static constexpr const char* kSoulCount = "[e52c2c]{0}[-][e2c9b7]/{1}[-]";
  // A horse of this star or above asks before it is decomposed.
  static constexpr int32_t kAskDecomposeFromStar = 5;

  static void RegisterWindowType();

  // ---- the pages, the filter and the sort (no widgets) ----
  // The page of a tab's page index: 2 to 6 the item pages, 7 Horse, 8 horseSoul, any other ALL.
  static ETABTYPE NimblyPageOfIndex(int32_t pageIndex);
  // Whether an item of that type is shown on the page.
  static bool NimblyIsOnPage(ETABTYPE page, int32_t itemType);
  // The items of a page, in listing order (absent entries left out).
  static Items NimblyFilterList(const Items& allItems, ETABTYPE page);
  // The bag's sort: type rank ascending, then the quality colour of the id descending, then the
  // count descending; items equal in all three keep no defined order. The colour of each item is
  // looked up once per call.
  static void NimblySortList(Items& items);
  // The horse page's sort (soul cells and horse cells apart): level, then readiness, then star,
  // then count, higher first; not stable.
  static void NimblySortHorseList(NimblyHorsePackageItems& cells);
  // New rewards with every count multiplied by times (in 64 bits, saturated); the given list and
  // its rewards are left as they are.
  static Rewards NimblyConvertRewardList(const Rewards& rewards, int32_t times);

  // ---- state ----
  plat::LiveRef<NimblyPackageContentList> packageContentList;
  plat::LiveRef<NimblyPackageLeftInfoProp> leftProp;
  plat::LiveRef<NimblyPackageSellDetailProp> sellProp;
  // Absent in layouts without the use panel's slot: a batch use is then sent at once.
  plat::LiveRef<NimblyPackageUseDetailProp> useProp;
  plat::LiveRef<HorseTalentCustomWindow> horseTalentCustomWindow;
  plat::LiveRef<NimblyHorsePackageList> horsePackageContentList;
  plat::LiveRef<NimblyReceivedItemScrollList> horseRewardList;
  plat::LiveRef<plat::SceneObject> sureDecompose, chooseDecompose;
  plat::LiveRef<plat::ui::Toggle> greenHorseToggle, blueHorseToggle, purpleHorseToggle;
  plat::LiveRef<plat::SceneObject> choseRewardObj;
  plat::LiveRef<PackageChooseRewardList> chooseRewardList;
  plat::LiveRef<UIPageTable> pageTable;
  std::shared_ptr<NimblyPackagePlayerItems> allItems;
  // The shown page: its items sorted, followed by the empty cells that fill the grid.
  Items currentItems;
  ItemPtr currentItem;
  ETABTYPE currentType = ALL;
  // The horse page: its cells (soul cells, then horse cells), its kept horses and souls (horseList,
  // horseSoulList), its selection, and whether "checkHorse" has answered.
  NimblyHorsePackageItems HorseItems;
  NimblyHorseBagLists kept;
  NimblyHorsePackageItemPtr currentHorseItem;
  bool initedHorse = false;
  // The pick-one panel: the last clicked choice, and whether the use panel's confirm opened it.
  RewardPtr currentChooseItem;
  bool isChooseRewardBatchUse = false;
  // The custom horse-talent box's horse has been claimed.
  bool isInReceiveHorseTalent = false;
  // The reward popup once created (reused by every later popup).
  plat::LiveRef<plat::SceneObject> viewObj;
  std::vector<std::string> allWuJiangNames;
  std::function<void()> backAction;

  // ---- life cycle ----
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  const UIHandlers& Handlers() const override;

  // ---- entry points ----
  // Shows the horse page (selects the tab of page index 7, not forced).
  void NimblyClickHorsePage();
  // Rebuilds the page, selects an item (the first cell with forceFirst, else the selected item when
  // there is one), hides the sell panel and, when present, the use panel.
  void NimblyinitInfo(bool forceFirst);
  // Lists the bag again, rebuilds the page and refreshes the red dots.
  void NimblyUpdateAllList();

  // ---- steps ----
  // The page table's show callback.
  void NimblyOnPageChanged(int32_t pageIndex, plat::SceneObject* target);
  // currentItems from allItems by the page's filter, sorted, shown in the grid from its first cell
  // (which adds the empty cells), the selected item marked, the scroll position reset.
  void NimblyInitList();
  void NimblyinitLeftInfo(bool forceFirst);
  // A grid cell's detail click: hides the reward popup, selects the item, shows it in the item
  // panel and marks its cell unless it is an empty cell.
  void OnItemNimblyClick(const ItemPtr& item);

  // The selected item again from the caches: souls and tokens made again from their general (kept
  // while above 0), other ids copied from the bag cache; an item no longer held leaves allItems and
  // currentItems, and the first shown cell (or none) is selected.
  void NimblyUpdateCurrentItem();
  // The batch use without the use panel (with it: the use panel opens).
  void NimblyBatchUse();
  // Sends the batch use of count units of the selected item, without a reward choice.
  void NimblySendBatchUseMsg(int32_t count);
  // A pick-one choice clicked: it becomes currentChooseItem and, with a name, is marked.
  void NimblyOnChooseItemClick(const RewardPtr& reward);

  // ---- the horse page ----
  // Sends "checkHorse" (once until it answers); its reply keeps the lists and rebuilds the grid.
  void NimblyGetHorseInfo();
  // Only on the horse page: the soul cells and the horse cells, each sorted, shown in the horse grid
  // in place of the item grid, and the first cell selected.
  void NimblyUpdateHorseValue();
  // A horse-grid cell chosen: the item panel shows it; a named cell is marked.
  void OnHorseItemNimblyClick(const NimblyHorsePackageItemPtr& cell);

  // ---- click handlers ----
  // Back one window, then the opener's action.
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // The item actions and the horse page's actions, routed here by name.
  void OnSellBtnNimblyClick(plat::SceneObject* sender);
  void OnconfirmSellNimblyClick(plat::SceneObject* sender);
  void OnsellDetailCloseNimblyClick(plat::SceneObject* sender);
  void OnStretchNimblyClick(plat::SceneObject* sender);
  void OnUseBtnNimblyClick(plat::SceneObject* sender);
  void OnBatchUseBtnNimblyClick(plat::SceneObject* sender);
  void OnconfirmBatchUseNimblyClick(plat::SceneObject* sender);
  void OnuseDetailCloseNimblyClick(plat::SceneObject* sender);
  void OnuseStretchNimblyClick(plat::SceneObject* sender);
  void OnSureChooseRewardNimblyClick(plat::SceneObject* sender);
  void OnCloseChooseRewardNimblyClick(plat::SceneObject* sender);
  void OnReceiveHorseTalentBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseHorseTalentBtnNimblyClick(plat::SceneObject* sender);
  void OncompoundNimblyClick(plat::SceneObject* sender);
  void OndecomposeNimblyClick(plat::SceneObject* sender);
  void OnSureDecomposeBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseDecomposeBtnNimblyClick(plat::SceneObject* sender);
  void OnBatchDecomposeNimblyClick(plat::SceneObject* sender);
  void OnSureBatchDecomposeNimblyClick(plat::SceneObject* sender);
  void OnCloseChooseBtnNimblyClick(plat::SceneObject* sender);

 private:
  // Hides the reward popup when it is open.
  void HideRewardPopup();
  // The reward popup over the window (created once, then reused) with the rewards and the names of
  // the generals owned before the action; nothing for no rewards.
  void ShowRewards(const Rewards& rewards, bool isPause);
  // The reply of a single use of an item of that id, held count before it.
  void OnUsed(const std::string& itemId, int32_t heldBefore, const std::shared_ptr<NimblyPackageResp>& resp);
  // Sends "useItem" for the selected item as a batch or pick-one use (the owned generals' names
  // taken first); its reply goes to OnBatchUsed.
  void SendBatchOrPickOneUse(bool isBatchUse, int32_t count, const std::string& rewardName, bool pickOne);
  // The reply of a batch use or of a pick-one use.
  void OnBatchUsed(const std::string& itemId, bool pickOne, const std::shared_ptr<NimblyPackageResp>& resp);
  // The general detail window in place of the bag, for an experience item of that id.
  void OpenDetailForExp(plat::SceneObject* sender, const std::string& itemId);
  void ShowChooseReward(const Rewards& rewards, bool batch, int32_t batchCount);
  void CloseChooseReward();
  void HideCountPanels();
  // The decompose preview of one horse: the panel opens and "horseDecomposeReward" is sent.
  void PreviewDecompose(const NimblyHorsePackageItemPtr& horse);
  void ResetToggle();
  // Whether a horse-page action may act: only on the horse page.
  bool OnHorsePage() const { return currentType == Horse; }
  // The use count a pick-one use in batch mode sends (the use panel's count at its confirm).
  int32_t chooseRewardCount_ = 1;
  bool horseAsked_ = false;
};
