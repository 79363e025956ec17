#pragma once
// The sample player's online gifts, one after another: the main sync's gift (silver 1000), then
// kSecond (gold kGold and silver 500, kSecondWait to wait), then kThird (silver 2000), then all
// received. "GetOnlineGift" hands out the gift due when its time has run out (the server keeps no
// clock: a claim is due once the client asks), answers the next state, and the sample player
// with the gift's gold added. ShapeMainSync puts the first gift with the time a test picks.
#include <cstdint>
#include <mutex>

#include "records/MainSync.h"

namespace sample {

class GameServer;

class OnlineGiftContent {
 public:
  static constexpr int32_t kGold = 20;
  static constexpr int64_t kSecondWait = 5 * 60 * 1000;

  void Register(GameServer& server);
  // The first gift with nextTime, or (from) a later gift: 0 the first, 1 the second, 2 the third.
  void ShapeMainSync(NimblyMainPBRespExt& r, int64_t nextTime, int32_t from = 0);
  int32_t claims() const;

 private:
  mutable std::mutex mu_;
  int32_t next_ = 0;
  int32_t claims_ = 0;
  int32_t gold_ = 0;
};

}  // namespace sample
