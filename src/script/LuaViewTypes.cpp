/*
 * Publishes the native side to scripts: component types that layouts can name, and the classes and
 * members that script code can call. RegisterLuaViewComponents fills the process-wide layout
 * registry, while RegisterLuaViewBindings fills one VM. Most bindings are thin lambdas that
 * forward to the native object; script callbacks given to the window members pass through Native,
 * which turns them into plain functions that log their own errors. GetComponent links the two
 * halves, since it finds a component by the name under which the layout registry knows its type.
 */
#include "script/LuaViewTypes.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lua/ClassBinder.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tween.h"
#include "records/Activities.h"
#include "script/HttpAdapter.h"
#include "script/JiaNianHuaLuaUI.h"
#include "script/ListItemForLua.h"
#include "script/ListUIForLua.h"
#include "script/LuaViewBinder.h"
#include "script/UIEventForLua.h"
#include "script/UILuaBehaviour.h"
#include "ui/LuaUIUtility.h"
#include "ui/UIController.h"
#include "ui/UIEventTriggerNames.h"
#include "ui/UIManager.h"

namespace Client::Library {

using plat::lua::Callable;
using plat::lua::ClassBinder;
using plat::lua::Handle;
using plat::lua::Self;
using plat::SceneObject;

namespace {

// A script callback as a native one; its failure is logged with the member that took it.
std::function<void()> Native(Callable<void()> cb, std::string what) {
  // A nil callback becomes an empty std::function, so native code can test for "no callback" in
  // the usual way instead of calling a wrapper that does nothing.
  if (cb.IsNil()) return nullptr;
  return [cb = std::move(cb), what = std::move(what)] {
    // The native caller expects no result, so the error has to be handled here or it would be
    // lost. For a callback given to ShowWindow the log reads "script error in
    // UIController.ShowWindow: " and then the message.
    auto r = cb();
    if (!r.ok()) LuaViewBinder::LogError(what, r.error());
  };
}

using Pars = std::optional<plat::ValueArray>;

}  // namespace

// May be called again: the layout registrations are then skipped, while RegisterJiaNianHuaLuaUI
// runs on each call.
void RegisterLuaViewComponents() {
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // One name stands for the whole group. It is the first to be registered, so a type added to the
  // group belongs inside this block, where it shares the same check.
  if (!layouts.Find("UIEventForLua")) {
    // Of this group, only the script button declares fields, its trigger and its sound name, each
    // with a starting value. The others are registered by name alone.
    layouts.Register<UIEventForLua>(
        "UIEventForLua", plat::ui::FieldList<UIEventForLua>()
                             .Field(NIMBLY_FIELD(UIEventForLua, trigger), UIEventForLua::Trigger::OnClick)
                             .Field(NIMBLY_FIELD(UIEventForLua, soundName), std::string()));
    layouts.Register<ListUIForLua>("ListUIForLua");
    layouts.Register<ListItemForLua>("ListItemForLua");
    layouts.Register<UILuaBehaviour>("UILuaBehaviour");
    layouts.Register<JiaNianHuaLuaUI>(JiaNianHuaLuaUI::kTypeName);
  }
  RegisterJiaNianHuaLuaUI();
}

// The strings here are the names scripts use, so renaming one breaks the scripts that call it even
// though the native code still compiles. The bindings go into the VM passed in; a VM created later
// needs its own call. The activity decoders at the end ignore their Self argument and differ only
// in record type: GetThirdSingleActivity decodes the bytes as a ThirdActivity, for example.
void RegisterLuaViewBindings(plat::lua::Vm& vm) {
  // ---- the window stack ----
  ClassBinder<UIController>(vm, "UIController")
      .Function("Instance", [] { return UIController::instance(); })
      .Method("ShowWindow",
              [](Self<UIController> c, SceneObject* sender, std::string name, Pars pars, bool before3D, Callable<void()> cb) {
                // Pars is optional, so a missing parameter list stays distinct from an empty one
                // on its way to the window. The label given to Native repeats the member name
                // because it is the only hint in the log to where the callback was passed.
                c->ShowWindow(sender, name, std::move(pars), before3D, Native(std::move(cb), "UIController.ShowWindow"));
              })
      .Method("TransTo",
              [](Self<UIController> c, SceneObject* sender, std::string name, Pars pars, bool before3D, Callable<void()> cb) {
                c->TransTo(sender, name, std::move(pars), before3D, Native(std::move(cb), "UIController.TransTo"));
              })
      .Method("ChangeWindow",
              [](Self<UIController> c, SceneObject* sender, std::string name, Pars pars, bool before3D, Callable<void()> cb) {
                c->ChangeWindow(sender, name, std::move(pars), before3D, Native(std::move(cb), "UIController.ChangeWindow"));
              })
      .Method("ShowWindowForLua",
              [](Self<UIController> c, SceneObject* sender, std::string name, plat::Value par, bool before3D,
                 Callable<void()> cb) {
                // Takes one value of whatever kind instead of a parameter list, and hands it on
                // without wrapping it in an array.
                c->ShowWindowForLua(sender, name, std::move(par), before3D, Native(std::move(cb), "UIController.ShowWindowForLua"));
              })
      .Method("ReturnBack", [](Self<UIController> c, SceneObject* sender, Callable<void()> cb) {
        c->ReturnBack(sender, Native(std::move(cb), "UIController.ReturnBack"));
      })
      .Method("ReturnHome", [](Self<UIController> c, SceneObject* sender, Callable<void()> cb) {
        c->ReturnHome(sender, Native(std::move(cb), "UIController.ReturnHome"));
      })
      .Method("ResetMain", [](Self<UIController> c, std::string main, bool before3D, Callable<void()> cb) {
        // Unlike the other window changes bound here, this one has neither a sender nor parameters
        // for the window.
        c->ResetMain(main, before3D, Native(std::move(cb), "UIController.ResetMain"));
      })
      .Method("CalcDepthOffset", [](Self<UIController> c) { return c->CalcDepthOffset(); })
      .Method("CalcZOffset", [](Self<UIController> c) { return c->CalcZOffset(); })
      .Method("CalcZOffset", [](Self<UIController> c, SceneObject* trans) { return c->CalcZOffset(trans); })
      .Method("OnSubmit", [](Self<UIController> c, SceneObject* s, std::string e) { c->OnSubmit(s, e); })
      .Method("OnLeave", [](Self<UIController> c, SceneObject* s, std::string e) { c->OnLeave(s, e); })
      .Method("OnRelease", [](Self<UIController> c, SceneObject* s, std::string e) { c->OnRelease(s, e); })
      .Method("OnInput", [](Self<UIController> c, SceneObject* s, std::string e, std::string t) { c->OnInput(s, e, t); })
      .ReadOnly("UIRoot", [](Self<UIController> c) { return c->UIRoot(); })
      .ReadOnly("IsShowingWindow", [](Self<UIController> c) { return c->IsShowingWindow(); })
      .ReadOnly("uiManager", [](Self<UIController> c) { return c->uiManager.get(); })
      .Property("MainWindow", &UIController::MainWindow)
      .Property("isGaming", [](Self<UIController> c) { return c->isGaming(); },
                [](Self<UIController> c, bool on) { c->SetIsGaming(on); });

  // The same kinds of window call as on UIController, but made on one particular manager. Their
  // callbacks are labelled "UIManager.", which tells the two routes apart in the log.
  ClassBinder<UIManager>(vm, "UIManager")
      .ReadOnly("gameObject", [](Self<UIManager> m) { return m->sceneObject(); })
      .ReadOnly("hasLuaScript", [](Self<UIManager> m) { return m->hasLuaScript; })
      .Method("NimblyShowWindow",
              [](Self<UIManager> m, SceneObject* sender, std::string name, Pars pars, bool before3D, Callable<void()> cb) {
                m->NimblyShowWindow(sender, name, std::move(pars), before3D, Native(std::move(cb), "UIManager.NimblyShowWindow"));
              })
      .Method("NimblyTransTo",
              [](Self<UIManager> m, SceneObject* sender, std::string name, Pars pars, bool before3D, Callable<void()> cb) {
                m->NimblyTransTo(sender, name, std::move(pars), before3D, Native(std::move(cb), "UIManager.NimblyTransTo"));
              })
      .Method("NimblyReturnBack", [](Self<UIManager> m, SceneObject* sender, Callable<void()> cb) {
        m->NimblyReturnBack(sender, Native(std::move(cb), "UIManager.NimblyReturnBack"));
      });

  // ---- free views ----
  ClassBinder<UILuaBehaviour>(vm, "UILuaBehaviour")
      .ReadOnly("gameObject", [](Self<UILuaBehaviour> b) { return b->sceneObject(); });
  // An empty local type that only gives ClassBinder something to attach the two functions to.
  // Scripts call them on the class name, and no object of this type is created here.
  struct LuaUIUtilityForScripts {};
  ClassBinder<LuaUIUtilityForScripts>(vm, "LuaUIUtility")
      .Function("CreateView", [](std::string viewName, SceneObject* parent) {
        // Scripts receive the view's own script object rather than the native wrapper. The result
        // is nil when no view was made or when the view did not come from the Lua binding.
        return ViewObjectOf(::LuaUIUtility::CreateView(viewName, parent));
      })
      .Function("IsNull", [](SceneObject* target) { return target == nullptr; });

  // ---- script buttons ----
  ClassBinder<UIEventForLua>(vm, "UIEventForLua")
      .Method("SetSpecialValue", &UIEventForLua::SetSpecialValue)
      .ReadOnly("constValue", [](Self<UIEventForLua> e) { return e->constValue; })
      .ReadOnly("hasLuaScript", [](Self<UIEventForLua> e) { return e->hasLuaScript; })
      .Property("soundName", &UIEventForLua::soundName)
      .Property("onClick", [](Self<UIEventForLua>) { return Handle(); },
                [](Self<UIEventForLua> e, Callable<void(SceneObject*)> cb) {
                  // Assigning nil removes the handler, so the button's onClick tests as empty
                  // again. Reading the property gives nil whatever is set, so a script cannot
                  // fetch the present handler in order to chain to it.
                  if (cb.IsNil()) {
                    e->onClick = nullptr;
                    return;
                  }
                  // Replaces the whole handler, including one set by native code. The callback is
                  // captured by copy because it has to serve every later click, not just the
                  // first.
                  e->onClick = [cb](SceneObject* o) {
                    auto r = cb(o);
                    // A failing click is logged and ends there, so the error does not travel into
                    // the code that raised the click.
                    if (!r.ok()) LuaViewBinder::LogError("UIEventForLua.onClick", r.error());
                  };
                });

  // ---- script lists ----
  ClassBinder<ListUIForLua>(vm, "ListUIForLua")
      .Method("SetPrefabName", &ListUIForLua::SetPrefabName)
      .Method("SetEmptyIfNotFull", &ListUIForLua::SetEmptyIfNotFull)
      .Method("InitUpdateList", [](Self<ListUIForLua> l, std::vector<Handle> datas, int32_t index) {
        // Rows arrive as handles to the script's own values, so they are not converted to native
        // records. The index is passed on as the script gave it: nothing here shifts between Lua's
        // counting from 1 and native counting from 0.
        l->InitUpdateList(datas, index);
      })
      .Method("UpdateValue", &ListUIForLua::UpdateValue)
      .Method("Refresh", &ListUIForLua::Refresh)
      .Method("SetChecked", &ListUIForLua::SetChecked)
      .Method("DoActionForItem", &ListUIForLua::DoActionForItem)
      .Method("DoAction", &ListUIForLua::DoAction)
      .Method("DoActions", &ListUIForLua::DoActions)
      .Method("Reposition", [](Self<ListUIForLua> l) { l->Reposition(); })
      .Property("btnClick", &ListUIForLua::btnClick)
      .Property("detailClick", &ListUIForLua::detailClick)
      .Property("BtnTitle", [](Self<ListUIForLua> l) { return l->NimblyBtnTitle(); },
                [](Self<ListUIForLua> l, std::string key) { l->BtnTitle(key); })
      .Property("CurCheckCheckedValue", [](Self<ListUIForLua> l) { return l->CurCheckCheckedValue(); },
                [](Self<ListUIForLua> l, Handle v) { l->CurCheckCheckedValue(v); });
  // Checked and dataValue go through row functions in both directions, so an assignment runs the
  // row's code, whereas CanClickBtn and CanClickDetail are bound straight to members. The getter
  // of actionListForLua returns the handles by value, so a script changes the actions by assigning
  // a whole new list; editing the one it has read does not reach the row.
  ClassBinder<ListItemForLua>(vm, "ListItemForLua")
      .ReadOnly("gameObject", [](Self<ListItemForLua> r) { return r->sceneObject(); })
      .Method("Refresh", [](Self<ListItemForLua> r) { r->NimblyRefresh(); })
      .Property("Checked", [](Self<ListItemForLua> r) { return r->NimblyChecked(); },
                [](Self<ListItemForLua> r, bool on) { r->NimblyChecked(on); })
      .Property("dataValue", [](Self<ListItemForLua> r) { return r->NimblyValue(); },
                [](Self<ListItemForLua> r, Handle v) { r->NimblyValue(v); })
      .Property("CanClickBtn", &ListItemForLua::CanClickBtn)
      .Property("CanClickDetail", &ListItemForLua::CanClickDetail)
      .Property("actionListForLua", [](Self<ListItemForLua> r) { return r->actionHandles; },
                [](Self<ListItemForLua> r, std::vector<Handle> actions) { r->SetActions(std::move(actions)); });

  // ---- the widget toolkit ----
  ClassBinder<SceneObject>(vm, "Engine.SceneObject")
      .Method("GetComponent", [](Self<SceneObject> o, std::string typeName) -> plat::Component* {
        // The name is the one used in layouts, such as "ListUIForLua", and not a C++ type name. A
        // name that was never registered gives nil, the same answer as for a component that is
        // absent.
        const plat::ui::ComponentType* t = plat::ui::LayoutRegistry::Instance().Find(typeName);
        // An entry may carry no C++ type, and then there is nothing to compare with. The lambda
        // spells out its return type because its returns mix nullptr with a component pointer,
        // which could not be deduced.
        if (!t || !t->type) return nullptr;
        // typeid compares the exact dynamic type, so asking for a base type does not find a
        // component of a derived one. With several components of the same type, the first in the
        // object's order is returned.
        for (plat::Component* c : o->GetComponents<plat::Component>())
          if (typeid(*c) == *t->type) return c;
        return nullptr;
      });
  // Assignments on this and most of the widgets below go through the widget's setter, not into a
  // field, so whatever the setter does beyond storing the value also happens for scripts.
  ClassBinder<plat::ui::Label>(vm, "UILabel")
      .Property("text", [](Self<plat::ui::Label> l) { return l->text(); },
                [](Self<plat::ui::Label> l, std::string t) { l->SetText(std::move(t)); });
  // The sprite name and the fill amount are set independently, each by its own setter. No range
  // check is made here on the fill amount a script passes.
  ClassBinder<plat::ui::Sprite>(vm, "UISprite")
      .Property("spriteName", [](Self<plat::ui::Sprite> s) { return s->spriteName(); },
                [](Self<plat::ui::Sprite> s, std::string n) { s->SetSpriteName(std::move(n)); })
      .Property("fillAmount", [](Self<plat::ui::Sprite> s) { return s->fillAmount(); },
                [](Self<plat::ui::Sprite> s, float f) { s->SetFillAmount(f); });
  // Bound straight to the members: a script's write stores the value and calls no setter, unlike
  // the text of a label.
  ClassBinder<plat::ui::Panel>(vm, "UIPanel").Property("depth", &plat::ui::Panel::depth).Property("alpha", &plat::ui::Panel::alpha);
  ClassBinder<plat::ui::Grid>(vm, "UIGrid").Method("Reposition", [](Self<plat::ui::Grid> g) { g->Reposition(); });
  ClassBinder<plat::ui::InputField>(vm, "UIInput")
      .Property("value", [](Self<plat::ui::InputField> i) { return i->value(); },
                [](Self<plat::ui::InputField> i, std::string v) { i->SetValue(std::move(v)); });
  ClassBinder<plat::ui::Texture>(vm, "UITexture")
      .Property("textureName", [](Self<plat::ui::Texture> t) { return t->textureName(); },
                [](Self<plat::ui::Texture> t, std::string n) { t->SetTextureName(std::move(n)); });
  // The value is passed to SetValue as given, and reading it back asks the widget, so a script
  // sees what the widget kept, which need not be what it assigned.
  ClassBinder<plat::ui::ScrollBar>(vm, "UIScrollBar")
      .Property("value", [](Self<plat::ui::ScrollBar> s) { return s->value(); },
                [](Self<plat::ui::ScrollBar> s, float v) { s->SetValue(v); });
  ClassBinder<plat::ui::ScrollView>(vm, "UIScrollView").Method("ResetPosition", [](Self<plat::ui::ScrollView> s) {
    s->ResetPosition();
  });
  // Bound without members: the type is known to the VM, but this binding gives scripts nothing to
  // call or read on it.
  ClassBinder<plat::ui::DragScroll>(vm, "UIDragScrollView");
  // Scripts can only start the tween in one direction or the other; its timing and end values are
  // not exposed by this binding.
  ClassBinder<plat::ui::Tweener>(vm, "UITweener")
      .Method("PlayForward", [](Self<plat::ui::Tweener> t) { t->PlayForward(); })
      .Method("PlayReverse", [](Self<plat::ui::Tweener> t) { t->PlayReverse(); });
  // Assigning value calls Set with just the new state, so further parameters of Set, if it has
  // them, keep their defaults.
  ClassBinder<plat::ui::Toggle>(vm, "UIToggle")
      .Property("value", [](Self<plat::ui::Toggle> t) { return t->value(); }, [](Self<plat::ui::Toggle> t, bool on) { t->Set(on); });

  // ---- the facade's activity-hub members ----
  ClassBinder<HttpAdapter>(vm, HttpAdapter::kScriptName)
      .Method("ChangeToJiaNianHua", &HttpAdapter::ChangeToJiaNianHua)
      .Method("GetFirstSingleActivity",
              [](Self<HttpAdapter>, std::optional<plat::Bytes> d) { return HttpAdapter::DecodeForScript<FirstActivity>(d); })
      .Method("GetSecondSingleActivity",
              [](Self<HttpAdapter>, std::optional<plat::Bytes> d) { return HttpAdapter::DecodeForScript<SecondActivity>(d); })
      .Method("GetThirdSingleActivity",
              [](Self<HttpAdapter>, std::optional<plat::Bytes> d) { return HttpAdapter::DecodeForScript<ThirdActivity>(d); })
      .Method("GetFourthSingleActivity",
              [](Self<HttpAdapter>, std::optional<plat::Bytes> d) { return HttpAdapter::DecodeForScript<FourthActivity>(d); })
      .Method("GetFifthSingleActivity",
              [](Self<HttpAdapter>, std::optional<plat::Bytes> d) { return HttpAdapter::DecodeForScript<FifthActivity>(d); })
      .Method("GetSixthActivity",
              [](Self<HttpAdapter>, std::optional<plat::Bytes> d) { return HttpAdapter::DecodeForScript<SixthActivity>(d); })
      .Method("GetDuiHuanHorse",
              [](Self<HttpAdapter>, std::optional<plat::Bytes> d) { return HttpAdapter::DecodeForScript<DuiHuanHorse>(d); });
}

}  // namespace Client::Library
