#pragma once
// The country war's live model and the opener of its sub-windows: the player's teams, the map's
// cities and the personal event, army tokens and their recovery, the move time between
// neighbouring cities, the war status, the encounter flag, and the two listener lists through which
// the open country-war windows learn of merged teams and cities.
//
// Everything lives in one state object (CountryWarState), which the logout reset and the tests
// clear; the operations below are static and run on the main thread.
//
// The model holds the very list objects of the map's stored "InitCountryWar" reply: the map sets
// them as aliases of the reply's members,
//
//   CountryWarHelper::CountryWarFormationList(CountryWarHelper::ListOf(resp, &InitCountryWarResp::myFormations));
//
// and every merge copies into the stored objects, so a window holding a team or city sees each
// change. A listener is an (owner, operation) pair: adding the same pair again keeps one entry,
// removing a pair built afresh removes the one added, a listener whose owner (an engine object) is
// gone is skipped, and listeners run in the order they were added.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MsgCenter.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "records/CountryWarRequests.h"

struct CountryWarSituation;

// One listener of merged records of type R.
template <class R>
class CountryWarDelegate {
 public:
  using Function = std::function<void(const std::shared_ptr<R>&)>;

  template <class C>
  CountryWarDelegate(C* owner, std::string_view operation, Function fn)
      : action_(MsgAction::Named(owner, operation, [fn = std::move(fn)](const plat::Value& v) {
          if (fn) fn(v.As<R>());
        })) {}

  bool operator==(const CountryWarDelegate& o) const { return action_ == o.action_; }
  bool Alive() const { return static_cast<bool>(action_) && action_.ReceiverAlive(); }
  void operator()(const std::shared_ptr<R>& record) const { action_.Invoke(plat::Value(record)); }

 private:
  MsgAction action_;
};

// The class-wide state of the country war: the model, the map window's shared values and the
// lobby's shared state (which the lobby fills).
struct CountryWarState {
  using FormationList = std::vector<std::shared_ptr<CountryWarFormation>>;
  using CityList = std::vector<std::shared_ptr<CountryWarCity>>;
  using UpdateFormationDelegate = CountryWarDelegate<CountryWarFormation>;
  using UpdateCityDelegate = CountryWarDelegate<CountryWarCity>;

  // ---- the model ----
  std::shared_ptr<FormationList> formations = std::make_shared<FormationList>();
  std::shared_ptr<CityList> cities = std::make_shared<CityList>();
  // The one stored personal event, updated in place.
  std::shared_ptr<CountryWarPersonEvent> personEvent = std::make_shared<CountryWarPersonEvent>();
  int64_t nextArmyTokenRecoverTime = 0;
  int32_t countryWarStatus = 0;  // 1 or more: the war is over
  int64_t neighborCityMoveTime = 0;
  int64_t halfNeighborCityMoveTime = 0;
  bool existEncounter = false;
  int32_t armyTokenMaxCount = 0;
  int64_t armyTokenRecoverTime = 0;
  int32_t armyTokenCount = 0;
  std::vector<UpdateFormationDelegate> formationListeners;
  std::vector<UpdateCityDelegate> cityListeners;

  // ---- the map window's shared values ----
  int32_t m_AttackCosArmyToken = 1;  // tokens one strike costs
  int32_t m_ReviveCostGold = 1;  // gold one fast revive costs
  int64_t m_RefreshWaitTime = 30000;  // ms between full refreshes
  int32_t m_TotalWuJiangCount = 5;  // generals per team
  std::map<int32_t, std::shared_ptr<CountryWarCity>> m_AllCityInfos;  // the open map's cities
  bool m_IsEnabelMapMove = false;  // the map reacts to drag and zoom

  // ---- the lobby's shared state ----
  std::shared_ptr<CountryWarSituation> m_InitResp;  // the last situation reply
  std::shared_ptr<CountryWarCountry> m_MyCountryInfo;  // the player's own country
  std::map<std::string, bool> m_PraisePlayerDic;  // players praised today, by praise key

  // Back to the initial values: the two lists emptied in place (holders of them see it), the
  // personal event emptied in place, the listeners and the lobby's state dropped.
  void Reset();
};

class CountryWarHelper {
 public:
  using FormationList = CountryWarState::FormationList;
  using CityList = CountryWarState::CityList;
  using UpdateFormationDelegate = CountryWarState::UpdateFormationDelegate;
  using UpdateCityDelegate = CountryWarState::UpdateCityDelegate;
  using Callback = std::function<void()>;

  static CountryWarState& State();

  // A list member of a stored reply as a list object that keeps the reply alive.
  template <class Resp, class L>
  static std::shared_ptr<L> ListOf(const std::shared_ptr<Resp>& resp, L Resp::*member) {
    return resp ? std::shared_ptr<L>(resp, &((*resp).*member)) : std::make_shared<L>();
  }

  // ---- the lists ----
  static const std::shared_ptr<FormationList>& CountryWarFormationList() { return State().formations; }
  // Stores the list (an empty one for none) and sets ExistEncounter to whether a team in it is in
  // an encounter.
  static void CountryWarFormationList(std::shared_ptr<FormationList> list);
  static const std::shared_ptr<CityList>& CountryWarCityList() { return State().cities; }
  static void CountryWarCityList(std::shared_ptr<CityList> list);

  // ---- the personal event ----
  static const std::shared_ptr<::CountryWarPersonEvent>& CountryWarPersonEvent() { return State().personEvent; }
  // Copies the event into the stored one, broadcasts event 152, and for an event with an id logs
  // the road's two city names and applies the half-time cut to every team (a null event copies
  // nothing and broadcasts).
  static void CountryWarPersonEvent(const std::shared_ptr<::CountryWarPersonEvent>& e);

  // ---- army tokens ----
  static int64_t CountryWarNextArmyTokenRecoverTime() { return State().nextArmyTokenRecoverTime; }
  // Below the maximum: a time below 1 adds one token and the recovery time to the value, which is
  // then stored (one token at most per call); at the maximum nothing is stored. Either way event
  // 150 is broadcast with whether a token is recovering (below the maximum and time above 0).
  static void CountryWarNextArmyTokenRecoverTime(int64_t v);
  static int32_t CountryWarArmyTokenCount() { return State().armyTokenCount; }
  static void CountryWarArmyTokenCount(int32_t v) { State().armyTokenCount = v; }
  static int32_t CountryWarArmyTokenMaxCount() { return State().armyTokenMaxCount; }
  static void CountryWarArmyTokenMaxCount(int32_t v) { State().armyTokenMaxCount = v; }
  static int64_t ArmyTokenRecoverTime() { return State().armyTokenRecoverTime; }
  static void ArmyTokenRecoverTime(int64_t v) { State().armyTokenRecoverTime = v; }
  static bool ArmyTokenEnough() { return State().armyTokenCount > 0; }

  // ---- plain values ----
  static int64_t NeighborCityMoveTime() { return State().neighborCityMoveTime; }
  static void NeighborCityMoveTime(int64_t v) { State().neighborCityMoveTime = v; }
  static int64_t HalfNeighborCityMoveTime() { return State().halfNeighborCityMoveTime; }
  static void HalfNeighborCityMoveTime(int64_t v) { State().halfNeighborCityMoveTime = v; }
  // The move time of a reply and its half (the integer half, toward zero).
  static void SetNeighborCityMoveTimes(int64_t moveTime);
  static int32_t CountryWarStatus() { return State().countryWarStatus; }
  static void CountryWarStatus(int32_t v) { State().countryWarStatus = v; }
  static bool ExistEncounter() { return State().existEncounter; }
  static void ExistEncounter(bool v) { State().existEncounter = v; }

  // ---- merges ----
  // A team record: status 4 turns ExistEncounter on (matched or not); the first stored team of
  // the same line-up name takes the copy, then the half-time cut, then the team listeners are
  // called with it. A merge never adds a team; a null record changes nothing.
  static void UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation);
  static void UpdateFormations(const std::vector<std::shared_ptr<CountryWarFormation>>& formations);
  // A city record: the first stored city of the same id takes the copy and the city listeners are
  // called with it; an id the model lacks changes nothing.
  static void UpdateCity(const std::shared_ptr<CountryWarCity>& city);
  static void UpdateCities(const std::vector<std::shared_ptr<CountryWarCity>>& cities);
  // Every team listener once per stored team, in list order.
  static void UpdateAllFormation();
  // The half-time cut: while the personal event is live, a team on its road with more than half a
  // move left has the half taken off its time and BHalfMoveTime set; applying it again changes
  // nothing.
  static void CheckFormationMoveTime(CountryWarFormation& formation);

  // ---- listeners ----
  static void AddUpdateFormation(const UpdateFormationDelegate& listener);
  static void RemoveUpdateFormation(const UpdateFormationDelegate& listener);
  static void AddUpdateCity(const UpdateCityDelegate& listener);
  static void RemoveUpdateCity(const UpdateCityDelegate& listener);
  static bool CheckFormationUpdate();
  static bool CheckCityUpdate();

  // Empties the two lists (the list objects themselves) and sets the war status to 0; the rest
  // keeps its values.
  static void ClearAll();

  // ---- windows ----
  // True while the war runs; once it is over, the warning "countryWar_overTips", whose confirmation
  // goes back from whichever window is current then, and false.
  static bool CheckCountryWarStatus();
  // Opens a sub-window on top of the current one (refused with the warning once the war is over);
  // once it is open the map stops following drags, then onFinished.
  static void ShowWindow(plat::SceneObject* sender, const std::string& windowName, std::optional<plat::ValueArray> pars,
                         bool before3D, Callback onFinished);
  // Goes back from the sender's window; once back the map follows drags again, then onFinished.
  static void DoReturnBack(plat::SceneObject* sender, Callback onFinished);
};
