#pragma once
// The horse bag window "ui_win_horsepackage": the player's horses and horse souls on two tabs, the
// chosen cell's description, making a horse from enough souls, and decomposing a horse into
// fodder after a preview of what it yields. It carries the bottom feature bar (BaseNimblyUIManager)
// and, under its first panel, the bag tab bar on its Horse tab. It is opened by the bag tab bar in
// place of the current window, without parameters.
//
// The horses come from "checkHorse" when the window opens, the souls from "checkHorseSoul" the first
// time the soul tab is shown; both are then kept and edited by the compound and decompose replies.
// Replies with a status other than 0 change nothing and show nothing.
//
// The window's WidgetLists: "layout" 0 the grid, 1 the soul mark, 2 the compound button, 3 the
// decompose button, 4 the decompose confirmation panel, 5 its preview list; "pageTables" 0 the tabs
// (page index 1 the horses, 2 the souls); "panels" 0 the panel the bag tab bar goes under; "sprites"
// 0 the icon, 1 the frame; "labels" 0 the title, 1 the level, 2 the count, 3 the description;
// "clicks" 0 the confirmation panel's stretch area, 1 its close, 2 its sure and 3 its cancel
// button; "bars" 0 the feature bar; "hints" 0 its bag dot.
#include <cstdint>
#include <memory>
#include <string>

#include "generals/equipment/NimblyHorseBagLists.h"
#include "generals/equipment/NimblyHorsePackageItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/BaseNimblyUIManager.h"

class NimblyHorsePackageList;
class NimblyReceivedItemScrollList;
class OnClickWrapper;
class UIPageTable;

class horsepackageNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_horsepackage";
  static constexpr const char* kCellAsset = "ui_item_horsepackage";
  static constexpr const char* kSoulCount = "[ff0000]{0}[-][333333]/{1}[-]";
  enum NimblyETABTYPE : int32_t { Horse = 0, HorseSoul = 1 };
  enum Slot : size_t { kGrid = 0, kSoulMark = 1, kCompound = 2, kDecompose = 3, kSureDecompose = 4, kPreview = 5 };
  // Page indices of the two tabs.
  static constexpr int32_t kHorseTab = 1;
  static constexpr int32_t kSoulTab = 2;

  static void RegisterWindowType();

  // The tab's sort, not stable: horses by level, then star, higher first; souls by readiness, then
  // star, then count, higher first.
  static void NimblySortList(NimblyHorsePackageItems& cells, NimblyETABTYPE type);

  // ---- fields, in order ----
  plat::LiveRef<NimblyHorsePackageList> packageContentList;
  plat::LiveRef<NimblyReceivedItemScrollList> horseRewardList;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Label> title, level, count, desc;
  plat::LiveRef<plat::SceneObject> soul, compoundBtn, decomposeBtn, sureDecompose;
  // horseList and horseSoulList.
  NimblyHorseBagLists kept;
  NimblyHorsePackageItems currentItems;
  NimblyHorsePackageItemPtr currentItem;
  NimblyETABTYPE currentType = Horse;
  bool initedSoul = false;
  plat::LiveRef<OnClickWrapper> onSureBtnNimblyClick, onCancelBtnNimblyClick, onCloseBtnNimblyClick,
      onStretchNimblyClick;

  // ---- life cycle ----
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  const UIHandlers& Handlers() const override;

  // ---- steps ----
  // The tab table's show callback: index 1 the horses, 2 the souls, any other keeps the tab.
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* tab);
  // The current tab's cells (the souls asked for once, the first time the tab is shown), bound.
  void NimblyUpdateValue();
  // Sorts the cells, shows them (the grid pads them with empty cells), chooses the first.
  void NimblyInitValue();
  // A cell chosen: the detail pane shows it; a named cell is checked in the grid.
  void OnItemNimblyClick(const NimblyHorsePackageItemPtr& cell);

  // ---- click handlers ----
  void OncompoundNimblyClick(plat::SceneObject* sender);
  void OndecomposeNimblyClick(plat::SceneObject* sender);
  void OnSureDecomposeBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseDecomposeBtnNimblyClick(plat::SceneObject* sender);

 private:
  // The empty detail pane: no texts, no icon, no soul mark, the empty frame, no buttons.
  void ShowEmpty();
  bool soulAsked_ = false;
};
