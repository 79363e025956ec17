#pragma once
// The conquest campaign cache: the map configuration, stored by the catalogue when its reply
// arrives and kept for the life of the process, and the conquest team bonuses.
#include <memory>

#include "records/TimedModes.h"

class NimblyConquerCache {
 public:
  std::shared_ptr<NimblyConquerConfigInfo> conquerConfigInfo;  // null until loaded
  std::shared_ptr<NimblyZlzyAttribute> zlzyAttribute;  // the player's team bonuses; null until set

  // At logout the player's team bonuses go; the map configuration is the server's and stays.
  void ClearAtLogout();
};
