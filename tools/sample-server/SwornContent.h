#pragma once
// Sample replies of the sworn-bond commands: the bonded generals of a SampleBonds state (a fresh
// sample state when none is given) and, for other generals, plain replies built from the request
// (the general's record with a tell-tale experience), with the sample player at level 30 with 5000
// gold.
#include <memory>

#include "SampleBonds.h"



namespace sample {

class GameServer;

struct SwornContent {
  // A drink-or-sleep request of at least this count is answered with a newborn descendant.
  static constexpr int kDescendantCount = 3;

  static void Register(GameServer& server, std::shared_ptr<SampleBonds> bonds = nullptr);
};

}  // namespace sample
