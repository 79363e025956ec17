#pragma once
// One city on the conquest map, inside its state item: its icon (the table's "disableIcon" until
// the city's progress is bound, then its "Icon"), its name, the governor line ("conquerBarrier_NotPass"
// until conquered, then the governor's display name or "conquerCity_NoneManager"), and the effect
// that plays while a barrier of the city is open. Only the cities of the selected state take taps;
// a tap hands the city and its progress to the map.
//
// The item's WidgetLists: sprites 0 cityIcon; labels 0 cityName, 1 managerName; effects 0 fx;
// clicks 0 the tap target (its box collider is the item's collider).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "records/TimedModes.h"
#include "ui/OnClickWrapper.h"

class UI3DFX;

class NimblyConquerCityListItem : public plat::Component {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<NimblyCity>&, const std::shared_ptr<NimblyCityDso>&)>;

  // ---- fields, in order ----
  int32_t id = 0;
  std::shared_ptr<NimblyCity> city;
  std::shared_ptr<NimblyCityDso> cityStatus;
  plat::LiveRef<plat::ui::Sprite> cityIcon;
  plat::LiveRef<plat::ui::Label> cityName;
  plat::LiveRef<plat::ui::Label> managerName;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<plat::BoxCollider> boxCollider;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  ClickAction clickAction;

  void SetUp() override;
  void OnDisable() override { NimblyOnDisable(); }

  // The configuration city: its name, its locked icon and line; no taps yet.
  void NimblyBindConfigValue(std::shared_ptr<NimblyCity> c, ClickAction clickEvent);
  // The city's progress; taps only while its state is the selected one. Null progress only
  // removes the tap.
  void NimblyBindStatusInfo(std::shared_ptr<NimblyCityDso> status, bool isSelect);
  void NimblyDoCityClick();
  // Stops the effect when it plays.
  void NimblyOnDisable();

 private:
  void SetClickable(bool on);
};
