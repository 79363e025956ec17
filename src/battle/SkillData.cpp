// What a battle reads of a skill definition: its derived properties and the tips of the effects.
#include <string>

#include "records/BattleUnit.h"
#include "resources/ResTableContainer.h"

// A skill counts as aimed at enemies through its debuffs alone, even with no damage factor.
bool SkillData::TargetEnemy() const { return damFactor > 0 || !debuffs.empty(); }

bool SkillData::TargetFriend() const { return !enbuffs.empty(); }

bool SkillData::IsPhysicalScope() const {
  return scopeType == SCOPE_STATIC_COLLIDER_BOX || scopeType == SCOPE_MELEE_WEAPON_BOX ||
         scopeType == SCOPE_FLY_COLLIDER_BOX;
}

bool SkillData::IsLogicalScope() const {
  return scopeType == SCOPE_SINGLE || scopeType == SCOPE_ALL || scopeType == SCOPE_PARAM_BOX_LOCAL ||
         scopeType == SCOPE_PARAM_BOX_WORLD || scopeType == SCOPE_FLY_SINGLE_TRACE;
}

bool SkillData::IsParamBox() const {
  return scopeType == SCOPE_PARAM_BOX_LOCAL || scopeType == SCOPE_PARAM_BOX_WORLD;
}

// These scopes find their targets by list or calculation, not by a collider touching them.
bool SkillData::WillDirectHitEnemy() const { return TargetEnemy() && IsLogicalScope(); }

bool SkillData::IsFlySkill() const { return flySpeed > 0 || !flyInfo.empty(); }

float SkillData::AvgFlySpeed() const {
  if (flyInfo.empty()) return flySpeed;
  // The speeds are the odd positions of the (delay, speed) pairs: twice their sum over the length.
  float sum = 0;
  // Starting at 1 skips the delays. For pairs (0, 6) and (0.5, 10) the sum is 16 and the result 2
  // * 16 / 4 = 8, a plain mean that ignores how long each speed lasts.
  for (size_t i = 1; i < flyInfo.size(); i += 2) sum += flyInfo[i];
  return 2 * sum / static_cast<float>(flyInfo.size());
}

bool SkillData::LockPosition() const {
  return lockType == LOCK_ALL_ENEMY_CENTER || lockType == LOCK_MOST_DENSE_POS || lockType == LOCK_ALL_ALLY_CENTER ||
         lockType == LOCK_CAMERA_CENTER;
}

bool SkillData::LockPerson() const {
  return lockType == LOCK_LOWEST_HP_PERCENT || lockType == LOCK_NEAREST_RANGE_FIRST || lockType == LOCK_NEAREST;
}

bool SkillData::IsMultiStage() const { return scopeType == SCOPE_STATIC_COLLIDER_BOX || !flyInfo.empty(); }

namespace {

// The tips read from the table store, once.
struct TipState {
  bool read = false;
  std::array<std::string, SkillData::BuffIds::totalCnt> tip;
};

TipState& Tips() {
  static TipState state;
  return state;
}

}  // namespace

// The returned reference points into the shared state, so its strings become empty after ClearTip
// until the next call fills them again.
const std::array<std::string, SkillData::BuffIds::totalCnt>& SkillData::BuffIds::tip() {
  TipState& state = Tips();
  if (!state.read) {
    // Set before the lookup: when the table is missing, the empty tips stay and later calls do not
    // ask again until ClearTip.
    state.read = true;
    std::shared_ptr<IResTable> table = ResTableContainer::GetTable(ResTableContainer::buff_res);
    for (int32_t i = 0; i < totalCnt; ++i) {
      const std::string key = std::to_string(i);
      state.tip[i] = table ? table->Get(key, ResTableContainer::buff_res_tip).value_or(std::string()) : std::string();
    }
  }
  return state.tip;
}

void SkillData::BuffIds::ClearTip() { Tips() = TipState(); }
