/*
 * Keeps the country war's shared model current and tells the windows about changes. Replies
 * replace the lists or the stored event, while later records are merged into the stored objects
 * and then handed to the listeners. Team times depend on the personal event and the half move
 * time, so both have to be in place before a merge can shorten a team's remaining time. ShowWindow
 * and DoReturnBack also switch the flag that lets the map follow drags.
 */
#include "guild/countrywar/CountryWarHelper.h"

#include <algorithm>
#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/MsgDef.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "ui/UIController.h"

namespace {

template <class L>
void AddListener(std::vector<L>& list, const L& listener) {
  // Adding is when listeners with a vanished owner are purged; calls merely skip them. This keeps
  // the list from growing as windows come and go.
  std::erase_if(list, [](const L& l) { return !l.Alive(); });
  if (!listener.Alive()) return;
  if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

template <class L>
void RemoveListener(std::vector<L>& list, const L& listener) {
  auto it = std::find(list.begin(), list.end(), listener);
  if (it != list.end()) list.erase(it);
}

// Calls the listeners registered when the call begins, in their order: one that a listener removes
// meanwhile is still called this time, one it adds is not.
template <class L, class R>
void CallListeners(std::vector<L>& list, const std::shared_ptr<R>& record) {
  if (list.empty()) return;
  // The copy is needed because a listener may add or remove entries, which would invalidate
  // iterators into the list. Alive is asked again before each call, since an earlier listener may
  // have destroyed a later one's owner.
  const std::vector<L> snapshot = list;
  for (const L& l : snapshot)
    if (l.Alive()) l(record);
}

template <class L>
bool AnyAlive(const std::vector<L>& list) {
  return std::any_of(list.begin(), list.end(), [](const L& l) { return l.Alive(); });
}

void Broadcast(int32_t id, plat::Value payload) {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(id, payload);
}

}  // namespace

void CountryWarState::Reset() {
  if (formations) formations->clear();
  else formations = std::make_shared<FormationList>();
  if (cities) cities->clear();
  else cities = std::make_shared<CityList>();
  if (personEvent) *personEvent = ::CountryWarPersonEvent();
  else personEvent = std::make_shared<::CountryWarPersonEvent>();
  // The values from here on repeat the member initialisers of CountryWarState; a changed default
  // has to be changed in both places.
  nextArmyTokenRecoverTime = 0;
  countryWarStatus = 0;
  neighborCityMoveTime = 0;
  halfNeighborCityMoveTime = 0;
  existEncounter = false;
  armyTokenMaxCount = 0;
  armyTokenRecoverTime = 0;
  armyTokenCount = 0;
  formationListeners.clear();
  cityListeners.clear();
  m_AttackCosArmyToken = 1;
  m_ReviveCostGold = 1;
  m_RefreshWaitTime = 30000;
  m_TotalWuJiangCount = 5;
  m_AllCityInfos.clear();
  m_IsEnabelMapMove = false;
  m_InitResp.reset();
  m_MyCountryInfo.reset();
  m_PraisePlayerDic.clear();
}

CountryWarState& CountryWarHelper::State() {
  static CountryWarState state;
  return state;
}

void CountryWarHelper::CountryWarFormationList(std::shared_ptr<FormationList> list) {
  CountryWarState& s = State();
  s.formations = list ? std::move(list) : std::make_shared<FormationList>();
  // Recomputed from the whole list, so the flag can also turn off here, whereas UpdateFormation
  // only turns it on. No listener is called and no time is cut.
  s.existEncounter = std::any_of(s.formations->begin(), s.formations->end(), [](const auto& t) {
    return t && t->status == static_cast<int32_t>(ECountryWarFormation::Encounter);
  });
}

void CountryWarHelper::CountryWarCityList(std::shared_ptr<CityList> list) {
  State().cities = list ? std::move(list) : std::make_shared<CityList>();
}

void CountryWarHelper::CountryWarPersonEvent(const std::shared_ptr<::CountryWarPersonEvent>& e) {
  CountryWarState& s = State();
  // Copied in place so that holders of the stored event see the change; passing the stored event
  // itself skips the copy. With a null event the steps below go on with what is stored.
  if (e && e.get() != s.personEvent.get()) s.personEvent->CopyFrom(*e);
  Broadcast(MsgDef::Notify_CountryWarUpdatePersonEvent, plat::Value());
  const ::CountryWarPersonEvent& stored = *s.personEvent;
  if (stored.eventId < 1) return;
  Debuger::Log(StringFormatArgs("事件发生在{0}与{1}之间", CountryWarCityTableHelper::CityName(stored.city1),
                                CountryWarCityTableHelper::CityName(stored.city2)));
  // The list as it stands; a team is cut in place.
  const FormationList teams = *s.formations;
  // The cut alone does not call the team listeners; UpdateAllFormation does that.
  for (const auto& t : teams)
    if (t) CheckFormationMoveTime(*t);
}

void CountryWarHelper::CountryWarNextArmyTokenRecoverTime(int64_t v) {
  CountryWarState& s = State();
  if (s.armyTokenCount < s.armyTokenMaxCount) {
    // The overshoot is carried into the next wait: with 3 of 5 tokens, a recovery time of 1000 and
    // v = -200, the count becomes 4 and 800 is stored.
    if (v < 1) {
      ++s.armyTokenCount;
      v += s.armyTokenRecoverTime;
    }
    s.nextArmyTokenRecoverTime = v;
  }
  // The count is compared again because it may just have reached the maximum: going from 4 to 5 of
  // 5 broadcasts false although a time above 0 was stored.
  Broadcast(MsgDef::Notify_CountryWarArmyToken,
            plat::Value(s.armyTokenCount < s.armyTokenMaxCount && s.nextArmyTokenRecoverTime > 0));
}

void CountryWarHelper::SetNeighborCityMoveTimes(int64_t moveTime) {
  State().neighborCityMoveTime = moveTime;
  State().halfNeighborCityMoveTime = moveTime / 2;
}

void CountryWarHelper::UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation) {
  if (!formation) return;
  CountryWarState& s = State();
  // Set before the checks below, so a record without a line-up still counts.
  if (formation->status == static_cast<int32_t>(ECountryWarFormation::Encounter)) s.existEncounter = true;
  if (!formation->formation) return;
  // The name is optional, and two absent names compare equal: a record without a name matches the
  // first stored team without one.
  const std::optional<std::string>& name = formation->formation->name;
  std::shared_ptr<CountryWarFormation> stored;
  for (const auto& t : *s.formations)
    if (t && t->formation && t->formation->name == name) {
      stored = t;
      break;
    }
  if (!stored) return;
  if (stored != formation) stored->CopyFrom(*formation);
  // Must follow the copy, which overwrites the stored time with the record's own, and precede the
  // listeners, so that they see the shortened time.
  CheckFormationMoveTime(*stored);
  CallListeners(s.formationListeners, stored);
}

void CountryWarHelper::UpdateFormations(const std::vector<std::shared_ptr<CountryWarFormation>>& formations) {
  for (const auto& f : formations) UpdateFormation(f);
}

void CountryWarHelper::UpdateCity(const std::shared_ptr<CountryWarCity>& city) {
  if (!city) return;
  CountryWarState& s = State();
  std::shared_ptr<CountryWarCity> stored;
  for (const auto& c : *s.cities)
    if (c && c->cityId == city->cityId) {
      stored = c;
      break;
    }
  if (!stored) return;
  if (stored != city) stored->CopyFrom(*city);
  CallListeners(s.cityListeners, stored);
}

void CountryWarHelper::UpdateCities(const std::vector<std::shared_ptr<CountryWarCity>>& cities) {
  for (const auto& c : cities) UpdateCity(c);
}

void CountryWarHelper::UpdateAllFormation() {
  CountryWarState& s = State();
  // A listener may replace or clear the stored list while this runs; the copy keeps the loop valid
  // and the teams alive.
  const FormationList teams = *s.formations;
  for (const auto& t : teams)
    if (t) CallListeners(s.formationListeners, t);
}

void CountryWarHelper::CheckFormationMoveTime(CountryWarFormation& formation) {
  const CountryWarState& s = State();
  const ::CountryWarPersonEvent& e = *s.personEvent;
  if (!e.IsLive() || !formation.IsNearbyCities(e.city1, e.city2)) return;
  // With a full move of 60000 the half is 30000: a team with 45000 left drops to 15000, and a
  // second call stops here. A team with 20000 left is not cut and its flag stays as it was.
  if (formation.nextCityTime <= s.halfNeighborCityMoveTime) return;
  formation.nextCityTime -= s.halfNeighborCityMoveTime;
  formation.BHalfMoveTime = true;
}

void CountryWarHelper::AddUpdateFormation(const UpdateFormationDelegate& listener) {
  AddListener(State().formationListeners, listener);
}
void CountryWarHelper::RemoveUpdateFormation(const UpdateFormationDelegate& listener) {
  RemoveListener(State().formationListeners, listener);
}
void CountryWarHelper::AddUpdateCity(const UpdateCityDelegate& listener) { AddListener(State().cityListeners, listener); }
void CountryWarHelper::RemoveUpdateCity(const UpdateCityDelegate& listener) {
  RemoveListener(State().cityListeners, listener);
}
// Entries whose owner is gone do not count, though they may still be in the list.
bool CountryWarHelper::CheckFormationUpdate() { return AnyAlive(State().formationListeners); }
bool CountryWarHelper::CheckCityUpdate() { return AnyAlive(State().cityListeners); }

void CountryWarHelper::ClearAll() {
  CountryWarState& s = State();
  s.formations->clear();
  s.cities->clear();
  s.countryWarStatus = 0;
}

bool CountryWarHelper::CheckCountryWarStatus() {
  if (State().countryWarStatus < 1) return true;
  // The confirmation calls the controller directly rather than DoReturnBack, so it leaves the
  // map's drag flag alone.
  countrywar_detail::Warn("countryWar_overTips", [] {
    if (UIController* c = UIController::instance()) c->ReturnBack(c->CurrentWindowObject(), nullptr);
  });
  return false;
}

void CountryWarHelper::ShowWindow(plat::SceneObject* sender, const std::string& windowName,
                                  std::optional<plat::ValueArray> pars, bool before3D, Callback onFinished) {
  if (!CheckCountryWarStatus()) return;
  UIController* c = UIController::instance();
  if (!c) return;
  // The flag drops only when the controller reports the window open, until then the map keeps
  // following drags. On the early returns above onFinished is not called.
  c->ShowWindow(sender, windowName, std::move(pars), before3D, [onFinished = std::move(onFinished)] {
    State().m_IsEnabelMapMove = false;
    if (onFinished) onFinished();
  });
}

void CountryWarHelper::DoReturnBack(plat::SceneObject* sender, Callback onFinished) {
  UIController* c = UIController::instance();
  if (!c) return;
  // The war status is not asked here, so windows can still be left once the war is over. The flag
  // is set before onFinished, which may therefore override it.
  c->ReturnBack(sender, [onFinished = std::move(onFinished)] {
    State().m_IsEnabelMapMove = true;
    if (onFinished) onFinished();
  });
}
