#pragma once
// A formation together with the list summaries of the generals it names, where another player's
// team is shown, and its fight sums. Never serialised.
//
// The sums walk the formation's names, not the summary list: a general named twice counts twice,
// a summary the formation does not name never counts, a name without a summary adds nothing. The
// callers multiply the sum by the wise-skill fight multiplier before they show it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct NimblyFormation;
struct WuJiangBase;

struct NimblyFormationEx {
  std::shared_ptr<NimblyFormation> formation;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;

  // The first summary of that name; null for an empty name or when there is none.
  std::shared_ptr<WuJiangBase> formationWuJiang(const std::string& name) const;
  // The sum of the displayed 64-bit fight (generals::GetFight: with destiny, faction-skill and
  // country rates) of the named generals.
  int64_t formationFight() const;
  // The same walk over the summaries' stored base fight.
  int64_t formationBasicFight() const;
};
