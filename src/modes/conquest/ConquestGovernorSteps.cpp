/*
 * Finds conquest records by state id and sends the one request that fills or clears a state's
 * governors. The lookups are linear scans that skip null entries and answer a miss with null or an
 * empty list, so callers test the result. QuickAppointOrRemove works on a configuration state and
 * a summary entry, derives the direction from the governors the entry records, and reports through
 * a toast and the refresh callback.
 */
#include "modes/conquest/detail/ConquestGovernorSteps.h"

#include <algorithm>
#include <utility>

#include "modes/conquest/detail/ConquestSteps.h"
#include "records/Envelope.h"

namespace conquest_detail {

std::shared_ptr<NimblyState> FindConfigState(const std::shared_ptr<NimblyConquerConfigInfo>& config, int32_t stateId) {
  if (!config) return nullptr;
  for (const auto& s : config->states)
    if (s && s->id == stateId) return s;
  return nullptr;
}

// The match is on the nested stateDeo, so an entry without one is passed over even when its state
// is the one wanted.
std::shared_ptr<NimblyStateFull> FindSummaryEntry(const std::shared_ptr<NimblyConquerSummaryInfo>& summary,
                                                  int32_t stateSid) {
  if (!summary) return nullptr;
  for (const auto& f : summary->states)
    if (f && f->stateDeo && f->stateDeo->stateSid == stateSid) return f;
  return nullptr;
}

std::vector<std::shared_ptr<NimblyCity>> FindConfigCities(const std::shared_ptr<NimblyConquerConfigInfo>& config,
                                                          int32_t stateId) {
  std::vector<std::shared_ptr<NimblyCity>> out;
  if (!config) return out;
  for (const auto& c : config->cities)
    if (c && c->stateSid == stateId) out.push_back(c);
  return out;
}

// One named general is enough: with a governor in 1 of 5 cities this is true, so the quick action
// removes him instead of filling the other 4.
bool HasGovernor(const NimblyStateDso& s) {
  return std::any_of(s.cityInfos.begin(), s.cityInfos.end(), [](const auto& c) { return c && !c->wuJiangName.empty(); });
}

void QuickAppointOrRemove(const std::shared_ptr<NimblyState>& state, const std::shared_ptr<NimblyStateFull>& entry,
                          std::function<void(int32_t stateSid)> refresh) {
  NimblyHttpWrapper* h = Holder();
  if (!h || !state || !entry || !entry->stateDeo) return;
  // Fixed before sending and captured by value, so the reply's toast matches what was asked even
  // if the entry has changed by then.
  const bool isAppoint = !HasGovernor(*entry->stateDeo);
  auto req = std::make_shared<NimblyQuickAppointReq>();
  req->isAppoint = isAppoint;
  req->stateId = state->id;
  const RequestOptions options{.er = true, .dr = true, .showLoading = true, .retry = true};
  h->NimblyHttpRequest<NimblyQuickAppointReq, NimblyRespAppointedManager>(
      "oneKeyAppointOrRemove", std::move(req),
      [isAppoint, refresh = std::move(refresh)](std::shared_ptr<NimblyRespAppointedManager> r) {
        if (!r) return;
        // A refusal shows its toast and skips the refresh; a null reply ends above without either.
        if (!r->stateDso || !r->result) return Toast(L(isAppoint ? "conquerAppoint_enoughFaile" : "conquerAppoint_unLoadFail"));
        const bool someEmpty = std::any_of(r->stateDso->cityInfos.begin(), r->stateDso->cityInfos.end(),
                                           [](const auto& c) { return c && c->wuJiangName.empty(); });
        // An accepted appointment may still leave cities empty: 3 of 5 filled gives the
        // "notEnough" toast, and the refresh still runs. After a removal empty cities are
        // expected, so they are not tested.
        if (isAppoint && someEmpty)
          Toast(L("conquerAppoint_notEnough"));
        else
          Toast(L(isAppoint ? "conquerAppoint_enough" : "conquerAppoint_unLoadSucc"));
        if (refresh) refresh(r->stateDso->stateSid);
      },
      nullptr, options);
}

}  // namespace conquest_detail
