/*
 * Lets the player pick a general as manager of a city and sends the appointment. The opener's
 * parameters are kept in fields, from which NimblySortWujiang builds the rows that the list
 * displays. A tapped row passes through OnCityMangerNimblyClick, which refuses it, asks first or
 * goes straight to NimblyAppointWujiang. After a successful reply the window closes and hands the
 * state id to the opener's callback.
 */
#include "modes/conquest/ConquerAppointTitleNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "modes/conquest/ConquestGovernorRules.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "records/Envelope.h"
#include "platform/engine/TypeRegistry.h"
#include "records/ConquestTavern.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"

using namespace conquest_detail;

namespace {
const RequestOptions kRequest{.er = true, .dr = true, .showLoading = true, .retry = true};
}

void ConquerAppointTitleNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<ConquerAppointTitleNimblyUIManager>("ConquerAppointTitleNimblyUIManager");
}

const UIHandlers& ConquerAppointTitleNimblyUIManager::Handlers() const {
  using W = ConquerAppointTitleNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OncloseManagerBtnNimblyClick)
                                      .NIMBLY_ON(W, OncloseManagerStretchNimblyClick);
  return table;
}

void ConquerAppointTitleNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  if (plat::SceneObject* l = ObjectAt(sceneObject(), "objects", 0))
    cityMangerScrollList = l->GetOrAddComponent<NimblyCityManagerScrollList>();
  if (NimblyCityManagerScrollList* list = cityMangerScrollList.get()) {
    // The list keeps this callback, so it holds a live reference to the window instead of a bare
    // pointer.
    plat::LiveRef<ConquerAppointTitleNimblyUIManager> self(this);
    list->OnDetailNimblyClick([self](const NimblyWujiangTeamInfoPtr& record) {
      if (ConquerAppointTitleNimblyUIManager* w = self.get()) w->OnCityMangerNimblyClick(record);
    });
  }
}

void ConquerAppointTitleNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Parameters are read by position and each one is optional: a shorter array leaves the remaining
  // fields at their present values. An opener that adds a parameter must append it, or the later
  // positions shift.
  if (pars) {
    const plat::ValueArray& p = *pars;
    if (p.size() > 0) currentStateID = p[0].AsInt32();
    if (p.size() > 1) currentAppointCityID = p[1].AsInt32();
    if (p.size() > 2) banCountryId = p[2].AsInt32();
    if (p.size() > 3) wujiangTeamInfo = p[3].As<NimblyWujiangTeamInfoResp>();
    if (p.size() > 4) appointEvent = BoxedIntAction::From(p[4]);
    if (p.size() > 5) isExitWujiang = p[5].AsBool();
  }
  plat::LiveRef<ConquerAppointTitleNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Runs after the row asset is cached, or at once when there is no cache. The completion callback
  // is outside the window test, so the opening finishes even if the window has gone in the
  // meantime.
  auto cached = [self, done] {
    if (ConquerAppointTitleNimblyUIManager* w = self.get()) {
      w->NimblySortWujiang();
      if (NimblyCityManagerScrollList* list = w->cityMangerScrollList.get()) {
        // The list gets the banned country before its rows, so the value is in place when
        // UpdateList runs.
        list->NimblyBanCountryID = w->banCountryId;
        list->UpdateList(w->rows_, 0, false);
        list->Reposition();
      }
    }
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblyCityManagerScrollList::kRowAsset});
  else
    cached();
}

void ConquerAppointTitleNimblyUIManager::NimblySortWujiang() {
  // The window orders its own copy: the records stay shared, the list the opener holds keeps its
  // order and never gains the remove row.
  rows_.clear();
  // Null records are dropped here, so the sort receives only real ones, and a missing response
  // leaves it an empty list.
  if (wujiangTeamInfo)
    for (const auto& r : wujiangTeamInfo->WujiangTeamInfos)
      if (r) rows_.push_back(r);
  conquest::NimblySortForAppointment(rows_, banCountryId, isExitWujiang);
}

void ConquerAppointTitleNimblyUIManager::OnCityMangerNimblyClick(const NimblyWujiangTeamInfoPtr& record) {
  if (!record) return;
  using T = NimblyConquerTbl;
  // Generals of the banned country stay in the list but are refused on tap, with a message naming
  // the state and that country.
  if (record->countryId == banCountryId) {
    Toast(LF("conquerAppointBanWujiang", EscapeMarkup(T::StateName(currentStateID)),
             L("conquerCountry_" + std::to_string(banCountryId))));
    return;
  }
  // A city id below 1 means there is no present post to give up, so the appointment goes out at
  // once. A record with citySid 12 gets the confirmation first, which names city 12 and the city
  // being filled.
  if (record->citySid < 1) return NimblyAppointWujiang(record);
  const std::string name = record->wuJiangTeamAttribute ? record->wuJiangTeamAttribute->name : std::string();
  plat::LiveRef<ConquerAppointTitleNimblyUIManager> self(this);
  NimblyShowAlertView(L("Hint"),
                      LF("conquerAppointWuJiangTip", EscapeMarkup(NimblyDropHelper::NimblyDropTitle(name)),
                         EscapeMarkup(T::CityName(record->citySid)), EscapeMarkup(T::CityName(currentAppointCityID))),
                      L("cancel"), nullptr, L("sure"),
                      [self, record] {
                        if (ConquerAppointTitleNimblyUIManager* w = self.get()) w->NimblyAppointWujiang(record);
                      },
                      false);
}

void ConquerAppointTitleNimblyUIManager::NimblyAppointWujiang(const NimblyWujiangTeamInfoPtr& record) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !record) return;
  auto req = std::make_shared<NimblyReqAppointedManager>();
  req->stateSid = currentStateID;
  req->citySid = currentAppointCityID;
  // A record without attributes sends an empty name, and an empty name is what marks the request
  // as a removal.
  req->wujiangName = record->wuJiangTeamAttribute ? record->wuJiangTeamAttribute->name : std::string();
  // Worked out now because the request is moved away below, while the reply still needs it to
  // choose the matching failure text.
  const bool removing = req->wujiangName.empty();
  plat::LiveRef<ConquerAppointTitleNimblyUIManager> self(this);
  h->NimblyHttpRequest<NimblyReqAppointedManager, NimblyRespAppointedManager>(
      "appointedManager", std::move(req),
      [self, removing](std::shared_ptr<NimblyRespAppointedManager> r) {
        ConquerAppointTitleNimblyUIManager* w = self.get();
        if (!w || !r) return;
        // A refused appointment leaves the window open, so the player can choose another general.
        if (!r->result) {
          Toast(L(removing ? "conquerCity_UntitleManagerFailure" : "conquerCity_titleManagerFailure"));
          return;
        }
        // The reply's state id takes precedence, and the one the window was opened with is used
        // when the reply carries no state.
        const int32_t stateSid = r->stateDso ? r->stateDso->stateSid : w->currentStateID;
        // The callback and the id are copied out of the window, so the lambda that runs on the way
        // back does not have to touch it.
        auto event = w->appointEvent;
        w->NimblyReturnBack(w->sceneObject(), [event, stateSid] {
          if (event) event(stateSid);
        });
      },
      nullptr, kRequest);
}

void ConquerAppointTitleNimblyUIManager::OncloseManagerBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender, nullptr);
}

void ConquerAppointTitleNimblyUIManager::OncloseManagerStretchNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender, nullptr);
}
