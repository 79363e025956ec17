#pragma once
// The steps the conquest map and the governor centre share: finding a state, its summary entry and
// its cities, whether a state has a governor, and the one-key appoint-or-remove of a whole state.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "records/Conquest.h"
#include "records/TimedModes.h"

namespace conquest_detail {

std::shared_ptr<NimblyState> FindConfigState(const std::shared_ptr<NimblyConquerConfigInfo>& config, int32_t stateId);
std::shared_ptr<NimblyStateFull> FindSummaryEntry(const std::shared_ptr<NimblyConquerSummaryInfo>& summary,
                                                  int32_t stateSid);
// The configured cities of a state, in configuration order.
std::vector<std::shared_ptr<NimblyCity>> FindConfigCities(const std::shared_ptr<NimblyConquerConfigInfo>& config,
                                                          int32_t stateId);
// Some city of the state has a governor.
bool HasGovernor(const NimblyStateDso& s);

// "oneKeyAppointOrRemove" for the state: appoints when no city has a governor, else removes every
// governor. A success toasts (appointing that left a city empty: "conquerAppoint_notEnough") and
// calls refresh with the reply's state; anything else toasts the failure and refreshes nothing.
// Nothing is sent without the state or its entry.
void QuickAppointOrRemove(const std::shared_ptr<NimblyState>& state, const std::shared_ptr<NimblyStateFull>& entry,
                          std::function<void(int32_t stateSid)> refresh);

}  // namespace conquest_detail
