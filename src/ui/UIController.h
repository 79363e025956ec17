#pragma once
// The window stack controller on the UI root "root": the current window, the stack of windows
// under it and the home window. It opens windows by asset name in four ways, returns by one or
// more levels or to the bottom of the stack, replaces the home window and reacts to a lost
// session. One transition runs at a time; every request made meanwhile is dropped without its
// callback. A transition ends idle also when its window cannot be loaded or created, or when the
// window drops its NimblyDoInitShow completion uncalled: the half-built window is destroyed and the
// previous window stays current.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

class NimblyHttpWrapper;

// One entry of the window stack.
struct WindowRecord {
  std::string windowName;
  int32_t depthOffset = 0;
  bool before3D = false;
  // The windows hidden when the window above this entry was opened with ShowWindowWithOthersHide.
  std::vector<std::string> backShowWindows;
};

class UIController : public SingletonBehaviour<UIController> {
 public:
  using Pars = UIManager::Pars;
  using Callback = std::function<void()>;

  static constexpr const char* kRootName = "root";
  static constexpr const char* kLoginWindow = "ui_win_start";
  static constexpr const char* kRefusal = "no window to return back or sender has not the same uimanager";

  // ---- fields, in order ----
  int32_t After3DUILayer = -1;
  int32_t Before3DUILayer = -1;
  int32_t NoShow = -1;
  plat::LiveRef<UIManager> uiManager;
  std::string MainWindow;
  std::vector<WindowRecord> Windows;
  std::string currentWindow;
  int32_t currentDepthOffset = 0;
  bool before3D = false;
  std::string groupName = "UIWindow";
  bool isShowingWindow = false;
  std::vector<std::string> specialUI{"ui_win_conquer",     "ui_win_ConquerBarrier",   "ui_win_legion",
                                     "ui_win_legionWar",   "ui_win_legionwarselect", "ui_win_legionboss",
                                     "ui_win_baguayinyang", "ui_win_liezhuan"};
  static constexpr float ScaleTime = 0.2f;
  plat::LiveRef<UIManager> changeWindow;
  int32_t ReShowCout = 30;
  bool _gaming = false;

  // Called once each time a window becomes the current window, with its name (logs, tests).
  std::function<void(const std::string& windowName)> windowShown;

  // ---- opens ----
  void ShowWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D, Callback onFinished);
  void TransTo(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D, Callback onFinished);
  void ChangeWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D, Callback onFinished);
  void ShowWindowWithOthersHide(plat::SceneObject* sender, const std::string& name, Pars pars, bool before3D,
                                Callback onFinished);
  void ShowWindowForLua(plat::SceneObject* sender, const std::string& windowName, plat::Value par, bool before3D,
                        Callback onFinished);

  // ---- returns ----
  void ReturnBack(plat::SceneObject* sender, Callback OnBack) { ReturnBack(sender, 1, std::move(OnBack)); }
  void ReturnBack(plat::SceneObject* sender, int32_t level, Callback OnBack);
  void ReturnHome(plat::SceneObject* sender, Callback OnBackHome);
  void ReturnHome();
  void ResetMain(const std::string& mainWindow, bool before3D, Callback onFinished);

  // ---- queries ----
  bool IsShowingWindow() const { return isShowingWindow; }
  void SetIsGaming(bool gaming) { _gaming = gaming; }
  bool isGaming() const { return _gaming; }
  plat::SceneObject* UIRoot() const { return sceneObject(); }
  // The current window's highest panel depth plus 3.
  int32_t CalcDepthOffset() const;
  void tranverseEachWindow(const std::function<void(UIManager*)>& action);
  float CalcZOffset(const plat::SceneObject* trans) const;
  float CalcZOffset() const;
  // The current window's object; null when there is none.
  plat::SceneObject* CurrentWindowObject() const;
  // NimblyAfterReloadValue on every stacked window, then on the current one.
  void ReloadAllWindows();
  // Points PresentationDelegate::depthOffset and currentWindow and the holder's reloadAllWindows
  // (when given) at the live controller.
  static void BindSeams(NimblyHttpWrapper* holder);
  // The holder's reloadAllWindows alone (the scene initialisation, for the holder it makes).
  static void BindHolder(NimblyHttpWrapper* holder);

  // ---- widget events ----
  // Each goes to the nearest window at or above the sender when that is the current window, and
  // is dropped without a trace otherwise.
  void OnClick(plat::SceneObject* sender, const std::string& eventName);
  void OnDoubleClick(plat::SceneObject* sender, const std::string& eventName);
  void OnSubmit(plat::SceneObject* sender, const std::string& eventName);
  void OnSelect(plat::SceneObject* sender, const std::string& eventName, bool selected);
  void OnHover(plat::SceneObject* sender, const std::string& eventName);
  void OnLeave(plat::SceneObject* sender, const std::string& eventName);
  void OnPress(plat::SceneObject* sender, const std::string& eventName);
  void OnRelease(plat::SceneObject* sender, const std::string& eventName);
  void OnInput(plat::SceneObject* sender, const std::string& eventName, const std::string& text);
  void OnKey(plat::SceneObject* sender, const std::string& eventName, int32_t keyCode);
  // Points the SysDelegate widget-event hooks (OnClick ... OnKey) at the live controller.
  static void BindWidgetEvents();

  // The transition generation: every transition and every ResetMain takes a new one, and the
  // continuations of older ones do nothing.
  uint64_t generation() const { return generation_; }

  void SetUp() override;
  void FirstFrame() override;
  void EveryFrame() override;
  void OnDestroy() override;

 private:
  struct Op;
  enum class Mode { Show, Trans, Change };

  void Open(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D, Callback onFinished, Mode mode);
  void OpenLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj);
  void OpenShown(const std::shared_ptr<Op>& op);
  void ShowOpened(const std::shared_ptr<Op>& op, void (UIController::*next)(const std::shared_ptr<Op>&));
  void OpenAnimated(const std::shared_ptr<Op>& op);
  void HideLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj);
  void HideShown(const std::shared_ptr<Op>& op);
  void HideAnimated(const std::shared_ptr<Op>& op);
  void ReturnLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj);
  void ReturnRecreatedShown(const std::shared_ptr<Op>& op);
  void ReturnExisting(const std::shared_ptr<Op>& op);
  void ReturnFinish(const std::shared_ptr<Op>& op);
  // A return's leaving windows: the current one disabled and put away, the skipped ones destroyed.
  void LeaveForReturn(const Op& op);
  void LoadHome(bool before3D, Callback onShown);
  void HomeLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj);
  void HomeShown(const std::shared_ptr<Op>& op);
  void OnSessionExpired();
  // A new transition (the next generation) to the window `name` with its opening arguments.
  std::shared_ptr<Op> NewOp(std::string name, Pars pars, bool before3D, Callback onFinished);
  // The loaded window object and the current window the transition leaves, kept for its steps
  // (and for a failure's way back).
  void KeepLeftWindow(const std::shared_ptr<Op>& op, plat::SceneObject* obj);
  // The loaded window at its depth, not shown yet, its class chosen and activated; false when the
  // transition is no longer the live one or has failed (the window destroyed meanwhile).
  bool ActivateLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj);

  // Caches the window's group, creates its object active on the layer and hands it on (null
  // when it cannot be loaded or created); nothing happens once the transition is stale.
  using LoadedStep = void (UIController::*)(const std::shared_ptr<Op>&, plat::SceneObject*);
  void LoadWindowObject(const std::shared_ptr<Op>& op, const std::string& name, int32_t layer, LoadedStep then);
  InitShowDone Completion(const std::shared_ptr<Op>& op, std::function<void()> next);
  // A continuation of the transition that runs only while it is the live one.
  std::function<void()> Continue(const std::shared_ptr<Op>& op, void (UIController::*step)(const std::shared_ptr<Op>&));
  bool Live(const Op& op) const;
  // Ends a transition that cannot go on: logged, the half-built window destroyed, the stack as it
  // was, the previous window current, the controller idle; no callback.
  void FailTransition(const std::shared_ptr<Op>& op, const std::string& why);
  void EndIdle();

  UIManager* ChooseClass(plat::SceneObject* obj);
  plat::SceneObject* WindowObject(const std::string& name) const;
  void Attach(plat::SceneObject* obj);
  void ClearStack();
  void TopWindowRule(UIManager* win, bool before3D, int32_t depth);
  int32_t LayerFor(bool before3D) const { return before3D ? Before3DUILayer : After3DUILayer; }
  void MakeCurrent(UIManager* win, const std::string& name, int32_t depthOffset, bool before3D);
  void RunOpenAnimation(UIManager* win, std::function<void()> then);
  void RunCloseAnimation(UIManager* win, std::function<void()> then);
  plat::Routine OpenAnimation(plat::LiveRef<UIManager> win, std::function<void()> then);
  plat::Routine CloseAnimation(plat::LiveRef<UIManager> win, std::function<void()> then);

  // The current window when it is the nearest window at or above the sender; null otherwise.
  UIManager* RouteTarget(plat::SceneObject* sender) const;

  uint64_t generation_ = 0;
  bool subscribed_ = false;
};
