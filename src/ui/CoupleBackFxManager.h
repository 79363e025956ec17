#pragma once
#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Panel.h"
#include "ui/UI3DFX.h"

// The tap ripple: two panels with an effect slot each, moved to every new touch above the
// current window.
class CoupleBackFxManager : public SingletonBehaviour<CoupleBackFxManager> {
 public:
  plat::LiveRef<plat::ui::Panel> window;
  plat::LiveRef<plat::ui::Panel> window1;
  plat::LiveRef<UI3DFX> coupleBackFx;
  plat::LiveRef<UI3DFX> coupleBackFx1;

  void FirstFrame() override;
  void EveryFrame() override;

 protected:
  // The first two panels and effect slots under its object (its containers' lists first).
  void AfterAwake() override;
};
