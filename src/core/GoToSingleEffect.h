#pragma once
// The one highlight effect that points at a control of the current window (a tutorial's "go here")
// and goes away at the next click (the SysDelegate hook HideGoToEffect).
//
// The effect is the child "fxPanel/fx" of the component's object, under the panel "fxPanel"; it is
// a window effect of particle systems, played and stopped with its children.
#include <string>

#include "core/Singleton.h"
#include "platform/widgets/Panel.h"

class GoToSingleEffect : public SingletonBehaviour<GoToSingleEffect> {
 public:
  plat::LiveRef<plat::ui::Panel> _panel;
  plat::LiveRef<plat::SceneObject> _fx;

  // Nothing when either name is empty or the current window is not windowName; otherwise, one
  // frame after finding path under the window: the panel takes the control's layer and a depth 84
  // above the window stack's offset, and the effect plays at the control's world position.
  void Show(const std::string& windowName, const std::string& path);
  // Stops the effect when it plays.
  void Hide();
  bool isPlaying() const;

 protected:
  void AfterAwake() override;

 private:
  plat::Routine ShowAt(plat::LiveRef<plat::SceneObject> target);
};
