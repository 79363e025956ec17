/*
 * Runs a window's life cycle and routes its events, letting a script view stand in for the C++
 * class step by step. SetUpWindow loads the view once; after that each dispatcher asks the view
 * first and falls back to the class's virtual operation. Widget events follow the same order
 * through InvokeHandler, ending in the class's handler table. Opening, replacing and leaving
 * windows is forwarded to the window stack controller, and dialogs to SysDelegate hooks. OnDestroy
 * runs the last view step, clears the cache groups and then releases the view.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "resources/NameMapHelper.h"
#include "resources/ObjectCache.h"
#include "ui/UIController.h"

UIManager::~UIManager() = default;

std::string UIManager::ScriptNameOf(const std::string& objectName) {
  std::string name = objectName;
  // The trimmed view points into name itself, so it is copied into a new string before name is
  // overwritten. "ui_win_Shop (Clone)" is cut to "ui_win_Shop" here and becomes "Shop" below.
  if (size_t p = name.find('('); p != std::string::npos) name = std::string(plat::TrimAscii(std::string_view(name).substr(0, p)));
  static constexpr std::string_view kPrefix = "ui_win_";
  // Searches from the start after each removal, so a prefix formed by joining the remains goes
  // too: "ui_ui_win_win_Bag" becomes "ui_win_Bag", then "Bag".
  for (size_t p = name.find(kPrefix); p != std::string::npos; p = name.find(kPrefix)) name.erase(p, kPrefix.size());
  return name;
}

void UIManager::SetUp() {
  if (!deferSetUp_) SetUpWindow();
}

void UIManager::SetUpWindow() {
  if (setUpDone_) return;
  // Set before the work, so a call made from within the set-up, or a later one by the window
  // stack, returns at once.
  setUpDone_ = true;
  plat::SceneObject* obj = sceneObject();
  // The self tweens wait for ShowUI
  selfTweens.clear();
  for (plat::Component* c : obj->GetComponentsInChildren<plat::Component>(true))
    if (auto* t = dynamic_cast<ISelfTween*>(c)) {
      // Inactive tweens are listed but not switched off; ShowUI plays them if they are active by
      // then.
      selfTweens.emplace_back(c);
      if (c->sceneObject()->activeInHierarchy()) t->SwitchOff();
    }
  const std::string script = ScriptNameOf(obj->name());
  // A name that begins with "(" yields an empty script name, and the window then runs on its class
  // alone.
  if (auto& host = UiScriptViews::Current().host; host && !script.empty()) {
    viewTable = host->LoadView(script, script + ".lua");
    hasLuaScript = viewTable != nullptr;
    if (viewTable) {
      // The fields have to be set before "InitOther", the first step the script runs with them.
      viewTable->SetFields(obj, this);
      ViewStep("InitOther");
    }
  }
  // Runs whether or not the view had "InitOther": here the view adds to the class instead of
  // replacing its operation.
  NimblyInitOther();
}

void UIManager::OnDestroy() {
  // The order matters: NimblyClearGroup may ask the view for its "GroupName", so the view is
  // released last.
  ViewStep("OnDestroy");
  NimblyClearGroup();
  ReleaseView();
}

void UIManager::ReleaseView() {
  if (!viewTable) return;
  // The member is emptied before Dispose, so anything that calls back into the window meanwhile
  // sees no view. hasLuaScript stays true, which is why ViewHas tests both.
  auto view = std::move(viewTable);
  viewTable = nullptr;
  view->Dispose();
}

bool UIManager::ViewStep(const char* name) {
  // The result says only that the view has the step, not how it went; the dispatchers use it to
  // decide on the fallback.
  if (!ViewHas(name)) return false;
  auto view = viewTable;  // kept alive through the call
  ScriptCall call;
  view->CallStep(name, call);
  return true;
}

// ---- base behaviours ----

void UIManager::NimblyClearGroup() {
  if (SysDelegate::clearStarResource) SysDelegate::clearStarResource();
  const std::string group = GetGroupName();
  // Without a group name nothing is cleared from the cache, not even the group named after the
  // object.
  if (group.empty()) return;
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  cache->ClearGroup(group, false);
  // The object's own name is a second group; the test avoids clearing the same one twice.
  if (group != sceneObject()->name()) cache->ClearGroup(sceneObject()->name(), false);
}

void UIManager::NimblyDoAfterChangeWindow() {
  if (SysDelegate::hasNewGuide && SysDelegate::hasNewGuide() && SysDelegate::changeWindow) SysDelegate::changeWindow(this);
}

// Precedence is reversed for hide and unhide: the virtual operation is the entry and calls the
// view, so an override that does not call this base version keeps the view's step from running.
void UIManager::NimblydoHide() { ViewStep("doHide"); }
void UIManager::NimblydoUnhide() { ViewStep("doUnhide"); }

void UIManager::NimblyDoShowUI() {
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
}

// Completes inside the call, so a caller must be ready for onFinished to run before InitShow
// returns.
void UIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) { onFinished(); }

// ---- dispatchers ----

void UIManager::doactive() {
  // The view's step replaces the class's operation; the two do not both run. The dispatchers below
  // work the same way.
  if (!ViewStep("DoActive")) NimblyDoActive();
}
void UIManager::deactive() {
  if (!ViewStep("DeActive")) NimblyDeActive();
}
void UIManager::doEnable() {
  if (!ViewStep("DoEnable")) NimblyDoEnable();
}
void UIManager::dodisable() {
  if (!ViewStep("DoDisable")) NimblyDoDisable();
}
void UIManager::Show3D() {
  if (!ViewStep("DoShow3D")) NimblyDoShow3D();
}

void UIManager::ShowUI() {
  // Showing comes before the tweens because it may activate the object, and tweens that are
  // inactive in the hierarchy are skipped.
  if (!ViewStep("DoShowUI")) NimblyDoShowUI();
  for (auto& ref : selfTweens)
    if (plat::Component* c = ref.get(); c && c->sceneObject()->activeInHierarchy())
      if (auto* t = dynamic_cast<ISelfTween*>(c)) t->PlayForward();
}

void UIManager::InitShow(const Pars& pars, InitShowDone onFinished) {
  if (ViewHas("DoInitShow")) {
    auto view = viewTable;
    ScriptCall call;
    // The call points at this function's own parameters, which end with it. A view that finishes
    // later must take over the completion before CallStep returns.
    call.pars = &pars;
    call.onFinished = &onFinished;
    view->CallStep("DoInitShow", call);
    return;  // a completion the view neither called nor kept ends the open as failed
  }
  NimblyDoInitShow(pars, std::move(onFinished));
}

void UIManager::AfterEnable() {
  // Values are bound before the after-enable steps run, and not at all for a window that hides the
  // top window.
  if (!hideTopWindow && SysDelegate::BindValue) SysDelegate::BindValue();
  if (!ViewStep("DoAfterEnable")) NimblyDoAfterEnable();
  // Chosen separately from the step above, so a view may replace one and leave the other to the
  // class.
  if (!ViewStep("DoAfterChangeWindow")) NimblyDoAfterChangeWindow();
}

std::string UIManager::GetGroupName() {
  if (ViewHas("GroupName")) {
    auto view = viewTable;
    ScriptCall call;
    plat::Value v = view->CallStep("GroupName", call);
    // An answer that is not text counts as no group; the class's own group name is not tried then.
    return v.IsText() ? v.AsText() : std::string();
  }
  return NimblygroupName();
}

// ---- handlers ----

const UIHandlers& UIManager::Handlers() const {
  // One empty table shared by all windows without handlers. Being static, it can also serve as the
  // base that derived tables point to for good.
  static const UIHandlers none;
  return none;
}

bool UIManager::Invoke(plat::SceneObject* sender, const std::string& eventName) {
  return InvokeHandler(sender, eventName, nullptr, std::nullopt);
}
void UIManager::OnInput(plat::SceneObject* sender, const std::string& eventName, const std::string& text) {
  InvokeHandler(sender, eventName, &text, std::nullopt);
}
void UIManager::OnKey(plat::SceneObject* sender, const std::string& eventName, int32_t keyCode) {
  InvokeHandler(sender, eventName, nullptr, keyCode);
}

bool UIManager::InvokeHandler(plat::SceneObject* sender, const std::string& eventName, const std::string* text,
                              std::optional<int32_t> key) {
  if (hasLuaScript && viewTable) {
    // The script is searched by the name mapped back, but the class's table below by the event
    // name as it arrived.
    const std::string name = NameMapHelper::instance()->checkOriName(eventName);
    if (viewTable->HasStep(name)) {
      auto view = viewTable;
      ScriptCall call;
      call.sender = sender;
      call.text = text;
      call.keyCode = key;
      view->CallStep(name, call);
      // The view has taken the event, so a class handler of the same name does not run as well.
      return true;
    }
  }
  const UIHandlers::Handler* h = Handlers().Find(eventName);
  if (!h) return false;
  // The handler's shape, not the kind of input, decides the arguments: a text handler reached by a
  // click gets an empty string, a key handler gets 0, and a plain handler reached by typing does
  // not see the text.
  switch (h->shape) {
    case UIHandlers::Shape::Sender:
      h->sender(*this, sender);
      return true;
    case UIHandlers::Shape::SenderText:
      h->text(*this, sender, text ? *text : std::string());
      return true;
    case UIHandlers::Shape::SenderKey:
      h->key(*this, sender, key.value_or(0));
      return true;
    // the tutorial's operations are no event handlers
    case UIHandlers::Shape::Locator:
    case UIHandlers::Shape::LocatorText:
    case UIHandlers::Shape::Condition:
    case UIHandlers::Shape::Action:
      return false;
  }
  return false;
}

// ---- window and dialog operations ----

namespace {
// Looked up on every operation. When there is no controller the error is logged, the operation is
// dropped and its onFinished is not called.
UIController* Controller() {
  UIController* c = UIController::instance();
  if (!c) Debuger::Log("no window stack controller: the window operation is dropped", LogLevel::Error);
  return c;
}
}  // namespace

void UIManager::NimblyShowWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D,
                                 Callback onFinished) {
  if (auto* c = Controller()) c->ShowWindow(sender, windowName, std::move(pars), before3D, std::move(onFinished));
}
void UIManager::NimblyTransTo(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D,
                              Callback onFinished) {
  if (auto* c = Controller()) c->TransTo(sender, windowName, std::move(pars), before3D, std::move(onFinished));
}
void UIManager::NimblyChangeWindow(plat::SceneObject* sender, const std::string& windowName, Pars pars, bool before3D,
                                   Callback onFinished) {
  if (auto* c = Controller()) c->ChangeWindow(sender, windowName, std::move(pars), before3D, std::move(onFinished));
}
void UIManager::NimblyShowWindowWithOthersHide(plat::SceneObject* sender, const std::string& windowName, Pars pars,
                                               bool before3D, Callback onFinished) {
  if (auto* c = Controller())
    c->ShowWindowWithOthersHide(sender, windowName, std::move(pars), before3D, std::move(onFinished));
}
void UIManager::NimblyReturnBack(plat::SceneObject* sender, Callback onFinished) {
  if (auto* c = Controller()) c->ReturnBack(sender, std::move(onFinished));
}
void UIManager::NimblyReturnBack(plat::SceneObject* sender, int32_t level, Callback onFinished) {
  if (auto* c = Controller()) c->ReturnBack(sender, level, std::move(onFinished));
}
void UIManager::NimblyReturnHome(plat::SceneObject* sender, Callback onFinished) {
  if (auto* c = Controller()) c->ReturnHome(sender, std::move(onFinished));
}

void UIManager::NimblyShowAlertView(const std::string& title, const std::string& content, const std::string& canceltitle,
                                    Action OnCancelClickMethod, const std::string& suretitle, Action OnSureClickMethod,
                                    bool is3DFX) {
  SysDelegate::showAlertView(title, content, canceltitle, std::move(OnCancelClickMethod), suretitle,
                             std::move(OnSureClickMethod), is3DFX, false, false, nullptr);
}
void UIManager::NimblyShowWarning(const std::string& title, const std::string& content, const std::string& btntitle,
                                  Action OnBackClickMethod, bool is3DFX) {
  SysDelegate::showWarning(title, content, btntitle, std::move(OnBackClickMethod), is3DFX);
}
void UIManager::NimblyShowBuyCountAlertView(const std::string& title, const std::string& content, int32_t cost,
                                            const std::string& canceltitle, Action OnCancelClickMethod,
                                            const std::string& suretitle, Action OnSureClickMethod, bool is3DFX,
                                            const std::string& iconSpriteName) {
  // The caller chooses the icon's sprite name only; the last argument is the same for every
  // window.
  SysDelegate::showBuyCountAlertView(title, content, cost, canceltitle, std::move(OnCancelClickMethod), suretitle,
                                     std::move(OnSureClickMethod), is3DFX, iconSpriteName, "atlas_general");
}

// ---- small operations ----

void UIManager::NimblyAddAsset(std::vector<std::string>& assets, const std::string& asset) {
  // Keeps the order of first addition and drops repeats: adding "a", "b", "a" leaves "a", "b".
  if (asset.empty() || std::find(assets.begin(), assets.end(), asset) != assets.end()) return;
  assets.push_back(asset);
}
void UIManager::NimblyAddAsset(std::vector<std::string>& assets, const plat::ValueArray& pars) {
  // Values that are not text are skipped, so mixed window parameters can be passed as they are.
  for (const plat::Value& v : pars)
    if (v.IsText()) NimblyAddAsset(assets, v.AsText());
}

namespace {
void SwitchCollider(plat::SceneObject* btn, bool on) {
  if (!btn) return;
  // Switches input, not visibility: only the collider's enabled state changes, and a button
  // without one is left as it is.
  if (auto* c = btn->GetComponentInChildren<plat::Collider>(true)) c->SetEnabled(on);
}
void SetChildren(plat::SceneObject* obj, bool on) {
  if (!obj) return;
  // Changes the children only; the object's own active state stays as it was.
  for (plat::SceneObject* c : obj->children()) c->SetActive(on);
}
}  // namespace

void UIManager::NimblyEnableButton(plat::SceneObject* btn) { SwitchCollider(btn, true); }
void UIManager::NimblyDisableButton(plat::SceneObject* btn) { SwitchCollider(btn, false); }
void UIManager::NimblyShowGameObject(plat::SceneObject* obj) {
  if (obj) obj->SetActive(true);
}
void UIManager::NimblyHideGameObject(plat::SceneObject* obj) {
  if (obj) obj->SetActive(false);
}
void UIManager::NimblyShowChildren(plat::SceneObject* obj) { SetChildren(obj, true); }
void UIManager::NimblyHideChildren(plat::SceneObject* obj) { SetChildren(obj, false); }
