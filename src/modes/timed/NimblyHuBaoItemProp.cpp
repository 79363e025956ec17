/*
 * Draws one escort slot and routes its clicks. SetUp finds the widgets and has to run before a
 * bind; NimblyBindValue then picks a look and, for a started or finished escort, starts a routine
 * that calls ShowTime. The routine reads leaveTime from the shared slot object, so a change made
 * to that object elsewhere shows without a new bind. NimblyClear ends the routine and drops both
 * the slot and the callback.
 */
#include "modes/timed/NimblyHuBaoItemProp.h"

#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/TimedSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "records/TimedModes.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"
#include "ui/WindowCountdown.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyHuBaoItemProp::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyHuBaoItemProp>("NimblyHuBaoItemProp");
}

void NimblyHuBaoItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  vipLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  backObj = plat::ui::ObjectAt(o, "objects", 0);
  addFx = plat::ui::At<UI3DFX>(o, "effects", 0);
  doneFx = plat::ui::At<UI3DFX>(o, "effects", 1);
  onClickWrapper = widget_steps::ClickAt(o, 0);
}

void NimblyHuBaoItemProp::NimblyBindValue(std::shared_ptr<NimblyHuBaoItem> item, OnClick click) {
  onClick = std::move(click);
  if (OnClickWrapper* w = onClickWrapper.get()) {
    plat::LiveRef<NimblyHuBaoItemProp> self(this);
    // Holds a LiveRef instead of a bare pointer, because a click may arrive after the component is
    // gone. The callback and the slot are read at click time, so after NimblyClear this handler
    // stays installed but does nothing.
    w->onClick = [self](plat::SceneObject*) {
      NimblyHuBaoItemProp* p = self.get();
      if (p && p->onClick && p->currentItem) p->onClick(p->currentItem);
    };
  }
  currentItem = std::move(item);
  // The same widget is rebound as its slot changes state, so both effects and the old routine stop
  // before anything is drawn. Without this a slot going from finished to free would keep its done
  // effect.
  StopFx(addFx.get());
  StopFx(doneFx.get());
  WindowCountdown::Stop(*this, kTimeRoutine);
  // A null slot hides the object and ends the bind here, after the old effects and routine have
  // been stopped.
  sceneObject()->SetActive(currentItem != nullptr);
  if (!currentItem) return;
  const NimblyHuBaoItem& slot = *currentItem;
  const int32_t vip = PlayerVipLevel();
  const auto status = static_cast<NimblyEHuBaoStatus>(slot.status);
  plat::ui::Sprite* picture = icon.get();
  // The VIP test comes before the status, so a slot the player's level does not reach draws as
  // locked even when its status is Started or Done.
  if (slot.IsLocked(vip)) {
    ShowLabel(timeLabel, false);
    SetShown(backObj.get(), false);
    ShowLabel(vipLabel, true);
    SetText(vipLabel, StringFormatArgs(SysDelegate::Localised(kVipKey), slot.vipLevel));
    NimblyAtlasHelper::NimblyBindSprite(picture, NimblyHuBaoTbl::kAtlas, kEmptyPicture, true);
    PlayFx(addFx.get());
  } else if (status == NimblyEHuBaoStatus::Started || status == NimblyEHuBaoStatus::Done) {
    // Started and Done share this branch. Whether the time or the done text appears is decided by
    // leaveTime in ShowTime, not by the status.
    ShowLabel(vipLabel, false);
    ShowLabel(timeLabel, true);
    SetShown(backObj.get(), true);
    const std::string key = NimblyHuBaoTbl::GetKey(slot.type, slot.grade);
    NimblyAtlasHelper::NimblyBindSprite(picture, NimblyHuBaoTbl::kAtlas, NimblyHuBaoTbl::Cell(key, NimblyHuBaoTbl::icon),
                                        false);
    plat::LiveRef<NimblyHuBaoItemProp> self(this);
    WindowCountdown::Start(*this, kTimeRoutine, [self](int64_t) {
      NimblyHuBaoItemProp* p = self.get();
      return p && p->ShowTime();
    });
  } else {
    // Free, and a state the client does not know
    ShowLabel(vipLabel, false);
    ShowLabel(timeLabel, false);
    SetShown(backObj.get(), false);
    NimblyAtlasHelper::NimblyBindSprite(picture, NimblyHuBaoTbl::kAtlas, kEmptyPicture, false);
    PlayFx(addFx.get());
  }
}

void NimblyHuBaoItemProp::NimblyClear() {
  WindowCountdown::Stop(*this, kTimeRoutine);
  currentItem.reset();
  onClick = nullptr;
  sceneObject()->SetActive(false);
}

// Returns true while there is time left to show and false once there is none or the slot is gone.
// With leaveTime 1 it writes the countdown and returns true; with 0 it writes the done text, plays
// the done effect and returns false.
bool NimblyHuBaoItemProp::ShowTime() {
  if (!currentItem) return false;
  // The session cache lowers the time; the slot redraws what it reads.
  if (currentItem->leaveTime > 0) {
    SetText(timeLabel, mainNimblyUIManager::Countdown(currentItem->leaveTime, true));
    return true;
  }
  SetText(timeLabel, SysDelegate::Localised(kDoneKey));
  PlayFx(doneFx.get());
  return false;
}
