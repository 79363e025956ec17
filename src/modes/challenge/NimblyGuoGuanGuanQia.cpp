/*
 * Draws one gate of the road by comparing its id with the current gate, and passes taps on to the
 * callback given at binding. The click handler is attached once, with the widgets, and reads the
 * gate and callback at tap time, so binding again needs no new handler. The current gate's effect
 * is started by a routine one frame after binding.
 */
#include "modes/challenge/NimblyGuoGuanGuanQia.h"

#include <utility>

#include "modes/challenge/NimblyGuoGuanTbl.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "records/Challenge.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

void NimblyGuoGuanGuanQia::SetUp() { TakeWidgets(); }

void NimblyGuoGuanGuanQia::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  if (taken_ || !o->GetComponent<plat::ui::WidgetLists>()) return;
  taken_ = true;
  fx = At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) {
    clickEvent = c->GetOrAddComponent<OnClickWrapper>();
    // The handler holds a live reference instead of a bare pointer, so it can test whether the
    // slot still exists when the tap arrives.
    plat::LiveRef<NimblyGuoGuanGuanQia> self(this);
    clickEvent->onClick = [self](plat::SceneObject*) {
      NimblyGuoGuanGuanQia* me = self.get();
      if (!me || !me->doClick || !me->guanqiaInfo) return;
      // Called through a copy, because the callback may bind this slot again and replace doClick
      // while it is still running.
      OnClick action = me->doClick;
      action(me->guanqiaInfo);
    };
  }
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  statusLabel = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  statusSprite = At<plat::ui::Sprite>(o, "sprites", 1);
  nameBg = ObjectAt(o, "objects", 0);
}

void NimblyGuoGuanGuanQia::NimblyBindValue(std::shared_ptr<NimblyGuoGuanGuanQiaInfo> gate, int32_t cur, OnClick onClick) {
  TakeWidgets();
  guanqiaInfo = std::move(gate);
  current = cur;
  doClick = std::move(onClick);
  // With no gate the drawing stops here, and the click handler ignores taps because guanqiaInfo is
  // null.
  if (!guanqiaInfo) return;
  const int32_t id = guanqiaInfo->GuanQia;
  SetText(nameLabel.get(), NimblyGuoGuanTbl::Cell(id, NimblyGuoGuanTbl::title));
  // With current 5, gate 3 shows its name and the passed mark, gate 5 its name and the effect, and
  // gate 6 neither name nor mark.
  const bool reached = current >= id;
  SetActive(nameLabel ? nameLabel->sceneObject() : nullptr, reached);
  SetActive(nameBg.get(), reached);
  const bool isCurrent = id == current;
  if (isCurrent) {
    StartRoutine("PlayNextFrame", PlayNextFrame(plat::LiveRef<NimblyGuoGuanGuanQia>(this)));
  } else if (UI3DFX* f = fx.get()) {
    f->Stop();
  }
  NimblyAtlasHelper::NimblyBindSprite(
      icon.get(), kAtlas, NimblyGuoGuanTbl::Cell(id, isCurrent ? NimblyGuoGuanTbl::enableicon : NimblyGuoGuanTbl::disableicon),
      true);
  const bool passed = id < current;
  SetActive(statusSprite ? statusSprite->sceneObject() : nullptr, passed);
  SetActive(statusLabel ? statusLabel->sceneObject() : nullptr, passed);
}

// Static, with the slot passed as a live reference by value: the coroutine keeps its own copy
// across the wait and can tell whether the slot is gone.
plat::Routine NimblyGuoGuanGuanQia::PlayNextFrame(plat::LiveRef<NimblyGuoGuanGuanQia> self) {
  co_yield plat::NextFrame();
  NimblyGuoGuanGuanQia* me = self.get();
  // A later binding may have moved the current gate elsewhere meanwhile.
  if (!me || !me->guanqiaInfo || me->guanqiaInfo->GuanQia != me->current) co_return;
  if (UI3DFX* f = me->fx.get()) f->Play(nullptr);
}
