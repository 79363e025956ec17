// What the script windows of the arenas' automatic series reach besides the session accessors: the
// actions their opener hands them as parameters, run by script, and native events a window listens
// to while its object lives (the search window's countdown).
#include <string>

#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/BoxedTextAction.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/ClassBinder.h"
#include "script/LuaViewBinder.h"
#include "script/LuaViewTypes.h"

namespace Client::Library {

using plat::lua::Callable;
using plat::lua::ClassBinder;
using plat::lua::Self;

namespace {
constexpr const char* kListener = "script listener";
}

void RegisterSeriesScriptBindings(plat::lua::Vm& vm) {
  ClassBinder<BoxedAction>(vm, "BoxedAction").Method("Invoke", [](Self<BoxedAction> a) {
    if (a->action) a->action();
  });
  ClassBinder<BoxedTextAction>(vm, "BoxedTextAction").Method("Invoke", [](Self<BoxedTextAction> a, std::string text) {
    if (a->action) a->action(text);
  });
  // One listener per event and owner; it ends with the owner's object or when removed.
  ClassBinder<MsgCenterT<int>>(vm, "MsgCenter")
      .Method("AddListener",
              [](Self<MsgCenterT<int>> bus, int32_t msg, plat::SceneObject* owner, Callable<void(plat::Value)> fn) {
                if (!owner || fn.IsNil()) return;
                bus->Subscribe(msg, MsgAction::Named(owner, kListener, [fn = std::move(fn)](const plat::Value& v) {
                                 auto r = fn(v);
                                 if (!r.ok()) LuaViewBinder::LogError("MsgCenter.AddListener", r.error());
                               }));
              })
      .Method("RemoveListener", [](Self<MsgCenterT<int>> bus, int32_t msg, plat::SceneObject* owner) {
        if (owner) bus->Unsubscribe(msg, MsgAction::Named(owner, kListener, nullptr));
      });
}

}  // namespace Client::Library
