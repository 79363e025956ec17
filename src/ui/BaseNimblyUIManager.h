#pragma once
// The navigation window base: the window class of the hub windows that carry the bottom
// navigation bar (the main window and the campaign, draw, summoning, hunt, bag, store and
// wise-skill windows). It shows the bar's buttons by the player's unlock levels, keeps the bar's
// hint dots current, plays the window's main effect, and answers the bar's buttons by replacing
// the current window with the feature's window, refusing a locked feature with a floating hint.
//
// What lives in higher subsystems (the tutorial controller,
// the stage titles, the two state fetches of the forge and wise-skill buttons) is reached through
// NavigationSeams, a state object that start-up fills and tests and the logout can reset.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

class UI3DFX;
struct NimblyPlayerInfo;
struct NimblySysInfo;

struct NavigationSeams {
  using ButtonTest = std::function<bool(plat::SceneObject* button)>;
  // Enables the bar's buttons by the test and calls onFinished when done. Unset: the bar's
  // ButtonList enables its buttons without animation (ButtonList::ForeachEnable); a bar without
  // one has each child set active by the test, and onFinished runs at once.
  std::function<void(plat::SceneObject* bar, ButtonTest test, std::function<void()> onFinished)> foreachEnable;
  // The tutorial controller: whether it exists and shows a hint, and its current step number.
  std::function<bool()> isHinting;
  std::function<int32_t()> currentGuideID;
  // The display title of a global stage number (NimblyCheckStatusHelper::NimblyLevelTitle). Unset:
  // the chapter and stage numbers by the numbering rule, "<chapter>-<stage>".
  std::function<std::string(int32_t levelId)> levelTitle;
  // The exclusive forge state and the wise-skill state, fetched or taken from their caches; the
  // callback gets the reply record. Unset: the window opens without a fetched state.
  std::function<void(std::function<void(plat::Value reply)>)> sendExclusiveForgeReq;
  std::function<void(std::function<void(plat::Value reply)>)> checkWiseSkillResp;

  static NavigationSeams& Current();
  static void Reset();
};

class BaseNimblyUIManager : public UIManager {
 public:
  using UIManager::UIManager;

  static constexpr const char* kHintRoutine = "HintRefresh";
  static constexpr float kRefusalMoveTime = 2.0f;
  static constexpr float kRefusalWaitTime = 0.5f;

  // ---- fields, in order (each may be missing: its part of the behaviour is then skipped) ----
  plat::LiveRef<UI3DFX> mainFx;
  plat::LiveRef<plat::SceneObject> bottomList;  // the navigation bar; its buttons are named children
  plat::LiveRef<plat::SceneObject> zhaoXiangHint;
  plat::LiveRef<plat::SceneObject> pvpHint;
  plat::LiveRef<plat::SceneObject> freeLookForHint;
  plat::LiveRef<plat::SceneObject> huoDongHint;
  plat::LiveRef<plat::SceneObject> jiangCeHint;
  plat::LiveRef<plat::SceneObject> packageHint;

  void NimblyDoEnable() override;
  void NimblyDoDisable() override;
  void NimblyDoShowUI() override;

  // ---- added operations, in slot order ----
  virtual void LoadHint();
  virtual void onCloseBtnNimblyClick(plat::SceneObject* sender);
  virtual void OnHomeNimblyClick(plat::SceneObject* sender);
  virtual void OnChuZhengNimblyClick(plat::SceneObject* sender);
  virtual void OnLieZhuanNimblyClick(plat::SceneObject* sender);
  virtual void OnpvpLadderNimblyClick(plat::SceneObject* sender);
  virtual void OnDianJiangNimblyClick(plat::SceneObject* sender);
  virtual void OnWuJiangNimblyClick(plat::SceneObject* sender);
  virtual void OnhuodongNimblyClick(plat::SceneObject* sender);
  virtual void OnZhaoXiangNimblyClick(plat::SceneObject* sender);
  virtual void OnHuntSoulNimblyClick(plat::SceneObject* sender);
  virtual void OnPackageNimblyClick(plat::SceneObject* sender);
  virtual void OnExclusiveForgeNimblyClick(plat::SceneObject* sender);
  virtual void OnWiseSkillBtnNimblyClick(plat::SceneObject* sender);

  const UIHandlers& Handlers() const override;

  // ---- helpers ----
  // Sets the hint object active exactly when hintable answers true; nothing without an object.
  static void LoadHintItem(plat::SceneObject* hintObj, bool hintable);
  // The hint predicates over the session caches (false while there is no holder).
  static bool ZhaoXiangHint();
  static bool PVPHint();
  static bool LookForHint();
  static bool HuoDongHint();
  static bool JiangCeHint();
  static bool PackageHint();
  // The bar's button test by the button's exact name; every other name passes. A missing record
  // passes nothing of the table.
  static bool ButtonShown(const std::string& name, const NimblyPlayerInfo* info, const NimblySysInfo* sys, int32_t stage);
  // The title of a stage number through the seam, else "<chapter>-<stage>" (chapter c / 10 + 1,
  // stage c % 10 + 1).
  static std::string StageTitle(int32_t levelId);
  // Whether the window's own object carries the name (the feature's window is already current).
  bool IsOwnName(const std::string& windowName) const;

 protected:
  // A level gate: true when the player's level reaches `need`; otherwise shows the key's text
  // formatted with the level and answers false.
  bool PassLevel(int32_t need, const std::string& key) const;
  // A stage gate: true when the current stage reaches `need`; otherwise shows the key's text
  // formatted with the stage's title and answers false.
  bool PassStage(int32_t need, const std::string& key) const;
  // Shows a refusal through the float view (move time 2, wait time 0.5).
  static void ShowRefusal(const std::string& text);
  // NimblyChangeWindow with this window's object as sender and no callback, unless the target is
  // this window itself.
  void Navigate(const std::string& windowName, Pars pars, bool before3D);
  void PlayMainFx();

 private:
  plat::Routine HintRefresh();
};
