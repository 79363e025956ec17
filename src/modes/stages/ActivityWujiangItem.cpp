/*
 * Fills one general's row: SetUp finds the widgets by position, and NimblyDoBindValue then writes
 * an entry into them.
 */
#include "modes/stages/ActivityWujiangItem.h"

#include "modes/stages/StageWidgets.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

using namespace stages_detail;

void ActivityWujiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  wuJiangName = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  checkObj = ObjectAt(o, "objects", 0);
  // The click component is added when the row's object lacks one.
  if (plat::SceneObject* row = ObjectAt(o, "clicks", 0)) onDetailNimblyClick = row->GetOrAddComponent<OnClickWrapper>();
}

// A null entry returns early, leaving whatever the row showed before.
void ActivityWujiangItem::NimblyDoBindValue(const ActivtySummonPtr& v) {
  if (!v) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), v->wujiangName, false);
  if (plat::ui::Label* l = wuJiangName.get()) l->SetText(v->guanQiaName);
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), 0, true);
}
