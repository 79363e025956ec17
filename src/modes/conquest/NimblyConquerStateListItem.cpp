/*
 * Takes a state item through two binds: the configuration bind finds the state by the item's id
 * and resets it to locked, and the status bind then unlocks it from the summary. The id must
 * therefore be set before either bind, and the configuration bind must come first, because the
 * status bind gives up without a state. City items get the same two steps from here. A tap reports
 * the stored state and progress, or shows the locked message while there is no progress.
 */
#include "modes/conquest/NimblyConquerStateListItem.h"

#include <algorithm>
#include <utility>

#include "modes/conquest/detail/ConquestSteps.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using widget_steps::SetText;

namespace {

// Scales a 0 to 255 level to the 0 to 1 range with full opacity: 60 becomes about 0.235 in each
// channel.
constexpr plat::Color Grey(float v) { return {v / 255.0f, v / 255.0f, v / 255.0f, 1}; }

}  // namespace

void NimblyConquerStateListItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  tips = At<plat::ui::Label>(o, "labels", 0);
  countryMap = At<plat::ui::Texture>(o, "textures", 0);
  citiesObj = ObjectAt(o, "objects", 0);
  conquerCityList.clear();
  for (size_t j = 0; j < kCityItems; ++j) {
    plat::SceneObject* c = ObjectAt(o, "objects", j + 1);
    // A missing object still adds an empty reference, so entry j keeps matching asset object j + 1
    // and city j.
    conquerCityList.emplace_back(c ? c->GetOrAddComponent<NimblyConquerCityListItem>() : nullptr);
  }
  if (plat::SceneObject* c = ObjectAt(o, "clicks", 0)) clickWrapper = c->GetOrAddComponent<OnClickWrapper>();
}

void NimblyConquerStateListItem::NimblyBindConfigValue(const std::shared_ptr<NimblyConquerConfigInfo>& config,
                                                       StateClick clickStateEvent, CityClick clickCityEvent,
                                                       bool showTips) {
  // Cleared before the search, so a rebind with no configuration or no matching state leaves the
  // item locked instead of keeping its former state.
  state = nullptr;
  stateStatus = nullptr;
  if (config)
    for (const auto& s : config->states)
      if (s && s->id == id) {
        state = s;
        break;
      }
  clickStatAction = std::move(clickStateEvent);
  isUnLock = false;
  isSelect = false;
  isShowTip = showTips;
  SetText(tips, std::string());
  if (plat::ui::Texture* t = countryMap.get()) t->color = Grey(60);
  if (OnClickWrapper* w = clickWrapper.get()) {
    plat::LiveRef<NimblyConquerStateListItem> self(this);
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyConquerStateListItem* item = self.get()) item->NimblyDoStateClick();
    };
  }
  if (config) NimblyLoadAllCities(*config, std::move(clickCityEvent));
  // The cities stay hidden until a status bind finds the state's progress.
  SetActive(citiesObj.get(), false);
}

// Cities are matched to items by their order in the configuration, not by id. A fifth city of the
// state would stay in the list but get no item, as the loop runs over the four items.
void NimblyConquerStateListItem::NimblyLoadAllCities(const NimblyConquerConfigInfo& config, CityClick clickCityEvent) {
  cities.clear();
  for (const auto& c : config.cities)
    if (c && c->stateSid == id) cities.push_back(c);
  for (size_t j = 0; j < conquerCityList.size(); ++j) {
    NimblyConquerCityListItem* item = conquerCityList[j].get();
    if (!item) continue;
    // A city the configuration lacks has no item on the map.
    const bool present = j < cities.size();
    item->sceneObject()->SetActive(present);
    if (!present) continue;
    // The status bind looks up a city's progress by this id, so it has to be set here first.
    item->id = cities[j]->id;
    // The action is copied, not moved, because the following items need it too.
    item->NimblyBindConfigValue(cities[j], clickCityEvent);
  }
}

void NimblyConquerStateListItem::NimblyBindStatusValue(const NimblyConquerSummaryInfo& summary, bool select,
                                                       bool isFight) {
  if (!state) return;
  std::shared_ptr<NimblyStateFull> entry;
  for (const auto& f : summary.states)
    if (f && f->stateDeo && f->stateDeo->stateSid == id) {
      entry = f;
      break;
    }
  // Without an entry the item stays as the last bind left it, which after a configuration bind
  // means locked.
  if (!entry) return;
  stateStatus = entry->stateDeo;
  const NimblyStateDso& s = *stateStatus;
  // Reset first, so that an entry without a level row does not leave the previous row's values in
  // place.
  stateUp = NimblyStateUp();
  if (entry->stateUp) stateUp.CopyFrom(*entry->stateUp);
  std::string tip;
  if (isShowTip && !select) {
    // Without a level row there is no need to reach.
    if (entry->stateUp && s.currentBoom >= stateUp.needBoom)
      tip = L("conquerState_canLevelUp");
    else if (std::find(s.difficultyStateAwards.begin(), s.difficultyStateAwards.end(), NimblyconquerAward::CanReceive) !=
             s.difficultyStateAwards.end())
      tip = L("conquerState_canReward");
  }
  SetText(tips, tip);
  isUnLock = true;
  isSelect = select;
  for (const auto& ref : conquerCityList) {
    NimblyConquerCityListItem* item = ref.get();
    // Inactive items have no configuration city. The test must look at the item's own switch: on
    // the first status bind the cities' root is still off, so a test of the whole hierarchy would
    // skip them.
    if (!item || !item->sceneObject()->activeSelf()) continue;
    for (const auto& c : s.cityInfos)
      if (c && c->citySid == item->id) {
        item->NimblyBindStatusInfo(c, select);
        break;
      }
  }
  SetActive(citiesObj.get(), true);
  if (plat::ui::Texture* t = countryMap.get()) {
    t->color = select ? plat::Color::White() : Grey(isFight ? 130 : 120);
    t->depth = select ? 2 : 1;
  }
}

void NimblyConquerStateListItem::NimblyDoStateClick() {
  // A state the configuration lacks takes no taps.
  if (!clickStatAction || !state) return;
  // Progress is set by a successful status bind and cleared by a configuration bind, so its
  // presence marks the state as unlocked.
  if (stateStatus)
    clickStatAction(state, stateStatus);
  else
    Toast(L("conquerState_Locked"));
}
