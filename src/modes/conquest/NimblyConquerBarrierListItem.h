#pragma once
// One barrier slot of the conquest city window: the barrier's head (the table's "Icon" general,
// its "actor" head), frame, base and triangle sprites, its name and the effect of an open barrier.
// The configuration places the slot at the "ConquerPve_barrier" row's position (a row missing or
// not numeric leaves it where the layout put it, logged once per barrier); the player's status
// greys a passed barrier, plays the effect of an open one and makes the slot clickable. A slot
// without a status takes no taps.
//
// The item's WidgetLists: sprites 0 head, 1 frame, 2 base, 3 triangle; labels 0 name; effects 0 fx;
// clicks 0 the tap target.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "ui/OnClickWrapper.h"

class UI3DFX;

class NimblyConquerBarrierListItem : public plat::Component {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<NimblyBarrierDso>&, const std::shared_ptr<NimblyBarrier>&)>;
  static constexpr const char* kTable = "ConquerPve_barrier";
  static constexpr const char* kHeadAtlas = "atlas_head";
  static constexpr const char* kGrayAtlas = "atlas_headGray";
  static constexpr const char* kOpenBase = "ui_zlzy_dizuo1";
  static constexpr const char* kPassedBase = "ui_zlzy_dizuo2";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> dizuo;
  plat::LiveRef<plat::ui::Sprite> triangle;
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  plat::LiveRef<UI3DFX> fx;
  std::shared_ptr<NimblyBarrier> barrier;
  std::shared_ptr<NimblyBarrierDso> status;
  ClickAction clickAction;

  void SetUp() override;

  void NimblyBindConfigValue(std::shared_ptr<NimblyBarrier> b, ClickAction onClick);
  void NimblyBindStatusValue(std::shared_ptr<NimblyBarrierDso> s);
  // Clears the status and the tap (a slot the reply gives no status).
  void NimblyClearStatus();
  void NimblyDoClick();

 private:
  void Rebind(const char* atlas);
};
