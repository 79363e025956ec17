#pragma once
// The endless attack's window "ui_win_alwaysattack" (cache group "AlwaysAttack"), opened from the
// challenge tab bar. A horizontally scrolling map of chapter nodes (one clone of
// "ui_item_alwaysattackdaguan" per chapter, placed by the table "alwaysAttack"; clones are kept
// and reused, never removed), the runs left today against the VIP allowance, one fight button
// whose meaning follows the run (a charge, else a sweep, else a fight through the formation
// window, else nothing), the restart after a question, the rule view, the store's "gcbz" tab and
// the tab bar. Everything is read from the endless attack's cache; the window holds the cached
// records themselves (`initResp`), so merges show through, and refills after every reply.
//
// A tap on a reached chapter opens its detail popup, whose fight leads to the same formation
// window. The fight callback shows the battle loading screen, goes back its back level and moves
// to the battle launcher with [NimblyAlwaysAttackBattleReq, true].
//
// The window's WidgetLists: labels 0 the runs, 1 the fight button's text; buttons 0 the fight
// button, 1 the restart button; objects 0 the map (its scroll view), 1 the chapter root; grids 0
// the map's grid. The store button is the child "buttons/store". Handlers by widget name: Fight,
// Restart, store, Ruler, RulerCloseBtn, RulerStretch, CloseBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyAlwaysAttackDaGuanPropItem;
struct NimblyAlwaysAttackDaGuanItem;
struct NimblyAlwaysAttackInitResp;
struct NimblyAlwaysAttackSaoDangResp;
namespace plat::ui {
class Button;
class Grid;
class ScrollView;
}  // namespace plat::ui

class alwaysattackNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_alwaysattack";
  static constexpr const char* kGroup = "AlwaysAttack";
  static constexpr const char* kNodeAsset = "ui_item_alwaysattackdaguan";
  static constexpr const char* kDetailWindow = "ui_win_alwaysattackdaguandetail";
  static constexpr const char* kFormationWindow = "ui_win_alwaysAttackformation";
  static constexpr const char* kSaoDangWindow = "ui_win_alwaysattacksaodang";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStoreTab = "gcbz";
  static constexpr const char* kRunsFormat = "[ff3917]{0}[-][ffe5d2]/{1}[-]";
  static constexpr int32_t kRuleType = 1;
  static constexpr int32_t kRuleDialogType = 1;
  // The map's scroll towards the current chapter: its node's x plus this, held within 0 to kMaxScroll.
  static constexpr float kScrollOffset = 685 - 105;
  static constexpr float kMaxScroll = 321;

  alwaysattackNimblyUIManager() = default;
  explicit alwaysattackNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> leaveCountLabel;
  plat::LiveRef<plat::ui::Label> fightLabel;
  plat::LiveRef<plat::ui::Button> fightBtn;
  plat::LiveRef<plat::ui::Button> restartBtn;
  plat::LiveRef<plat::ui::ScrollView> scrollView;
  plat::LiveRef<plat::ui::Grid> grid;
  plat::LiveRef<plat::SceneObject> daguanRoot;
  std::vector<plat::LiveRef<NimblyAlwaysAttackDaGuanPropItem>> items;
  std::shared_ptr<NimblyAlwaysAttackInitResp> initResp;
  plat::LiveRef<plat::SceneObject> ruleObj;
  plat::LiveRef<plat::SceneObject> duihuanBtn;

  // ---- life cycle, in slot order ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoShow3D() override;
  void NimblyDoShowUI() override;
  void NimblyDoEnable() override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  // Fills the window from the mode's opening state: runs, nodes, the two buttons.
  void NimblyLoadValue(const std::shared_ptr<NimblyAlwaysAttackInitResp>& resp);
  // The scroll the map makes towards the current chapter: 0 when its node is missing.
  float NimblyScrollToCurrent() const;
  // A tap on a chapter node: the detail popup of a reached chapter.
  void NimblyOnDaGuanDetail(const std::shared_ptr<NimblyAlwaysAttackDaGuanItem>& data);
  // The fight callback of the formation window: [general names, back level, wise-skill ids].
  void NimblyDoFormationFight(const plat::ValueArray& pars);
  // The node effects' visibility test, after a scroll and when the window is current again.
  void NimblyRefreshNodes();
  // The tutorial's hint condition: false while the one-time rule dialog is open over the window.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- click handlers ----
  void OnFightNimblyClick(plat::SceneObject* sender);
  void OnRestartNimblyClick(plat::SceneObject* sender);
  void OnstoreNimblyClick(plat::SceneObject* sender);
  void OnRulerNimblyClick(plat::SceneObject* sender);
  void OnRulerCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRulerStretchNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void OnSweepOrCharge(const std::shared_ptr<NimblyAlwaysAttackSaoDangResp>& reply,
                       const std::vector<std::string>& ownedBefore);
  plat::Value FightCallback();
  // Takes the mode's opening state from the cache (initResp).
  void TakeInitResp();
  // Takes it again and fills the window with it.
  void Refill();
};
