#pragma once
// One of the thirteen states on the conquest map (ids 1 to 13 in the asset's order), with its four
// city items. Bound to the configuration it is locked: its picture tinted (60, 60, 60)/255, its
// cities hidden, a tap toasting "conquerState_Locked". Bound to its summary entry it is unlocked:
// its cities shown with their progress, a tip while it is not selected ("conquerState_canLevelUp"
// when its prosperity reaches the level's need, else "conquerState_canReward" when a pass award of
// some difficulty waits), and its picture white at depth 2 when selected, (130, 130, 130)/255 at
// depth 1 when it is the frontier, (120, 120, 120)/255 at depth 1 otherwise. A state the
// configuration lacks stays locked and takes no taps; city items without a configuration city are
// hidden.
//
// The item's WidgetLists: labels 0 tips; textures 0 countryMap; objects 0 the cities' root, 1 to 4
// the city items; clicks 0 the picture's tap target.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "modes/conquest/NimblyConquerCityListItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Texture.h"
#include "records/Conquest.h"
#include "records/TimedModes.h"
#include "ui/OnClickWrapper.h"

class NimblyConquerStateListItem : public plat::Component {
 public:
  using StateClick = std::function<void(const std::shared_ptr<NimblyState>&, const std::shared_ptr<NimblyStateDso>&)>;
  using CityClick = NimblyConquerCityListItem::ClickAction;
  static constexpr int32_t kCityItems = 4;

  // ---- fields, in order ----
  int32_t id = 0;
  std::shared_ptr<NimblyState> state;
  std::shared_ptr<NimblyStateDso> stateStatus;
  NimblyStateUp stateUp;  // a copy of the summary entry's level row
  std::vector<std::shared_ptr<NimblyCity>> cities;
  std::vector<plat::LiveRef<NimblyConquerCityListItem>> conquerCityList;
  plat::LiveRef<plat::ui::Texture> countryMap;
  plat::LiveRef<plat::ui::Label> tips;
  plat::LiveRef<plat::SceneObject> citiesObj;
  bool isUnLock = false;
  bool isSelect = false;
  bool isShowTip = true;
  StateClick clickStatAction;
  plat::LiveRef<OnClickWrapper> clickWrapper;

  void SetUp() override;

  // The configuration state and cities of the item's id, locked.
  void NimblyBindConfigValue(const std::shared_ptr<NimblyConquerConfigInfo>& config, StateClick clickStateEvent,
                             CityClick clickCityEvent, bool showTips);
  // The item's summary entry; an item whose state the configuration or the summary lacks stays
  // locked.
  void NimblyBindStatusValue(const NimblyConquerSummaryInfo& summary, bool select, bool isFight);
  void NimblyDoStateClick();

 private:
  void NimblyLoadAllCities(const NimblyConquerConfigInfo& config, CityClick clickCityEvent);
};
