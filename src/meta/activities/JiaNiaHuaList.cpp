/*
 * Fills one row of the activity hub's list: SetUp finds the widgets by list name and index, and
 * NimblyDoBindValue later writes the entry's texts, background and red dot into them.
 */
#include "meta/activities/JiaNiaHuaList.h"

#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"
#include "ui/TableIcon.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void JiaNianHuaItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  introLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  iconLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  background = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  redDot = plat::ui::ObjectAt(o, "objects", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) onDetailNimblyClick = c->GetOrAddComponent<OnClickWrapper>();
}

void JiaNianHuaItemProp::NimblyDoBindValue(const JiaNianHuaEntry& v) {
  // A null entry returns before any write, so a reused row keeps what it showed before.
  if (!v) return;
  SetText(introLabel, v->activityIntro);
  SetText(iconLabel, v->iconName);
  if (plat::ui::Sprite* s = background.get()) s->SetSpriteName(v->iconBackground);
  SetShown(redDot.get(), v->IsGet);
}

void JiaNianHuaTbl::BindIcon(plat::ui::Sprite* sprite, const std::string& key) { table_icon::Bind(tblName, sprite, key); }
