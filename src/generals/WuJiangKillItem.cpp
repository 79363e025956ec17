/*
 * Draws one kill level and plays its effect. SetUp must run first to take the widgets. Binding
 * then writes the title, icon and lock, and PlayFx works from the bound value, lifting the lock
 * when the effect ends.
 */
#include "generals/WuJiangKillItem.h"

#include <string>

#include "generals/GeneralListTables.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::ClickAt;
using widget_steps::SetText;
using widget_steps::SetShown;

}  // namespace

void WuJiangKillItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  checkObj = ObjectAt(o, "objects", 0);
  lockedObj = ObjectAt(o, "objects", 1);
  title = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  fx = At<UI3DFX>(o, "effects", 0);
}

void WuJiangKillItem::NimblyDoBindValue(const NimblyKillDetailPtr& v) {
  if (!v) return;
  SetText(title, WuJiangKillTbl::getTitle(v->level, true));
  if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(WuJiangKillTbl::getIcon(v->level));
  // Without a general the lock stays hidden. With one at kill level 2, the row of level 3 is
  // locked and the row of level 2 is open.
  SetShown(lockedObj.get(), wuJiang && wuJiang->killLevel < v->level);
}

void WuJiangKillItem::PlayFx() {
  UI3DFX* effect = fx.get();
  if (!effect || !val) return;
  // The row may be gone before the effect ends, so the callback reaches it through a LiveRef.
  plat::LiveRef<WuJiangKillItem> self(this);
  effect->Play(WuJiangKillTbl::FxName(val->level), [self] {
    if (WuJiangKillItem* row = self.get()) SetShown(row->lockedObj.get(), false);
  });
}
