/*
 * Draws one horse grid cell: SetUp finds the widgets by their index in the asset, and a bind
 * paints them from the cell's value. The empty and the filled branch write the same four widgets,
 * so whatever an earlier bind left there is replaced.
 */
#include "generals/equipment/NimblyHorsePackageList.h"

#include <string>

#include "generals/horses/HorseTables.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

void NimblyHorsePackageProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  using plat::ui::ObjectAt;
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  countLabel = At<plat::ui::Label>(o, "labels", 0);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  soulMark = ObjectAt(o, "objects", 0);
  // checkObj is not declared in this class but inherited, and the bind below leaves it alone.
  checkObj = ObjectAt(o, "objects", 1);
}

void NimblyHorsePackageProp::NimblyDoBindValue(const NimblyHorsePackageItemPtr& v) {
  if (!v || v->IsEmpty()) {
    // The list wired the click before drawing; an empty cell takes it off again.
    if (OnClickWrapper* w = onDetailNimblyClick.get()) w->onClick = nullptr;
    // Colour -1 asks for the empty frame.
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), -1, false);
    if (plat::ui::Sprite* s = icon.get()) s->SetSpriteName(std::string());
    widget_steps::SetText(countLabel, std::string());
    widget_steps::SetShown(soulMark.get(), false);
    return;
  }
  const std::string& kind = v->horseName;
  NimblyAtlasHelper::NimblyBindSprite(icon.get(), NimblyHorseTbl::Get(kind, NimblyHorseTbl::atlasName),
                                      NimblyHorseTbl::Get(kind, NimblyHorseTbl::icon), false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(kind), false);
  widget_steps::SetShown(soulMark.get(), !v->isHorse);
  // A level 12 horse reads "12" and 12 souls read "x12", so the prefix tells the two numbers
  // apart.
  widget_steps::SetText(countLabel, v->isHorse ? std::to_string(v->level) : "x" + std::to_string(v->count));
}
