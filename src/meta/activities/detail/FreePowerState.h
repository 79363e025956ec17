#pragma once
// The cached free-stamina state (the caches' one object, counted down by their clock) that both
// free-stamina windows show; null without a session.
#include <memory>
#include <utility>

#include "net/NimblyHttpWrapper.h"
#include "records/TimedModes.h"

namespace activities_detail {

inline std::shared_ptr<NimblyFreePowerResp> CachedFreePower() {
  std::shared_ptr<NimblyFreePowerResp> out;
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance())
    h->NimblyInitFreePower([&out](std::shared_ptr<NimblyFreePowerResp> r) { out = std::move(r); }, nullptr);
  return out;
}

}  // namespace activities_detail
