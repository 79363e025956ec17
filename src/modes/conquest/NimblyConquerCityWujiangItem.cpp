/*
 * Looks up a slot's widgets once in SetUp, then redraws them on each bind. The bind also stores
 * the city id, the action and two flags, and a tap works purely from those stored values. SetUp
 * has to run first, because the widget references are unset until then.
 */
#include "modes/conquest/NimblyConquerCityWujiangItem.h"

#include <utility>

#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

void NimblyConquerCityWujiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  titleLabel = At<plat::ui::Label>(o, "labels", 1);
  cityLabel = At<plat::ui::Label>(o, "labels", 2);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 0);
  head = At<plat::ui::Sprite>(o, "sprites", 1);
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) {
    clickWrapper = c->GetOrAddComponent<OnClickWrapper>();
    plat::LiveRef<NimblyConquerCityWujiangItem> self(this);
    // The handler keeps a live reference instead of a bare pointer, so a click that comes after
    // the item is gone finds null and does nothing.
    clickWrapper->onClick = [self](plat::SceneObject*) {
      if (NimblyConquerCityWujiangItem* s = self.get()) s->OnClickWujiang();
    };
  }
}

void NimblyConquerCityWujiangItem::NimblyBindValue(int32_t city, const std::string& name, int32_t level, bool isAppoint,
                                                   ClickAction onClick) {
  using T = NimblyConquerTbl;
  SetText(cityLabel, T::CityName(city));
  cityID = city;
  clickAction = std::move(onClick);
  isOpen = isAppoint;
  // A name passed for a closed city is ignored: with isAppoint false this is false, and the closed
  // look below is drawn.
  isExitWujiang = isAppoint && !name.empty();
  if (isExitWujiang) {
    NimblyAtlasHelper::NimblyBindDropSprite(head.get(), name, true);
    NimblyAtlasHelper::NimblyBindSprite(headFrame.get(), T::Cell(T::Title, level, T::Title_Atlas),
                                        T::Cell(T::Title, level, T::Title_headFrame), true);
    SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(name));
    SetText(titleLabel, T::Cell(T::Title, level, T::Title_titleName));
    return;
  }
  if (isAppoint) {
    NimblyAtlasHelper::NimblyBindSprite(head.get(), kAddHeadAtlas, kAddHead, true);
    NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), 0, false);
  } else {
    NimblyAtlasHelper::NimblyBindSprite(headFrame.get(), kClosedFrameAtlas, kClosedFrame, false);
    // A closed city shows no head, whatever the slot showed before.
    if (plat::ui::Sprite* h = head.get()) h->SetSpriteName(std::string());
  }
  // A slot can be bound again, so a previous governor's name and title have to be wiped here.
  SetText(nameLabel, std::string());
  SetText(titleLabel, std::string());
}

void NimblyConquerCityWujiangItem::OnClickWujiang() {
  // isOpen starts false, so an unbound slot ignores taps; calling an empty std::function would
  // throw.
  if (isOpen && clickAction) clickAction(cityID, isExitWujiang);
}
