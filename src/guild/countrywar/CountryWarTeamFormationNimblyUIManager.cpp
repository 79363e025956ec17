/*
 * Lets the player manage the country-war teams: list them, change a line-up, speed up a revive and
 * optimise them all. NimblyDoInitShow takes the model's shared team list and, once the row asset
 * is cached, fills the rows and subscribes to the model and to the clock; NimblyDeActive undoes
 * both subscriptions. A line-up change runs from a row click through ChangeFormation into the
 * formation window and back through CheckFormation, with m_CurChangeFormation remembering the team
 * in between. Server replies go into CountryWarHelper and not into the rows; the rows follow
 * through UpdateFormation.
 */
#include "guild/countrywar/CountryWarTeamFormationNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/FormationWindowParams.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarValues.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CampaignRequests.h"
#include "records/CountryWar.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarChangeFormationResp>);

using W = CountryWarTeamFormationNimblyUIManager;

namespace {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

// Returns a reference so that no names are copied, hence the static empty vector for a team
// without a line-up. The reference is good only while the team's line-up lives.
const std::vector<std::string>& NamesOf(const CountryWarFormationPtr& team) {
  static const std::vector<std::string> kNone;
  return team && team->formation ? team->formation->wuJiangs : kNone;
}

// This name identifies the team in the requests to the server; it is empty when the team, its
// line-up or the name is missing.
std::string LineUpName(const CountryWarFormationPtr& team) {
  return team && team->formation ? team->formation->name.value_or(std::string()) : std::string();
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarTeamFormationNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnOptimizeBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  hideTopWindow = true;
  ShowShadow = true;
  if (plat::SceneObject* l = plat::ui::ObjectAt(sceneObject(), "objects", 0))
    m_FormationList = l->GetOrAddComponent<CountryWarTeamFormationList>();
  // The row callbacks hold a live reference and test it, so a click arriving after the window is
  // gone does nothing.
  plat::LiveRef<W> self(this);
  if (CountryWarTeamFormationList* l = m_FormationList.get()) {
    l->OnDetailNimblyClick([self](const CountryWarFormationPtr& team) {
      if (W* w = self.get()) w->OnFormationDetailClick(team);
    });
    l->OnBtnNimblyClick([self](const CountryWarFormationPtr& team) {
      if (W* w = self.get()) w->OnFormationBtnClick(team);
    });
  }
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Shares the model's vector instead of copying it, which is why ChangeFormation and the optimise
  // button work on the current teams.
  m_MyFormations = CountryWarHelper::CountryWarFormationList();
  // Kept behind a shared pointer so that copies of the lambda below use the same completion.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // Runs when the row asset is there, or at once without a cache. If the window has gone
  // meanwhile, it returns before subscribing, so no listener is left on a dead window, and the
  // completion is not called.
  auto cached = [self, pars, done] {
    W* w = self.get();
    if (!w) return;
    w->BindValue();
    // The base gets an empty completion because this lambda calls the real one itself, after the
    // last subscription.
    w->CountryWarUpdateBaseUIManager::NimblyDoInitShow(pars, InitShowDone());
    if (auto* bus = MsgCenter::instance())
      bus->Subscribe(MsgDef::Notify_CountryWarUpdateForSeconds, MsgAction(w, &W::RefreshReviveTime));
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {CountryWarTeamFormationList::kRowAsset});
  else
    cached();
}

void W::NimblyDeActive() {
  CountryWarUpdateBaseUIManager::NimblyDeActive();
  // Object, method and event have to be the same as in the subscription made in NimblyDoInitShow.
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_CountryWarUpdateForSeconds, MsgAction(this, &W::RefreshReviveTime));
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void W::BindValue() {
  CountryWarTeamFormationList* l = m_FormationList.get();
  if (!l || !m_MyFormations) return;
  // The vector is copied but its elements are shared pointers, so the rows still show the model's
  // own records.
  l->UpdateList(std::vector<CountryWarFormationPtr>(*m_MyFormations), 0, false);
  l->Reposition();
}

void W::RefreshReviveTime() {
  // The clock message can arrive while the window is disabled or inactive; the rows are left alone
  // then.
  if (!CheckEnabled()) return;
  if (CountryWarTeamFormationList* l = m_FormationList.get()) l->RefreshReliveTime();
}

void W::UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation) {
  if (!CheckEnabled()) return;
  if (CountryWarTeamFormationList* l = m_FormationList.get()) l->RefreshTeam(formation);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { CountryWarHelper::DoReturnBack(sceneObject(), nullptr); }

void W::OnFormationDetailClick(const CountryWarFormationPtr& team) {
  // Unlike the row's button, a tap on the detail area never offers a revive: it opens the line-up
  // even for a reviving team.
  if (team && countrywar::InStartCity(*team)) ChangeFormation(team);
}

void W::OnFormationBtnClick(const CountryWarFormationPtr& team) {
  // Checked again here, since the team may have left the city after its row was last drawn.
  if (!team || !countrywar::InStartCity(*team)) return;
  if (static_cast<ECountryWarFormation>(team->status) != ECountryWarFormation::Relive) return ChangeFormation(team);
  // Cost and name are copied into the confirmation, so the gold check uses the price the player
  // was shown, and the request needs neither the window nor the team record.
  const int32_t cost = CountryWarHelper::State().m_ReviveCostGold;
  const std::string name = LineUpName(team);
  NimblyShowBuyCountAlertView(
      L("tip"), L("countryWar_speedUpReviveTips"), cost, L("cancel"), nullptr, L("sure"),
      [cost, name] {
        // Gold is checked on confirming, not when the alert opens, because the balance can change
        // in between. A failed check sends nothing.
        NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
        if (!bar || !bar->CheckGold(cost)) return;
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        if (!h) return;
        auto req = std::make_shared<CountryWarFastReviveReq>();
        req->formationName = name;
        h->CountryWarFastRevive(
            std::move(req),
            [](std::shared_ptr<CountryWarFastReviveResp> r) {
              if (!r) return;
              // The reply's team is merged whatever the status: it is the server's word on it.
              CountryWarHelper::UpdateFormation(r->formation);
              if (r->status != 0) countrywar_detail::Float(L("countryWar_reviveResultTips") + std::to_string(r->status));
            },
            nullptr);
      },
      false, kGoldIcon);
}

void W::ChangeFormation(const CountryWarFormationPtr& team) {
  if (!team || !team->formation) return;
  UIController* ctrl = UIController::instance();
  if (!ctrl) return;
  // 4.1
  m_CurChangeFormation = team;
  // 4.2: the generals the other teams hold, by name
  std::vector<std::string> taken;
  // The other teams' wise skills reach the formation window through this static list, while their
  // generals go into the filter passed as a parameter.
  auto& otherSkills = pveformationNimblyUIManager::Base::OtherFormationWiseSkillId;
  if (m_MyFormations)
    for (const CountryWarFormationPtr& other : *m_MyFormations) {
      // The edited team is left out, so its own generals stay selectable. Teams are compared by
      // pointer, which works because the rows and m_MyFormations share the same records.
      if (!other || other == team || !other->formation) continue;
      for (const std::string& n : other->formation->wuJiangs)
        if (!n.empty()) taken.push_back(n);
      // 4.4
      otherSkills.insert(otherSkills.end(), other->formation->wiseSkillIds.begin(), other->formation->wiseSkillIds.end());
    }
  // Decides which generals may be picked: with A and B in other teams, both are refused and C
  // passes, provided its isWuJiang is set. The names are captured by value because the filter
  // outlives this call.
  auto filter = [taken](const WuJiangBase& g) {
    if (!g.isWuJiang) return false;
    return std::find(taken.begin(), taken.end(), g.name) == taken.end();
  };
  // 4.3: all places filled or all empty
  auto check = [](const std::vector<std::string>& names) {
    // With five places, 0 or 5 names pass, while 3 names float the message and return false.
    const auto filled = std::count_if(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
    if (filled == 0 || filled == static_cast<std::ptrdiff_t>(names.size())) return true;
    countrywar_detail::Float(L("countryWar_wuJiangNotEnoungh"));
    return false;
  };
  // 4.5
  plat::LiveRef<W> self(this);
  // The entries go by position: line-up, confirmation callback, confirm text, general filter,
  // names check, one empty value and two flags. The empty value has to stay, or the flags would
  // move forward by one.
  plat::ValueArray pars;
  pars.emplace_back(team->formation);
  pars.push_back(BoxedValuesAction::Make([self](const plat::ValueArray& result) {
    if (W* w = self.get()) w->CheckFormation(result);
  }));
  pars.emplace_back(L("sure"));
  pars.push_back(BoxedWuJiangFilter::Make(std::move(filter)));
  pars.push_back(BoxedNamesCheck::Make(std::move(check)));
  pars.emplace_back();
  pars.emplace_back(true);
  pars.emplace_back(true);
  ctrl->ShowWindow(ctrl->CurrentWindowObject(), kFormationWindow, std::move(pars), true, nullptr);
}

void W::CheckFormation(const plat::ValueArray& result) {
  auto req = std::make_shared<NimblyChangeFormationReq>();
  // The result carries no team, so the name comes from the team ChangeFormation stored before it
  // opened the window.
  req->formationName = LineUpName(m_CurChangeFormation);
  // A missing result entry gives an empty list instead of a read past the end.
  req->wuJiangs = result.size() > 0 ? stages_detail::TextsOf(result[0]) : std::vector<std::string>{};
  req->wiseSkillIds = result.size() > 1 ? stages_detail::TextsOf(result[1]) : std::vector<std::string>{};
  req->bossID = countrywar::MainBossID();
  UIController* ctrl = UIController::instance();
  if (!ctrl) return;
  // Goes back from the formation window first and sends from the callback. The lambda owns the
  // finished request and does not touch this window, so it may run after the window is gone.
  ctrl->ReturnBack(ctrl->CurrentWindowObject(), [req] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h) return;
    h->NimblyHttpRequest<NimblyChangeFormationReq, CountryWarChangeFormationResp>(
        "CountryWarChangeFormation", req,
        [](std::shared_ptr<CountryWarChangeFormationResp> r) {
          if (!r) return;
          // Here the team is merged only on status 0, unlike the revive reply, which is merged
          // under any status.
          if (r->status == 0)
            CountryWarHelper::UpdateFormation(r->formation);
          else
            countrywar_detail::Float(L("countryWar_changeFormationStatus") + std::to_string(r->status));
        },
        nullptr);
  });
}

void W::OnOptimizeBtnNimblyClick(plat::SceneObject*) {
  if (!m_MyFormations) return;
  // Also true for a list without teams, so that case gets the same message.
  const bool allEmpty = std::all_of(m_MyFormations->begin(), m_MyFormations->end(),
                                    [](const CountryWarFormationPtr& t) { return NamesOf(t).empty(); });
  if (allEmpty) return countrywar_detail::Float(L("haveNoFormationTips"));
  const int32_t unlock = formation_base::UnlockOptimizeLevel();
  // The unlock level itself is enough: with an unlock level of 30, level 29 is stopped and level
  // 30 goes on.
  if (formation_base::PlayerLevel() < unlock)
    return countrywar_detail::Float(StringFormatArgs(L("LockOptimize"), unlock));
  // The alert holds the shared list and not the window. The names are read on confirming, so
  // merges made while the alert is open are included.
  std::shared_ptr<std::vector<CountryWarFormationPtr>> teams = m_MyFormations;
  NimblyShowAlertView(L("tip"), L("optimize_tips"), L("cancel"), nullptr, L("sure"),
                      [teams] {
                        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
                        if (!h) return;
                        std::vector<std::vector<std::string>> all;
                        // A team without a line-up adds an empty entry instead of being skipped,
                        // so entry i still belongs to team i.
                        for (const CountryWarFormationPtr& t : *teams) all.push_back(NamesOf(t));
                        // Success asks the helper to update all the teams; a failure is ignored
                        // here, whatever arguments it comes with.
                        h->NimblyOptimizeFormation(all, [] { CountryWarHelper::UpdateAllFormation(); },
                                                   [](auto&&...) {});
                      },
                      false);
}
