#pragma once
// One escort slot of the escort window "ui_win_hubao", drawn by its state: locked while the
// player's VIP level is below the slot's (the VIP level it needs and the lock picture), free (the
// free picture with its effect), under way (the escort's picture from the table "hubao" and its
// remaining time, "HH:mm:ss" with the hours unwrapped past a day), finished ("hubaodone" with its
// effect). The remaining time is the cached slot's, which the session cache lowers every second;
// the slot only redraws it (its routine "ShowTime", one per slot, restarted by every bind).
//
// A slot's WidgetLists: labels 0 the time, 1 the VIP level; sprites 0 the picture; objects 0 the
// back plate; effects 0 the add effect, 1 the done effect; clicks 0 the slot's click receiver.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class OnClickWrapper;
class UI3DFX;
struct NimblyHuBaoItem;

class NimblyHuBaoItemProp : public plat::Component {
 public:
  using OnClick = std::function<void(const std::shared_ptr<NimblyHuBaoItem>&)>;

  static constexpr const char* kTimeRoutine = "ShowTime";
  // The picture of a locked or a free slot, in the table's atlas.
  static constexpr const char* kEmptyPicture = "ui_gjhb_huawen1";
  static constexpr const char* kVipKey = "hubaovip";
  static constexpr const char* kDoneKey = "hubaodone";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> timeLabel;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> vipLabel;
  plat::LiveRef<plat::SceneObject> backObj;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  plat::LiveRef<UI3DFX> addFx;
  plat::LiveRef<UI3DFX> doneFx;
  OnClick onClick;
  // The slot shown: the cached slot object itself.
  std::shared_ptr<NimblyHuBaoItem> currentItem;

  void SetUp() override;
  // Shows the slot and sends its clicks to onClick. A state other than the three draws as free.
  void NimblyBindValue(std::shared_ptr<NimblyHuBaoItem> item, OnClick click);
  // Shows nothing and takes no clicks: the slot object is hidden and the slot forgotten.
  void NimblyClear();

  static void RegisterComponents();

 private:
  bool ShowTime();
};
