#pragma once
// The toast: a one-line hint in the middle of the screen, on the object made from the asset
// "floatView". It waits (game time, so a paused game holds it), then rises from y 0 to 230 over the
// move time in real time and disappears. A new toast replaces the old one at once; any button click
// removes it (SysDelegate::hideFloatHint). It is drawn five depths above the current window.
//
// The asset's WidgetLists: panels 0 window (the toast's panel), labels 0 content.
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

class NimblyFloatView : public SingletonBehaviour<NimblyFloatView> {
 public:
  static constexpr const char* kAssetName = "floatView";
  static constexpr float kDefaultMoveTime = 2.0f;
  static constexpr float kDefaultWaitTime = 0.5f;
  // How far the text rises, and how far above the controller's depth offset the toast lies.
  static constexpr float kRise = 230.0f;
  static constexpr int32_t kDepthAbove = 5;

  plat::LiveRef<plat::ui::Panel> window;
  plat::LiveRef<plat::ui::Label> content;
  float moveTime = kDefaultMoveTime;
  float waitTime = kDefaultWaitTime;

  void NimblyShow(const std::string& hint, float moveTime = kDefaultMoveTime, float waitTime = kDefaultWaitTime);
  void NimblyHide();
  void SetViewNot3DFXLayer(int32_t layer);
  void ResetLayer();

  // Points SysDelegate::hideFloatHint and the holder's floatTextView (when given) at the live
  // toast; a call while there is none does nothing. Each toast does so when it is made (the logout
  // reset empties the hook, and the next second stage makes a new toast), for the holder alive then.
  static void BindDelegates(class NimblyHttpWrapper* holder);
  // The holder's floatTextView alone (start-up, for a holder made before the toast).
  static void BindHolder(class NimblyHttpWrapper* holder);

 protected:
  void AfterAwake() override;

 private:
  plat::Routine DoShowFloatView();
};
