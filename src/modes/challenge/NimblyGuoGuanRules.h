#pragma once
// The gates' rules the windows share. A gate id below 1000 belongs to the normal difficulty, 1000
// and above to the hard one (NimblyGuoGuanInfo::IsNormal); the number shown is the id modulo 1000.
//
// Pass rewards come in groups of three milestones of one difficulty (an entry is normal when its
// `daGuan` is below 1000). The group shown is the first, in list order, with an entry claimable
// (status 1) or at or beyond the current gate; a list that is no whole number of groups has none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct NimblyPveChapterRewardResp;

namespace guoguan {

using PassRewards = std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>;

int32_t ShownNumber(int32_t gateId);
// The group of three of the difficulty of `current`; empty when there is none.
PassRewards PassRewardGroup(const PassRewards& all, int32_t current);
// The progress the pass-reward window shows for a group of three at the gate `current`:
// c / f x 0.34 before the first milestone, (c - 1 - f) / (l - f) x 0.66 + 0.34 up to the third,
// else 1 (c, f, l the shown numbers of the gate, the first and the third milestone). A division by
// zero counts as 0 for its term.
float PassRewardProgress(const PassRewards& group, int32_t current);
// The handicap strength as shown (x 100); a value that is no number or out of all proportion
// shows as 0.
std::string HandicapText(double fraction);

}  // namespace guoguan
