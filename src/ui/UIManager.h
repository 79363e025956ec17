#pragma once
// The window base: the component on a window object ("ui_win_<name>"), its fifteen life-cycle
// operations, the step dispatchers the window stack runs (a script view may take any step over),
// the handler lookup by event name, and the operations through which a window opens, replaces and
// leaves windows and shows the shared dialogs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/InitShowDone.h"
#include "ui/ScriptView.h"
#include "ui/UIHandlers.h"

// A fly-in animation of a widget or row that waits for its window to be shown: windows switch it
// off when they are set up and play it forward each time they are shown.
class ISelfTween {
 public:
  virtual ~ISelfTween() = default;
  virtual void SwitchOff() = 0;
  virtual void PlayForward() = 0;
};

class UIManager : public plat::Component {
 public:
  using Pars = std::optional<plat::ValueArray>;
  using Callback = std::function<void()>;
  using Action = std::function<void()>;

  // A window made by a layout template: its set-up waits until the whole tree is built (the
  // window stack runs it when it takes the object).
  struct FromTemplate {};
  UIManager() = default;
  explicit UIManager(FromTemplate) : deferSetUp_(true) {}
  ~UIManager() override;

  // ---- fields, in order ----
  bool ShowWindowAni = false;
  bool BackWindowAni = false;
  bool ShowShadow = false;
  bool resetTopWindow = false;
  bool hideTopWindow = false;
  bool ShowChatWindow = false;
  bool EnableChatBattle = false;
  // Every self tween under the window when it was set up, inactive ones included.
  std::vector<plat::LiveRef<plat::Component>> selfTweens;
  std::string dir = "Assets/Scripts/UI/";
  // The script view with its private environment (the host keeps both together); null without one.
  std::shared_ptr<ScriptView> viewTable;
  bool hasLuaScript = false;

  // ---- the life-cycle operations, in slot order ----
  virtual void NimblyInitOther() {}
  virtual void NimblyDoActive() {}
  virtual std::string NimblygroupName() const { return std::string(); }
  virtual void NimblyClearGroup();
  virtual void NimblyDeActive() {}
  virtual void NimblyDoAfterEnable() {}
  virtual void NimblyDoAfterChangeWindow();
  virtual void NimblyDoEnable() {}
  virtual void NimblydoHide();
  virtual void NimblydoUnhide();
  virtual void NimblyDoDisable() {}
  virtual void NimblyDoShowUI();
  virtual void NimblyDoShow3D() {}
  // Loads what the window shows and calls onFinished once when ready (the base: at once).
  virtual void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished);
  virtual void NimblyAfterReloadValue() {}

  // ---- step dispatchers (the window stack calls these) ----
  void doactive();
  void deactive();
  void doEnable();
  void dodisable();
  void ShowUI();
  void Show3D();
  void InitShow(const Pars& pars, InitShowDone onFinished);
  void AfterEnable();
  std::string GetGroupName();

  // ---- handler entry points ----
  void OnClick(plat::SceneObject* sender, const std::string& eventName) { Invoke(sender, eventName); }
  void OnDoubleClick(plat::SceneObject* sender, const std::string& eventName) { Invoke(sender, eventName); }
  void OnSubmit(plat::SceneObject* sender, const std::string& eventName) { Invoke(sender, eventName); }
  void OnSelect(plat::SceneObject* sender, const std::string& eventName, bool /*selected*/) { Invoke(sender, eventName); }
  void OnHover(plat::SceneObject* sender, const std::string& eventName) { Invoke(sender, eventName); }
  void OnLeave(plat::SceneObject* sender, const std::string& eventName) { Invoke(sender, eventName); }
  void OnPress(plat::SceneObject* sender, const std::string& eventName) { Invoke(sender, eventName); }
  void OnRelease(plat::SceneObject* sender, const std::string& eventName) { Invoke(sender, eventName); }
  void OnInput(plat::SceneObject* sender, const std::string& eventName, const std::string& text);
  void OnKey(plat::SceneObject* sender, const std::string& eventName, int32_t keyCode);
  void OnItemClick(plat::SceneObject* val, const std::string& methodName) { Invoke(val, methodName); }
  // The view's function of the (reverse-mapped) name, else the class's handler; true when one ran.
  bool Invoke(plat::SceneObject* sender, const std::string& eventName);

  // The class's handler table; window classes with handlers override it (see UIHandlers.h).
  virtual const UIHandlers& Handlers() const;

  // ---- window operations (forwarded to the window stack) ----
  void NimblyShowWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D, Callback onFinished);
  void NimblyTransTo(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D, Callback onFinished);
  void NimblyChangeWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D, Callback onFinished);
  void NimblyShowWindowWithOthersHide(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D,
                                      Callback onFinished);
  void NimblyReturnBack(plat::SceneObject* sender, Callback onFinished);
  void NimblyReturnBack(plat::SceneObject* sender, int32_t level, Callback onFinished);
  void NimblyReturnHome(plat::SceneObject* sender, Callback onFinished);

  // ---- dialog operations ----
  void NimblyShowAlertView(const std::string& title, const std::string& content, const std::string& canceltitle,
                           Action OnCancelClickMethod, const std::string& suretitle, Action OnSureClickMethod, bool is3DFX);
  void NimblyShowWarning(const std::string& title, const std::string& content, const std::string& btntitle,
                         Action OnBackClickMethod, bool is3DFX);
  void NimblyShowBuyCountAlertView(const std::string& title, const std::string& content, int32_t cost,
                                   const std::string& canceltitle, Action OnCancelClickMethod, const std::string& suretitle,
                                   Action OnSureClickMethod, bool is3DFX, const std::string& iconSpriteName);

  // ---- small operations ----
  static void NimblyAddAsset(std::vector<std::string>& assets, const std::string& asset);
  static void NimblyAddAsset(std::vector<std::string>& assets, const plat::ValueArray& pars);
  static void NimblyEnableButton(plat::SceneObject* btn);
  static void NimblyDisableButton(plat::SceneObject* btn);
  static void NimblyShowGameObject(plat::SceneObject* obj);
  static void NimblyHideGameObject(plat::SceneObject* obj);
  static void NimblyShowChildren(plat::SceneObject* obj);
  static void NimblyHideChildren(plat::SceneObject* obj);

  // The script name of a window object's name: the part before the first "(", trimmed, with every
  // "ui_win_" removed.
  static std::string ScriptNameOf(const std::string& objectName);

  // Runs the set-up once: the self tweens, the script view and NimblyInitOther.
  void SetUpWindow();
  bool setUpDone() const { return setUpDone_; }

  void SetUp() override;
  void OnDestroy() override;

 private:
  // Runs the view's step when it has one; true when it did.
  bool ViewStep(const char* name);
  bool ViewHas(const char* name) const { return hasLuaScript && viewTable && viewTable->HasStep(name); }
  bool InvokeHandler(plat::SceneObject* sender, const std::string& eventName, const std::string* text,
                     std::optional<int32_t> key);
  void ReleaseView();

  bool deferSetUp_ = false;
  bool setUpDone_ = false;
};
