/*
 * Connects a button to the script named like its object. SetUp loads the script and builds the
 * view; later engine and input events are forwarded to that view by function name. hasLuaScript
 * gates the forwarding, so a button without a script still serves its native handlers.
 */
#include "script/UIEventForLua.h"

#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "script/LuaHelper.h"

namespace Client::Library {

void UIEventForLua::SetUp() {
  plat::SceneObject* obj = sceneObject();
  const std::string name = obj->name();
  plat::Bytes bytes;
  bool found = false;
  LuaHelper::loadFile(name, [&](bool ok, const plat::Bytes& b) {
    found = ok;
    if (ok) bytes = b;
  });
  // The flag is read straight after loadFile, so this relies on the callback having run before
  // loadFile returns.
  if (!found) {
    hasLuaScript = false;
    return;
  }
  view = LuaViewBinder::Run(bytes, name + ".lua");
  hasLuaScript = !bytes.empty();
  if (!hasLuaScript || !LuaViewBinder::MakeView(view, name)) return;
  LuaViewBinder::SetKey(view, "gameObject", obj);
  LuaViewBinder::SetKey(view, "transform", obj);
  LuaViewBinder::SetKey(view, "constValue", constValue);
  LuaViewBinder::Call(view, "InitButton");
}

void UIEventForLua::OnEnable() {
  if (hasLuaScript) LuaViewBinder::Call(view, "DoEnable");
}

void UIEventForLua::OnDestroy() {
  if (!hasLuaScript) return;
  LuaViewBinder::Call(view, "OnDestroy");
  view.Release();
}

void UIEventForLua::SetSpecialValue(const plat::Value& value) {
  // Stored before the check, so a value given before SetUp is not lost: SetUp copies constValue
  // into the new view.
  constValue = value;
  if (!hasLuaScript || !view.HasView()) return;
  LuaViewBinder::SetKey(view, "constValue", value);
  LuaViewBinder::Call(view, "DoShowBtn");
}

void UIEventForLua::OnUiClick() {
  if (!enabled() || trigger != Trigger::OnClick) return;
  const float now = plat::Engine::Current().clock().realtimeSinceStartup();
  // After a click at 5.00 s, one at 5.05 is dropped and one at 5.12 passes, since a dropped click
  // does not move clickStartTime.
  if (now - clickStartTime < kClickGuard) return;
  clickStartTime = now;
  if (!soundName.empty() && SysDelegate::playUISound) SysDelegate::playUISound(soundName);
  if (SysDelegate::hideFloatHint) SysDelegate::hideFloatHint();
  if (SysDelegate::HideGoToEffect) SysDelegate::HideGoToEffect();
  plat::SceneObject* obj = sceneObject();
  if (onClick) {
    auto handler = onClick;  // the handler may replace itself
    handler(obj);
    return;
  }
  // An object named "Ok" calls "OkOnClick".
  if (hasLuaScript) LuaViewBinder::Call(view, obj->name() + "OnClick");
}

void UIEventForLua::OnUiPress(bool pressed) {
  if (!enabled()) return;
  plat::SceneObject* obj = sceneObject();
  if (onPress) {
    auto handler = onPress;
    handler(obj, pressed);
    return;
  }
  if (hasLuaScript) LuaViewBinder::Call(view, obj->name() + "OnPress");
}

}  // namespace Client::Library
