#include "OnlineGiftContent.h"

#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"

namespace sample {

namespace {

constexpr int32_t kGifts = 3;

// Gift i (0 to 2); all received past the last.
std::shared_ptr<NimblyOnlineGiftResp> State(int32_t i, int64_t nextTime) {
  auto s = std::make_shared<NimblyOnlineGiftResp>();
  if (i >= kGifts) {
    s->allRecieved = true;
    return s;
  }
  s->nextTime = nextTime;
  if (i == 0) s->rewarItemList = {SampleReward("silver", 1000)};
  if (i == 1) s->rewarItemList = {SampleReward("gold", OnlineGiftContent::kGold), SampleReward("silver", 500)};
  if (i == 2) s->rewarItemList = {SampleReward("silver", 2000)};
  return s;
}

}  // namespace

void OnlineGiftContent::ShapeMainSync(NimblyMainPBRespExt& r, int64_t nextTime, int32_t from) {
  std::lock_guard lock(mu_);
  next_ = from;
  r.onlineGiftResp = State(from, nextTime);
  gold_ = r.resp && r.resp->playerInfo ? r.resp->playerInfo->gold : 0;
}

int32_t OnlineGiftContent::claims() const {
  std::lock_guard lock(mu_);
  return claims_;
}

void OnlineGiftContent::Register(GameServer& server) {
  server.Handle("GetOnlineGift", [this](const GameServer::Command&) {
    std::lock_guard lock(mu_);
    NimblyGetOnlineGiftResp r;
    if (next_ >= kGifts) {
      r.resp = State(next_, 0);
      return GameServer::Answer::Ok(r);
    }
    ++claims_;
    if (next_ == 1) gold_ += kGold;
    ++next_;
    r.success = true;
    r.resp = State(next_, next_ == 1 ? kSecondWait : 0);
    r.playerInfo = BuildMainSync()->resp->playerInfo;
    r.playerInfo->gold = gold_;
    return GameServer::Answer::Ok(r);
  });
}

}  // namespace sample
