/*
 * Binds a damage record to one row and animates its bar. NimblyDoBindValue fills the row at once
 * with its final number, mirroring the layout by IsEnemy; StartMove then replays that number from
 * an empty bar through the Move routine. Both take the number from ShownValue and scale the bar by
 * MaxHurt, so IsEnemy, MaxHurt and isHurt must be set before a value is bound.
 */
#include "battle/windows/NimblyHurtInfoItem.h"

#include <algorithm>

#include "battle/windows/detail/EndWidgets.h"
#include "platform/engine/Engine.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace end_detail;

namespace {

void SetBar(plat::ui::Slider* s, float v) {
  if (s) s->SetValue(v);
}

}  // namespace

void NimblyHurtInfoItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  sliderIcon = At<plat::ui::Sprite>(o, "sprites", 3);
  hurt = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  starRoot = ObjectAt(o, "objects", 0);
  headObj = ObjectAt(o, "objects", 1);
  slider = At<plat::ui::Slider>(o, "sliders", 0);
  if (OnClickWrapper* click = o->GetComponentInChildren<OnClickWrapper>(true)) onDetailNimblyClick = click;
}

// A row without a record counts as 0, so StartMove can call this without checking for a bound
// value.
int64_t NimblyHurtInfoItem::ShownValue() const {
  if (!val) return 0;
  return isHurt ? val->hurt : val->totalTreatmen;
}

// A null record hides the row's content and returns early, leaving the old texts and positions in
// place until the next bind.
void NimblyHurtInfoItem::NimblyDoBindValue(const NimblyHurtRecordItemPtr& item) {
  if (!item) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  ShowRowContent(sceneObject(), true);
  NimblyHurtHead{icon.get(), headFrame.get(), talent.get(), level.get(), starRoot.get()}.Bind(*item);
  const int64_t n = ShownValue();
  SetText(hurt.get(), std::to_string(n));
  SetBar(slider.get(), NimblyHurtShare(n, MaxHurt));
  // The row may have served the other side before, so direction and position are set for both
  // sides and not just for the enemy.
  if (plat::ui::Slider* s = slider.get()) {
    s->fillDirection = IsEnemy ? plat::ui::Slider::FillDirection::RightToLeft : plat::ui::Slider::FillDirection::LeftToRight;
    s->sceneObject()->SetLocalPosition(IsEnemy ? plat::Vec3{-154, -17, 0} : plat::Vec3{-82, -17, 0});
    s->ForceUpdate();
  }
  if (plat::ui::Sprite* bar = sliderIcon.get()) bar->SetSpriteName(IsEnemy ? "ui_com_jindutiao02" : "ui_com_jindutiao03");
  if (plat::ui::Label* l = hurt.get()) {
    l->SetPivot(IsEnemy ? plat::ui::Pivot::Right : plat::ui::Pivot::Left);
    l->sceneObject()->SetLocalPosition(IsEnemy ? plat::Vec3{293, 27, 0} : plat::Vec3{17, 28, 0});
  }
  if (plat::SceneObject* head = headObj.get()) head->SetLocalPosition(IsEnemy ? plat::Vec3{180, 2, 0} : plat::Vec3{-104, 2, 0});
}

// Stopping the running "Move" first keeps two routines from writing the same label and slider.
void NimblyHurtInfoItem::StartMove() {
  SetBar(slider.get(), 0);
  StopRoutine("Move");
  StartRoutine("Move", Move(plat::LiveRef<NimblyHurtInfoItem>(this), ShownValue()));
}

// The target number is passed by value, so binding another record during the run does not change
// where this run ends.
plat::Routine NimblyHurtInfoItem::Move(plat::LiveRef<NimblyHurtInfoItem> self, int64_t finalNum) {
  SetText(self->hurt.get(), std::string());
  SetBar(self->slider.get(), 0);
  co_yield plat::WaitSeconds(kPauseSeconds);
  // The row can be destroyed during a wait, so self is tested again after each yield before its
  // widgets are touched.
  if (!self) co_return;
  const int64_t from = ShownNumber(self->hurt.get());
  plat::Clock& clock = plat::Engine::Current().clock();
  const double start = clock.realtimeD();
  for (;;) {
    NimblyHurtInfoItem* me = self.get();
    if (!me) co_return;
    const double t = (clock.realtimeD() - start) / kMoveSeconds;
    if (t >= 1) break;
    // Linear in real time: from 0 to 5000, a frame 0.25 s in has t = 0.25 and shows 1250. The max
    // keeps the number from dropping below its start.
    const int64_t v = std::max(from, static_cast<int64_t>(static_cast<double>(from) +
                                                          static_cast<double>(finalNum - from) * t));
    SetText(me->hurt.get(), std::to_string(v));
    SetBar(me->slider.get(), NimblyHurtShare(v, me->MaxHurt));
    co_yield plat::NextFrame();
  }
  // The loop ends on t >= 1 without drawing that frame, so the exact final number is written here.
  // Self was tested in the same pass, with no yield since.
  SetText(self->hurt.get(), std::to_string(finalNum));
  SetBar(self->slider.get(), NimblyHurtShare(finalNum, self->MaxHurt));
}
