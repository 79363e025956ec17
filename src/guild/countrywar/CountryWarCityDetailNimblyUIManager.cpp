/*
 * Shows one city to one of the player's formations, with buttons to move there, see its defenders
 * or see the enemy teams to attack. LoadCityDetailInfo is the hub: the opening and matching
 * formation or city updates go through it, and its reply is drawn by BindValue and
 * SetObjcetStatus. The status numbers in that detail record decide both how the buttons look and,
 * through CheckMove and CheckAttack, what a tap does, with 0 meaning allowed. Replies can come
 * after the window is gone, so the callbacks hold a LiveRef and test it before touching the
 * window.
 */
#include "guild/countrywar/CountryWarCityDetailNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWar.h"
#include "records/Envelope.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

// The two packages match the reply types that Move and ShowTeams name in their NimblyHttpRequest
// calls.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarMoveResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarPlayerFormationResp>);

using W = CountryWarCityDetailNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// The cast comes before the division, so 300 of 1200 gives 0.25 and not 0. A maximum of 0, as in a
// record not yet filled, gives an empty bar instead of a division by zero.
float Fraction(int32_t v, int32_t max) { return max == 0 ? 0.0f : static_cast<float>(v) / static_cast<float>(max); }

void SetFill(const plat::LiveRef<plat::ui::Slider>& s, float v) {
  if (plat::ui::Slider* slider = s.get()) slider->SetValueSilently(v);
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarCityDetailNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnDoActionBtn1NimblyClick)
                                      .NIMBLY_ON(W, OnDoActionBtn2NimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  plat::LiveRef<plat::ui::Label>* labels[] = {&m_CityName, &m_Owner,    &m_Status,     &m_Force,
                                              &m_Btn1Caption, &m_MoveTime, &m_AttackCost, &m_Defense};
  // The position in the array is the index in the window's "labels" list: m_CityName is 0,
  // m_Btn1Caption 4, m_Defense 7. Reordering the array would put texts on the wrong labels.
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = plat::ui::At<plat::ui::Label>(o, "labels", i);
  m_ForceSlider = plat::ui::At<plat::ui::Slider>(o, "sliders", 0);
  m_DefenseSlider = plat::ui::At<plat::ui::Slider>(o, "sliders", 1);
  m_MoveTimeRow = plat::ui::ObjectAt(o, "objects", 0);
  m_AttackCostRow = plat::ui::ObjectAt(o, "objects", 1);
  m_Btn1 = plat::ui::ObjectAt(o, "objects", 2);
  m_AttackBtn = plat::ui::ObjectAt(o, "objects", 3);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty()) m_CityInfo = (*pars)[0].As<CountryWarCity>();
  if (pars && pars->size() > 1) m_MyFormation = (*pars)[1].As<CountryWarFormation>();
  // Shared because both the success and the error callback need it, and a moved function could go
  // to only one of them.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  LoadCityDetailInfo(
      [self, pars, done] {
        W* w = self.get();
        if (!w) return;
        // The base class runs only after the detail has arrived and been bound. It gets an empty
        // callback because the real one is called right after it; passing it on as well could
        // complete the opening twice.
        w->CountryWarUpdateBaseUIManager::NimblyDoInitShow(pars, InitShowDone());
        if (*done) (*done)();
      },
      [self, done] {
        // The opening completes, then the window goes back to the map (which drags again).
        if (*done) (*done)();
        if (W* w = self.get()) CountryWarHelper::DoReturnBack(w->sceneObject(), nullptr);
      });
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

// Describes the move from the formation's current city to the shown one. Without a formation or
// city the fields concerned keep their defaults, and an absent formation name is sent as empty
// text. The button handlers also use it just to get that name.
std::shared_ptr<CountryWarCityReq> W::CityReq() const {
  auto req = std::make_shared<CountryWarCityReq>();
  if (m_MyFormation) {
    req->startCityId = m_MyFormation->currentCity;
    if (m_MyFormation->formation) req->formationName = m_MyFormation->formation->name.value_or(std::string());
  }
  if (m_CityInfo) req->targetCityId = m_CityInfo->cityId;
  return req;
}

void W::LoadCityDetailInfo(std::function<void()> onFinished, std::function<void()> onError) {
  // The request in flight redraws
  if (m_InRefresh) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Set only after the checks that can return early, so it cannot stay set without a request. Both
  // reply paths clear it again; a path that did not would block later refreshes.
  m_InRefresh = true;
  plat::LiveRef<W> self(this);
  h->CountryWarDetailInfo(
      CityReq(),
      [self, onFinished = std::move(onFinished)](std::shared_ptr<CountryWarCityDetail> r) {
        W* w = self.get();
        if (!w) return;
        w->m_InRefresh = false;
        // Copied into the existing record, which the other methods dereference without a null
        // test. A null reply leaves the former values, and these are drawn again.
        if (r) *w->m_CityDetail = *r;
        w->BindValue();
        if (onFinished) onFinished();
      },
      [self, onError = std::move(onError)](auto&&...) {
        if (W* w = self.get()) w->m_InRefresh = false;
        if (onError) onError();
      });
}

void W::BindValue() {
  const CountryWarCityDetail& d = *m_CityDetail;
  if (m_CityInfo) {
    SetText(m_CityName, CountryWarCityTableHelper::CityName(m_CityInfo->cityId));
    SetText(m_Owner, L("countryWar_cityOwner" + std::to_string(m_CityInfo->belongToCountry)));
    // A city in battle is described by its attacker, so the key ends in attackedByCountry; in
    // other states it ends in the status number itself.
    if (static_cast<ECountryWarCityStatus>(m_CityInfo->status) == ECountryWarCityStatus::Battle)
      SetText(m_Status, L("countryWar_cityInBattle" + std::to_string(m_CityInfo->attackedByCountry)));
    else
      SetText(m_Status, L("countryWar_cityStatus" + std::to_string(m_CityInfo->status)));
  }
  SetText(m_Force, StringFormatArgs(L("countryWar_sliderProgress"), d.defenderForce, d.defenderForceMax));
  SetText(m_Defense, StringFormatArgs(L("countryWar_sliderProgress"), d.defense, d.defenseMax));
  SetFill(m_ForceSlider, Fraction(d.defenderForce, d.defenderForceMax));
  SetFill(m_DefenseSlider, Fraction(d.defense, d.defenseMax));
  // This test must stay the same as the one in OnDoActionBtn1NimblyClick, or the caption would
  // promise a different action from the one the tap performs.
  SetText(m_Btn1Caption, L(d.showDefenderStatus == 0 ? "countryWar_defenceFormation" : "countryWar_move"));
  // Whole seconds, rounded down: a move time of 90500 is shown as 90.
  const int64_t seconds = CountryWarHelper::NeighborCityMoveTime() / 1000;
  SetText(m_MoveTime, StringFormatArgs(L("countryWar_moveCostTime"), seconds));
  SetText(m_AttackCost, StringFormatArgs(L("countryWar_attackCosArmyToken"), CountryWarHelper::State().m_AttackCosArmyToken));
  SetObjcetStatus();
}

// The first button has two roles, so either status being 0 lights it. With moveStatus 3 and
// showDefenderStatus 0 it is lit and shows the defenders, though the move time row stays hidden.
void W::SetObjcetStatus() {
  const CountryWarCityDetail& d = *m_CityDetail;
  // A greyed button keeps its collider: a tap shows why it is refused.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(m_Btn1.get(), d.moveStatus == 0 || d.showDefenderStatus == 0, true);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(m_AttackBtn.get(), d.attackStatus == 0, true);
  SetShown(m_MoveTimeRow.get(), d.moveStatus == 0);
  SetShown(m_AttackCostRow.get(), d.attackStatus == 0);
}

// Returns true only for status 0; otherwise it floats the reason. For a busy formation the text is
// chosen by what the formation is doing, its own status, since the move status says only that it
// is busy. No formation counts as status 0 there.
bool W::CheckMove() {
  const int32_t s = m_CityDetail->moveStatus;
  if (s == 0) return true;
  const int32_t teamStatus = m_MyFormation ? m_MyFormation->status : 0;
  if (s == static_cast<int32_t>(ECountryWarMoveStatus::FormationBusy))
    countrywar_detail::Float(L("countryWar_formationStatus" + std::to_string(teamStatus)));
  else
    countrywar_detail::Float(L("countryWar_moveStatus" + std::to_string(s)));
  return false;
}

// Works as CheckMove does, but on attackStatus and with its own text keys.
bool W::CheckAttack() {
  const int32_t s = m_CityDetail->attackStatus;
  if (s == 0) return true;
  const int32_t teamStatus = m_MyFormation ? m_MyFormation->status : 0;
  if (s == static_cast<int32_t>(ECountryWarCityAttackStatus::FormationBusy))
    countrywar_detail::Float(L("countryWar_formationStatus" + std::to_string(teamStatus)));
  else
    countrywar_detail::Float(L("countryWar_attackStatus" + std::to_string(s)));
  return false;
}

// Passes both records to CountryWarHelper, not to this window's methods of the same names.
void W::OnUpdate(const std::shared_ptr<CountryWarFormation>& formation, const std::shared_ptr<CountryWarCity>& city) {
  CountryWarHelper::UpdateFormation(formation);
  CountryWarHelper::UpdateCity(city);
}

// The record passed in serves only to tell whether the shown formation is concerned, by name. The
// new figures come from the server through a fresh detail request.
void W::UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation) {
  if (!CheckEnabled() || !formation || !formation->formation || !m_MyFormation || !m_MyFormation->formation) return;
  if (formation->formation->name == m_MyFormation->formation->name) LoadCityDetailInfo(nullptr);
}

void W::UpdateCity(const std::shared_ptr<CountryWarCity>& city) {
  if (!CheckEnabled() || !city || !m_CityInfo) return;
  if (city->cityId == m_CityInfo->cityId) LoadCityDetailInfo(nullptr);
}

// Seeing the defenders takes precedence: the button moves the formation only when
// showDefenderStatus is not 0. CheckMove is therefore left to Move and does not hold back the
// defender view.
void W::OnDoActionBtn1NimblyClick(plat::SceneObject*) {
  if (m_CityDetail->showDefenderStatus != 0) return Move();
  auto req = std::make_shared<CountryWarShowDefenderReq>();
  req->targetCityId = m_CityInfo ? m_CityInfo->cityId : 0;
  req->formationName = CityReq()->formationName;
  ShowTeams("CountryWarShowDefender", std::move(req), kMemberTeamWindow);
}

void W::OnDoActionBtn2NimblyClick(plat::SceneObject*) {
  if (!CheckAttack()) return;
  auto req = std::make_shared<CountryWarShowEnemyReq>();
  req->targetCityId = m_CityInfo ? m_CityInfo->cityId : 0;
  req->formationName = CityReq()->formationName;
  ShowTeams("CountryWarShowEnemy", std::move(req), kEnemyMemberTeamWindow);
}

// Shared by both team views, which differ in request type, command and window. The template can
// stay in this source because its callers are here too. The window name is captured as a bare
// pointer, so callers must pass a string that outlives the request, as the class constants do.
template <class TReq>
void W::ShowTeams(const char* command, std::shared_ptr<TReq> req, const char* window) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<W> self(this);
  const std::string name = command;
  h->NimblyHttpRequest<TReq, CountryWarPlayerFormationResp>(
      name, std::move(req),
      [self, name, window](std::shared_ptr<CountryWarPlayerFormationResp> r) {
        if (!r) return;
        Debuger::Log(StringFormatArgs(name + ":{0}", r->status));
        W* w = self.get();
        if (r->status != 0) {
          // A refusal still carries the formation and city, which are passed on so that the map
          // data follows the server. The message floats even if this window has closed meanwhile.
          if (w) w->OnUpdate(r->formation, r->city);
          return countrywar_detail::Float(L("countryWar_showPlayerStatus") + std::to_string(r->status));
        }
        if (!w) return;
        plat::ValueArray pars{plat::Value(w->m_CityInfo), plat::Value(r)};
        // Compared as text, not by address. Only the enemy window gets the formation, as a third
        // parameter after the city and the reply.
        if (std::string(window) == kEnemyMemberTeamWindow) pars.emplace_back(w->m_MyFormation);
        w->NimblyShowWindow(w->sceneObject(), window, std::move(pars), false, nullptr);
      },
      nullptr);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { CountryWarHelper::DoReturnBack(sceneObject(), nullptr); }

void W::Move() {
  if (!CheckMove()) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<CountryWarCityReq, CountryWarMoveResp>(
      "CountryWarMove", CityReq(),
      [self](std::shared_ptr<CountryWarMoveResp> r) {
        if (!r) return;
        // Holds the reply by value, so it can run later as the callback of DoReturnBack. Both
        // cities are updated, the one left and the one aimed at.
        auto merge = [r] {
          CountryWarHelper::UpdateFormation(r->formation);
          CountryWarHelper::UpdateCities({r->targetCity, r->curCity});
        };
        if (r->status == 0) {
          // After an accepted move the window closes and the merge goes along as the callback. If
          // the window is already gone there is nothing to close, so the merge runs at once and
          // the result is not lost.
          if (W* w = self.get()) return CountryWarHelper::DoReturnBack(w->sceneObject(), merge);
          return merge();
        }
        merge();
        countrywar_detail::Float(L("countryWar_moveStatus") + std::to_string(r->status));
      },
      nullptr);
}
