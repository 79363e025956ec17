/*
 * Draws one war team as the icon and frame of its first general: SetUp takes the widgets, the bind
 * fills both from the view's name and frame, and a null view leaves the earlier picture.
 */
#include "guild/legion/NimblyUnAssignTeamList.h"

#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

void NimblyUnAssignteamItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  head = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyUnAssignteamItem::NimblyDoBindValue(const NimblyUnAssignTeamFormationPtr& val) {
  if (!val) return;
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), val->name, true);
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), val->frame, false);
}
