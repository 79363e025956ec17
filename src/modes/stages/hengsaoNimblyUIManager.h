#pragma once
// The HengSao main window "ui_win_hengsao": the two chapter buttons, Changbanpo (chapter 1) and
// Qixingguan (every other chapter id), over the cached chapters themselves, so replies that merge
// into the cache reach them. An unlocked chapter opens its stage list "ui_win_hengsaoxiaoguan";
// a locked one opens the chapter info panel with the chapter's text and the drops of all its
// stages, each name once in first-seen order.
//
// The window's WidgetLists: sprites 0 changban/icon, 1 changban/bg, 2 qixing/icon, 3 qixing/bg;
// objects 0 the changban button, 1 the qixing button, 2 rulePanel, 3 rulePanel/drops (the drop
// list), 4 the week-activity marker (its first UI3DFX below it plays while shown), 5 the
// recommended generals' view; labels 0 rulePanel/desp. Handlers by widget name: ChangBan, QiXing,
// RulerStretch, RulerCloseBtn, Rule, RuleClose, CloseBtn.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

class NimblyDropItemList;
class NimblyRecommendWuJiangView;
class UI3DFX;
struct NimblyHengSaoDaGuanAll;

class hengsaoNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_hengsao";
  static constexpr const char* kGroup = "Hengsao";
  static constexpr const char* kXiaoGuanWindow = "ui_win_hengsaoxiaoguan";
  static constexpr int32_t kRuleType = 4;        // the rule window's HengSao text
  static constexpr int32_t kRuleDialogType = 4;  // the first-visit rule dialog

  // What the window reaches of the challenge tab bar, which lives in a later folder: start-up
  // fills it and tests reset it. showTabBar shows the bar for the HengSao mode under the window
  // object it is given and calls onFinished once the bar is shown; unset, the window opens without
  // the bar.
  struct Seams {
    std::function<void(plat::SceneObject* window, std::function<void()> onFinished)> showTabBar;
  };
  static Seams& seams();
  static void ResetSeams() { seams() = Seams{}; }

  hengsaoNimblyUIManager() = default;
  explicit hengsaoNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyHengSaoDaGuanAll> changbanpo;
  std::shared_ptr<NimblyHengSaoDaGuanAll> qixingguan;
  plat::LiveRef<plat::ui::Sprite> changbanIcon, changbanBg, qixingIcon, qixingBg;
  plat::LiveRef<plat::SceneObject> changban, qixing;
  plat::LiveRef<plat::SceneObject> rulePanel;
  plat::LiveRef<plat::ui::Label> desp;
  plat::LiveRef<NimblyDropItemList> dropList;
  plat::LiveRef<plat::SceneObject> activityObj;
  plat::LiveRef<UI3DFX> activityFx;
  plat::LiveRef<NimblyRecommendWuJiangView> recommendView;
  // Made by the first rule click and shown again by later ones.
  plat::LiveRef<plat::SceneObject> ruleObj;

  // ---- life cycle ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;

  // ---- operations ----
  // Binds one chapter button: the row's "icon" and a white backing while unlocked, "disableicon"
  // while locked.
  void NimblyLoadDaGuan(const std::shared_ptr<NimblyHengSaoDaGuanAll>& daguan, plat::ui::Sprite* icon,
                        plat::ui::Sprite* bg);
  void OnDaGuanNimblyClick(const std::shared_ptr<NimblyHengSaoDaGuanAll>& daguan);
  // The drops of every stage of the chapter, stage by stage and name by name, each name kept at
  // its first place.
  static std::vector<std::string> NimblyDaGuanDrops(const NimblyHengSaoDaGuanAll& daguan);

  // ---- queries of the tutorial ----
  // The Changbanpo button, or the Qixingguan one while Changbanpo is locked.
  plat::SceneObject* CheckGuanQiaObj() const;
  // False while the first-visit rule dialog is open over the window.
  bool ShowHint(plat::SceneObject* obj) const;

  // ---- click handlers ----
  void OnChangBanNimblyClick(plat::SceneObject* sender);
  void OnQiXingNimblyClick(plat::SceneObject* sender);
  void OnRulerStretchNimblyClick(plat::SceneObject* sender);
  void OnRulerCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnRuleCloseNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  void ShowDaGuanInfo(const NimblyHengSaoDaGuanAll& daguan);
};
