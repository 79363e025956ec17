/*
 * Serves three donation events that differ in record types and command names but share one set of
 * rules. SampleState builds each event's starting record, State keeps the three records with the
 * test settings behind one mutex, and RegisterEvent adds an init, a donate and a claim handler per
 * event. The setters and the handlers work on the same State, so a setting shows in the next
 * reply. The handlers share ownership of State and keep it alive without the DonationContent.
 */
#include "DonationContent.h"

#include <array>
#include <utility>
#include <vector>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "records/AllRecords.h"
#include "SampleRewards.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// One event's records and commands.
template <class TState, class TYield, class TTarget, class TClaimReq, class TClaimResp, class TDonateResp>
struct EventKind {
  using State = TState;
  using Yield = TYield;
  using Target = TTarget;
  using ClaimReq = TClaimReq;
  using ClaimResp = TClaimResp;
  using DonateResp = TDonateResp;
};

using SnowmanKind = EventKind<SnowmanInitResp, SnowManDonateReward, SnowManRewardItem, SnowManTargertRewardReq,
                              SnowManTarfgerRewardResp, BuildSnowManResp>;
using CaoChuanKind = EventKind<CaoChuanJieJianInitResp, CaoChuanJieJianDonateReward, CaoChuanJieJianRewardItem,
                               CaoChuanJieJianTargertRewardReq, CaoChuanJieJianTarfgerRewardResp,
                               BuildCaoChuanJieJianResp>;
using DaYanKind = EventKind<DaYanSanJunInitResp, DaYanSanJunDonateReward, DaYanSanJunRewardItem,
                            DaYanSanJunTargertRewardReq, DaYanSanJunTarfgerRewardResp, BuildDaYanSanJunResp>;

// Compiles for any kind whose records use these same field names, so a new event needs only its
// EventKind and a State member.
template <class K>
std::shared_ptr<typename K::State> SampleState(int event) {
  auto s = std::make_shared<typename K::State>();
  for (int i = 0; i < 3; ++i) {
    auto y = std::make_shared<typename K::Yield>();
    y->donateItem = DonationContent::kItems[i];
    // Scores run 10, 20, 30 and silver boxes 1, 2, 3 over the items; only the first item also
    // yields a potion.
    y->donateScore = 10 * (i + 1);
    y->rewardItems = {SampleReward("box_silver", i + 1)};
    if (i == 0) y->rewardItems.push_back(SampleReward("item_exp_potion", 1));
    s->singleReward.push_back(y);
  }
  s->needCount = 1000;
  s->curCount = DonationContent::kStartCount;
  const int32_t needs[] = {100, 300, 600, 1000};
  for (int32_t i = 0; i < 4; ++i) {
    auto t = std::make_shared<typename K::Target>();
    t->id = i + 1;
    t->needCount = needs[i];
    // The count has to be set before this loop. Starting at 250, target 1 (100) is open from the
    // outset and targets 2 to 4 are not.
    t->status = s->curCount >= needs[i] ? 1 : 0;
    t->rewardItems = {SampleReward("item_gold_seal", i + 1), SampleReward("box_silver", 2)};
    s->rewards.push_back(t);
  }
  // True means the event is running, the opposite of how the name reads; SetRunning writes it the
  // same way.
  s->timesup = event != DonationContent::DaYanSanJun;
  // Gives 300, 301 and 302. A claim must send back its event's number or it matches no target.
  s->activityID = 300 + event;
  s->myBuildCount = 3;
  // Milliseconds: 86400 + 3600 + 60 + 1 = 90061 seconds, times 1000.
  s->leaveTime = 90061000;
  s->activityDes = "Give to the event and open its boxes.";
  s->myRank = 0;
  for (int32_t b = 0; b < 3; ++b) {
    auto band = std::make_shared<NimblyRewardRecord>();
    // The brackets are ranks 1 to 1, 2 to 3 and 4 to 10, with 3, 2 and 1 seals; they must stay
    // adjacent and not overlap.
    band->minRank = b == 0 ? 1 : b == 1 ? 2 : 4;
    band->maxRank = b == 0 ? 1 : b == 1 ? 3 : 10;
    band->items = {SampleReward("item_gold_seal", 3 - b)};
    s->rankRewards.push_back(band);
  }
  return s;
}

// What a test has set for one event: the units held by item name, and the status that refuses its
// commands, where 0 means no refusal.
struct Held {
  std::map<std::string, int32_t> items;
  int32_t refusal = 0;
};

}  // namespace

// Everything below mu is read and written only with mu held, by setters and handlers alike.
struct DonationContent::State {
  std::mutex mu;
  std::shared_ptr<SnowmanInitResp> snowman = SampleState<SnowmanKind>(Snowman);
  std::shared_ptr<CaoChuanJieJianInitResp> caoChuan = SampleState<CaoChuanKind>(CaoChuanJieJian);
  std::shared_ptr<DaYanSanJunInitResp> daYan = SampleState<DaYanKind>(DaYanSanJun);
  // Indexed by the Event value, so the enum must stay 0 to 2 or this array must grow with it.
  std::array<Held, 3> held;
  bool omitOptional = false;

  // Calls f on the one record the event selects. The three record types differ, so f must be a
  // generic lambda; the caller already holds mu.
  template <class S>
  void ForState(Event e, S&& f) {
    if (e == Snowman) f(*snowman);
    if (e == CaoChuanJieJian) f(*caoChuan);
    if (e == DaYanSanJun) f(*daYan);
  }
};

DonationContent::DonationContent() : state_(std::make_shared<State>()) {}

// Replaces the count held rather than adding to it. An item that no yield of the event names stays
// in the map and is never donated.
void DonationContent::SetHeld(Event event, const std::string& item, int32_t count) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->held[event].items[item] = count;
}

// Stays in force for each later donation and claim until it is set to 0; it is not used up by one
// command.
void DonationContent::Refuse(Event event, int32_t status) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->held[event].refusal = status;
}

void DonationContent::SetOmitOptional(bool omit) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->omitOptional = omit;
}

void DonationContent::SetRunning(Event event, bool running) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->ForState(event, [running](auto& s) { s.timesup = running; });
}

// Works out each target afresh from the count, so a target already claimed (status 2) goes back to
// 1 or 0 and can be claimed again.
void DonationContent::SetCount(Event event, int32_t curCount) {
  std::lock_guard<std::mutex> lock(state_->mu);
  state_->ForState(event, [curCount](auto& s) {
    s.curCount = curCount;
    for (const auto& t : s.rewards)
      if (t) t->status = curCount >= t->needCount ? 1 : 0;
  });
}

namespace {

// The member pointer picks the event's record inside State, and the handlers follow it on each
// call. They capture st by value, which is what keeps the State alive.
template <class K>
void RegisterEvent(GameServer& server, const std::shared_ptr<DonationContent::State>& st,
                   std::shared_ptr<typename K::State> DonationContent::State::*member, DonationContent::Event event,
                   const char* init, const char* donate, const char* claim) {
  server.Handle(init, [st, member](const Command&) {
    std::lock_guard<std::mutex> lock(st->mu);
    // Answers from a copy taken under the lock.
    return Answer::Ok(*plat::proto::Clone(*((*st).*member)));
  });
  server.Handle(donate, [st, member, event](const Command& cmd) {
    // Only whether the request decodes matters; its fields are not read, since what is donated
    // comes from SetHeld.
    auto req = cmd.Decode<ServerAccept>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    typename K::State& s = *((*st).*member);
    typename K::DonateResp reply;
    reply.playerInfo = BuildMainSync()->resp->playerInfo;
    reply.status = st->held[event].refusal;
    // A refused donation skips all changes but still answers the current count and targets.
    if (reply.status == 0) {
      for (const auto& y : s.singleReward) {
        auto it = st->held[event].items.find(y->donateItem);
        if (it == st->held[event].items.end() || it->second <= 0) continue;
        const int32_t units = it->second;
        // For example, 3 jade_stone held lift the count from 250 to 400 and the player's own from
        // 3 to 6, and yield 3 silver boxes and 3 potions.
        s.curCount += units * DonationContent::kPerUnit;
        s.myBuildCount += units;
        for (const auto& r : y->rewardItems) reply.rewards.push_back(SampleReward(r->itemName, r->count * units));
        auto bag = std::make_shared<NimblyPackageItemInfo>();
        bag->itemId = y->donateItem;
        bag->count = 0;
        reply.packageItems.push_back(bag);
        // The units are spent, so a second donation yields nothing until SetHeld is called again.
        it->second = 0;
      }
      // Runs after all items are added up. Only targets at status 0 are raised, so a claimed one
      // at 2 does not reopen.
      for (const auto& t : s.rewards)
        if (t && t->status == 0 && s.curCount >= t->needCount) t->status = 1;
    }
    reply.curCount = s.curCount;
    for (const auto& t : s.rewards) reply.rewardsItem.push_back(plat::proto::Clone(*t));
    if (!st->omitOptional) {
      reply.myBuildCount = s.myBuildCount;
      reply.leaveTime = s.leaveTime;
    }
    return Answer::Ok(reply);
  });
  server.Handle(claim, [st, member, event](const Command& cmd) {
    auto req = cmd.Decode<typename K::ClaimReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(st->mu);
    typename K::State& s = *((*st).*member);
    typename K::ClaimResp reply;
    reply.playerInfo = BuildMainSync()->resp->playerInfo;
    reply.status = st->held[event].refusal;
    if (reply.status == 0) {
      // Assume failure: the reply keeps 2 unless an open target with the requested id is found
      // under the right activity number. Claiming target 1 at the start answers 0, and claiming it
      // again answers 2.
      reply.status = 2;
      for (const auto& t : s.rewards)
        if (t && t->id == req->id && t->status == 1 && req->activityID == s.activityID) {
          t->status = 2;
          reply.status = 0;
        }
    }
    reply.curCount = s.curCount;
    for (const auto& t : s.rewards) reply.rewards.push_back(plat::proto::Clone(*t));
    if (!st->omitOptional) {
      reply.myBuildCount = s.myBuildCount;
      reply.leaveTime = s.leaveTime;
    }
    return Answer::Ok(reply);
  });
}

}  // namespace

// The kind, the member and the event in each call must belong together. A wrong member does not
// compile, but a wrong event would silently use another event's held items and refusal.
void DonationContent::Register(GameServer& server) {
  RegisterEvent<SnowmanKind>(server, state_, &State::snowman, Snowman, "SnowManInit", "BuildSnowMan", "RewardSnowMan");
  RegisterEvent<CaoChuanKind>(server, state_, &State::caoChuan, CaoChuanJieJian, "arrowByGrasShipInit",
                              "arrowByGrasShipDonate", "arrowByGrasShipActivityReward");
  RegisterEvent<DaYanKind>(server, state_, &State::daYan, DaYanSanJun, "allOfTheArmedForcesInit",
                           "allOfTheArmedForcesDonate", "allOfTheArmedForcesActivityReward");
}

}  // namespace sample
