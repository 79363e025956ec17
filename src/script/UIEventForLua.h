#pragma once
// A button whose click and press a script handles: the script named like the button's object
// (chunk "<name>.lua") gives the view; "gameObject", "transform" and "constValue" are set on it and
// its "InitButton" runs once. A click (trigger OnClick only, at most one per 0.1 s of real time)
// plays the button's sound, hides the floating hint and the go-to effect, then goes to the native
// onClick when set, else to the view's "<name>OnClick". A press or release goes to onPress when
// set, else to "<name>OnPress", without the trigger, the guard or the sound. "DoEnable" runs on
// every activation, "DoShowBtn" after SetSpecialValue, "OnDestroy" when the button goes. The click
// and press functions receive only the view; they are looked up per event.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Events.h"
#include "script/LuaViewBinder.h"
#include "ui/UIEvent.h"

namespace Client::Library {

class UIEventForLua : public plat::Component, public plat::ui::EventHandler {
 public:
  // The widget event's triggers and click guard (only OnClick raises here).
  using Trigger = ::UIEvent::Trigger;
  static constexpr float kClickGuard = ::UIEvent::kClickGuard;

  // ---- fields, in order ----
  LuaBoundView view;  // scriptEnv and viewTable
  bool hasLuaScript = false;
  plat::Value constValue = plat::Value(int32_t{-1});
  Trigger trigger = Trigger::OnClick;
  std::string soundName;
  std::function<void(plat::SceneObject*)> onClick;
  std::function<void(plat::SceneObject*, bool)> onPress;
  float clickStartTime = 0;

  // Stores the value; with a script, also sets the view's "constValue" and runs "DoShowBtn".
  void SetSpecialValue(const plat::Value& value);

  void SetUp() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnUiClick() override;
  void OnUiPress(bool pressed) override;
};

}  // namespace Client::Library
