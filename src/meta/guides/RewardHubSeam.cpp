/*
 * Hands entry selections to the one process-wide seam; Reset overwrites that object in place,
 * dropping `select` while references from Current stay valid.
 */
#include "meta/guides/RewardHubSeam.h"

#include <string>

#include "platform/engine/Log.h"

RewardHubSeam& RewardHubSeam::Current() {
  static RewardHubSeam seam;
  return seam;
}

void RewardHubSeam::Reset() { Current() = RewardHubSeam(); }

void RewardHubSeam::Select(plat::SceneObject* hub, int32_t id) {
  if (const auto& select = Current().select) return select(hub, id);
  plat::EngineLog::Info("reward hub: entry " + std::to_string(id) + " asked for; the hub selects nothing yet");
}
