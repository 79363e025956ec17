/*
 * Answers questions about the boss mode from the state passed in, keeping nothing itself. The
 * stage rules share one range check, so an id off the ladder is locked, never cleared, and gets
 * the fallback level.
 */
#include "records/XianRenRules.h"

#include "records/TimedModes.h"

namespace {

bool OnLadder(const XianRenResp& state, int32_t stageId) {
  return stageId >= 0 && stageId < XianRenStageCount(state);
}

}  // namespace

bool XianRenCanFight(const XianRenResp& state) { return state.timesup && state.leaveCount > 0; }

int32_t XianRenStageCount(const XianRenResp& state) { return static_cast<int32_t>(state.unlockLevels.size()); }

// With five levels and unlockLevelId 2, stages 0 and 1 are cleared, 3 and 4 locked, and 2 is
// neither.
bool XianRenStageLocked(const XianRenResp& state, int32_t stageId) {
  return !OnLadder(state, stageId) || state.unlockLevelId < stageId;
}

bool XianRenStageCleared(const XianRenResp& state, int32_t stageId) {
  return OnLadder(state, stageId) && stageId < state.unlockLevelId;
}

int32_t XianRenStageLevel(const XianRenResp& state, int32_t stageId, int32_t fallback) {
  return OnLadder(state, stageId) ? state.unlockLevels[static_cast<size_t>(stageId)] : fallback;
}
