#pragma once
// The exploration cache: the exploration state with the running expedition. The holder's reset
// does not touch it; a later reply replaces or copies over it.
#include <memory>

#include "records/TimedModes.h"

class NimblyExploreCache {
 public:
  NimblyExploreCache();

  std::shared_ptr<NimblyInitExploreResp> resp;  // made without a running expedition

  // The given record replaces the cached one.
  void NimblyUpdateInitExploreResp(const std::shared_ptr<NimblyInitExploreResp>& value);
  // A chapter change: daily generals (adopted), weekly general and chapter.
  void NimblyUpdateInitExploreResp(const std::shared_ptr<NimblyChangeExploreLevelIdResp>& change);
  // Copies into the running expedition; nothing before the first one is cached.
  void NimblyUpdateExploreResp(const std::shared_ptr<NimblyExploreResp>& value);
  void ClearAtLogout();  // the player's exploration starts over
};
