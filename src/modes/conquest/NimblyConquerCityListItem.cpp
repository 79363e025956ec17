/*
 * Shows one city of the conquest map in two stages. NimblyBindConfigValue puts it in its closed
 * look, with the disabled icon, the "not passed" text, no effect and no taps; NimblyBindStatusInfo
 * then opens it from the player's status. The configuration bind drops the stored status, so it
 * has to come first. Taps run through the handler SetClickable installs to NimblyDoCityClick,
 * which hands the stored city and status to the caller's action.
 */
#include "modes/conquest/NimblyConquerCityListItem.h"

#include <algorithm>
#include <utility>

#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "ui/NimblyDropHelper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

namespace {

void SetIcon(plat::ui::Sprite* icon, const std::string& name) {
  if (!icon) return;
  icon->SetSpriteName(name);
  // Sizes the widget to the sprite just named, so it has to follow SetSpriteName.
  icon->MakePixelPerfect();
}

}  // namespace

void NimblyConquerCityListItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  cityIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  cityName = At<plat::ui::Label>(o, "labels", 0);
  managerName = At<plat::ui::Label>(o, "labels", 1);
  fx = At<UI3DFX>(o, "effects", 0);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) {
    clickWrapper = c->GetOrAddComponent<OnClickWrapper>();
    boxCollider = c->GetComponent<plat::BoxCollider>();
  }
}

// Switches the collider and the handler together; either may be absent from the layout, and the
// other is still switched.
void NimblyConquerCityListItem::SetClickable(bool on) {
  if (plat::BoxCollider* b = boxCollider.get()) b->SetEnabled(on);
  OnClickWrapper* w = clickWrapper.get();
  if (!w) return;
  if (!on) {
    w->onClick = nullptr;
    return;
  }
  plat::LiveRef<NimblyConquerCityListItem> self(this);
  w->onClick = [self](plat::SceneObject*) {
    if (NimblyConquerCityListItem* item = self.get()) item->NimblyDoCityClick();
  };
}

void NimblyConquerCityListItem::NimblyBindConfigValue(std::shared_ptr<NimblyCity> c, ClickAction clickEvent) {
  city = std::move(c);
  clickAction = std::move(clickEvent);
  cityStatus = nullptr;
  SetText(cityName, city ? city->name : std::string());
  SetIcon(cityIcon.get(), city ? NimblyConquerTbl::Cell(NimblyConquerTbl::City, city->id, NimblyConquerTbl::City_disableIcon)
                               : std::string());
  SetText(managerName, L("conquerBarrier_NotPass"));
  StopFx(fx.get());
  SetClickable(false);
}

void NimblyConquerCityListItem::NimblyBindStatusInfo(std::shared_ptr<NimblyCityDso> status, bool isSelect) {
  if (!status) {
    if (OnClickWrapper* w = clickWrapper.get()) w->onClick = nullptr;
    return;
  }
  cityStatus = std::move(status);
  SetClickable(isSelect);
  const NimblyCityDso& s = *cityStatus;
  // The icon is looked up by the status's citySid, not by the stored city's id.
  SetIcon(cityIcon.get(), NimblyConquerTbl::Cell(NimblyConquerTbl::City, s.citySid, NimblyConquerTbl::City_Icon));
  // Null barriers are skipped, so an empty list counts as having none open.
  const bool barrierOpen = std::any_of(s.barrierDso.begin(), s.barrierDso.end(),
                                       [](const auto& b) { return b && !b->isPass; });
  // A city not yet passed plays the effect whatever its barriers say, and its manager label keeps
  // the text the configuration bind gave it.
  if (!s.isPass) {
    PlayFx(fx.get());
    return;
  }
  SetText(managerName, s.wuJiangName.empty() ? L("conquerCity_NoneManager") : NimblyDropHelper::NimblyDropTitle(s.wuJiangName));
  // A passed city can still have work left: with 3 barriers and 1 not passed the effect plays, and
  // it stops once all 3 are passed.
  if (barrierOpen)
    PlayFx(fx.get());
  else
    StopFx(fx.get());
}

void NimblyConquerCityListItem::NimblyDoCityClick() {
  if (clickAction) clickAction(city, cityStatus);
}

// A later NimblyBindStatusInfo starts the effect again if the city still calls for it.
void NimblyConquerCityListItem::NimblyOnDisable() { StopFx(fx.get()); }
