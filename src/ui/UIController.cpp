/*
 * Runs the window stack: opens, returns and home resets load a window where needed, set it up out
 * of sight, show it and then make it current. A transition is a chain of steps sharing one Op, and
 * its callbacks go on only while the Op's generation equals generation_, so raising that counter
 * cancels older work. isShowingWindow turns away opens and returns during a transition and must be
 * cleared when it ends; ResetMain cancels the running one instead. Windows holds the records below
 * the current window, newest last. Widget events go to the current window alone.
 */
#include "ui/UIController.h"

#include <algorithm>

#include "boot/InitManager.h"
#include "core/CodeHelper.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "resources/AuditMapHelper.h"
#include "resources/Localization.h"
#include "resources/NameMapHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResourceManager.h"
#include "ui/LogoutSequence.h"
#include "ui/MarkChangedHelper.h"
#include "ui/UiComponents.h"

// State of one transition, shared by its steps through a shared_ptr so that it outlives each wait.
// Windows are held by LiveRef because window code may destroy them between two steps; a step must
// test them again before use.
struct UIController::Op {
  uint64_t gen = 0;
  Mode mode = Mode::Show;
  std::string name;
  Pars pars;
  bool before3D = false;
  Callback onFinished;
  // the window being built
  plat::LiveRef<plat::SceneObject> obj;
  plat::LiveRef<UIManager> win;
  // the current window when the transition began
  plat::LiveRef<UIManager> old;
  std::string oldName;
  int32_t oldDepth = 0;
  bool oldBefore3D = false;
  // Names of the stacked windows, top first, noted before a Change cuts the stack; OpenShown
  // destroys the windows by these names.
  std::vector<std::string> snapshot;
  // the stack before the transition changed it, put back when it fails
  std::vector<WindowRecord> savedStack;
  bool stackChanged = false;
  int32_t depthOffset = 0;
  // Stacked windows that were active when a hiding open began. Their names go into the left
  // window's record, so that a return can show the same ones again.
  std::vector<plat::LiveRef<UIManager>> toHide;
  std::vector<std::string> hiddenNames;
  // returns
  WindowRecord target;
  // Windows skipped by a return over several levels, top first.
  std::vector<std::string> toDestroy;
  // Set when the target had no object left and was loaded again; ReturnFinish then calls Show3D,
  // which a window still in place skips.
  bool recreated = false;
};

namespace {

// Calls a slot only when it is set, so the controller also works with hooks left unbound.
template <class Slot, class... A>
void Hook(Slot& slot, A&&... args) {
  if (slot) slot(std::forward<A>(args)...);
}

void SetLayerTree(plat::SceneObject* obj, int32_t layer) {
  if (!obj || layer < 0) return;
  obj->ForEachDescendant([layer](plat::SceneObject* o) { o->SetLayer(layer); });
}

// May be called again or with null: an object already destroyed, or due to be, is left alone.
void DestroyObject(plat::SceneObject* obj) {
  if (obj && obj->alive() && !obj->destroyPending()) plat::Destroy(obj);
}

// Asks the bound lookup first, then the Localization instance, and falls back to the key itself,
// so that a dialog still has some text.
std::string LocalText(const std::string& key) {
  if (SysDelegate::getLocalStr) return SysDelegate::getLocalStr(key);
  if (Localization* l = Localization::instance()) return l->Get(key);
  return key;
}

// Opening scale for progress u from 0 to 1. It starts at 0.1, since t = -1 makes the bracket -1 +
// 1 = 0, overshoots on the way (about 1.08 at u = 0.5) and settles at 1.
float EaseOutBack01(float u) {
  const float t = u - 1;
  return 0.1f + 0.9f * (t * t * (2.70158f * t + 1.70158f) + 1);
}

// The opening curve run backwards: 1 at u = 0, about 1.08 at u = 0.5 as the window swells before
// it shrinks, and 0.1 at u = 1.
float EaseInBack01(float u) { return 1 - 0.9f * u * u * (2.70158f * u - 1.70158f); }

void SetUniformScale(UIManager* win, float s) {
  if (win) win->sceneObject()->SetLocalScale(plat::Vec3{s, s, s});
}

}  // namespace

// ---- set-up and the frame ----

void UIController::SetUp() {
  SingletonBehaviour<UIController>::SetUp();
  RegisterUiComponents();
  After3DUILayer = plat::Layers::NameToLayer("UILayer");
  Before3DUILayer = plat::Layers::NameToLayer("BeforeUILayer");
  NoShow = plat::Layers::NameToLayer("NoShow");
  Windows.clear();
}

void UIController::FirstFrame() {
  // subscribed_ keeps the handler from being added twice and tells OnDestroy whether there is one
  // to remove.
  if (auto* bus = MsgCenter::instance(); bus && !subscribed_) {
    bus->Subscribe(SysMsgDef::Notify_SessionExpired, MsgAction::Named(this, "OnSessionExpired", [this](const plat::Value&) {
      OnSessionExpired();
    }));
    subscribed_ = true;
  }
  if (MainWindow.empty()) {
    Debuger::Log("the window stack has no home window to load", LogLevel::Error);
    return;
  }
  // The first window opens before the controller's own first frame: in the frame after the scene
  // initialisation made the controller. The first home load is a transition like any other: opens
  // wait for it.
  ++generation_;
  isShowingWindow = true;
  LoadHome(true, [this] { EndIdle(); });
}

void UIController::EveryFrame() {
  // Counts frames down so that Reshow is called on one frame in 30; while _gaming is set the count
  // goes on but the hook is skipped.
  if (--ReShowCout > 0) return;
  ReShowCout = 30;
  if (!_gaming) Hook(UIDelegate::Reshow, sceneObject());
}

void UIController::OnDestroy() {
  if (auto* bus = MsgCenter::instance(); bus && subscribed_)
    bus->Unsubscribe(SysMsgDef::Notify_SessionExpired, MsgAction::Named(this, "OnSessionExpired", nullptr));
  subscribed_ = false;
  // Makes the Op of a running transition stale, so that its late callbacks do nothing.
  ++generation_;
}

// ---- building blocks ----

bool UIController::Live(const Op& op) const { return op.gen == generation_; }

// Wraps the next step as a callback that may arrive at any later time. It does nothing when the
// controller is gone or a newer generation has begun, so a step need not test for this at its
// start.
std::function<void()> UIController::Continue(const std::shared_ptr<Op>& op, void (UIController::*step)(const std::shared_ptr<Op>&)) {
  plat::LiveRef<UIController> self(this);
  return [self, op, step] {
    if (self && self->Live(*op)) (self.get()->*step)(op);
  };
}

// Gives InitShow a completion with two ends: calling it runs `next`, and dropping it uncalled
// fails the transition. Without the second, a window that did not finish would leave
// isShowingWindow set and block further opens.
InitShowDone UIController::Completion(const std::shared_ptr<Op>& op, std::function<void()> next) {
  plat::LiveRef<UIController> self(this);
  auto dropped = [self, op] {
    if (self && self->Live(*op)) self->FailTransition(op, "its NimblyDoInitShow dropped the completion without calling it");
  };
  return InitShowDone(std::move(next), std::move(dropped), op->name);
}

// Loads the asset into a cache group of its own name, creates the object and hands it to `then`. A
// failure is not reported here: `then` gets null and ends the transition itself. Without a cache
// that happens at once, inside this call.
void UIController::LoadWindowObject(const std::shared_ptr<Op>& op, const std::string& name, int32_t layer,
                                    LoadedStep then) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    (this->*then)(op, nullptr);
    return;
  }
  plat::LiveRef<UIController> self(this);
  cache->CacheAssets(false, name, nullptr,
                     [self, op, name, layer, then] {
                       // The load may end after the transition was cancelled; nothing is created
                       // then, so no stray window object is left behind.
                       if (!self || !self->Live(*op)) return;
                       ObjectCache* c = ObjectCache::instance();
                       plat::SceneObject* obj = c ? c->CreateObject(name, true, nullptr) : nullptr;
                       SetLayerTree(obj, layer);
                       (self.get()->*then)(op, obj);
                     },
                     {name});
}

// The common exit for a transition that cannot go on: it removes the half-built window, puts back
// a changed stack, takes down the loading display and the collider, and lets the next change
// start. The opener's onFinished is not called.
void UIController::FailTransition(const std::shared_ptr<Op>& op, const std::string& why) {
  Debuger::Log("window " + (op->name.empty() ? std::string("(no name)") : op->name) + " could not be shown: " + why,
               LogLevel::Error);
  // Raised before the cleaning, so that a completion or animation of this Op finds itself stale
  // even if the steps below set it off.
  ++generation_;
  if (plat::SceneObject* o = op->obj.get(); o && o != CurrentWindowObject()) DestroyObject(o);
  if (op->stackChanged) Windows = op->savedStack;
  if (changeWindow == op->win) changeWindow.reset();
  Hook(SysDelegate::hideLoading);
  Hook(SysDelegate::hideLoadCollider);
  isShowingWindow = false;
}

void UIController::EndIdle() { isShowingWindow = false; }

// Gives the object its window component: the one already on it, else the class found from the
// object's name, else a plain UIManager. For example "ui_win_start_audit" loses its first 7
// characters and the "_audit" tail and becomes "startNimblyUIManager", which is then looked up
// through NameMapHelper.
UIManager* UIController::ChooseClass(plat::SceneObject* obj) {
  if (auto* m = obj->GetComponent<UIManager>()) {
    m->SetUpWindow();
    return m;
  }
  std::string n = obj->name();
  if (n.find("ui_win_") != std::string::npos) n = n.size() > 7 ? n.substr(7) : std::string();
  static constexpr std::string_view kAudit = "_audit";
  if (n.size() >= kAudit.size() && n.compare(n.size() - kAudit.size(), kAudit.size(), kAudit) == 0) n = n.substr(0, n.find(kAudit));
  n += "NimblyUIManager";
  n = NameMapHelper::instance()->loadValue(n);
  plat::Component* c = nullptr;
  // A CodeHelper, when present, decides alone; the type registry is asked only without one.
  if (CodeHelper* helper = CodeHelper::instance()) {
    if (auto type = helper->GetType(n)) c = type->AddTo(obj);
  } else if (plat::TypeRegistry::Instance().Has(n)) {
    c = plat::TypeRegistry::Instance().AddTo(obj, n);
  }
  if (c) {
    if (auto* m = dynamic_cast<UIManager*>(c)) return m;
    Debuger::Log("the class " + n + " of window " + obj->name() + " is not a window class; a plain window is used", LogLevel::Error);
    plat::Destroy(c);
  }
  return obj->AddComponent<UIManager>();
}

// Looks among the controller's direct children, so a new window is found only once Attach has run.
// Objects due for destruction are passed over; otherwise a window closed and loaded again could be
// mistaken for its old object.
plat::SceneObject* UIController::WindowObject(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (plat::SceneObject* c : sceneObject()->children())
    if (c->name() == name && !c->destroyPending()) return c;
  return nullptr;
}

plat::SceneObject* UIController::CurrentWindowObject() const {
  UIManager* m = uiManager.get();
  return m ? m->sceneObject() : nullptr;
}

void UIController::Attach(plat::SceneObject* obj) {
  obj->SetParent(sceneObject(), false);
  obj->ResetLocalPose();
  Hook(UIDelegate::ResetAnchor, obj);
}

// resetTopWindow wins over hideTopWindow when both are set. A window with neither leaves the top
// window alone, as does an unset hasTopWindow hook.
void UIController::TopWindowRule(UIManager* win, bool b3d, int32_t depth) {
  if (!win || !SysDelegate::hasTopWindow) return;
  if (win->resetTopWindow) {
    if (SysDelegate::hasTopWindow()) Hook(SysDelegate::ShowTopWindowContent, b3d, depth);
  } else if (win->hideTopWindow) {
    if (SysDelegate::hasTopWindow()) Hook(SysDelegate::HideTopWindow);
  }
}

// These four members describe one window and must change together. Transitions call this in their
// last step, so until then the left window stays current and a failure has nothing to undo here.
void UIController::MakeCurrent(UIManager* win, const std::string& name, int32_t depthOffset, bool b3d) {
  currentWindow = name;
  currentDepthOffset = depthOffset;
  before3D = b3d;
  uiManager = win;
}

// Goes from the top of the stack down and ends each window before destroying it. The current
// window is spared even when a record bears its name, because ResetMain keeps it until the new
// home is ready.
void UIController::ClearStack() {
  plat::SceneObject* current = CurrentWindowObject();
  for (auto it = Windows.rbegin(); it != Windows.rend(); ++it) {
    plat::SceneObject* o = WindowObject(it->windowName);
    if (!o || o == current) continue;
    if (auto* m = o->GetComponent<UIManager>()) {
      m->dodisable();
      m->deactive();
    }
    DestroyObject(o);
  }
  Windows.clear();
}

int32_t UIController::CalcDepthOffset() const { return MarkChangedHelper::CalcDepthOffset(CurrentWindowObject()); }

void UIController::tranverseEachWindow(const std::function<void(UIManager*)>& action) {
  if (!action) return;
  // References are collected first, because the action may destroy windows or change the stack
  // during the walk. The current window comes last.
  std::vector<plat::LiveRef<UIManager>> all;
  for (const WindowRecord& r : Windows)
    if (plat::SceneObject* o = WindowObject(r.windowName))
      if (auto* m = o->GetComponent<UIManager>()) all.emplace_back(m);
  for (auto& m : all)
    if (m) action(m.get());
  if (UIManager* m = uiManager.get()) action(m);
}

void UIController::ReloadAllWindows() {
  tranverseEachWindow([](UIManager* m) { m->NimblyAfterReloadValue(); });
}

// Lowest sum of local z values from `trans` down to a leaf. A node at 5 with leaves at -20 and 30
// gives 5 - 20 = -15. The search starts from 100, so children that all lie beyond that count as
// 100.
float UIController::CalcZOffset(const plat::SceneObject* trans) const {
  if (!trans) return 0;
  float z = trans->localPosition().z;
  if (trans->childCount() == 0) return z;
  float least = 100;
  for (plat::SceneObject* c : trans->children()) least = std::min(least, CalcZOffset(c));
  return z + least;
}

float UIController::CalcZOffset() const { return CalcZOffset(CurrentWindowObject()); }

// The slots find the controller at each call instead of keeping a pointer, so they may outlive it
// and then give 0 or null.
void UIController::BindSeams(NimblyHttpWrapper* holder) {
  PresentationDelegate::depthOffset = [] {
    UIController* c = UIController::instance();
    return c ? c->CalcDepthOffset() : 0;
  };
  PresentationDelegate::currentWindow = []() -> plat::SceneObject* {
    UIController* c = UIController::instance();
    return c ? c->CurrentWindowObject() : nullptr;
  };
  BindHolder(holder);
}

void UIController::BindHolder(NimblyHttpWrapper* holder) {
  if (holder)
    holder->reloadAllWindows = [] {
      if (UIController* c = UIController::instance()) c->ReloadAllWindows();
    };
}

// ---- widget events ----

UIManager* UIController::RouteTarget(plat::SceneObject* sender) const {
  if (!sender) return nullptr;
  UIManager* nearest = sender->GetComponentInParent<UIManager>(true);
  UIManager* current = uiManager.get();
  // An event counts only when the window nearest above the sender is the current one. Widgets of a
  // covered window, or of one still opening, therefore stay silent, and so does a sender outside
  // any window.
  return nearest && nearest == current ? current : nullptr;
}

void UIController::OnClick(plat::SceneObject* sender, const std::string& eventName) {
  if (UIManager* w = RouteTarget(sender)) w->OnClick(sender, eventName);
}
void UIController::OnDoubleClick(plat::SceneObject* sender, const std::string& eventName) {
  if (UIManager* w = RouteTarget(sender)) w->OnDoubleClick(sender, eventName);
}
void UIController::OnSubmit(plat::SceneObject* sender, const std::string& eventName) {
  if (UIManager* w = RouteTarget(sender)) w->OnSubmit(sender, eventName);
}
void UIController::OnSelect(plat::SceneObject* sender, const std::string& eventName, bool selected) {
  if (UIManager* w = RouteTarget(sender)) w->OnSelect(sender, eventName, selected);
}
void UIController::OnHover(plat::SceneObject* sender, const std::string& eventName) {
  if (UIManager* w = RouteTarget(sender)) w->OnHover(sender, eventName);
}
void UIController::OnLeave(plat::SceneObject* sender, const std::string& eventName) {
  if (UIManager* w = RouteTarget(sender)) w->OnLeave(sender, eventName);
}
void UIController::OnPress(plat::SceneObject* sender, const std::string& eventName) {
  if (UIManager* w = RouteTarget(sender)) w->OnPress(sender, eventName);
}
void UIController::OnRelease(plat::SceneObject* sender, const std::string& eventName) {
  if (UIManager* w = RouteTarget(sender)) w->OnRelease(sender, eventName);
}
void UIController::OnInput(plat::SceneObject* sender, const std::string& eventName, const std::string& text) {
  if (UIManager* w = RouteTarget(sender)) w->OnInput(sender, eventName, text);
}
void UIController::OnKey(plat::SceneObject* sender, const std::string& eventName, int32_t keyCode) {
  if (UIManager* w = RouteTarget(sender)) w->OnKey(sender, eventName, keyCode);
}

void UIController::BindWidgetEvents() {
  using S = plat::SceneObject;
  using T = const std::string&;
  // The instance is asked for at each event, so events that arrive before the controller exists or
  // after it is gone are dropped.
  SysDelegate::OnClick = [](S* s, T n) { if (UIController* c = instance()) c->OnClick(s, n); };
  SysDelegate::OnDoubleClick = [](S* s, T n) { if (UIController* c = instance()) c->OnDoubleClick(s, n); };
  SysDelegate::OnSubmit = [](S* s, T n) { if (UIController* c = instance()) c->OnSubmit(s, n); };
  SysDelegate::OnSelect = [](S* s, T n, bool v) { if (UIController* c = instance()) c->OnSelect(s, n, v); };
  SysDelegate::OnHover = [](S* s, T n) { if (UIController* c = instance()) c->OnHover(s, n); };
  SysDelegate::OnLeave = [](S* s, T n) { if (UIController* c = instance()) c->OnLeave(s, n); };
  SysDelegate::OnPress = [](S* s, T n) { if (UIController* c = instance()) c->OnPress(s, n); };
  SysDelegate::OnRelease = [](S* s, T n) { if (UIController* c = instance()) c->OnRelease(s, n); };
  SysDelegate::OnInput = [](S* s, T n, T t) { if (UIController* c = instance()) c->OnInput(s, n, t); };
  SysDelegate::OnKey = [](S* s, T n, int32_t k) { if (UIController* c = instance()) c->OnKey(s, n, k); };
}

// ---- animations ----

void UIController::RunOpenAnimation(UIManager* win, std::function<void()> then) {
  // While the controller is hidden no animation is played: the window takes its final scale and
  // the next step runs at once, inside this call, so the transition still reaches its end.
  if (!sceneObject()->activeInHierarchy()) {
    SetUniformScale(win, 1);
    then();
    return;
  }
  StartRoutine("ShowWindowAni", OpenAnimation(plat::LiveRef<UIManager>(win), std::move(then)));
}

void UIController::RunCloseAnimation(UIManager* win, std::function<void()> then) {
  if (!sceneObject()->activeInHierarchy()) {
    then();
    return;
  }
  StartRoutine("BackWindowAni", CloseAnimation(plat::LiveRef<UIManager>(win), std::move(then)));
}

// Runs `then` even when the window is destroyed during the animation, since the step behind it
// tests op->win and fails the transition; ending silently would leave the change open. u is the
// elapsed share of ScaleTime, so a slow frame skips ahead instead of stretching the animation.
plat::Routine UIController::OpenAnimation(plat::LiveRef<UIManager> win, std::function<void()> then) {
  plat::Clock& clock = plat::Engine::Current().clock();
  if (win && win->ShowWindowAni) {
    const double start = clock.realtimeD();
    for (;;) {
      if (!win) break;
      const float u = static_cast<float>((clock.realtimeD() - start) / ScaleTime);
      if (u >= 1) {
        SetUniformScale(win.get(), 1);
        Hook(UIDelegate::MarkPanelChanged, win->sceneObject());
        break;
      }
      SetUniformScale(win.get(), EaseOutBack01(u));
      // the opening animation: the window scales in over ScaleTime seconds of real time, a step a frame
      co_yield plat::NextFrame();
    }
  } else {
    SetUniformScale(win.get(), 1);
  }
  then();
}

// Leaves the window at its last small scale, because ReturnFinish destroys it afterwards. A window
// without BackWindowAni, or one already gone, goes straight on to `then`.
plat::Routine UIController::CloseAnimation(plat::LiveRef<UIManager> win, std::function<void()> then) {
  plat::Clock& clock = plat::Engine::Current().clock();
  if (win && win->BackWindowAni) {
    const double start = clock.realtimeD();
    for (;;) {
      if (!win) break;
      const float u = static_cast<float>((clock.realtimeD() - start) / ScaleTime);
      if (u >= 1) break;
      SetUniformScale(win.get(), EaseInBack01(u));
      // the closing animation, as the opening one
      co_yield plat::NextFrame();
    }
  }
  then();
}

// ---- opens ----

void UIController::ShowWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool b3d, Callback onFinished) {
  // Show leaves the old window's object in place beneath the new one, where a return finds it
  // again.
  Open(sender, windowName, std::move(pars), b3d, std::move(onFinished), Mode::Show);
}
void UIController::TransTo(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool b3d, Callback onFinished) {
  // Trans destroys the old window's object but still stacks its record, so a return loads it anew.
  Open(sender, windowName, std::move(pars), b3d, std::move(onFinished), Mode::Trans);
}
void UIController::ChangeWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool b3d,
                                Callback onFinished) {
  // Change also destroys the stacked windows and keeps only the bottom record.
  Open(sender, windowName, std::move(pars), b3d, std::move(onFinished), Mode::Change);
}
void UIController::ShowWindowForLua(plat::SceneObject* sender, const std::string& windowName, plat::Value par, bool b3d,
                                    Callback onFinished) {
  Open(sender, windowName, plat::ValueArray{std::move(par)}, b3d, std::move(onFinished), Mode::Show);
}

void UIController::Open(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool b3d, Callback onFinished,
                        Mode mode) {
  // One window change at a time: a request made during another change is dropped.
  if (isShowingWindow) return;
  // Set before the load, so that requests made while the asset is loading are turned away too.
  isShowingWindow = true;
  // The mapped name is what counts from here on: it is compared with currentWindow and becomes the
  // asset name. An empty result falls back to the name of the sender's object.
  std::string name = AuditMapHelper::instance()->LoadValue(windowName);
  if (name.empty() && sender) name = sender->name();
  // The window is already current: the flag is put back and onFinished is not called.
  if (name == currentWindow) {
    isShowingWindow = false;
    return;
  }
  auto op = NewOp(name, std::move(pars), b3d, std::move(onFinished));
  op->mode = mode;
  LoadWindowObject(op, name, LayerFor(b3d), &UIController::OpenLoaded);
}

std::shared_ptr<UIController::Op> UIController::NewOp(std::string name, Pars pars, bool b3d, Callback onFinished) {
  auto op = std::make_shared<Op>();
  op->gen = ++generation_;
  op->name = std::move(name);
  op->pars = std::move(pars);
  op->before3D = b3d;
  op->onFinished = std::move(onFinished);
  return op;
}

// Must run before MakeCurrent overwrites these members, because OpenAnimated and HideAnimated
// build the left window's stack record from the copies.
void UIController::KeepLeftWindow(const std::shared_ptr<Op>& op, plat::SceneObject* obj) {
  op->obj = obj;
  op->old = uiManager;
  op->oldName = currentWindow;
  op->oldDepth = currentDepthOffset;
  op->oldBefore3D = before3D;
}

// Prepares the loaded object out of sight: its panels are moved by an offset worked out from the
// current window, and the NoShow layer hides it until ShowOpened sets the real one. False means
// the transition has ended and the caller must stop.
bool UIController::ActivateLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj) {
  op->depthOffset = MarkChangedHelper::CalcDepthOffset(CurrentWindowObject());
  MarkChangedHelper::ResetPanelDepth(obj, op->depthOffset);
  SetLayerTree(obj, NoShow);
  UIManager* win = ChooseClass(obj);
  op->win = win;
  changeWindow = win;
  Hook(SysDelegate::showLoading);
  // Window code runs here and may cause a reset or destroy the window; hence the two tests that
  // follow, first for a stale Op, then for a lost window.
  win->doactive();
  if (!Live(*op)) return false;
  if (!op->win) {
    FailTransition(op, "the window was destroyed while it was set up");
    return false;
  }
  return true;
}

void UIController::OpenLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj) {
  if (!obj) return FailTransition(op, "its asset cannot be loaded or created");
  KeepLeftWindow(op, obj);
  // Noted before the cut below: with Windows [home, A, B], a Change lists B, A and home for
  // destruction and cuts the stack to [home]. The home object goes too, so a later return loads it
  // again from its record.
  for (auto it = Windows.rbegin(); it != Windows.rend(); ++it) op->snapshot.push_back(it->windowName);
  if (op->mode == Mode::Change && Windows.size() > 1) {
    op->savedStack = Windows;
    op->stackChanged = true;
    Windows.resize(1);
  }
  if (!ActivateLoaded(op, obj)) return;
  if (op->mode != Mode::Show) Hook(SysDelegate::HideChatWindow);
  // The completion may be called at once or much later; OpenShown runs only then.
  op->win->InitShow(op->pars, Completion(op, Continue(op, &UIController::OpenShown)));
}

void UIController::OpenShown(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it loaded");
  const bool replace = op->mode != Mode::Show;
  const bool clear = op->mode == Mode::Change;
  // The old window is disabled in each mode, but deactivated only when its object is going to be
  // destroyed.
  if (UIManager* old = op->old.get()) {
    old->dodisable();
    if (replace) old->deactive();
  }
  if (clear) {
    // Collected first and destroyed afterwards: dodisable and deactive run window code, which may
    // destroy some of these itself, and their LiveRefs then read as null.
    std::vector<plat::LiveRef<plat::SceneObject>> doomed;
    for (const std::string& n : op->snapshot)
      if (plat::SceneObject* o = WindowObject(n)) {
        if (auto* m = o->GetComponent<UIManager>()) {
          m->dodisable();
          m->deactive();
        }
        doomed.emplace_back(o);
      }
    for (auto& o : doomed) DestroyObject(o.get());
  }
  if (!Live(*op)) return;
  ShowOpened(op, &UIController::OpenAnimated);
}

// The shared middle of an open: the new window joins the UI root on its layer, shows, enables, gets
// its shadow and the top-window rule, and plays its opening animation before `next`.
void UIController::ShowOpened(const std::shared_ptr<Op>& op, void (UIController::*next)(const std::shared_ptr<Op>&)) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it opened");
  Attach(win->sceneObject());
  // Takes the window off the NoShow layer, so it can be seen from here on.
  SetLayerTree(win->sceneObject(), LayerFor(op->before3D));
  win->ShowUI();
  win->doEnable();
  Hook(SysDelegate::hideLoading);
  if (win->ShowShadow)
    Hook(SysDelegate::showShadow, op->before3D, op->depthOffset);
  else
    Hook(SysDelegate::hideShadow);
  TopWindowRule(win, op->before3D, op->depthOffset);
  // The collider stays up through the animation; the step given as `next` takes it down.
  Hook(SysDelegate::showLoadCollider);
  RunOpenAnimation(win, Continue(op, next));
}

void UIController::OpenAnimated(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it opened");
  const bool replace = op->mode != Mode::Show;
  const bool clear = op->mode == Mode::Change;
  win->AfterEnable();
  win->Show3D();
  if (!Live(*op)) return;
  // Records the left window. A Change records it only if it was home, which had no record yet:
  // from home to D gives [home], while from C over [home, A] the stack, already cut to [home],
  // stays as it is.
  if (!op->oldName.empty() && (!clear || op->oldName == MainWindow))
    Windows.push_back(WindowRecord{op->oldName, op->oldDepth, op->oldBefore3D, {}});
  MakeCurrent(win, op->name, op->depthOffset, op->before3D);
  if (replace)
    if (UIManager* old = op->old.get(); old && old != win) DestroyObject(old->sceneObject());
  // Nothing lies under home, so arriving there empties the stack, and a return from it is then
  // refused.
  if (currentWindow == MainWindow) Windows.clear();
  // The change is over: input reaches the windows again and the next change may start.
  Hook(SysDelegate::hideLoadCollider);
  isShowingWindow = false;
  // The callbacks come last, with the flag already cleared, so that they may open the next window.
  if (windowShown) windowShown(currentWindow);
  if (op->onFinished) op->onFinished();
}

void UIController::ShowWindowWithOthersHide(plat::SceneObject* sender, const std::string& name, Pars pars, bool b3d,
                                            Callback onFinished) {
  std::string n = name.empty() && sender ? sender->name() : name;
  if (n == currentWindow || isShowingWindow) return;
  isShowingWindow = true;
  auto op = NewOp(n, std::move(pars), b3d, std::move(onFinished));
  LoadWindowObject(op, n, LayerFor(b3d), &UIController::HideLoaded);
}

void UIController::HideLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj) {
  if (!obj) return FailTransition(op, "its asset cannot be loaded or created");
  KeepLeftWindow(op, obj);
  // Only windows active now are noted. One hidden by an earlier open of this kind stays off the
  // list, so a return from this window does not show it too soon.
  for (const WindowRecord& r : Windows)
    if (plat::SceneObject* o = WindowObject(r.windowName); o && o->activeSelf())
      if (auto* m = o->GetComponent<UIManager>()) {
        op->toHide.emplace_back(m);
        op->hiddenNames.push_back(o->name());
      }
  if (!ActivateLoaded(op, obj)) return;
  Hook(SysDelegate::HideChatWindow);
  op->win->InitShow(op->pars, Completion(op, Continue(op, &UIController::HideShown)));
}

void UIController::HideShown(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it loaded");
  // The windows are told now, but their objects are switched off only in HideAnimated, so they
  // remain behind the new window while it scales in.
  for (auto& m : op->toHide)
    if (m) m->NimblydoHide();
  if (UIManager* old = op->old.get()) old->dodisable();
  if (!Live(*op)) return;
  ShowOpened(op, &UIController::HideAnimated);
}

void UIController::HideAnimated(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it opened");
  // The old window stopped being current when the new one was shown; here it is hidden
  win->AfterEnable();
  win->Show3D();
  if (!Live(*op)) return;
  for (auto& m : op->toHide)
    if (m) m->sceneObject()->SetActive(false);
  if (UIManager* old = op->old.get(); old && old != win) {
    old->NimblydoHide();
    old->sceneObject()->SetActive(false);
  }
  // Unlike Trans, this keeps the objects: with [home, A] active below B, the record of B carries
  // the names home and A, and ReturnExisting wakes those before B.
  if (!op->oldName.empty()) Windows.push_back(WindowRecord{op->oldName, op->oldDepth, op->oldBefore3D, op->hiddenNames});
  MakeCurrent(win, op->name, op->depthOffset, op->before3D);
  if (currentWindow == MainWindow) Windows.clear();
  Hook(SysDelegate::hideLoadCollider);
  isShowingWindow = false;
  if (windowShown) windowShown(currentWindow);
  if (op->onFinished) op->onFinished();
}

// ---- returns ----

void UIController::ReturnHome(plat::SceneObject* sender, Callback OnBackHome) {
  // The stack size as level means the bottom record. An empty stack gives level 0, which
  // ReturnBack refuses.
  ReturnBack(sender, static_cast<int32_t>(Windows.size()), std::move(OnBackHome));
}

// Names the current window as sender to pass ReturnBack's ownership test; without a current window
// the sender is null and the return is refused.
void UIController::ReturnHome() { ReturnHome(CurrentWindowObject(), nullptr); }

// Goes back `level` records, 1 being the top one. With Windows [home, A, B] under C, level 2 puts
// B in toDestroy, takes A as target and cuts the stack to [home]. A refused call does not run
// OnBack.
void UIController::ReturnBack(plat::SceneObject* sender, int32_t level, Callback OnBack) {
  // One window change at a time: a request made during another change is dropped.
  if (isShowingWindow) return;
  isShowingWindow = true;
  UIManager* owner = sender ? sender->GetComponentInParent<UIManager>(true) : nullptr;
  // The sender must sit in the current window, so a late click in another window cannot cause a
  // return. The range test also covers an empty stack.
  if (!owner || owner != uiManager.get() || level < 1 || level > static_cast<int32_t>(Windows.size())) {
    Debuger::Log(kRefusal, LogLevel::Warning);
    isShowingWindow = false;
    return;
  }
  auto op = std::make_shared<Op>();
  op->gen = ++generation_;
  op->onFinished = std::move(OnBack);
  op->old = uiManager;
  op->oldName = currentWindow;
  const size_t size = Windows.size();
  for (size_t i = 0; i + 1 < static_cast<size_t>(level); ++i) op->toDestroy.push_back(Windows[size - 1 - i].windowName);
  op->target = Windows[size - static_cast<size_t>(level)];
  op->name = op->target.windowName;
  // Kept so that FailTransition can restore the stack, which is cut before the target is known to
  // load.
  op->savedStack = Windows;
  op->stackChanged = true;
  Windows.resize(size - static_cast<size_t>(level));
  // After a Show or a hiding open the target's object is normally still there; after a Trans or a
  // Change it was destroyed and has to be loaded.
  if (plat::SceneObject* existing = WindowObject(op->target.windowName)) {
    op->obj = existing;
    op->win = existing->GetComponent<UIManager>();
    if (!op->win) op->win = ChooseClass(existing);
    ReturnExisting(op);
    return;
  }
  op->recreated = true;
  LoadWindowObject(op, op->target.windowName, LayerFor(op->target.before3D), &UIController::ReturnLoaded);
}

// Rebuilds a window whose object is gone. Its record holds the depth offset and the before3D flag
// but not the parameters it was opened with, so InitShow gets none.
void UIController::ReturnLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj) {
  if (!obj) return FailTransition(op, "its asset cannot be loaded or created");
  op->obj = obj;
  UIManager* win = ChooseClass(obj);
  op->win = win;
  MarkChangedHelper::ResetPanelDepth(obj, op->target.depthOffset);
  SetLayerTree(obj, NoShow);
  Hook(SysDelegate::showLoading);
  win->doactive();
  if (!Live(*op)) return;
  if (!op->win) return FailTransition(op, "the window was destroyed while it was set up");
  win->InitShow(std::nullopt, Completion(op, Continue(op, &UIController::ReturnRecreatedShown)));
}

// Ends the window being left without destroying it, since the closing animation still plays on it
// and ReturnFinish removes it later. The skipped windows in between are destroyed at once.
void UIController::LeaveForReturn(const Op& op) {
  if (UIManager* leaving = op.old.get()) {
    leaving->dodisable();
    leaving->deactive();
  }
  for (const std::string& n : op.toDestroy)
    if (plat::SceneObject* o = WindowObject(n)) {
      if (auto* m = o->GetComponent<UIManager>()) {
        m->dodisable();
        m->deactive();
      }
      DestroyObject(o);
    }
}

void UIController::ReturnRecreatedShown(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it loaded");
  LeaveForReturn(*op);
  if (!Live(*op)) return;
  Attach(win->sceneObject());
  SetLayerTree(win->sceneObject(), LayerFor(op->target.before3D));
  win->ShowUI();
  win->doEnable();
  if (win->ShowShadow) Hook(SysDelegate::showShadow, op->target.before3D, op->target.depthOffset);
  Hook(SysDelegate::hideLoading);
  Hook(SysDelegate::showLoadCollider);
  // The target is already shown at this point, so it is there to be seen while the leaving window
  // shrinks.
  RunCloseAnimation(op->old.get(), Continue(op, &UIController::ReturnFinish));
}

void UIController::ReturnExisting(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  LeaveForReturn(*op);
  if (!Live(*op)) return;
  for (const std::string& n : op->target.backShowWindows)
    if (plat::SceneObject* o = WindowObject(n)) {
      o->SetActive(true);
      if (auto* m = o->GetComponent<UIManager>()) m->NimblydoUnhide();
    }
  if (win) {
    // A window still active was only covered, so enabling it is enough. Otherwise a hiding open
    // had switched it off, and its NimblydoHide has to be answered by NimblydoUnhide.
    if (win->sceneObject()->activeSelf()) {
      win->doEnable();
    } else {
      win->sceneObject()->SetActive(true);
      win->doEnable();
      win->NimblydoUnhide();
    }
    if (win->ShowShadow) Hook(SysDelegate::showShadow, op->target.before3D, op->target.depthOffset);
  }
  Hook(SysDelegate::hideLoadCollider);
  if (!Live(*op)) return;
  RunCloseAnimation(op->old.get(), Continue(op, &UIController::ReturnFinish));
}

void UIController::ReturnFinish(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it was shown again");
  UIManager* leaving = op->old.get();
  // The shadow is taken down only when the leaving window had one and the target has none; for a
  // target with a shadow, the step before has already requested it.
  if (!win->ShowShadow && leaving && leaving->ShowShadow) Hook(SysDelegate::hideShadow);
  TopWindowRule(win, op->target.before3D, op->target.depthOffset);
  win->AfterEnable();
  if (op->recreated) win->Show3D();
  if (!Live(*op)) return;
  if (leaving && leaving != win) DestroyObject(leaving->sceneObject());
  // ReturnBack has already cut the stack, so the record simply becomes the current window.
  MakeCurrent(win, op->target.windowName, op->target.depthOffset, op->target.before3D);
  Hook(SysDelegate::hideLoadCollider);
  isShowingWindow = false;
  if (windowShown) windowShown(currentWindow);
  if (op->onFinished) op->onFinished();
}

// ---- the home window ----

void UIController::ResetMain(const std::string& mainWindow, bool b3d, Callback onFinished) {
  // When that home is already current nothing happens, and onFinished is not called.
  if (plat::SceneObject* cur = CurrentWindowObject(); cur && cur->name() == mainWindow) return;
  // A new generation: a change still under way from before the reset finds itself stale and stops.
  ++generation_;
  isShowingWindow = true;
  MainWindow = mainWindow;
  plat::LiveRef<UIManager> remembered = uiManager;
  Hook(SysDelegate::showLoading);
  // Spares the current window, which stays until the new home is shown and is then destroyed
  // through `remembered` in the callback below.
  ClearStack();
  plat::LiveRef<UIController> self(this);
  LoadHome(b3d, [self, remembered, mainWindow, onFinished] {
    if (!self) return;
    const std::string lower = plat::ToLowerAscii(mainWindow);
    // The new home is current by now, so this clearing leaves it alone.
    if (lower != "ui_win_start" && lower != "ui_win_start_audit") self->ClearStack();
    if (UIManager* r = remembered.get(); r && r != self->uiManager.get()) DestroyObject(r->sceneObject());
    if (onFinished) onFinished();
    Hook(SysDelegate::hideLoading);
    // Cleared only after onFinished, so an open requested inside that callback is dropped.
    self->isShowingWindow = false;
  });
}

// Takes the generation as it stands, so the caller must raise it and set isShowingWindow
// beforehand, as FirstFrame and ResetMain do; `onShown` has to clear that flag again.
void UIController::LoadHome(bool b3d, Callback onShown) {
  auto op = std::make_shared<Op>();
  op->gen = generation_;
  op->name = MainWindow;
  op->before3D = b3d;
  op->onFinished = std::move(onShown);
  op->old = uiManager;
  LoadWindowObject(op, op->name, LayerFor(b3d), &UIController::HomeLoaded);
}

// Does the work of ActivateLoaded for home, but with depth 0 instead of an offset from the current
// window, and without asking for the loading display.
void UIController::HomeLoaded(const std::shared_ptr<Op>& op, plat::SceneObject* obj) {
  if (!obj) return FailTransition(op, "its asset cannot be loaded or created");
  op->obj = obj;
  UIManager* win = ChooseClass(obj);
  op->win = win;
  SetLayerTree(obj, LayerFor(op->before3D));
  MarkChangedHelper::ResetPanelDepth(obj, 0);
  SetLayerTree(obj, NoShow);
  win->doactive();
  if (!Live(*op)) return;
  if (!op->win) return FailTransition(op, "the window was destroyed while it was set up");
  win->InitShow(std::nullopt, Completion(op, Continue(op, &UIController::HomeShown)));
}

// Home appears without an animation, so its scale is set to 1 directly and the steps of an open
// run in one go. The previous window is ended but not destroyed here; ResetMain's callback does
// that.
void UIController::HomeShown(const std::shared_ptr<Op>& op) {
  UIManager* win = op->win.get();
  if (!win) return FailTransition(op, "the window was destroyed while it loaded");
  if (UIManager* prev = op->old.get(); prev && prev != win) {
    prev->dodisable();
    prev->deactive();
  }
  if (!Live(*op)) return;
  Attach(win->sceneObject());
  SetLayerTree(win->sceneObject(), LayerFor(op->before3D));
  SetUniformScale(win, 1);
  win->ShowUI();
  win->doEnable();
  TopWindowRule(win, op->before3D, 0);
  win->AfterEnable();
  win->Show3D();
  if (!Live(*op)) return;
  MakeCurrent(win, op->name, 0, op->before3D);
  if (windowShown) windowShown(currentWindow);
  if (op->onFinished) op->onFinished();
}

// ---- the lost session ----

void UIController::OnSessionExpired() {
  // On the login window no logout is run; the user gets a warning whose action calls the quit
  // step, if one is set.
  if (plat::SceneObject* cur = CurrentWindowObject(); cur && cur->name() == kLoginWindow) {
    Hook(SysDelegate::showWarning, LocalText("networking_cannotConnect"), LocalText("quitSec"), LocalText("quitBtn"),
         [] {
           if (InitManager::steps().quit) InitManager::steps().quit();
         },
         false);
    return;
  }
  // Taken before the logout runs, in case the sequence itself changes changeWindow.
  plat::LiveRef<UIManager> pending = changeWindow;
  LogoutSequence::Run();
  // changeWindow goes on pointing at a window that opened successfully, hence the name test: only
  // a window other than the current one is removed, together with its asset group.
  if (UIManager* m = pending.get(); m && m->sceneObject()->name() != currentWindow) {
    const std::string group = m->GetGroupName();
    if (!group.empty())
      if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(group, false);
    DestroyObject(m->sceneObject());
    changeWindow.reset();
    Hook(SysDelegate::hideLoadAll);
  }
}
