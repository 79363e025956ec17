#pragma once
// One gate slot on the gates' road: the gate's icon from the table "guoguanzhanjiang" ("enableicon"
// for the current gate, whose effect starts a frame later, "disableicon" for any other, sized to
// its image), its name with the name background only up to the current gate, and the passed mark
// (status sprite and label) below it. A click hands the gate to the window.
//
// The slot asset's WidgetLists: effects 0 the effect; clicks 0 the click receiver; labels 0 the
// name, 1 the status; sprites 0 the icon, 1 the status sprite; objects 0 the name background.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class OnClickWrapper;
class UI3DFX;
struct NimblyGuoGuanGuanQiaInfo;

class NimblyGuoGuanGuanQia : public plat::Component {
 public:
  using OnClick = std::function<void(const std::shared_ptr<NimblyGuoGuanGuanQiaInfo>&)>;
  static constexpr const char* kAtlas = "atlas_hdlt";

  // ---- fields, in order ----
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<OnClickWrapper> clickEvent;
  plat::LiveRef<plat::ui::Label> nameLabel, statusLabel;
  plat::LiveRef<plat::ui::Sprite> icon, statusSprite;
  plat::LiveRef<plat::SceneObject> nameBg;
  std::shared_ptr<NimblyGuoGuanGuanQiaInfo> guanqiaInfo;
  int32_t current = 0;
  OnClick doClick;

  void SetUp() override;
  void NimblyBindValue(std::shared_ptr<NimblyGuoGuanGuanQiaInfo> gate, int32_t cur, OnClick onClick);

 private:
  void TakeWidgets();
  static plat::Routine PlayNextFrame(plat::LiveRef<NimblyGuoGuanGuanQia> self);
  bool taken_ = false;
};
