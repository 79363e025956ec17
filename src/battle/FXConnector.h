#pragma once
// An effect stretched between two units (a magic bite's link): it stands on the first unit's ground
// position raised by a height, looks at the second and is scaled to the distance between them,
// refreshed every 0.1 s of real time while both live.
#include <functional>
#include <string>

#include "battle/Soldier.h"
#include "core/EveryDeltaTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class FXConnector : public plat::Component {
 public:
  static constexpr float kIntervalSec = 0.1f;
  // Ground positions closer than this on both axes leave the effect as it is.
  static constexpr float kSameEps = 0.1f;

  plat::LiveRef<Soldier> from;
  plat::LiveRef<Soldier> to;
  float height = 0;
  LocalUtils::EveryDeltaTime edt{kIntervalSec};

  // Plays the effect in the world at from's ground position until haltCondition says stop, and
  // gives it its connector. Null when the effect cannot be played.
  static FXConnector* Connect(const std::string& fxName, Soldier* from, Soldier* to, float height,
                              std::function<bool()> haltCondition);

  void EveryFrame() override;
};
