/*
 * Keeps one expedition record and moves it between idle, running and ended. SampleExpedition
 * builds each new state, and StartExplore, GetExploreReward and PutExpedition swap it in while
 * carrying the free-visit countdown over. The mutex guards the record and the pending refusals,
 * and most replies carry clones of the record. Time does not pass by itself here: a test reaches
 * the ended state through PutExpedition or ShapeExplore.
 */
#include "ExploreContent.h"

#include <algorithm>
#include <map>
#include <utility>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/ExploreRequests.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// An id of -1 marks the group entry, which carries no reward and is left out when rewards are
// collected.
std::shared_ptr<NimblyEventResult> Event(int32_t id, int32_t index, std::string city, std::string reward, int32_t count,
                                         int32_t seconds, std::string combo = {}) {
  auto e = std::make_shared<NimblyEventResult>();
  e->eventId = id;
  e->index = index;
  e->city = std::move(city);
  e->rewardName = std::move(reward);
  e->rewardCount = count;
  e->seconds = seconds;
  e->comboWuJiang = std::move(combo);
  return e;
}

std::shared_ptr<NimblyRewardItem> Reward(std::string name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = std::move(name);
  r->count = count;
  return r;
}

// The generals named for a chapter (zero-based): the weekly one and three daily ones.
void ChapterGenerals(int32_t levelId, std::string& weekly, std::vector<std::string>& daily) {
  // Chapters repeat every four and negative ones count as 0. Chapter 5 gives base 1: weekly
  // wujiang_sample_1, and wujiang_sample_2 as the third daily one.
  const int base = std::max(levelId, 0) % 4;
  weekly = "wujiang_sample_" + std::to_string(base);
  daily = {"wujiang_zhaoyun", "wujiang_weiyan", "wujiang_sample_" + std::to_string(base + 1)};
}

}  // namespace

int32_t ExploreContent::HoursOf(int32_t grade) {
  switch (grade) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    // StartExplore relies on this 0 to turn down unknown grades.
    default: return 0;
  }
}

// Touches no member, so it needs no lock. Each result starts with a full free-visit countdown,
// which callers overwrite when the old one must go on.
std::shared_ptr<NimblyExploreResp> ExploreContent::SampleExpedition(const std::vector<std::string>& generals,
                                                                    int32_t grade, int64_t elapsed) {
  auto r = std::make_shared<NimblyExploreResp>();
  r->nextFreeTime = kFreeVisitMs;
  if (generals.empty()) return r;
  const int64_t total = static_cast<int64_t>(HoursOf(grade)) * 3600;
  r->status = 1;
  r->grade = grade;
  // Milliseconds left, never below 0. On grade 1 (7200 s), 7000 s elapsed leaves 200000, and 7200
  // s or more leaves 0, which is the ended state.
  r->leaveTime = std::max<int64_t>(total - elapsed, 0) * 1000;
  std::string everyone;
  for (const std::string& g : generals) everyone += g + ",";
  // On grade 1 this is 3600, so the Jianye events fall at 3600 s and 3630 s.
  const int32_t half = static_cast<int32_t>(total / 2);
  // Only the first three generals get events, though the group entry names all that were passed.
  for (size_t i = 0; i < generals.size() && i < 3; ++i) {
    auto item = std::make_shared<NimblyExploreItem>();
    item->wuJiang = generals[i];
    if (i == 0) {
      item->results = {Event(-1, 0, kStartCity, {}, 0, 0, everyone),
                       Event(1, 1, "Changan", "money_silver", 500, 60, generals.size() > 1 ? generals[1] : std::string()),
                       Event(2, 0, "Xuchang", "exp_wujiang", 300, 120), Event(3, 2, "Jianye", "item_3", 2, half),
                       Event(3, 1, "Jianye", kNewGeneral, 1, half + 30)};
    } else if (i == 1) {
      item->results = {Event(1, 0, "Changan", "exp_wujiang", 200, 60), Event(2, 1, "Xuchang", "item_4", 1, 180)};
    } else {
      item->results = {Event(3, 0, "Jianye", "money_silver", 100, 60)};
    }
    r->items.push_back(std::move(item));
  }
  return r;
}

ExploreContent::ExploreContent() : record_(std::make_shared<NimblyInitExploreResp>()) {
  record_->exploreVisitMoney = 50;
  record_->exploreVisitVIP = 1;
  record_->levelId = 0;
  // The generals must always match levelId, here and in ChangeExploreLevelId.
  ChapterGenerals(0, record_->weeklyWuJiang, record_->dailyWuJiangs);
  record_->resp = SampleExpedition({}, 0, 0);
}

std::shared_ptr<NimblyInitExploreResp> ExploreContent::Explore() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*record_);
}

// The callback runs with the mutex held, so it must not call this object's other locking methods,
// or it would deadlock.
void ExploreContent::ShapeExplore(const std::function<void(NimblyInitExploreResp&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  shape(*record_);
}

void ExploreContent::PutExpedition(const std::vector<std::string>& generals, int32_t grade, int64_t elapsed) {
  std::lock_guard<std::mutex> lock(mu_);
  // Placing an expedition leaves the free-visit countdown alone; a record without an expedition
  // falls back to the full hour.
  const int64_t free = record_->resp ? record_->resp->nextFreeTime : kFreeVisitMs;
  record_->resp = SampleExpedition(generals, grade, elapsed);
  record_->resp->nextFreeTime = free;
}

void ExploreContent::RefuseNext(const std::string& command) {
  std::lock_guard<std::mutex> lock(mu_);
  refuse_.insert(command);
}

// The caller must hold mu_. Erasing uses the refusal up, and since refuse_ is a set, two
// RefuseNext calls in a row still refuse only one command.
bool ExploreContent::TakeRefusal(const std::string& command) { return refuse_.erase(command) > 0; }

void ExploreContent::Register(GameServer& server) {
  server.Handle("LoadExploreResp", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*record_->resp);
  });

  server.Handle("StartExplore", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyStartExploreReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyStartExploreResp reply;
    // True for an empty list too, which is why emptiness is tested separately below.
    const bool named = std::none_of(req->wuJiangs.begin(), req->wuJiangs.end(), [](const auto& n) { return n.empty(); });
    // The refusal is tested first, so it is used up even by a request that would fail anyway.
    if (TakeRefusal("StartExplore") || record_->resp->status != 0 || req->wuJiangs.empty() || req->wuJiangs.size() > 3 ||
        !named || HoursOf(req->grade) == 0) {
      reply.resp = plat::proto::Clone(*record_->resp);
      return Answer::Ok(reply);
    }
    const int64_t free = record_->resp->nextFreeTime;
    record_->resp = SampleExpedition(req->wuJiangs, req->grade, 0);
    record_->resp->nextFreeTime = free;
    reply.success = true;
    reply.resp = plat::proto::Clone(*record_->resp);
    return Answer::Ok(reply);
  });

  server.Handle("GetExploreReward", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyExploreRewardResp reply;
    NimblyExploreResp& r = *record_->resp;
    // An ended expedition still has status 1; what tells it from a running one is that less than 1
    // ms is left.
    if (TakeRefusal("GetExploreReward") || r.status != 1 || r.leaveTime >= 1) {
      reply.resp = plat::proto::Clone(r);
      return Answer::Ok(reply);
    }
    std::map<std::string, int32_t> sums;
    // The map sorts by name, so this list keeps the rewards in the order they first appear.
    std::vector<std::string> order;
    for (const auto& item : r.items)
      for (const auto& e : item->results) {
        if (e->eventId == -1 || e->rewardName.empty()) continue;
        if (!sums.count(e->rewardName)) order.push_back(e->rewardName);
        // With three generals this gives money_silver 500 + 100 = 600 and exp_wujiang 300 + 200 =
        // 500, then item_3 x2, wujiang_zhaoyun x1 and item_4 x1.
        sums[e->rewardName] += e->rewardCount;
      }
    for (const std::string& n : order) reply.rewardItems.push_back(Reward(n, sums[n]));
    // Read before the swap, because r refers to the record that the next line replaces.
    const int64_t free = r.nextFreeTime;
    record_->resp = SampleExpedition({}, 0, 0);
    record_->resp->nextFreeTime = free;
    reply.success = true;
    reply.resp = plat::proto::Clone(*record_->resp);
    return Answer::Ok(reply);
  });

  server.Handle("ExploreVisit", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyExploreVisitResp reply;
    if (TakeRefusal("ExploreVisit")) {
      reply.resp = plat::proto::Clone(*record_->resp);
      return Answer::Ok(reply);
    }
    // Only a visit that is not refused restarts the countdown.
    record_->resp->nextFreeTime = kFreeVisitMs;
    reply.success = true;
    reply.rewardItems = {Reward("money_silver", 1000), Reward(kOwnedGeneral, 1), Reward("item_3", 2),
                         Reward(kNewGeneral, 1),       Reward("item_5", 1),     Reward("exp_wujiang", 500)};
    reply.resp = plat::proto::Clone(*record_->resp);
    return Answer::Ok(reply);
  });

  server.Handle("ChangeExploreLevelId", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyChangeExploreLevelIdReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    record_->levelId = req->levelId;
    // Changed together with levelId under one lock, so a copy from Explore never pairs a chapter
    // with another's generals.
    ChapterGenerals(req->levelId, record_->weeklyWuJiang, record_->dailyWuJiangs);
    NimblyChangeExploreLevelIdResp reply;
    reply.levelId = record_->levelId;
    reply.weeklyWuJiang = record_->weeklyWuJiang;
    reply.dailyWuJiangs = record_->dailyWuJiangs;
    return Answer::Ok(reply);
  });
}

}  // namespace sample
