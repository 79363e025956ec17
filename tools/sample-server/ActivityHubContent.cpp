/*
 * Supplies the sample server's activity hub: a fixed set of data for display, and handlers that
 * answer claims on it. BuildActivityHub fills a left list of entries and several right lists of
 * details, tied together by activityID. ActivityClaimContent registers one handler per claim
 * command; these answer with prepared values, do not change the hub data and record the claims in
 * claims_. FailNextClaim arms a flag that the next well-formed claim uses up, whichever command it
 * comes through. The flag and the record are shared between handlers and callers, so both are
 * accessed under mu_.
 */
#include "ActivityHubContent.h"

#include <string>

#include "GameServer.h"
#include "SampleRewards.h"
#include "records/CardRequests.h"

namespace sample {
namespace {

using namespace activity_hub;


// The texts and image names are derived from type, so an entry can be recognised by its number on
// screen. Two entries of one type differ just in id and end time unless the caller changes them
// afterwards.
std::shared_ptr<LeftSingledata> Entry(int32_t type, int32_t id, int64_t endMs) {
  auto e = std::make_shared<LeftSingledata>();
  const std::string t = std::to_string(type);
  e->iconName = "activity " + t;
  e->iconBackground = "ui_activity_bg" + t;
  e->activityTitle = "Title " + t;
  e->activityIntro = "Intro " + t;
  e->activityContent = "Content " + t;
  e->endTime = endMs;
  e->activityID = id;
  e->activityType = type;
  e->topBackground = "activity_top" + t;
  // Even types show their rule and odd ones do not, which gives both cases without a table.
  e->isShowRule = type % 2 == 0;
  e->activityRule = "Rules of activity " + t;
  e->paixu = type;
  return e;
}

// claimable is the index of the one target that can be claimed. Earlier targets get status 2
// (received), the target itself 1 and later ones 0: with claimable 1 the three read 2, 1, 0. A
// value of 3 lies past the last index, so all three are received.
std::shared_ptr<FirstActivity> Targets(int32_t id, int32_t claimable) {
  auto a = std::make_shared<FirstActivity>();
  a->activityID = id;
  for (int32_t i = 0; i < 3; ++i) {
    auto t = std::make_shared<FirstSingleActivity>();
    t->activityTarget = "Recharge";
    // The progress runs 0, 10, 20 against a need of 20 and does not follow claimable. A target may
    // thus be claimable with a count below its need.
    t->havaCount = 10 * i;
    t->needCount = 20;
    t->giftID = i + 1;
    t->ReceivedStatus = i == claimable ? 1 : (i < claimable ? 2 : 0);
    t->rewardItemList = {SampleReward("gold", 10 * (i + 1))};
    a->firstsinglelist.push_back(std::move(t));
  }
  return a;
}

// myRank is independent of the number of places and may lie outside them, as with rank 7 among 4
// places for type 21.
std::shared_ptr<SecondActivity> Places(int32_t id, int32_t places, int64_t myRank) {
  auto a = std::make_shared<SecondActivity>();
  a->activityID = id;
  // Filled for the lists of 3 and 4 places and empty for those of 1 and 2, so both forms occur in
  // the hub.
  a->consume = places > 2 ? "12345" : "";
  a->myRank = myRank;
  for (int32_t i = 1; i <= places; ++i) {
    auto p = std::make_shared<SecondSingleActivity>();
    p->rank = i;
    p->nickName = "player " + std::to_string(i);
    p->rewardItemList = {SampleReward("gold", 100), SampleReward("silver", 1000), SampleReward("item_1", 1)};
    // The second place is left without a head, giving the list one player with no picture name.
    if (i != 2) p->head = "wujiang_1";
    auto info = std::make_shared<NimblyPlayerBaseInfo>();
    info->playerID = "ladder-" + std::to_string(i);  // the ladder players, whose details the sample answers
    info->playerName = p->nickName;
    p->playerBaseInfo = std::move(info);
    a->secondsinglelist.push_back(std::move(p));
  }
  return a;
}

}  // namespace

TotalDataResp BuildActivityHub(int version) {
  TotalDataResp reply;
  reply.leftdata = std::make_shared<LeftData>();
  reply.rightdata = std::make_shared<RightData>();
  auto& left = reply.leftdata->leftsingledata;
  RightData& right = *reply.rightdata;
  // A day in milliseconds, 86,400,000. Most entries end at their type times this, so type 5 gets
  // 432,000,000.
  constexpr int64_t kDay = 86400LL * 1000;
  // Every type from 1 to 23 gets a left entry, but the code below builds no right-hand record for
  // types 4, 5, 7, 12, 22 and 23.
  for (int32_t type = 1; type <= 23; ++type) {
    const int64_t end = type == 1 ? 1000 : (type == 2 ? kType2EndMs : kDay * type);
    auto e = Entry(type, IdOf(type), end);
    // The one place where version enters the reply, so two versions of the hub differ in this text
    // alone.
    if (type == 1) e->activityContent = "Content 1 (version " + std::to_string(version) + ")";
    if (type == 3) e->isNotShow = true;
    left.push_back(e);
    // A second entry of type 1 under its own id, so that the type alone does not identify an
    // entry.
    if (type == 1) left.push_back(Entry(1, kSecondType1, 3 * kDay));
  }
  // The target activities: type 3 (hidden) has a claimable second target and type 6 a claimable
  // first one; type 7's record is missing.
  for (int32_t type : {1, 2, 3, 6, 8})
    right.firstactivitylist.push_back(Targets(IdOf(type), type == 3 ? 1 : (type == 6 ? 0 : 3)));
  // The second type 1 entry needs a record of its own, because records carry an activityID and not
  // a type.
  right.firstactivitylist.push_back(Targets(kSecondType1, 3));
  right.secondactivitylist = {Places(IdOf(9), 2, 0), Places(IdOf(10), 3, 2), Places(IdOf(20), 1, 1),
                              Places(IdOf(21), 4, 7)};
  // The exchanges: type 11 with an entry without costs, one whose horse cost the hub's horse count
  // covers, one with four costs of every kind (the forage not held) and one for a general not
  // exchangeable; type 13 with two entries.
  auto exchange = [&right](int32_t type, std::vector<std::pair<std::vector<std::shared_ptr<NimblyRewardItem>>, bool>> entries) {
    auto a = std::make_shared<ThirdActivity>();
    a->activityID = IdOf(type);
    int32_t gift = 0;
    for (auto& [rewards, can] : entries) {
      auto x = std::make_shared<ThirdSingleActivity>();
      // Gift ids start at 1 and follow the order of the entries. The increment has to come before
      // itemWord, which uses the same number: the first entry gets id 1 and "1 left".
      x->giftID = ++gift;
      x->itemWord = std::to_string(gift) + " left";
      x->isCan = can;
      x->rewardItemList = std::move(rewards);
      a->thirdsinglelist.push_back(std::move(x));
    }
    right.thirdactivitylist.push_back(std::move(a));
  };
  // Costs and the item received share one list, with the item last. The second entry's cost of 2
  // horse_1 matches the count of 2 in right.horses at the end; lowering that count would leave the
  // cost uncovered.
  exchange(11, {{{SampleReward("item_1", 5)}, true},
                {{SampleReward("horse_1", 2), SampleReward("item_2", 1)}, true},
                {{SampleReward("money_gold", 10), SampleReward("money_silver", 10), SampleReward("horse_1", 1), SampleReward("forage_1", 1),
                  SampleReward("item_3", 1)},
                 true},
                {{SampleReward("wujiang_sample_0", 1), SampleReward("item_4", 1)}, false}});
  exchange(13, {{{SampleReward("horse_1", 1), SampleReward("item_1", 1)}, true}, {{SampleReward("item_1", 1)}, false}});
  // The sales: type 14 with no server-wide text and a second entry above any sample gold, type 15
  // with its own text, the rush sales with a server-wide count, type 17 with six entries.
  for (int32_t type = 14; type <= 17; ++type) {
    auto a = std::make_shared<FourthActivity>();
    a->activityID = IdOf(type);
    const int32_t entries = type == 17 ? 6 : (type == 14 ? 2 : 1);
    for (int32_t i = 1; i <= entries; ++i) {
      auto x = std::make_shared<FourthSingleActivity>();
      x->yuanjia = "100";
      x->xianjia = "60";
      x->cishu = "0/1";
      x->quanfu = type == 14 ? "" : (type == 15 ? "limit 3" : "5/10");
      x->giftID = i;
      // The amount is a number of its own beside the text in xianjia. The second entry of type 14
      // therefore still shows "60" while its amount is 99999999.
      x->yuanbao = type == 14 && i == 2 ? 99999999 : 60;
      x->isBuy = true;
      x->rewardItemList = {SampleReward("item_1", 3), SampleReward("gold", 5)};
      a->fourthsinglelist.push_back(std::move(x));
    }
    right.fourthactivitylist.push_back(std::move(a));
  }
  for (int32_t type : {18, 19}) {
    auto a = std::make_shared<FifthActivity>();
    a->activityID = IdOf(type);
    for (int32_t sub = 1; sub <= 2; ++sub) {
      auto t = std::make_shared<FifthSingleActivity>();
      t->activityTarget = "Win battles";
      t->havaCount = sub;
      t->needCount = 2;
      t->taskType = 5;
      t->subTaskType = sub;
      // The second task has reached its need of 2 in both activities, but only type 18 marks it
      // claimable; type 19 leaves both of its tasks at 0.
      t->ReceivedStatus = type == 18 && sub == 2 ? 1 : 0;
      t->rewarItemList = {SampleReward("silver", 500)};
      a->fifthSinglelist.push_back(std::move(t));
    }
    right.fifthSingleActivity.push_back(std::move(a));
  }
  auto bulletin = std::make_shared<SixthActivity>();
  bulletin->activityID = 999;  // the bulletin is shown whatever its id
  bulletin->activityDescption = "Double rewards this weekend";
  right.sixthActivity.push_back(std::move(bulletin));
  auto horse = std::make_shared<DuiHuanHorse>();
  horse->name = "horse_1";
  horse->count = 2;
  right.horses.push_back(std::move(horse));
  return reply;
}

// The claim handlers keep this, so the object must outlive the handlers held by game. Answer code
// 908 is returned for a request that does not decode, before the lock is taken: such a request is
// not recorded and leaves an armed failure in place.
void ActivityClaimContent::Register(GameServer& game) {
  game.Handle("getSigleActivity", [](const GameServer::Command& cmd) {
    auto req = cmd.Decode<SigleActivityReq>();
    if (!req) return GameServer::Answer::Code(908);
    SigleActivityResp reply;
    reply.type = req->type;
    return GameServer::Answer::Ok(reply);
  });
  // Handlers capture this lambda by value, since the local is gone once Register returns. The
  // copies still share one state, as they hold just the this pointer.
  auto answer = [this](Claim c) {
    NimblyGetHuoDongGiftResp reply;
    std::lock_guard<std::mutex> g(mu_);
    reply.success = !failNext_;
    // Cleared under the same lock that read it, so one call to FailNextClaim fails exactly one
    // claim even if two arrive together.
    failNext_ = false;
    reply.gift = std::make_shared<NimblyHuoDongGift>();
    reply.gift->id = c.giftID;
    reply.gift->subTaskId = c.subTaskId;
    // A refused claim answers 1, still claimable, instead of 2, received.
    reply.gift->ReceivedStatus = reply.success ? 2 : 1;
    // Refused claims are recorded too. c is moved from here, so its ids have to be copied into the
    // reply first.
    claims_.push_back(std::move(c));
    return GameServer::Answer::Ok(reply);
  };
  for (const char* command : {"GetNewDailyPayGift", "GetNewSpendGoldGift", "GetNewAccConsumptionGift", "GetNewAccPayGift",
                              "GetNewAccLoginGift", "GetNewLianXuGift"})
    game.Handle(command, [answer, command](const GameServer::Command& cmd) {
      auto req = cmd.Decode<rightActivityClickReq>();
      if (!req) return GameServer::Answer::Code(908);
      return answer(Claim{command, req->activityID, req->giftID, 0, 0});
    });
  // The exchanges: the entry spent ("0 left", no longer exchangeable), one horse_1 left in the
  // player's horse counts.
  for (const char* command : {"GetDuiHuanGift", "GetAccDuiHuanGift"})
    game.Handle(command, [this, command](const GameServer::Command& cmd) {
      auto req = cmd.Decode<rightActivityClickReq>();
      if (!req) return GameServer::Answer::Code(908);
      DuiHuanGiftResp reply;
      std::lock_guard<std::mutex> g(mu_);
      // An armed failure changes success alone; the gift and horse fields are filled the same way
      // in both cases.
      reply.success = !failNext_;
      failNext_ = false;
      reply.gift = std::make_shared<DuiHuanGift>();
      reply.gift->id = req->giftID;
      reply.gift->itemWord = "0 left";
      reply.gift->status = false;
      auto horse = std::make_shared<DuiHuanHorse>();
      horse->name = "horse_1";
      // A fixed answer, not a running count: the hub lists 2, and each exchange, the second as
      // well as the first, reports 1.
      horse->count = 1;
      reply.horses.push_back(std::move(horse));
      claims_.push_back(Claim{command, req->activityID, req->giftID, 0, 0});
      return GameServer::Answer::Ok(reply);
    });
  // The sales: the entry bought out ("1/1", status false), the server-wide count "9/10".
  for (const char* command : {"GetPlayerLimitTimeGift", "GetPlayerLimitTimeDailyGift", "GetLimitTimeZoneGift",
                              "GetLimitTimeZoneAccGift"})
    game.Handle(command, [this, command](const GameServer::Command& cmd) {
      auto req = cmd.Decode<rightActivityClickReq>();
      if (!req) return GameServer::Answer::Code(908);
      QiangGouGiftResp reply;
      std::lock_guard<std::mutex> g(mu_);
      reply.success = !failNext_;
      failNext_ = false;
      reply.gift = std::make_shared<QiangGouGift>();
      reply.gift->id = req->giftID;
      reply.gift->cishuWord = "1/1";
      reply.gift->quanfuWord = "9/10";
      reply.gift->status = false;
      claims_.push_back(Claim{command, req->activityID, req->giftID, 0, 0});
      return GameServer::Answer::Ok(reply);
    });
  game.Handle("GetDailyTaskGift", [answer](const GameServer::Command& cmd) {
    auto req = cmd.Decode<GetHuoDongTaskGiftReq>();
    if (!req) return GameServer::Answer::Code(908);
    // The one claim that carries a sub-task and a received type; the other handlers record zeros
    // for these two.
    return answer(Claim{"GetDailyTaskGift", req->activityID, req->giftID, req->subTaskId, req->receivedType});
  });
}

void ActivityClaimContent::FailNextClaim() {
  std::lock_guard<std::mutex> g(mu_);
  failNext_ = true;
}

std::vector<ActivityClaimContent::Claim> ActivityClaimContent::claims() const {
  std::lock_guard<std::mutex> g(mu_);
  // Returns a copy made under the lock, so the caller can go through it while handlers add more
  // claims. Claims that arrive later need a new call.
  return claims_;
}

}  // namespace sample
