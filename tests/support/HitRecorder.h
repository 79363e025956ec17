#pragma once
// The hits that reached units' entry points (Soldier::HitByAttack, Soldier::HitBySkill), noted
// through the units' hit hook from the recorder's making to its end, by victim and attacker (their
// unit ids, so a life of each), whatever became of the hits.
#include <cstdint>
#include <map>
#include <utility>

#include "battle/Soldier.h"

namespace testing_support {

class HitRecorder {
 public:
  HitRecorder() { Restart(); }
  ~HitRecorder() { Soldier::hitEntryHook = nullptr; }
  HitRecorder(const HitRecorder&) = delete;
  HitRecorder& operator=(const HitRecorder&) = delete;

  // Nothing noted, and noting again.
  void Restart() {
    byAttack_.clear();
    bySkill_.clear();
    Soldier::hitEntryHook = [this](const Soldier& victim, const Soldier& attacker, bool bySkill) {
      ++(bySkill ? bySkill_ : byAttack_)[{victim.SoldierID(), attacker.SoldierID()}];
    };
  }
  // The normal hits (skill hits) of the attacker that reached the victim.
  int32_t ByAttack(const Soldier* victim, const Soldier* attacker) const { return Count(byAttack_, victim, attacker); }
  int32_t BySkill(const Soldier* victim, const Soldier* attacker) const { return Count(bySkill_, victim, attacker); }
  // Every normal hit (skill hit) that reached the victim.
  int32_t AllByAttack(const Soldier* victim) const { return CountAll(byAttack_, victim); }
  int32_t AllBySkill(const Soldier* victim) const { return CountAll(bySkill_, victim); }

 private:
  using Counts = std::map<std::pair<int32_t, int32_t>, int32_t>;
  static int32_t Count(const Counts& c, const Soldier* victim, const Soldier* attacker) {
    if (!victim || !attacker) return 0;
    auto it = c.find({victim->SoldierID(), attacker->SoldierID()});
    return it == c.end() ? 0 : it->second;
  }
  static int32_t CountAll(const Counts& c, const Soldier* victim) {
    int32_t n = 0;
    if (victim)
      for (const auto& [key, count] : c)
        if (key.first == victim->SoldierID()) n += count;
    return n;
  }
  Counts byAttack_, bySkill_;
};

}  // namespace testing_support
