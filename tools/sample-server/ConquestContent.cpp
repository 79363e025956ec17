/*
 * Answers the sample server's conquest commands from one shared Campaign, which holds the progress
 * summary, the visits, the governors, the attribute records and the switches a test sets. Register
 * gives the handlers shared ownership of that Campaign, so it lives as long as they do. A handler
 * reads through copying getters or changes the state in an edit callback, and builds its reply
 * from the changed state. Everything in Campaign is guarded by one non-recursive mutex: Edit and
 * EditVisits hold it while their callback runs, so such a callback must not call back into
 * Campaign. EditGovernors lets go of it first, which is why Edit may be nested inside
 * EditGovernors but not the other way round.
 */
#include "ConquestContent.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "SampleReplyParts.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"
#include "BattleStartContent.h"
#include "EnvelopeSide.h"
#include "MainSyncContent.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Conquest.h"
#include "records/LevelInfo.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using Content = ConquestContent;
using namespace parts;

// The conquest visits and random events: a reward, one general, one bag item, the player.
template <class R>
std::shared_ptr<R> Visit(const std::string& reward) {
  // The handlers start from this filled reply and then replace or clear the rewards by outcome.
  // The general, the bag item and the player stay in the reply even when the rewards are cleared.
  auto r = std::make_shared<R>();
  r->rewards = {SampleReward(reward, 1)};
  r->infos = {Summary("ZhangFei", 20)};
  r->packageItems = {Item(reward, 2)};
  r->playerInfo = Player();
  return r;
}

using Campaign = ConquestContent::Campaign;
using Visits = Campaign::Visits;

// One of each name, in the given order, with repeated names kept as separate rewards. The
// two-argument template further down shares the name but fills an award record instead.
std::vector<std::shared_ptr<NimblyRewardItem>> Rewards(const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<NimblyRewardItem>> out;
  for (const auto& n : names) out.push_back(SampleReward(n, 1));
  return out;
}

// Copies the counts as they stand in v, so a handler that spends a visit must call this after the
// change for the reply to show the new count.
std::shared_ptr<NimblyGoldLookFor> GoldVisit(const Visits& v) {
  auto g = std::make_shared<NimblyGoldLookFor>();
  g->leaveCount = v.goldLeft;
  g->totalCount = v.goldTotal;
  g->needGold = v.goldPrice;
  return g;
}

// Builds the silver visit's whole state as the client sees it. Handlers call it last in their
// edit, so that status and time left are those after the change; it also sets the player record
// from which they take the cost.
std::shared_ptr<NimblySilverLookFor> SilverVisit(const Visits& v) {
  auto s = std::make_shared<NimblySilverLookFor>();
  s->lookForStatus = v.silverStatus;
  s->needSiliver = v.silverPrice;
  s->nextRecoverTime = v.timeLeft;
  s->visitStateID = v.fromState;
  s->nextVisitStateID = v.toState;
  const struct {
    const char* name;
    int32_t need, hours;
  } mats[] = {{Content::kFiveToken, Content::kFiveNeed, Content::kFiveHours},
              {Content::kTenToken, Content::kTenNeed, Content::kTenHours}};
  // The count is held to the two rows of the table: 5 gives both materials, 1 the first alone, and
  // 0 or less leaves the list empty.
  for (int32_t i = 0; i < std::min(v.materials, 2); ++i) {
    auto m = std::make_shared<NimblySpendMat>();
    m->name = mats[i].name;
    m->needCount = mats[i].need;
    m->hours = mats[i].hours;
    s->horesSpend.push_back(m);
  }
  s->playerInfo = Player();
  return s;
}

// The visits' commands, answered from the campaign's visit state.
void RegisterVisits(GameServer& s, const std::shared_ptr<Campaign>& campaign) {
  // One copy serves both halves of the reply, so the gold and the silver visit come from the same
  // moment.
  s.Handle("ZlzyPatrolAreaConfig", Always([campaign] {
             const Visits v = campaign->visits();
             auto r = std::make_shared<NimblyInitConquerLookFor>();
             r->goldLookFor = GoldVisit(v);
             r->silverLookFor = SilverVisit(v);
             return r;
           }));
  // goldStatus decides the outcome. At 0 one visit is used up, with the count stopping at 0, and
  // the scripted rewards are given; any other status leaves the count alone and empties the
  // rewards.
  s.Handle("ZlzyTianZiLookFor", Always([campaign] {
             auto r = Visit<NimblyrespTianziLookFor>("zlzy_gold_box");
             campaign->EditVisits([&](Visits& v) {
               r->status = v.goldStatus;
               if (v.goldStatus == 0) {
                 v.goldLeft = std::max(0, v.goldLeft - 1);
                 r->rewards = Rewards(v.goldRewards);
               } else {
                 r->rewards.clear();
               }
               // Read after the decrement: with 3 visits left before a successful one, the reply
               // says 2.
               r->goldLookFor = GoldVisit(v);
             });
             return r;
           }));
  // silverStatus runs 0 (idle), 1 (under way), 2 (arrived). A journey starts from 0 alone, so a
  // repeated request does not set the clock of a running journey back to its full length.
  s.Handle("ZlzyLingDiLookForBegin", Always([campaign] {
             // Stays null until the edit below assigns it. EditVisits runs its callback before
             // returning, so the reply is set by the time it is handed back.
             std::shared_ptr<NimblySilverLookFor> r;
             campaign->EditVisits([&](Visits& v) {
               if (v.silverStatus == 0) {
                 v.silverStatus = 1;
                 v.timeLeft = Content::kJourneyMs;
               }
               r = SilverVisit(v);
               // Must follow SilverVisit, which fills in the player record. The price comes off
               // the reply's record; the campaign's visit state holds no balance.
               r->playerInfo->silver -= v.silverPrice;
             });
             return r;
           }));
  // With endStatus 0 the journey is closed: status and time return to 0, and a new one can begin.
  // Any other endStatus is passed on as the reply's status, with the journey untouched and no
  // rewards.
  s.Handle("ZlzyLingDiLookForEnd", Always([campaign] {
             auto r = Visit<NimblyRespLingDiLookForReward>("zlzy_silver_box");
             campaign->EditVisits([&](Visits& v) {
               r->status = v.endStatus;
               if (v.endStatus == 0) {
                 v.silverStatus = 0;
                 v.timeLeft = 0;
                 r->rewards = Rewards(v.silverRewards);
               } else {
                 r->rewards.clear();
               }
               r->silverLookFor = SilverVisit(v);
             });
             return r;
           }));
  // Shortens a running journey, by hours when the request names a material and to nothing when it
  // does not (the gold way). With no journey under way the reply carries the unchanged visit and
  // neither item nor gold is filled in.
  s.Handle("ZlzyLingDiSpeed", From<NimblyReqUpToSilverLookFor>([campaign](const NimblyReqUpToSilverLookFor& req) {
             auto r = std::make_shared<NimblyRespUpToSilverLookFor>();
             campaign->EditVisits([&](Visits& v) {
               if (v.silverStatus != 1) {
                 r->silverLookFor = SilverVisit(v);
                 return;
               }
               if (req.spendMat) {
                 // The product is taken in 64 bits, since 597 hours in milliseconds no longer fit
                 // in 32. Five hours take 18,000,000 ms off, so 20,000,000 becomes 2,000,000, and
                 // a journey with less than that left stops at 0 instead of going negative.
                 v.timeLeft = std::max<int64_t>(0, v.timeLeft - int64_t{req.hour} * 3'600'000);
                 r->item = Item(req.spendMat->name, v.tokensLeft);
               } else {
                 v.timeLeft = 0;
                 r->gold = v.nowGold;
               }
               // Both ways end here: a journey with no time left has arrived. This precedes
               // SilverVisit so that the reply already shows status 2.
               if (v.timeLeft <= 0) v.silverStatus = 2;
               r->silverLookFor = SilverVisit(v);
               if (r->gold > 0) r->silverLookFor->playerInfo->gold -= r->gold;
             });
             return r;
           }));
  // Plays back the scripted event lists, one per request, and repeats the last one from then on.
  // With two lists the requests get the first, the second, the second and so on.
  s.Handle("ZlzyRandomEvent", Always([campaign] {
             auto r = std::make_shared<NimblyRespRandomEventItem>();
             campaign->EditVisits([&](Visits& v) {
               r->nextTime = v.nextTime;
               // Has to come before the index below, where size() - 1 of an empty list would wrap
               // round to a huge number. The next time is already set, so an empty script still
               // answers with it.
               if (v.events.empty()) return;
               const auto& list = v.events[std::min(v.eventsNext, v.events.size() - 1)];
               // Stops at the size of the list, one past the last index; the std::min above brings
               // that back to the last list.
               if (v.eventsNext < v.events.size()) ++v.eventsNext;
               for (const auto& e : list) {
                 auto item = std::make_shared<NimblyRandomEventItem>();
                 item->posID = e.posID;
                 item->type = e.type;
                 item->questionID = e.questionID;
                 item->rewards = Rewards(e.rewards);
                 r->randomEventList.push_back(item);
               }
             });
             return r;
           }));
  s.Handle("ZlzyRandomEventtRewards", From<NimblyReqRandomEventReward>([campaign](const NimblyReqRandomEventReward& req) {
             // The reward's name carries the position, so a test can tell which box was opened:
             // position 3 gives "zlzy_event_3".
             auto r = Visit<NimblyRespRandomEventReward>("zlzy_event_" + std::to_string(req.posID));
             r->success = campaign->visits().boxSuccess;
             if (!r->success) r->rewards.clear();
             return r;
           }));
  s.Handle("ZlzyRandomEventtQuestion",
           From<NimblyReqRandomEventQuestion>([campaign](const NimblyReqRandomEventQuestion& req) {
             auto r = Visit<NimblyRespRandomEventQuestion>("zlzy_answer_" + std::to_string(req.posID));
             // A wrong answer is still a normal reply with isCorrect false; it just loses the
             // rewards.
             r->isCorrect = req.answerID == campaign->visits().rightAnswer;
             if (!r->isCorrect) r->rewards.clear();
             return r;
           }));
}

// States count from 1 and j from 0, so ids run on without gaps: the first state starts at 1 and
// the second at kCitiesPerState + 1. No two cities share an id, which StateOfCity relies on when
// it searches by city alone.
int32_t CityId(int32_t state, int32_t j) { return Content::kCitiesPerState * (state - 1) + j + 1; }

// The fixed map: states in a chain and their cities in one flat list, tied to their state by
// stateSid. It uses the same CityId as the progress, so both name a city alike.
std::shared_ptr<NimblyConquerConfigInfo> CampaignConfig() {
  auto c = std::make_shared<NimblyConquerConfigInfo>();
  for (int32_t id = 1; id <= Content::kStates; ++id) {
    auto state = std::make_shared<NimblyState>();
    state->id = id;
    state->name = "state-" + std::to_string(id);
    state->begin = id == 1;
    // 0 ends the chain at the last state.
    state->nextSid = id < Content::kStates ? id + 1 : 0;
    // Runs through 2, 3, 4, 1 for the states 1 to 4 and then repeats, so the value stays within 1
    // to 4.
    state->banCountry = 1 + id % 4;
    state->vipLevel = 3;  // the first state's: the VIP level of collecting every state's output
    c->states.push_back(state);
    for (int32_t j = 0; j < Content::kCitiesPerState; ++j) {
      auto city = std::make_shared<NimblyCity>();
      city->id = CityId(id, j);
      city->name = "city-" + std::to_string(city->id);
      city->stateSid = id;
      c->cities.push_back(city);
    }
  }
  return c;
}

// Three barrier statuses for a city, with ids 10 × city + 1 to 3: city 7 has 71, 72 and 73. The
// barrier list of reqZlzyCityBarriers uses the same numbering and has a fourth, which gets a
// status here only once it is won.
std::shared_ptr<NimblyCityDso> CityProgress(int32_t citySid, bool passed) {
  auto c = std::make_shared<NimblyCityDso>();
  c->citySid = citySid;
  c->isPass = passed;
  c->show = passed;
  for (int32_t b = 1; b <= 3; ++b) {
    auto barrier = std::make_shared<NimblyBarrierDso>();
    barrier->barrierSid = citySid * 10 + b;
    barrier->isPass = passed || b == 1;  // an open city has its first barrier behind it
    c->barrierDso.push_back(barrier);
  }
  return c;
}

// The output and its cap follow from the level, level 3 giving 30 and 300, while the prosperity
// needed is the caller's choice.
std::shared_ptr<NimblyStateUp> LevelRow(int32_t level, int32_t needBoom) {
  auto up = std::make_shared<NimblyStateUp>();
  up->id = level;
  up->name = "level-" + std::to_string(level);
  up->needBoom = needBoom;
  up->outResource = 10 * level;
  up->awardMax = 100 * level;
  return up;
}

// Builds progress for the unlocked states alone; a locked state has no entry, and that is how the
// handlers recognise it. The first three states are given differing data so that level-ups, caps
// and awards have several cases to show.
std::shared_ptr<NimblyConquerSummaryInfo> BuildSummary(int32_t unlocked, bool allPassed) {
  auto s = std::make_shared<NimblyConquerSummaryInfo>();
  s->capacity = 12345;
  s->fightLimit = std::make_shared<NimblyZlzyFightLimit>();
  s->fightLimit->totalFightCount = 10;
  s->fightLimit->leaveFightCount = 7;
  for (int32_t id = 1; id <= std::min(unlocked, Content::kStates); ++id) {
    // The last unlocked state is the open one: with 3 unlocked, states 1 and 2 are passed and
    // state 3 has just its first city conquered. If unlocked is above kStates, every state counts
    // as passed.
    const bool passed = allPassed || id < unlocked;
    auto full = std::make_shared<NimblyStateFull>();
    auto d = std::make_shared<NimblyStateDso>();
    d->stateSid = id;
    d->isPass = passed;
    // The first state starts as not yet shown, which leaves reqZlzyStateShow something to change.
    d->show = id != 1;
    d->currentLevel = 2;
    d->currentBoom = 40;
    d->currentAward = 50;
    d->addBoomSpeed = 5;
    d->difficulty = 1;
    d->difficultyStateAwards = {0, 0};
    for (int32_t j = 0; j < Content::kCitiesPerState; ++j) {
      d->cityInfos.push_back(CityProgress(CityId(id, j), passed || j == 0));
      d->cityInfos.back()->difficultyCityAwards = {j, 3};  // the city awards' statuses, 0 to 3
    }
    // More than the 40 prosperity set above, so an ordinary state cannot rise yet. The first state
    // needs exactly 40, and the third needs 0, which reqStateUpLevel takes as no level-up on
    // offer.
    int32_t needBoom = 100;
    if (id == 1) {
      needBoom = 40;  // prosperity enough for the level-up
      d->difficultyStateAwards = {3, 2};
      // The names and titles of these two cities must agree with the first two records of
      // DefaultGovernors, which seat the same generals here with titles 2 and 1.
      d->cityInfos[0]->wuJiangName = Content::kGovernors[0];
      d->cityInfos[0]->titleLevel = 2;
      d->cityInfos[1]->wuJiangName = Content::kGovernors[1];
      d->cityInfos[1]->titleLevel = 1;
    } else if (id == 2) {
      d->currentLevel = Content::kMaxLevel;
      // Equals the awardMax that LevelRow works out for this level.
      d->currentAward = 100 * Content::kMaxLevel;  // at the cap
      d->difficultyStateAwards = {1, 2};
    } else if (id == 3) {
      needBoom = 0;
    }
    d->stateArrtributeSid = d->currentLevel;
    full->stateDeo = d;
    // Built after the branches above, because they may change both the level and the need.
    full->stateUp = LevelRow(d->currentLevel, needBoom);
    s->states.push_back(full);
  }
  return s;
}

// The result points into the summary passed in. Changes made through it last when that summary
// comes from Edit and are lost when it is a copy from Summary(). Null means not unlocked; a result
// that is not null has its stateDeo, so callers use that unchecked.
std::shared_ptr<NimblyStateFull> FindState(NimblyConquerSummaryInfo& s, int32_t sid) {
  for (const auto& f : s.states)
    if (f && f->stateDeo && f->stateDeo->stateSid == sid) return f;
  return nullptr;
}

// A reward list of an award: names and counts, pairwise.
template <class A>
void Rewards(A& award, const std::vector<std::string>& names) {
  // The counts are the positions from 1, so three names get 1, 2 and 3 and each reward can be told
  // apart by its number.
  award.awardId = names;
  award.num.clear();
  for (size_t i = 0; i < names.size(); ++i) award.num.push_back(static_cast<int32_t>(i) + 1);
}

// The pass awards of a state, one entry per difficulty of its progress: the state award (five
// rewards, the second a random kind) with the progress's status, and one award per city with the
// city's status at that difficulty (locked when the city has none).
std::vector<std::shared_ptr<NimblyDifficultyStateAward>> PassAwards(const NimblyStateDso& dso) {
  std::vector<std::shared_ptr<NimblyDifficultyStateAward>> out;
  for (size_t d = 0; d < dso.difficultyStateAwards.size(); ++d) {
    auto award = std::make_shared<NimblyDifficultyStateAward>();
    award->difficulty = static_cast<int32_t>(d) + 1;
    award->stateAwardCanGet = dso.difficultyStateAwards[d];
    award->stateAward = std::make_shared<NimblyStateAward>();
    // State id and difficulty make up the id: state 2 at difficulty 1 gives 201. City awards do
    // the same with 1000, so city 7 at difficulty 2 gives 7002.
    award->stateAward->id = 100 * dso.stateSid + award->difficulty;
    award->stateAward->stateSid = dso.stateSid;
    award->stateAward->difficlty = award->difficulty;
    Rewards(*award->stateAward, {"zlzy_box", "[random]1", "jiangling_1", "soul_guanyu", "item_tongqian"});
    for (const auto& c : dso.cityInfos) {
      if (!c) continue;
      auto city = std::make_shared<NimblyCityAward>();
      city->id = 1000 * c->citySid + award->difficulty;
      city->citySid = c->citySid;
      city->difficlty = award->difficulty;
      Rewards(*city, {"item_tongqian", "skill_sample"});
      award->cityAwards.push_back(city);
      // Pushed together with the award itself, since the two lists are matched by position. A null
      // city is skipped in both.
      award->cityAwardsCanGet.push_back(d < c->difficultyCityAwards.size() ? c->difficultyCityAwards[d] : 0);
    }
    out.push_back(std::move(award));
  }
  return out;
}

// Four made-up rows with falling capacity, 49000 down to 46000, plus the player's own rank, which
// need not match any row. The head textures differ in form: empty, a full texture name, a
// general's name and a bare prefix.
std::shared_ptr<NimblyRespZlzyRankInfo> Rank(int32_t own) {
  auto r = std::make_shared<NimblyRespZlzyRankInfo>();
  r->success = true;
  r->capacity = 12345;
  r->rank = own;
  const char* heads[] = {"", "ui_skill_sunjian0", "ZhaoYun", "ui_skill_"};
  for (int32_t i = 1; i <= 4; ++i) {
    auto row = std::make_shared<NimblyConquerRank>();
    row->playerId = "p-" + std::to_string(i);
    row->playerName = "ranked-" + std::to_string(i);
    row->zoneId = std::to_string(i);
    row->zoneName = "zone-" + std::to_string(i);
    row->headTexture = heads[i - 1];
    row->capacity = 50000 - 1000 * i;
    row->rank = i;
    row->level = 40 - i;
    row->breakLevel = i;
    r->playerRankInfos.push_back(row);
  }
  return r;
}

// A governor record: current title `title`, the next title title + 1 (none when next is false).
std::shared_ptr<NimblyWujiangTeamInfo> Governor(const std::string& name, int32_t country, int32_t city, int32_t title,
                                                int32_t held, int32_t needed, bool next) {
  // Attack and life follow from the title: title 2 has 20 and 100. The held and needed tokens are
  // set freely, so a record can be made ready for a rise or short of it.
  auto g = std::make_shared<NimblyWujiangTeamInfo>();
  g->countryId = country;
  g->citySid = city;
  g->currentJiangLing = held;
  g->neddJiangLing = needed;
  auto a = std::make_shared<NimblyWuJiangTeamAttribute>();
  a->id = 100 + title;
  a->name = name;
  a->titleSid = title;
  a->teamPhyAtk = 10 * title;
  a->teamHp = 50 * title;
  g->wuJiangTeamAttribute = a;
  if (next) {
    // A copy, so that raising the next title's values leaves the current ones as they are.
    auto n = plat::proto::Clone(*a);
    n->id = a->id + 1;
    n->titleSid = title + 1;
    n->teamPhyAtk += Content::kTitleRise;
    n->teamHp += Content::kTitleRise;
    n->teamPhyAtkPercent = 2;
    n->teamHpPercent = 4;
    g->nextWuJiangTeamAttribute = n;
  }
  return g;
}

// Finds a city by id alone and returns the state it belongs to. Both results point into the
// summary, so writing to them changes it; when nothing is found, *city keeps what it had.
std::shared_ptr<NimblyStateDso> StateOfCity(NimblyConquerSummaryInfo& summary, int32_t citySid,
                                            std::shared_ptr<NimblyCityDso>* city) {
  for (const auto& f : summary.states)
    if (f && f->stateDeo)
      for (const auto& c : f->stateDeo->cityInfos)
        if (c && c->citySid == citySid) {
          *city = c;
          return f->stateDeo;
        }
  return nullptr;
}

// Seats the named general in the city (off the city he governed), or empties the city for an
// empty name. False, with nothing changed, for a city not conquered or a general not held.
bool Appoint(NimblyConquerSummaryInfo& summary, Campaign::Governors& governors, int32_t stateSid, int32_t citySid,
             const std::string& name, std::shared_ptr<NimblyStateDso>* changed) {
  std::shared_ptr<NimblyCityDso> city;
  auto state = StateOfCity(summary, citySid, &city);
  // Every check comes before the first write, which is what keeps a refusal from leaving half a
  // change. The state named in the request must also be the one the city belongs to.
  if (!state || state->stateSid != stateSid || !city->isPass) return false;
  auto NameOf = [](const auto& g) { return g && g->wuJiangTeamAttribute ? g->wuJiangTeamAttribute->name : std::string(); };
  std::shared_ptr<NimblyWujiangTeamInfo> general;
  // An empty name skips the search, so a governor record with an empty name is not picked when the
  // city is to be emptied.
  if (!name.empty()) {
    for (const auto& g : governors)
      if (NameOf(g) == name) general = g;
    if (!general) return false;
  }
  // The city's governor now governs nothing.
  for (const auto& g : governors)
    if (g && g->citySid == citySid) g->citySid = 0;
  city->wuJiangName.clear();
  city->titleLevel = 0;
  if (general) {
    std::shared_ptr<NimblyCityDso> before;
    // The general's old city is emptied so that he does not govern two. If he already sits in this
    // very city, the loop above has set his citySid to 0, this step is passed over and he is
    // seated again.
    if (general->citySid > 0 && StateOfCity(summary, general->citySid, &before)) {
      before->wuJiangName.clear();
      before->titleLevel = 0;
    }
    general->citySid = citySid;
    city->wuJiangName = name;
    // The attribute is present here, because the general was found by the name in it.
    city->titleLevel = general->wuJiangTeamAttribute->titleSid;
  }
  *changed = state;
  return true;
}

// Ties each conquest command to its handler. The lambdas hold their own shared pointer to the
// campaign, so state changed by one command is seen by the next.
void RegisterConquest(GameServer& s, std::shared_ptr<Campaign> campaign) {
  s.Handle("reqZlzyConfig", Always([] { return CampaignConfig(); }));
  s.Handle("reqZlzySummaryInfo", Always([campaign] { return campaign->Summary(); }));
  s.Handle("reqZlzyCityBarriers", From<NimblyBarrierInfoReq>([campaign](const NimblyBarrierInfoReq& req) {
             auto r = std::make_shared<NimblyBarrierInfoResp>();
             auto summary = campaign->Summary();
             // Works on a copy. For a state not unlocked the statuses stay empty, while the four
             // barriers below are listed all the same.
             if (auto state = FindState(*summary, req.StateID))
               for (const auto& c : state->stateDeo->cityInfos)
                 if (c->citySid == req.cityID) r->barriersStatus = c->barrierDso;
             // Four barriers per city, ids 10 × city + 1 to 4; the statuses are the progress's
             // (three in an open city, the first passed). Each barrier drops two items, the
             // second of a random kind.
             for (int32_t k = 1; k <= 4; ++k) {
               auto barrier = std::make_shared<NimblyBarrier>();
               barrier->id = req.cityID * 10 + k;
               barrier->name = "barrier-" + std::to_string(barrier->id);
               barrier->citySid = req.cityID;
               barrier->difficulty = req.difficulty;
               barrier->begin = k == 1;
               // Links each barrier to the next; the fourth ends the chain with 0.
               barrier->nextSid = k < 4 ? barrier->id + 1 : 0;
               r->barriers.push_back(barrier);
               auto item = std::make_shared<NimblyBarrierItem>();
               item->barrierSid = barrier->id;
               item->power = 100 * k;
               item->dropItems = {"item_tongqian", "[random]" + std::to_string(k)};
               r->barrierItems.push_back(item);
             }
             if (summary->fightLimit) r->fightLimit = summary->fightLimit;
             return r;
           }));
  // A state whose prosperity reaches its need rises a level; one that needs none stays where it
  // is; one at the highest level or not unlocked is refused.
  s.Handle("reqStateUpLevel", From<NimblyReqStateUpLevel>([campaign](const NimblyReqStateUpLevel& req) {
             auto r = std::make_shared<NimblyRespStateUpLevel>();
             campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
               auto state = FindState(summary, req.stateSid);
               // Leaving here keeps success unset, which is the refusal.
               if (!state || state->stateDeo->currentLevel >= Content::kMaxLevel) return;
               r->success = true;
               const int32_t need = state->stateUp ? state->stateUp->needBoom : 0;
               // With the default progress the first state has 40 and needs 40: it goes from level
               // 2 to 3, keeps 0 prosperity and needs 80 next. When prosperity is short the state
               // is sent back unchanged, still with success.
               if (need >= 1 && state->stateDeo->currentBoom >= need) {
                 state->stateDeo->currentLevel += 1;
                 state->stateDeo->currentBoom -= need;
                 state->stateUp = LevelRow(state->stateDeo->currentLevel, need * 2);
               }
               // A copy, so the reply does not share records with the campaign once the lock is
               // released.
               r->stateFull = plat::proto::Clone(*state);
             });
             return r;
           }));
  // The output of one state, or of all with isAll; nothing to collect is refused.
  s.Handle("reqGetStateAward", From<NimblyReqStateGetAward>([campaign](const NimblyReqStateGetAward& req) {
             auto r = std::make_shared<NimblyRespStateGetAward>();
             campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
               for (const auto& f : summary.states)
                 if (req.isAll || f->stateDeo->stateSid == req.stateSid) {
                   // The collected amount goes to 0 at once, so a second request adds up to 0 and
                   // is refused by the check after the edit.
                   r->getAwardCount += f->stateDeo->currentAward;
                   f->stateDeo->currentAward = 0;
                 }
             });
             r->success = r->getAwardCount > 0;
             return r;
           }));
  // Removes every governor of the state, or seats the free generals in its conquered cities
  // (partly when they are too few); a state not unlocked or without a conquered city is refused.
  s.Handle("oneKeyAppointOrRemove", From<NimblyQuickAppointReq>([campaign](const NimblyQuickAppointReq& req) {
             auto r = std::make_shared<NimblyRespAppointedManager>();
             // Fetched before the edit, because freeGenerals() takes the lock that Edit holds
             // during its callback; calling it inside would block forever.
             const int32_t free = campaign->freeGenerals();
             campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
               auto state = FindState(summary, req.stateId);
               if (!state) return;
               auto& cities = state->stateDeo->cityInfos;
               if (!std::any_of(cities.begin(), cities.end(), [](const auto& c) { return c->isPass; })) return;
               int32_t seated = 0;
               for (const auto& c : cities) {
                 // Every city is emptied first, whichever way the request goes, so appointing
                 // starts afresh from the first general.
                 c->wuJiangName.clear();
                 c->titleLevel = 0;
                 // Removal, an unconquered city, too few generals or four already seated leaves
                 // the city empty. With 2 free generals and three conquered cities, the first two
                 // are filled and the third stays without a governor.
                 if (!req.isAppoint || !c->isPass || seated >= free || seated >= 4) continue;
                 c->wuJiangName = Content::kGovernors[seated++];
                 c->titleLevel = 1;
               }
               r->result = true;
               r->stateDso = plat::proto::Clone(*state->stateDeo);
             });
             return r;
           }));
  s.Handle("reqZlzyStateShow", From<NimblyReqZlzyStateShow>([campaign](const NimblyReqZlzyStateShow& req) {
             auto r = std::make_shared<NimblyRespZlzyStateShow>();
             campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
               // The chained assignment marks the state as shown and the reply as successful
               // together; a state not unlocked changes neither.
               if (auto state = FindState(summary, req.stateSid)) r->success = state->stateDeo->show = true;
             });
             return r;
           }));
  s.Handle("reqStatePassAwardInfo", From<NimblyReqStatePassAwardInfo>([campaign](const NimblyReqStatePassAwardInfo& req) {
             auto r = std::make_shared<NimblyRespStatePassAwardInfo>();
             auto summary = campaign->Summary();
             if (auto state = FindState(*summary, req.stateSid)) r->difficultyStateAwards = PassAwards(*state->stateDeo);
             return r;
           }));
  // A ready award (status 2) becomes received (3); the state award only once no city award of its
  // difficulty is ready. Anything else is refused (success false).
  s.Handle("reqGetStatePassAward", From<NimblyReqGetStatePassAward>([campaign](const NimblyReqGetStatePassAward& req) {
             auto r = std::make_shared<NimblyRespGetStatePassAward>();
             // Difficulties count from 1 and the lists from 0. A difficulty of 0 or less is read
             // as 1, since a negative index would turn into a huge size_t.
             const size_t d = static_cast<size_t>(std::max(req.difficulty, 1) - 1);
             campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
               auto state = FindState(summary, req.stateSid);
               if (!state) return;
               NimblyStateDso& dso = *state->stateDeo;
               // A difficulty beyond the list is simply not ready, so nothing is read past the
               // end.
               const auto ready = [d](const std::vector<int32_t>& v) { return d < v.size() && v[d] == 2; };
               // City 0 asks for the state's own award. In the default first state, difficulty 2
               // has status 2 and its city awards are at 3, so it is granted; difficulty 1 is
               // already at 3 and is refused.
               if (req.citySid == 0) {
                 const bool cityReady = std::any_of(dso.cityInfos.begin(), dso.cityInfos.end(),
                                                    [&](const auto& c) { return c && ready(c->difficultyCityAwards); });
                 if (!ready(dso.difficultyStateAwards) || cityReady) return;
                 dso.difficultyStateAwards[d] = 3;
               } else {
                 auto c = std::find_if(dso.cityInfos.begin(), dso.cityInfos.end(),
                                       [&](const auto& city) { return city && city->citySid == req.citySid; });
                 if (c == dso.cityInfos.end() || !ready((*c)->difficultyCityAwards)) return;
                 (*c)->difficultyCityAwards[d] = 3;
               }
               r->success = true;
               // Built after the status change, so the list already shows the award as received.
               r->difficultyStateAwards = PassAwards(dso);
             });
             if (!r->success) return r;
             r->itemsInfo = {Item("zlzy_box", 3)};
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("reqZlzyRank", Always([campaign] { return Rank(campaign->ownRank()); }));
  // A purchase of fights: five more left and today's total raised by five, at twice the price.
  s.Handle("buyFightTimes", Always([campaign] {
             auto r = std::make_shared<NimblyZlzyFightLimit>();
             campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
               if (!summary.fightLimit) summary.fightLimit = std::make_shared<NimblyZlzyFightLimit>();
               NimblyZlzyFightLimit& f = *summary.fightLimit;
               // A negative count is taken as 0 before the five are added. The default 7 left of
               // 10 become 12 of 15, and a price of 10 or less becomes 20, then 40 with the next
               // purchase.
               f.leaveFightCount = std::max(f.leaveFightCount, 0) + 5;
               f.totalFightCount += 5;
               f.costGold = std::max(f.costGold, 10) * 2;
               r = plat::proto::Clone(f);
             });
             return r;
           }));
  // A barrier fight starts with the set-up read (915 without one).
  s.Handle("reqZlzyBattleBegin", [campaign](const Command& cmd) {
    // A request that does not decode is answered with 908, here and in the other handlers that
    // decode by hand.
    if (!cmd.Decode<NimblyreqConquerBattleBegin>()) return Answer::Code(908);
    auto level = campaign->battle();
    return level ? Answer::Ok(*level) : Answer::Code(915);
  });
  // A barrier fight's end: refused while the campaign says so; a win passes the barrier (its status
  // added when the city had none for it) and is answered with three stars, the drops named in the
  // header, one card per reported general and the new general among the summaries; a loss with the
  // result alone.
  s.Handle("reqZlzyBattleEnd", [campaign](const Command& cmd) {
    auto req = cmd.Decode<NimblyReqConquerBattleEnd>();
    if (!req) return Answer::Code(908);
    if (campaign->endRefused()) return Answer::Code(916);
    auto r = std::make_shared<NimblyRespConquerBattleEnd>();
    r->battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    auto result = std::make_shared<NimblyBattleEndResp>();
    r->battleEndResp->resp = result;
    result->isWin = req->isWin;
    // A loss leaves before the edit below, so the campaign's progress does not change.
    if (!req->isWin) return Answer::Ok(*r);
    result->star = 3;
    result->moneyAdd = 0;
    result->playerExpAdd = Content::kWinExp;
    for (const auto& k : req->killWuJiangs) {
      if (!k) continue;
      auto w = std::make_shared<NimblyBattleEndWuJiang>();
      w->name = k->wuJiang;
      w->oldLevel = w->newLevel = 10;
      w->expAdd = 20;
      w->killNum = k->killCount;
      w->addNum = k->killCount;
      result->wuJiangs.push_back(std::move(w));
    }
    // The new general drops twice but has one summary in infos, which gives the client a repeated
    // drop, an owned general and a plain item in a single result.
    for (const char* name : {Content::kNewGeneral, Content::kNewGeneral, Content::kOwnedGeneral, "item_tongqian"}) {
      auto drop = std::make_shared<BattleDropItem>();
      drop->name = name;
      drop->count = 1;
      result->items.push_back(std::move(drop));
    }
    r->battleEndResp->infos = {Summary(Content::kNewGeneral, 1)};
    campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
      auto state = FindState(summary, req->stateId);
      if (!state) return;
      for (const auto& c : state->stateDeo->cityInfos) {
        if (!c || c->citySid != req->citySid) continue;
        auto it = std::find_if(c->barrierDso.begin(), c->barrierDso.end(),
                               [&](const auto& b) { return b && b->barrierSid == req->barrierSid; });
        // This happens for the fourth barrier of a city, which CityProgress gives no status. The
        // iterator is taken anew from insert because growing the vector may invalidate the old
        // one.
        if (it == c->barrierDso.end()) {
          auto b = std::make_shared<NimblyBarrierDso>();
          b->barrierSid = req->barrierSid;
          it = c->barrierDso.insert(c->barrierDso.end(), std::move(b));
        }
        (*it)->isPass = true;
      }
    });
    return Answer::Ok(*r);
  });
  s.Handle("reqZlzyAttribute", Always([campaign] { return campaign->NextAttribute(); }));
  s.Handle("reqWujiangTeamInfo", Always([campaign] {
             auto r = std::make_shared<NimblyWujiangTeamInfoResp>();
             r->WujiangTeamInfos = campaign->governors();
             return r;
           }));
  s.Handle("appointedManager", From<NimblyReqAppointedManager>([campaign](const NimblyReqAppointedManager& req) {
             auto r = std::make_shared<NimblyRespAppointedManager>();
             if (campaign->appointRefused()) return r;
             // This nesting order is required: EditGovernors runs its callback without the lock,
             // so Edit can take it inside. The seat is kept in two places, the governor's citySid
             // and the city's name and title, and Appoint changes both.
             campaign->EditGovernors([&](Campaign::Governors& governors) {
               campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
                 std::shared_ptr<NimblyStateDso> changed;
                 // On a refusal the reply keeps its initial result and no state is attached.
                 if (!Appoint(summary, governors, req.stateSid, req.citySid, req.wujiangName, &changed)) return;
                 r->result = true;
                 r->stateDso = plat::proto::Clone(*changed);
               });
             });
             return r;
           }));
  // One title up for a general holding the tokens; the envelope's team fight sum is the gain a
  // test picked.
  s.Handle("reqWuJiangUpTitle", [campaign, &s](const Command& cmd) {
    auto req = cmd.Decode<NimblyReqWujiangUpTitle>();
    if (!req) return Answer::Code(908);
    auto r = std::make_shared<NimblyRespWujiangUpTitle>();
    EnvelopeSide::Data side;
    // Put in place before the refusal check, so the gain currently set on the campaign replaces
    // the one from an earlier request whatever the outcome.
    side.teamFightSum = campaign->titleFightGain();
    s.envelopeSide().Set("reqWuJiangUpTitle", side);
    if (campaign->titleRefused()) return Answer::Ok(*r);
    campaign->EditGovernors([&](Campaign::Governors& governors) {
      for (const auto& g : governors) {
        if (!g || !g->wuJiangTeamAttribute || g->wuJiangTeamAttribute->name != req->wujiangName) continue;
        // No next title, or too few tokens, ends the request without success and without spending
        // anything. Of the default generals the third can rise, holding 20 where 10 are needed and
        // keeping 10; the first holds 5 of 10 and cannot.
        if (!g->nextWuJiangTeamAttribute || g->currentJiangLing < g->neddJiangLing) return;
        g->currentJiangLing -= g->neddJiangLing;
        // The prepared next title becomes the current one. The pointer is then cleared and a new
        // next title is made from a copy, unless the top title has been reached; without the copy
        // both titles would be one record.
        g->wuJiangTeamAttribute = g->nextWuJiangTeamAttribute;
        const int32_t title = g->wuJiangTeamAttribute->titleSid;
        g->nextWuJiangTeamAttribute = nullptr;
        if (title < Content::kTopTitle) {
          auto n = plat::proto::Clone(*g->wuJiangTeamAttribute);
          n->id += 1;
          n->titleSid = title + 1;
          n->teamPhyAtk += Content::kTitleRise;
          g->nextWuJiangTeamAttribute = n;
        }
        r->success = true;
        r->wujiangTeamInfo = plat::proto::Clone(*g);
        r->wujiangs = {Summary(req->wujiangName, 30)};
        r->wujiangdetial = {Detail(req->wujiangName, 700)};
        campaign->Edit([&](NimblyConquerSummaryInfo& summary) {
          std::shared_ptr<NimblyCityDso> city;
          // The city shows its governor's title, so it has to follow the rise. A general without a
          // city has citySid 0 and needs no change.
          if (g->citySid > 0 && StateOfCity(summary, g->citySid, &city)) city->titleLevel = title;
        });
        return;
      }
    });
    return Answer::Ok(*r);
  });
  RegisterVisits(s, campaign);
}

}  // namespace

// The callback runs under the lock and may change several fields as one step. It must not be empty
// and must not call other members of Campaign, which would wait for the same lock.
void Campaign::EditVisits(const std::function<void(Visits&)>& edit) {
  std::lock_guard<std::mutex> lock(mu_);
  edit(*visits_);
}

// Returns a copy, so a caller works with one consistent state after the lock is gone.
Campaign::Visits Campaign::visits() const {
  std::lock_guard<std::mutex> lock(mu_);
  return *visits_;
}

// The visits must exist from the start, because EditVisits and visits() use the pointer unchecked.
// The progress summary is left unset here and is built when first needed.
Campaign::Campaign() : visits_(std::make_shared<Visits>()), governors_(ConquestContent::DefaultGovernors()) {
  auto a = std::make_shared<NimblyZlzyAttribute>();
  a->teamHp = 300;
  a->teamPhyAtk = 40;
  attributes_ = {a};
}

// The values after the name are country, city, title, tokens held, tokens needed and whether a
// next title exists. The rows cover two seated generals short of tokens, a free one with enough,
// one of a further country with none, one at the top title, a record with an empty name and one
// without a next title.
Campaign::Governors ConquestContent::DefaultGovernors() {
  return {Governor(kGovernors[0], 0, CityId(1, 0), 2, 5, 10, true),
          Governor(kGovernors[1], 0, CityId(1, 1), 1, 3, 10, true),
          Governor(kGovernors[2], 1, 0, 3, 20, 10, true),
          Governor(kBannedGeneral, 2, 0, 1, 0, 10, true),
          Governor(kTopGeneral, 3, 0, kTopTitle, 0, 0, false),
          Governor("", 0, 0, 0, 0, 1, false),
          Governor(kPlainGeneral, 1, 0, 2, 1, 5, false)};
}

// Copies the records before taking the lock, so later changes to the caller's records do not reach
// the campaign. Null entries are kept as null, and code that walks the list checks for them.
void Campaign::SetGovernors(const Governors& governors) {
  Governors copy;
  for (const auto& g : governors) copy.push_back(g ? plat::proto::Clone(*g) : nullptr);
  std::lock_guard<std::mutex> lock(mu_);
  governors_ = std::move(copy);
}

// A deep copy: changing what this returns has no effect on the campaign, for that there is
// EditGovernors.
Campaign::Governors Campaign::governors() const {
  std::lock_guard<std::mutex> lock(mu_);
  Governors copy;
  for (const auto& g : governors_) copy.push_back(g ? plat::proto::Clone(*g) : nullptr);
  return copy;
}

void Campaign::EditGovernors(const std::function<void(Governors&)>& edit) {
  Governors held;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Copies the list but not the records. A change to a record therefore takes effect at once,
    // and the write-back at the end matters for entries added, removed or replaced. A list set by
    // SetGovernors during the edit would be overwritten by it.
    held = governors_;
  }
  // Edited outside the lock, so that an edit may change the progress too; the handlers run on
  // the server's one thread.
  if (edit) edit(held);
  std::lock_guard<std::mutex> lock(mu_);
  governors_ = std::move(held);
}

// While set, appointedManager answers without a result and touches neither governors nor cities.
void Campaign::SetAppointRefused(bool refused) {
  std::lock_guard<std::mutex> lock(mu_);
  appointRefused_ = refused;
}

bool Campaign::appointRefused() const {
  std::lock_guard<std::mutex> lock(mu_);
  return appointRefused_;
}

// While set, reqWuJiangUpTitle answers without success and spends no tokens.
void Campaign::SetTitleRefused(bool refused) {
  std::lock_guard<std::mutex> lock(mu_);
  titleRefused_ = refused;
}

bool Campaign::titleRefused() const {
  std::lock_guard<std::mutex> lock(mu_);
  return titleRefused_;
}

void Campaign::SetTitleFightGain(float teamFightSum) {
  std::lock_guard<std::mutex> lock(mu_);
  titleFightGain_ = teamFightSum;
}

float Campaign::titleFightGain() const {
  std::lock_guard<std::mutex> lock(mu_);
  return titleFightGain_;
}

// Replaces the script of attribute replies and starts it again from the first record.
void Campaign::SetAttributes(const std::vector<NimblyZlzyAttribute>& records) {
  std::lock_guard<std::mutex> lock(mu_);
  attributes_.clear();
  for (const auto& r : records) attributes_.push_back(plat::proto::Clone(r));
  attributeNext_ = 0;
}

// Hands out the records one per call and then repeats the last: two records A and B give A, B, B.
// With none set it returns a blank record, and that check also keeps size() - 1 from wrapping
// round.
std::shared_ptr<NimblyZlzyAttribute> Campaign::NextAttribute() {
  std::lock_guard<std::mutex> lock(mu_);
  if (attributes_.empty()) return std::make_shared<NimblyZlzyAttribute>();
  const size_t i = std::min(attributeNext_, attributes_.size() - 1);
  if (attributeNext_ < attributes_.size()) ++attributeNext_;
  return plat::proto::Clone(*attributes_[i]);
}

// Replaces the whole progress, including fights bought and awards received. Governors, visits and
// the refusal switches stay as they were. The summary is built before the lock is taken, as that
// needs nothing from the campaign.
void Campaign::Reset(int32_t unlocked, bool allPassed) {
  auto built = BuildSummary(unlocked, allPassed);
  std::lock_guard<std::mutex> lock(mu_);
  summary_ = std::move(built);
}

// The first edit creates and stores the default progress, so a change has something to act on; an
// empty shape does just that. The callback runs under the lock and must not call other Campaign
// members.
void Campaign::Edit(const Shape& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (!summary_) summary_ = BuildSummary(Content::kUnlocked, false);
  if (shape) shape(*summary_);
}

// Before any Reset or Edit this builds the default progress for the caller without storing it,
// with the same arguments Edit uses, so reading first and editing later start from equal data.
std::shared_ptr<NimblyConquerSummaryInfo> Campaign::Summary() const {
  std::lock_guard<std::mutex> lock(mu_);
  return summary_ ? plat::proto::Clone(*summary_) : BuildSummary(Content::kUnlocked, false);
}

void Campaign::SetOwnRank(int32_t rank) {
  std::lock_guard<std::mutex> lock(mu_);
  ownRank_ = rank;
}

// Limits how many cities oneKeyAppointOrRemove can fill; 0 leaves them all without a governor.
void Campaign::SetFreeGenerals(int32_t n) {
  std::lock_guard<std::mutex> lock(mu_);
  freeGenerals_ = n;
}

int32_t Campaign::ownRank() const {
  std::lock_guard<std::mutex> lock(mu_);
  return ownRank_;
}

// Reads the file outside the lock and swaps the set-up in only when that worked, so a failed load
// keeps the earlier one in use.
bool Campaign::LoadBattle(const std::string& file, std::string* why) {
  BattleStartContent reader;
  if (!reader.Load(file, why)) return false;
  std::lock_guard<std::mutex> lock(mu_);
  battle_ = reader.pveLevel();
  return true;
}

void Campaign::SetEndRefused(bool refused) {
  std::lock_guard<std::mutex> lock(mu_);
  endRefused_ = refused;
}

// Null until a load has succeeded, which the battle start answers with 915. The set-up is shared
// as const, not copied, and a later load swaps the pointer, so a holder keeps the one it got.
std::shared_ptr<const LevelInfo> Campaign::battle() const {
  std::lock_guard<std::mutex> lock(mu_);
  return battle_;
}

bool Campaign::endRefused() const {
  std::lock_guard<std::mutex> lock(mu_);
  return endRefused_;
}

int32_t Campaign::freeGenerals() const {
  std::lock_guard<std::mutex> lock(mu_);
  return freeGenerals_;
}

// Without a campaign the handlers get a default one that the caller cannot reach. Pass one in, and
// keep a pointer to it, to steer or inspect the state.
void ConquestContent::Register(GameServer& server, std::shared_ptr<Campaign> campaign) {
  RegisterConquest(server, campaign ? std::move(campaign) : std::make_shared<Campaign>());
}

}  // namespace sample
