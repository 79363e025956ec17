#pragma once
// Steps the horse panel's talent state and the talent batch refresh window share.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

struct HorseTalentLockInfo;
struct NimblySysInfo;
struct NimblyWuJiang;

namespace horse_talents {

// The lock table's row whose lockNum equals count (the first such row), or null.
const HorseTalentLockInfo* LockRow(const NimblySysInfo* sys, size_t count);

// "sureTalent" for the outcome and the general; a reply with success copies the reply's general
// into `general` in place, then runs onKept. Without success nothing happens.
void KeepOutcome(int32_t talentResultId, std::shared_ptr<NimblyWuJiang> general, std::function<void()> onKept);

}  // namespace horse_talents
