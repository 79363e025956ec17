#pragma once
// The endless attack's chapter popup "ui_win_alwaysattackdaguandetail" (cache group
// "AlwaysAttackDaGuanDetail"), opened by the endless attack's window over itself on a tap on a
// reached chapter: the chapter's number out of the chapter count, its title and description from
// the table "alwaysAttack", the items it may reward (each shown item once) and a fight button
// that leads to the formation window with [fight callback, 2], so that the fight returns past the
// formation window and this popup. The fight button takes taps only on the chapter the run faces
// while a fight (or a sweep) is possible.
//
// Opening parameters: 0 the chapter (NimblyAlwaysAttackDaGuanItem), 1 can fight (bool), 2 the
// fight callback (BoxedValuesAction), 3 the chapter count (10 without it). The window's
// WidgetLists: labels 0 the title, 1 the description, 2 the number; objects 0 the reward list, 1
// the fight button. Handlers by widget name: TiaoZhan, CloseBtn; a tap on the shade closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyDropItemList;
struct NimblyAlwaysAttackDaGuanItem;

class alwaysattackdaguandetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_alwaysattackdaguandetail";
  static constexpr const char* kGroup = "AlwaysAttackDaGuanDetail";
  static constexpr const char* kFormationWindow = "ui_win_alwaysAttackformation";
  static constexpr const char* kNumberFormat = "[ff5a00]{0}[-][ffe5d2]/{1}[-]";
  static constexpr int32_t kDefaultTotal = 10;

  alwaysattackdaguandetailNimblyUIManager() = default;
  explicit alwaysattackdaguandetailNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> desp;
  plat::LiveRef<plat::ui::Label> number;
  plat::LiveRef<NimblyDropItemList> rewardList;
  plat::LiveRef<plat::SceneObject> tiaoZhanBtn;
  std::shared_ptr<NimblyAlwaysAttackDaGuanItem> daguan;
  bool canFight = false;
  plat::Value onFight;
  int32_t total = kDefaultTotal;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  // The item names shown for the chapter's rewards: each mapped to the item shown for it, the
  // first of equal names kept, in descending ordinal order.
  static std::vector<std::string> NimblyRewardNames(const NimblyAlwaysAttackDaGuanItem& daguan);

  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnTiaoZhanNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void NimblyLoadValue();
};
