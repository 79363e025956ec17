/*
 * Shows one chapter of a list as an item with icon, title, tap handler and effect. SetUp must find
 * the widgets before NimblyBindValue fills them, and binding ends in NimblyonDragRefresh, which
 * can also be called alone when the list moves.
 */
#include "modes/challenge/NimblyAlwaysAttackDaGuanPropItem.h"

#include <utility>

#include "modes/challenge/NimblyAlwaysAttackTbl.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "records/Challenge.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

void NimblyAlwaysAttackDaGuanPropItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) clickEvent = c->GetOrAddComponent<OnClickWrapper>();
  titleObj = ObjectAt(o, "objects", 0);
  fx = At<UI3DFX>(o, "effects", 0);
}

// With the current chapter at 3, chapters 1 to 3 are reached and 4 is not. An item without data is
// never reached.
bool NimblyAlwaysAttackDaGuanPropItem::NimblyReached() const { return data && currentDaguan >= data->id; }

void NimblyAlwaysAttackDaGuanPropItem::NimblyBindValue(std::shared_ptr<NimblyAlwaysAttackDaGuanItem> chapter,
                                                       OnClick onClick, int32_t current) {
  data = std::move(chapter);
  onClickEvent = std::move(onClick);
  // Stored before NimblyReached is called below, which compares against it.
  currentDaguan = current;
  if (!data) return;
  if (OnClickWrapper* w = clickEvent.get()) {
    plat::LiveRef<NimblyAlwaysAttackDaGuanPropItem> self(this);
    w->onClick = [self](plat::SceneObject*) {
      NimblyAlwaysAttackDaGuanPropItem* me = self.get();
      if (!me || !me->onClickEvent) return;
      // Called through a copy, because the handler may rebind this item and so replace the stored
      // function while it is still running.
      OnClick action = me->onClickEvent;
      action(me->data);
    };
  }
  SetText(title.get(), NimblyAlwaysAttackTbl::Cell(data->id, NimblyAlwaysAttackTbl::title));
  const bool reached = NimblyReached();
  if (plat::ui::Sprite* s = icon.get()) {
    if (reached) s->sceneObject()->SetActive(true);
    NimblyAtlasHelper::NimblyBindSprite(
        s, kAtlas,
        NimblyAlwaysAttackTbl::Cell(data->id, reached ? NimblyAlwaysAttackTbl::icon : NimblyAlwaysAttackTbl::disbleicon),
        true);
  }
  // An unreached chapter keeps its handler but takes no taps, since its collider is off.
  if (auto* box = sceneObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(reached);
  SetActive(titleObj.get(), reached);
  NimblyonDragRefresh();
}

void NimblyAlwaysAttackDaGuanPropItem::NimblyonDragRefresh() {
  UI3DFX* f = fx.get();
  if (!f) return;
  // Without an enclosing panel the effect counts as visible. With one, its position decides, so
  // the current chapter's effect stops once scrolled out of view.
  bool visible = true;
  if (plat::SceneObject* p = sceneObject()->parent())
    if (auto* panel = p->GetComponentInParent<plat::ui::Panel>(true)) visible = panel->IsVisible(f->sceneObject()->position());
  if (data && data->id == currentDaguan && visible) {
    f->Play(nullptr);
  } else {
    f->Stop();
  }
}
