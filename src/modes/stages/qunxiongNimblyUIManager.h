#pragma once
// The QunXiong main window "ui_win_qunxiong": four chapter tiles side by side over the cached
// state record itself, so replies that merge into the cache reach them; the tiles are bound again
// whenever the window shows after being hidden. An unlocked chapter opens its stage list
// "ui_win_qunxiongxiaoguan"; a locked one opens the chapter info panel with the chapter's text and
// the drops of all its stages (random groups as the common material), each name once in first-seen
// order.
//
// The window's WidgetLists: objects 0 to 3 the chapter tiles (each given a NimblyQunXiongDaGuanProp),
// 4 rulePanel, 5 rulePanel/drops (the drop list), 6 the recommended generals' view; labels 0
// rulePanel/desp. Handlers by widget name: DaGuan0 to DaGuan3, RulerStretch, RulerCloseBtn, Rule,
// RuleClose, CloseBtn.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/stages/NimblyQunXiongDaGuanProp.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class NimblyDropItemList;
class NimblyRecommendWuJiangView;
struct NimblyQunXiongDaGuanAll;
struct NimblyQunXiongInitPB;

class qunxiongNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_qunxiong";
  static constexpr const char* kGroup = "QunXiong";
  static constexpr const char* kXiaoGuanWindow = "ui_win_qunxiongxiaoguan";
  static constexpr int32_t kRuleType = 5;        // the rule window's QunXiong text
  static constexpr int32_t kRuleDialogType = 5;  // the first-visit rule dialog
  static constexpr size_t kTiles = 4;

  // What the window reaches of the challenge tab bar, which lives in a later folder: start-up
  // fills it and tests reset it. showTabBar shows the bar for the QunXiong mode under the window
  // object it is given and calls onFinished once the bar is shown; unset, the window opens without
  // the bar.
  struct Seams {
    std::function<void(plat::SceneObject* window, std::function<void()> onFinished)> showTabBar;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  qunxiongNimblyUIManager() = default;
  explicit qunxiongNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyQunXiongInitPB> initPb;
  std::array<plat::LiveRef<NimblyQunXiongDaGuanProp>, kTiles> daguans;
  plat::LiveRef<plat::SceneObject> rulePanel;
  plat::LiveRef<plat::ui::Label> desp;
  plat::LiveRef<NimblyDropItemList> dropList;
  plat::LiveRef<NimblyRecommendWuJiangView> recommendView;
  // Made by the first rule click and shown again by later ones.
  plat::LiveRef<plat::SceneObject> ruleObj;

  // ---- life cycle ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  // Tile i shows chapter i of the kept record; tiles beyond the record stay as they are.
  void NimblyLoadDaguans();
  void OnDaGuanNimblyClick(const std::shared_ptr<NimblyQunXiongDaGuanAll>& daguan);
  // The drops of every stage of the chapter, stage by stage and name by name, a random group as
  // the common material, each name kept at its first place.
  static std::vector<std::string> NimblyDaGuanDrops(const NimblyQunXiongDaGuanAll& daguan);

  // ---- queries of the tutorial ----
  // The tile of the first unlocked chapter in record order, or null when all are locked.
  plat::SceneObject* NimblyCheckGuanQiaObj() const;
  // False while the first-visit rule dialog is open over the window.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- click handlers ----
  void OnDaGuan0NimblyClick(plat::SceneObject* sender);
  void OnDaGuan1NimblyClick(plat::SceneObject* sender);
  void OnDaGuan2NimblyClick(plat::SceneObject* sender);
  void OnDaGuan3NimblyClick(plat::SceneObject* sender);
  void OnRulerStretchNimblyClick(plat::SceneObject* sender);
  void OnRulerCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnRuleCloseNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // Chapter i of the kept record, or null.
  std::shared_ptr<NimblyQunXiongDaGuanAll> DaGuanAt(size_t i) const;
  void ShowDaGuanInfo(const NimblyQunXiongDaGuanAll& daguan);
};
