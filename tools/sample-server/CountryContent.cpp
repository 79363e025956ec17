/*
 * Answers a sample server's descendant, country war and country task commands with records built
 * in code. Register hooks up the three groups, and a handler typically decodes its request, copies
 * or builds the records it names and returns them in an Answer, with code 908 when decoding fails.
 * The war handlers read sample maps that they never change, so a move, strike or line-up change
 * shows in its own reply but not in a later refresh. What the handlers here do remember is the
 * praises left and the country task state, each kept behind a mutex and shared by the handlers
 * that capture it.
 */
#include "CountryContent.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "DescendantContent.h"
#include "EnvelopeSide.h"
#include "GameServer.h"
#include "MainSyncContent.h"
#include "platform/proto/Record.h"
#include "records/AllRecords.h"
#include "SampleRewards.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// Builds a new record with the same fixed values on each call, so a reply to a purchase still
// shows 5000 gold. The country task claims do not use it: they answer with the player held in
// TaskState, whose gold does change.
std::shared_ptr<NimblyPlayerInfo> Player() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "sample-player";
  p->nickName = "Sample";
  p->Level = 30;
  p->gold = 5000;
  p->silver = 120000;
  return p;
}

// The count is passed on as given, 0 included: the fight box reply lists its two boxes with count
// 0.
std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  return i;
}

// Sets the name and level alone. A caller that needs a nested record, such as the mentor in
// "MentoringDisciple", has to create it first.
std::shared_ptr<WuJiangBase> General(const std::string& name) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->level = 10;
  return g;
}

// Echoes the requested id in both id and name, so id "7" comes back as "child 7" and a client can
// match the reply to its request.
std::shared_ptr<Descendant> Child(const std::string& id) {
  auto d = std::make_shared<Descendant>();
  d->id = id;
  d->name = "child " + id;
  d->sex = 1;
  return d;
}

// The maximum stays 5 whatever the other two counts are; neither argument is checked against it.
std::shared_ptr<TrainBookInfo> Training(int32_t trainCount, int32_t buyTrainCount) {
  auto t = std::make_shared<TrainBookInfo>();
  t->trainCount = trainCount;
  t->maxTrainCount = 5;
  t->buyTrainCount = buyTrainCount;
  return t;
}

template <class TReq, class Fn>
GameServer::Handler From(Fn fn) {
  // Turns a function on a decoded request into a handler. When decoding fails the function is not
  // run and the answer is code 908. The result is dereferenced unchecked, so fn must return a
  // non-null pointer on every path; a refusal is expressed by a status inside the record. The
  // stored copy of fn is called as const, so lasting state has to sit behind a captured
  // shared_ptr.
  return [fn](const Command& cmd) {
    auto req = cmd.Decode<TReq>();
    return req ? Answer::Ok(*fn(*req)) : Answer::Code(908);
  };
}

template <class T>
GameServer::Handler Empty() {
  // Leaves the request undecoded, so unlike From it gives the default-built reply even for a body
  // that would not decode.
  return [](const Command&) { return Answer::Ok(T()); };
}

// A task reward: the player, one general and one item named after the id claimed.
template <class TResp>
GameServer::Handler TaskReward() {
  return From<ServerAccept>([](const ServerAccept& req) {
    auto r = std::make_shared<TResp>();
    r->playerInfo = Player();
    r->infos.push_back(General("reward_general"));
    r->packageItems.push_back(Item("item_reward_" + req.accStr, 2));
    return r;
  });
}

// The handlers collected here keep no state: each reply is made from its request and fixed values,
// so repeating a command gives the same answer.
void RegisterDescendants(GameServer& s) {
  // "initChildInfo", "BuyChildPosCount", "setChildName", "ApprenticWujiang", "TrainChild",
  // "BuyTrainTimes", "BuyMentorPos", "MentoringDisciple" and the five marriage market commands over a
  // per-account descendant state; the last nine answer other accounts so:
  std::map<std::string, GameServer::Handler> plain;
  plain["TrainChild"] = From<TrainBookReq>([](const TrainBookReq& req) {
             auto r = std::make_shared<TrainBookResp>();
             r->descendant = Child(req.id);
             r->descendant->qulityValue = 12;
             // Reports trainCount 4 against the maximum of 5, with nothing bought, however often
             // the command is sent.
             r->descendantTrainInfo = Training(4, 0);
             r->playerInfo = Player();
             r->packageItems.push_back(Item(req.bookID, 1));
             return r;
           });
  plain["BuyTrainTimes"] = From<TrainBuyBookReq>([](const TrainBuyBookReq& req) {
             auto r = std::make_shared<TrainBuyBookResp>();
             // The count bought is added to the five: num 2 gives trainCount 7 and buyTrainCount
             // 2, while maxTrainCount stays 5.
             r->descendantTrainInfo = Training(5 + req.num, req.num);
             r->playerInfo = Player();
             return r;
           });
  // No field of the request is used, but it must still decode or the answer is 908. The reply type
  // is the one named for child places, filled with fixed counts.
  plain["BuyMentorPos"] = From<BuyApprenticePosCountReq>([](const BuyApprenticePosCountReq&) {
             auto r = std::make_shared<BuyChildPosCountResp>();
             r->maxChildPosCount = 3;
             r->buyChildPosCount = 1;
             r->playerInfo = Player();
             return r;
           });
  plain["MentoringDisciple"] = From<GraduateReq>([](const GraduateReq& req) {
             auto r = std::make_shared<GraduateResp>();
             r->master = General(req.name);
             // General leaves the mentor unset, so it must be created before the child can be
             // added to its apprenticesOut below.
             r->master->mentor = std::make_shared<Mentor>();
             auto out = Child(req.id);
             // The child names its master and is marked as having left him, which agrees with its
             // place in that same master's apprenticesOut list.
             out->master = req.name;
             out->isLeaveMaster = true;
             r->master->mentor->apprenticesOut.push_back(out);
             return r;
           });
  // Both searches give a reply with no field filled in, whatever was asked for.
  plain["SearchMarriageObject"] = Empty<SearchPartnerResp>();
  plain["SearchSpecificObject"] = Empty<SearchPartnerResp>();
  plain["PublishMarriageInfo"] = From<PostChildInfoReq>([](const PostChildInfoReq& req) {
             auto r = std::make_shared<PostChildInfoResp>();
             r->playerInfo = Player();
             r->descendant = Child(req.id);
             // Child does not create searchingInfo, so it is made here before the posting time and
             // wanted qualities of the request are echoed into it.
             r->descendant->searchingInfo = std::make_shared<SearchingInfo>();
             r->descendant->searchingInfo->isSearching = true;
             r->descendant->searchingInfo->postTimeType = req.postTimeType;
             r->descendant->searchingInfo->searchQuality = req.qualityList;
             return r;
           });
  plain["GetMarriage"] = From<MarriageReq>([](const MarriageReq& req) {
             auto r = std::make_shared<MarriageResp>();
             r->descendant = Child(req.id);
             // The partner record carries nothing but the id the request chose; its other fields
             // keep their defaults.
             r->descendant->partner = std::make_shared<Partner>();
             r->descendant->partner->id = req.partnerId;
             r->playerInfo = Player();
             return r;
           });
  plain["revokeChildInfo"] = From<RevokeChildInfoReq>([](const RevokeChildInfoReq& req) {
             auto r = std::make_shared<RevokeChildInfoResp>();
             r->descendant = Child(req.id);
             // The child gets a searchingInfo that is present but untouched, where
             // "PublishMarriageInfo" sets isSearching in it. A client can therefore read the
             // record without meeting a missing one.
             r->descendant->searchingInfo = std::make_shared<SearchingInfo>();
             return r;
           });
  // The map is moved away here, so any further plain handler has to be added above this line.
  DescendantContent::Register(s, std::move(plain));
}

// The praises left to the sample player, lowered by each accepted praise.
struct LikeState {
  // Held by the praise handler from its test of left until it has copied the number into the
  // reply, so the count reported is the one that praise produced.
  std::mutex mutex;
  // Starts from the same constant that SampleSituation reports, so the first accepted praise
  // counts down from the number the client was shown.
  int32_t left = CountryContent::kLeaveLikeCount;
};

// Builds the row of a rank, counted from 1. A rank below 1 must not be passed: rank 0 would give
// the remainder -1, which turns into a huge index once cast to size_t.
std::shared_ptr<CountryWarRankPlayer> RankPlayer(int32_t rank) {
  static const char* const kIds[] = {CountryContent::kPraiseOkPlayer, CountryContent::kPraiseOnePlayer,
                                     CountryContent::kPraiseTwoPlayer, CountryContent::kPraisedPlayer};
  // Runs parallel to kIds: the same index picks the id and the head, so the two tables must keep
  // the same length, which is also the 4 in the index below.
  static const char* const kHeads[] = {"", "ui_skill_caocao0", "ui_head_guanyu", "ui_skill_"};
  // Ranks 1 to 4 give indices 0 to 3, and rank 5 would start again at 0.
  const size_t i = static_cast<size_t>((rank - 1) % 4);
  auto p = std::make_shared<CountryWarRankPlayer>();
  p->playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
  p->playerBaseInfo->playerID = kIds[i];
  p->playerBaseInfo->playerName = std::string("Hero[") + std::to_string(rank) + "]";
  p->playerBaseInfo->headTexture = kHeads[i];
  p->playerBaseInfo->level = 20 + rank;
  for (int32_t g = 0; g < 2; ++g) {
    auto w = std::make_shared<NimblyPlayerWuJiangInfo>();
    // Keeps the two generals' strengths distinct and tied to the row: rank 3 gives 3000 and 3001.
    w->fight = 1000 * rank + g;
    p->playerBaseInfo->wuJiangs.push_back(w);
  }
  p->rank = rank;
  // The first value falls with the rank and the second rises, so rows can be told apart by either:
  // rank 2 has 498 and 20.
  p->val1 = 500 - rank;
  p->val2 = 10 * rank;
  // Cycles through countries 1 to 3 by index, so ranks 1 to 4 belong to countries 1, 2, 3 and 1.
  p->countryId = static_cast<int32_t>(i % 3) + 1;
  p->zone = CountryContent::kZone;
  return p;
}

// A copy of the map's city of the id, or null.
std::shared_ptr<CountryWarCity> MapCity(const InitCountryWarResp& map, int32_t cityId) {
  // Returning a copy lets a handler adjust the city for one reply while the map shared between
  // requests stays as built.
  for (const auto& city : map.cities)
    if (city && city->cityId == cityId) return std::make_shared<CountryWarCity>(*city);
  return nullptr;
}

// A copy of the map's team of the line-up name, or null.
std::shared_ptr<CountryWarFormation> MapTeam(const InitCountryWarResp& map, const std::string& name) {
  // A team's line-up is a separate record, so both pointers are tested before the name is read.
  // The copy is of the team alone; a handler that changes the line-up inside must copy that too,
  // as "CountryWarChangeFormation" does.
  for (const auto& team : map.myFormations)
    if (team && team->formation && team->formation->name == name) return std::make_shared<CountryWarFormation>(*team);
  return nullptr;
}

// The listed teams of a city: a player and a garrison of the server's, in that order.
std::vector<std::shared_ptr<CountryWarPlayerFormation>> ListedTeams() {
  // The order matters: "CountryWarAttack" removes the garrison with pop_back, so the garrison must
  // stay last. The records are new on each call, so that removal affects one reply only.
  auto player = std::make_shared<CountryWarPlayerFormation>();
  player->zone = CountryContent::kZone;
  player->playerId = CountryContent::kListedPlayer;
  player->formationName = "0";
  player->nickName = CountryContent::kListedPlayerName;
  player->headTexture = CountryContent::kListedPlayerHead;
  player->level = 28;
  player->fight = 9100;
  player->force = 70;
  player->maxForce = 100;
  // No playerId or zone is set for the garrison. The attack handler correspondingly takes a
  // request with an empty enemyPlayerId as a strike on it.
  auto garrison = std::make_shared<CountryWarPlayerFormation>();
  garrison->formationName = "npc";
  garrison->nickName = CountryContent::kGarrisonName;
  garrison->force = CountryContent::kCityForce;
  garrison->maxForce = CountryContent::kCityForceMax;
  return {player, garrison};
}

// One sample map is built per call and held by the handlers through a shared pointer, so it lives
// as long as any of them. They must only read it: changing a record in place would leak into every
// later reply. The phase affects "CountryWarSituation" alone.
void RegisterCountryWar(GameServer& s, CountryContent::WarPhase phase) {
  // The map's refreshes answer from the sample map: a team by its line-up name, a city by its id
  // (a name or id the map lacks gets a plain record of its own), the events and the whole war.
  std::shared_ptr<InitCountryWarResp> map = CountryContent::SampleMap();
  s.Handle("InitCountryWar", [map](const Command&) { return Answer::Ok(*map); });
  s.Handle("CountryWarRefreshFormation",
           From<CountryWarRefreshFormationReq>([map](const CountryWarRefreshFormationReq& req) {
             for (const auto& team : map->myFormations)
               if (team && team->formation && team->formation->name == req.formationName)
                 return std::make_shared<CountryWarFormation>(*team);
             // Differs from MapTeam, which gives null for an unknown name: here the client gets a
             // team of the asked name, with force 80 of 100, standing in city 1.
             auto r = std::make_shared<CountryWarFormation>();
             r->formation = std::make_shared<NimblyFormation>();
             r->formation->name = req.formationName;
             r->force = 80;
             r->maxForce = 100;
             r->currentCity = 1;
             return r;
           }));
  s.Handle("CountryWarRefreshCity", From<CountryWarRefreshCityReq>([map](const CountryWarRefreshCityReq& req) {
             for (const auto& city : map->cities)
               if (city && city->cityId == req.cityId) return std::make_shared<CountryWarCity>(*city);
             // An unknown id is echoed and put under country 1, whatever the number is.
             auto r = std::make_shared<CountryWarCity>();
             r->cityId = req.cityId;
             r->cityName = "city " + std::to_string(req.cityId);
             r->belongToCountry = 1;
             return r;
           }));
  s.Handle("CountryWarRefreshWorldEvent", [map](const Command&) {
    CountryWarRefreshWorldEventResp r;
    // Events are dereferenced without a test, so the sample map must not hold a null one; the
    // person event below is relied on in the same way.
    for (const auto& e : map->worldEvents) r.worldEvents.push_back(std::make_shared<CountryWarWorldEvent>(*e));
    return Answer::Ok(r);
  });
  s.Handle("CountryWarRefreshPersonEvent", [map](const Command&) { return Answer::Ok(*map->personEvent); });
  s.Handle("CountryWarRefresh", [map](const Command&) {
    CountryWarRefreshResp r;
    // The lists and events are shared with the map, not copied record by record, so this handler
    // must not edit what it puts in the reply.
    r.myFormations = map->myFormations;
    r.cities = map->cities;
    r.worldEvents = map->worldEvents;
    r.personEvent = map->personEvent;
    r.armyToken = map->armyToken;
    r.nextArmyTokenRecoverTime = map->nextArmyTokenRecoverTime;
    return Answer::Ok(r);
  });
  // The arguments are the move, attack and show-defender statuses, in that order.
  s.Handle("CountryWarCityDetail", CountryContent::CityDetailHandler(0, 0, 1));
  s.Handle("CountryWarMove", From<CountryWarCityReq>([map](const CountryWarCityReq& req) {
             // A move takes effect at once in the reply: the team copy stands in the target city
             // with no next city. The map keeps the old position, so a following refresh shows the
             // team where it was.
             auto r = std::make_shared<CountryWarMoveResp>();
             for (const auto& team : map->myFormations)
               if (team && team->formation && team->formation->name == req.formationName)
                 r->formation = std::make_shared<CountryWarFormation>(*team);
             for (const auto& city : map->cities) {
               // Start and target are tested independently, so a request naming the same city
               // twice gets both fields filled.
               if (city && city->cityId == req.targetCityId) r->targetCity = std::make_shared<CountryWarCity>(*city);
               if (city && city->cityId == req.startCityId) r->curCity = std::make_shared<CountryWarCity>(*city);
             }
             // The battle city is tested first: a move there answers status 2 and leaves the team
             // copy at its old place, and it does so even when the team name is unknown. For
             // another target an unknown name simply leaves the formation out.
             if (req.targetCityId == CountryContent::kBattleCity) {
               r->status = 2;
             } else if (r->formation) {
               r->formation->currentCity = req.targetCityId;
               r->formation->nextCity = 0;
             }
             return r;
           }));
  s.Handle("CountryWarShowDefender", CountryContent::TeamsHandler());
  s.Handle("CountryWarShowEnemy", CountryContent::TeamsHandler());
  // Without a battle set-up this answers status 3 and no levelInfo; a caller that has one can
  // build the handler with it through StartBattleHandler.
  s.Handle("CountryWarStartBattle", CountryContent::StartBattleHandler(nullptr));
  // The outcome depends on enemyPlayerId alone: the listed player is beaten with losses on both
  // sides and a reward, an empty id beats the garrison, and any other id gets status 3. City,
  // team, item and token values are filled in the same way for all three.
  s.Handle("CountryWarAttack", From<CountryWarAttackReq>([map](const CountryWarAttackReq& req) {
             auto r = std::make_shared<CountryWarAttackResp>();
             r->battleInfo = std::make_shared<CountryWarBattleEndResp>();
             r->battleInfo->packageItemInfo = Item(CountryContent::kWarItem, CountryContent::kWarItemCount);
             r->city = MapCity(*map, req.targetCityId);
             r->formation = MapTeam(*map, req.myFormationName);
             r->formations = ListedTeams();
             // The count comes from a constant and not from the size of the list, which is why the
             // garrison branch lowers it separately.
             r->formationCount = CountryContent::kListedTeamCount;
             r->armyToken = CountryContent::kStrikeTokensLeft;
             r->nextArmyTokenRecoverTime = CountryContent::kStrikeNextToken;
             CountryWarBattleEndResp& b = *r->battleInfo;
             if (req.enemyPlayerId == CountryContent::kListedPlayer) {
               b.isWin = true;
               b.myLoseForce = CountryContent::kStrikeMyLose;
               b.enemyLoseForce = CountryContent::kStrikeEnemyLose;
               b.reward = std::make_shared<NimblyRewardItem>();
               b.reward->itemName = CountryContent::kStrikeReward;
               b.reward->count = 2;
             } else if (req.enemyPlayerId.empty()) {
               b.status = 1;
               b.isWin = true;
               // The garrison loses the whole force ListedTeams gave it, and is then taken off the
               // list and out of the count.
               b.enemyLoseForce = CountryContent::kCityForce;
               r->formations.pop_back();
               r->formationCount -= 1;
             } else {
               b.status = 3;
             }
             return r;
           }));
  // One handler serves the end of both kinds of fight. It does not look at the reported result, so
  // a win and a loss get the same item.
  auto battleEnd = [](const Command&) {
    CountryWarBattleEndResp r;
    r.packageItemInfo = Item(CountryContent::kWarItem, CountryContent::kWarItemCount);
    return Answer::Ok(r);
  };
  s.Handle("CountryWarBattleEnd", battleEnd);
  s.Handle("CountryWarPersonEventEnd", battleEnd);
  s.Handle("CountryWarStartPersonEvent", CountryContent::PersonEventHandler(nullptr));
  s.Handle("CountryWarRank", From<CountryWarRankReq>([](const CountryWarRankReq&) {
             auto r = std::make_shared<CountryWarRankResp>();
             r->myRank = CountryContent::kMyRank;
             r->myVal = CountryContent::kMyVal;
             // Four rows take each of RankPlayer's sample ids exactly once, so the list offers a
             // player for each of them. The own rank and value above are constants, unrelated to
             // these rows.
             for (int32_t rank = 1; rank <= 4; ++rank) r->rankPlayers.push_back(RankPlayer(rank));
             return r;
           }));
  // A revive answers the team of the line-up name revived in its city, and the player record.
  s.Handle("CountryWarFastRevive", From<CountryWarFastReviveReq>([map](const CountryWarFastReviveReq& req) {
             auto r = std::make_shared<CountryWarFastReviveResp>();
             r->playerInfo = Player();
             for (const auto& team : map->myFormations)
               if (team && team->formation && team->formation->name == req.formationName) {
                 // The team stays in the city the map gives it; only its status and revive time
                 // change. For an unknown name the reply holds the player record alone.
                 r->formation = std::make_shared<CountryWarFormation>(*team);
                 r->formation->status = static_cast<int32_t>(ECountryWarFormation::InCity);
                 r->formation->reviveTime = 0;
               }
             return r;
           }));
  // A line-up change answers the team of that name with the new generals and wise skills (a name
  // the map lacks is refused with status 1).
  s.Handle("CountryWarChangeFormation", From<NimblyChangeFormationReq>([map](const NimblyChangeFormationReq& req) {
             auto r = std::make_shared<CountryWarChangeFormationResp>();
             // Starts as refused, and only a matching team turns it to 0, so the loop needs no
             // separate not-found case.
             r->status = 1;
             for (const auto& team : map->myFormations)
               if (team && team->formation && team->formation->name == req.formationName) {
                 r->status = 0;
                 r->formation = std::make_shared<CountryWarFormation>(*team);
                 // The copied team still points at the map's own line-up. Giving it a line-up of
                 // its own before the next two assignments keeps the new generals and skills out
                 // of the shared map; without this, every later reply would show them.
                 r->formation->formation = std::make_shared<NimblyFormation>(*team->formation);
                 r->formation->formation->wuJiangs = req.wuJiangs;
                 r->formation->formation->wiseSkillIds = req.wiseSkillIds;
               }
             return r;
           }));
  s.Handle("CountryWarOpenFightBox", CountryContent::OpenFightBoxHandler(true));
  s.Handle("CountryWarFightRecord", [](const Command&) {
    CountryWarFightRecordResp r;
    // The two records cover both sides of a fight: an attack that was won and a defence that was
    // lost, the latter against an enemy of level 0.
    auto won = std::make_shared<CountryWarFightRecord>();
    won->isAttack = true;
    won->timeString = "12:30";
    won->time = 1700000000000;
    won->isWin = true;
    won->loseForce = 12;
    won->enemyLoseForce = 40;
    won->enemyNickName = "Rival[b]";
    won->enemyLevel = 28;
    auto lost = std::make_shared<CountryWarFightRecord>();
    lost->isAttack = false;
    lost->timeString = "13:05";
    lost->time = 1700000100000;
    lost->isWin = false;
    lost->loseForce = 55;
    lost->enemyLoseForce = 7;
    lost->enemyNickName = "Garrison";
    lost->enemyLevel = 0;
    r.fightRecords = {won, lost};
    return Answer::Ok(r);
  });
  s.Handle("CountryWarSituation", CountryContent::SituationHandler(phase));
  // Made once per registration and captured by pointer, so the count carries over from request to
  // request and is common to all who send the command.
  auto likes = std::make_shared<LikeState>();
  s.Handle("CountryWarLike", From<CountryWarLikeReq>([likes](const CountryWarLikeReq& req) {
             std::lock_guard<std::mutex> lock(likes->mutex);
             auto r = std::make_shared<CountryWarLikeResp>();
             // The player id decides the status: 0 for kPraiseOkPlayer, 1 for kPraiseOnePlayer and
             // 2 for everyone else, unknown ids included.
             r->status = req.playerId == CountryContent::kPraiseOkPlayer    ? 0
                         : req.playerId == CountryContent::kPraiseOnePlayer ? 1
                                                                            : 2;
             // The test of left keeps the count from going below 0. The total is filled in only
             // when a praise was actually counted.
             if (r->status == 0 && likes->left > 0) {
               --likes->left;
               r->totalLike = CountryContent::kTotalLike;
             }
             r->leaveLikeCount = likes->left;
             return r;
           }));
}

// ---- the sample country tasks ----

// A box of a country task's chain (NimblyTaskVitalityBox) or of the daily tasks
// (NimblyDailyTaskVitalityBox): an item named after the box, and silver for the chains.
template <class B>
std::shared_ptr<B> TaskBox(const std::string& id, int32_t status, int32_t vitality) {
  auto b = std::make_shared<B>();
  b->boxId = id;
  // As the claim handlers use it, 1 is claimable, 2 is not reached yet and 3 is claimed. The
  // vitality below is the amount at which a daily box turns from 2 to 1.
  b->status = status;
  b->vitality = vitality;
  b->items = {SampleReward("item_" + id, 1)};
  // Only the country task chains get silver, in proportion to the threshold: a box at vitality 300
  // holds 30000 silver beside its item.
  if constexpr (std::is_same_v<B, NimblyTaskVitalityBox>) b->items.push_back(SampleReward("silver", 100 * vitality));
  return b;
}

std::shared_ptr<NimblyTaskContent> DailyTask(const std::string& id, int32_t cur, int32_t total, int32_t power,
                                             std::vector<std::pair<std::string, int32_t>> rewards) {
  // A task counts as finished once curTime has reached totalTime; clickReward is left at its
  // default here and is set by the claim.
  auto t = std::make_shared<NimblyTaskContent>();
  t->taskId = id;
  t->taskType = 1;
  t->curTime = cur;
  t->totalTime = total;
  t->activityPower = power;
  for (auto& [name, count] : rewards) {
    auto r = std::make_shared<NimblyTaskContent::NimblyReward>();
    r->id = name;
    r->count = count;
    t->rewards.push_back(std::move(r));
  }
  return t;
}

// The sample country war's tasks as the claims leave them: the running country task, the ended
// one, the day's tasks and boxes, and the player's gold.
struct TaskState {
  // Must be held while any member below is read, cloned or changed; the handlers take it before
  // their first access and keep it until the reply is built.
  std::mutex mu;
  std::shared_ptr<NimblyInitCountryTaskVitalityBox> running = std::make_shared<NimblyInitCountryTaskVitalityBox>();
  std::shared_ptr<NimblyInitCountryTaskVitalityBox> ended = std::make_shared<NimblyInitCountryTaskVitalityBox>();
  std::shared_ptr<NimblyInitCountryDailyTask> daily = std::make_shared<NimblyInitCountryDailyTask>();
  std::shared_ptr<NimblyPlayerInfo> player;

  TaskState() {
    using C = CountryContent;
    running->status = 1;
    auto& country = running->countryTaskVitalityBox = std::make_shared<NimblyCountryTaskVitalityBox>();
    country->taskID = C::kCountryTask;
    country->aimCountry = 2;
    country->leaveTime = C::kCountryTaskLeaveTime;
    // The box statuses below are set by position, not worked out from this number, so the two must
    // be kept in step: 250 reaches the boxes at 100 and 200, which are claimable, and not those at
    // 300, 400 and 500.
    country->countryVitality = 250;
    for (int i = 0; i < 5; ++i)
      country->countryTaskVitalityBoxes.push_back(
          TaskBox<NimblyTaskVitalityBox>("cbox" + std::to_string(i + 1), i < 2 ? 1 : 2, 100 * (i + 1)));
    auto& single = running->singleTaskVitalityBox = std::make_shared<NimblySingleTaskVitalityBox>();
    // Only the first personal box, at 10, is reached by 15; those at 20 and 30 stay at status 2.
    single->singleVitality = 15;
    for (int i = 0; i < 3; ++i)
      single->singleTaskVitalityBoxes.push_back(
          TaskBox<NimblyTaskVitalityBox>("sbox" + std::to_string(i + 1), i < 1 ? 1 : 2, 10 * (i + 1)));

    // Copied after both chains are filled, so the ended task has the same boxes and statuses as
    // the running one. The writes that follow rely on the copy having a chain record of its own,
    // or they would alter the running task.
    ended->CopyFrom(*running);
    ended->countryTaskVitalityBox->taskID = C::kEndedCountryTask;
    ended->countryTaskVitalityBox->leaveTime = 0;

    daily->myBoxInfo = std::make_shared<NimblyInitTaskVitalityBox>();
    // Reaches the daily boxes at 20 and 40 but not those at 60 and 80, which wait for task claims
    // to raise it.
    daily->myBoxInfo->curVitality = 50;
    for (int i = 0; i < 4; ++i)
      daily->myBoxInfo->dailyTaskVitalityBoxes.push_back(
          TaskBox<NimblyDailyTaskVitalityBox>("dbox" + std::to_string(i + 1), i < 2 ? 1 : 2, 20 * (i + 1)));
    // Two tasks can be claimed from the start, at 5 of 5 and 2 of 2. The first and last are
    // unfinished, at 3 of 5 and 1 of 3, and no handler here advances curTime, so a claim on them
    // is always refused.
    daily->tasks = {DailyTask(C::kUnfinishedDailyTask, 3, 5, 10, {{"box_silver", 1}}),
                    DailyTask(C::kTwoRewardsDailyTask, 5, 5, 20, {{"item_exp_potion", 2}, {"item_2", 1}}),
                    DailyTask(C::kGoldDailyTask, 2, 2, 15, {{"gold", C::kGoldReward}}),
                    DailyTask(C::kNoVitalityDailyTask, 1, 3, 0, {{"item_3", 1}})};
    player = BuildMainSync(MainSyncShape{0, 0, 0, 0, 0, 0, 0})->resp->playerInfo;
  }

  // A claimed reward: the player as it now stands, a general and an item named after the claim.
  template <class R>
  void Grant(R& r, const std::string& id) {
    // The player is cloned, so later claims cannot change this reply. Call it with the mutex held
    // and after any gold has been added, or the client sees the old amount.
    r.playerInfo = plat::proto::Clone(*player);
    r.infos.push_back(General("reward_general"));
    r.packageItems.push_back(Item("item_reward_" + id, 2));
  }
};

template <class Box>
std::shared_ptr<Box> FindBox(const std::vector<std::shared_ptr<Box>>& boxes, const std::string& id) {
  // Gives the held box itself and not a copy, so a status the caller sets stays in the task state.
  // Null means that no box has the id.
  for (const auto& b : boxes)
    if (b && b->boxId == id) return b;
  return nullptr;
}

// The claim of a box of a country task's chain: a claimable box is claimed (status 3) and its
// rewards granted; any other id is refused with status 3.
template <class TResp, class Chain>
GameServer::Handler ChainClaim(std::shared_ptr<TaskState> st, std::shared_ptr<Chain> NimblyInitCountryTaskVitalityBox::*part,
                               std::vector<std::shared_ptr<NimblyTaskVitalityBox>> Chain::*boxes,
                               std::shared_ptr<Chain> TResp::*info) {
  // The three member pointers let one body serve both chains: part picks the chain in the running
  // task, boxes the list inside that chain, and info the reply field that gets the updated chain.
  // Claims look at the running task only, never at the ended one.
  return From<ServerAccept>([st, part, boxes, info](const ServerAccept& req) {
    std::lock_guard<std::mutex> lock(st->mu);
    auto r = std::make_shared<TResp>();
    const std::shared_ptr<Chain>& chain = (*st->running).*part;
    auto box = chain ? FindBox((*chain).*boxes, req.accStr) : nullptr;
    // Covers an unknown id, a box not reached yet and a repeated claim alike, since a claimed box
    // has status 3. Nothing has been changed at this point.
    if (!box || box->status != 1) {
      r->status = 3;
      return r;
    }
    // Set before the chain is cloned below, so the reply already shows the box as claimed.
    box->status = 3;
    r->items = box->items;
    st->Grant(*r, req.accStr);
    (*r).*info = plat::proto::Clone(*chain);
    return r;
  });
}

// The sample's hints in every task reply: active, a daily task to claim, a country task running.
void SetTaskHints(GameServer& s) {
  // The same hints go with all six commands and are set once, so they do not follow the claims:
  // the daily task hint stays on after the last finished task was claimed.
  EnvelopeSide::Data side;
  side.countryTask = std::make_shared<CountryWarTask>();
  side.countryTask->isActiveUrl = true;
  side.countryTask->isDailyTaskHit = true;
  side.countryTask->countryTaskStatus = 2;
  for (const char* command : {"initCountryTask", "getCountryTaskReward", "getCountryTaskPersonalReward",
                              "initCWDailyTask", "getCWDailyTaskReward", "getCWDailyBoxReward"})
    s.envelopeSide().Set(command, side);
}

void RegisterCountryTasks(GameServer& s) {
  // One state is shared by all six handlers, so a claim made through one command is visible in the
  // replies of the others. It is not divided by account.
  auto st = std::make_shared<TaskState>();
  // The player's own country's task is running, the next country's has ended; other countries
  // have none (status 2).
  s.Handle("initCountryTask", From<ServerAccept>([st](const ServerAccept& req) {
             std::lock_guard<std::mutex> lock(st->mu);
             // The country is compared as text with the plain decimal form of the number, so a
             // padded form such as "01" would not match. Clones are returned because the state may
             // change once the lock is released.
             if (req.accStr == std::to_string(CountryContent::kCountry)) return plat::proto::Clone(*st->running);
             if (req.accStr == std::to_string(CountryContent::kEndedTaskCountry)) return plat::proto::Clone(*st->ended);
             auto r = std::make_shared<NimblyInitCountryTaskVitalityBox>();
             r->status = 2;
             return r;
           }));
  s.Handle("getCountryTaskReward",
           ChainClaim<NimblyCountryTaskRewardResp>(st, &NimblyInitCountryTaskVitalityBox::countryTaskVitalityBox,
                                                   &NimblyCountryTaskVitalityBox::countryTaskVitalityBoxes,
                                                   &NimblyCountryTaskRewardResp::countryTaskInfo));
  s.Handle("getCountryTaskPersonalReward",
           ChainClaim<NimblySingleTaskRewardResp>(st, &NimblyInitCountryTaskVitalityBox::singleTaskVitalityBox,
                                                  &NimblySingleTaskVitalityBox::singleTaskVitalityBoxes,
                                                  &NimblySingleTaskRewardResp::singleTaskInfo));
  // The request must decode but its text is not used: the whole day's state is returned.
  s.Handle("initCWDailyTask", From<ServerAccept>([st](const ServerAccept&) {
             std::lock_guard<std::mutex> lock(st->mu);
             return plat::proto::Clone(*st->daily);
           }));
  // A finished task not yet claimed is claimed once: its vitality is added (the boxes it reaches
  // become claimable) and its gold goes to the player; another claim is refused with status 3.
  s.Handle("getCWDailyTaskReward", From<ServerAccept>([st](const ServerAccept& req) {
             std::lock_guard<std::mutex> lock(st->mu);
             auto r = std::make_shared<CountryDailyTaskResp>();
             std::shared_ptr<NimblyTaskContent> task;
             for (const auto& t : st->daily->tasks)
               if (t && t->taskId == req.accStr) task = t;
             // Refuses an unknown id, a task already claimed and an unfinished one, such as 3 of
             // 5, before anything is changed.
             if (!task || task->clickReward || task->curTime < task->totalTime) {
               r->status = 3;
               return r;
             }
             task->clickReward = true;
             NimblyInitTaskVitalityBox& boxes = *st->daily->myBoxInfo;
             // A task without a value adds nothing. From the starting 50, claiming the 20-point
             // task gives 70, which opens the box at 60; the 15-point task then gives 85, which
             // opens the one at 80.
             boxes.curVitality += task->activityPower.value_or(0);
             // Only boxes at status 2 are opened, so a box already claimed at 3 does not become
             // claimable again when the vitality rises.
             for (auto& b : boxes.dailyTaskVitalityBoxes)
               if (b && b->status == 2 && b->vitality <= boxes.curVitality) b->status = 1;
             for (const auto& reward : task->rewards) {
               if (!reward) continue;
               // Gold is the one reward that alters the stored player, and it must be added before
               // Grant clones him. Other rewards are merely listed in the reply.
               if (reward->id == "gold") st->player->gold += reward->count;
               r->items.push_back(SampleReward(reward->id, reward->count));
             }
             st->Grant(*r, req.accStr);
             // Cloned last, so the reply holds the claimed mark, the new vitality and the boxes
             // opened by it.
             r->dailyTaskInfo = plat::proto::Clone(*st->daily);
             return r;
           }));
  s.Handle("getCWDailyBoxReward", From<ServerAccept>([st](const ServerAccept& req) {
             std::lock_guard<std::mutex> lock(st->mu);
             auto r = std::make_shared<NimblyCountryDailyTaskVitalityRewardResp>();
             auto box = FindBox(st->daily->myBoxInfo->dailyTaskVitalityBoxes, req.accStr);
             // A box opened by a task claim passes this test just like one that was claimable from
             // the start; the second claim of the same box does not.
             if (!box || box->status != 1) {
               r->status = 3;
               return r;
             }
             box->status = 3;
             r->items = box->items;
             st->Grant(*r, req.accStr);
             r->boxInfo = plat::proto::Clone(*st->daily->myBoxInfo);
             return r;
           }));
  SetTaskHints(s);
}

}  // namespace

std::shared_ptr<CountryWarSituation> CountryContent::SampleSituation(WarPhase phase) {
  auto r = std::make_shared<CountryWarSituation>();
  // The reference is taken straight from the new record, so this relies on CountryWarSituation
  // being created with its timeInfo in place.
  CountryWarTime& t = *r->timeInfo;
  t.fightStartTimeStr = "20:00";
  t.fightEndTimeStr = "21:00";
  // Each phase sets only the times still ahead and leaves the rest at their defaults, which is how
  // a client can tell the phases apart; Over sets none.
  switch (phase) {
    case WarPhase::Before:
      t.leaveStartTime = kBeforeStartTime;
      t.leaveEndTime = 90000000;
      // Two and three hours in milliseconds, one hour apart like the 20:00 and 21:00 above.
      t.leaveFightStartTime = 7200000;
      t.leaveFightEndTime = 10800000;
      break;
    case WarPhase::Running:
      t.leaveEndTime = 172800000;
      t.leaveFightStartTime = kRunningFightStartTime;
      // Keeps the fight an hour long whatever start constant is chosen.
      t.leaveFightEndTime = kRunningFightStartTime + 3600000;
      break;
    case WarPhase::Fight:
      t.leaveEndTime = 172800000;
      // The fight start is left unset because the fight is on, with half an hour of it left.
      t.leaveFightEndTime = 1800000;
      break;
    case WarPhase::Over:
      break;
  }
  for (int32_t id = 1; id <= 3; ++id) {
    auto c = std::make_shared<CountryWarCountry>();
    c->countryId = id;
    c->countryName = "country " + std::to_string(id);
    c->startCityId = id;
    c->alliedCountry = id == kCountry ? 2 : 0;
    c->protectBuff = id == 3 ? 1 : 0;
    r->countries.push_back(c);
  }
  // Twelve cities: 1-5 the player's country, 6-9 the second, 10-12 the third.
  for (int32_t id = 1; id <= 12; ++id) {
    auto c = std::make_shared<CountryWarCitySituation>();
    c->cityId = id;
    c->cityName = "city " + std::to_string(id);
    c->belongToCountry = id <= 5 ? 1 : id <= 9 ? 2 : 3;
    r->citySituations.push_back(c);
  }
  for (int32_t i = 1; i <= 5; ++i) {
    auto l = std::make_shared<CountryWarLog>();
    l->time = "0" + std::to_string(i) + ":00";
    l->content = "log line " + std::to_string(i) + (i == 5 ? " [ff0000]" : "");
    r->latestLogs.push_back(l);
  }
  for (int32_t type = 1; type <= 4; ++type) {
    auto rank = std::make_shared<CountryWarRank>();
    rank->rankType = type;
    // The type also serves as the rank, so types 1 to 3 show three different players. Type 4 is
    // listed without a player, the case of a ranking nobody holds.
    if (type < 4) rank->rankPlayer = RankPlayer(type);
    r->ranks.push_back(rank);
  }
  auto report = [](bool win) {
    auto rep = std::make_shared<CountryWarReport>();
    // The total equals the two counts below it: 5 attacks and 4 defences.
    rep->fightCount = 9;
    rep->leadAttakCount = 5;
    rep->againstAttakCount = 4;
    rep->killCount = 7;
    rep->deadCount = 2;
    rep->alliedCountry = 2;
    rep->occupiedCities = {6, 7};
    rep->lostCities = {3};
    rep->isWin = win;
    return rep;
  };
  // Always built here; SituationHandler drops it from a reply that did not ask for it. The result
  // report exists only once the war is over.
  r->yesterdayReport = report(false);
  if (phase == WarPhase::Over) r->resultReport = report(true);
  r->myCountryId = kCountry;
  r->leaveLikeCount = kLeaveLikeCount;
  // An entry is the zone and the player id joined by "#". The player named is the one RankPlayer
  // puts at rank 4.
  r->praiseList = {std::string(kZone) + "#" + kPraisedPlayer};
  return r;
}

GameServer::Handler CountryContent::CityDetailHandler(int32_t moveStatus, int32_t attackStatus,
                                                      int32_t showDefenderStatus) {
  // The statuses are captured by value and the request is not decoded, so every city gets the same
  // detail.
  return [=](const GameServer::Command&) {
    CountryWarCityDetail r;
    r.defense = kCityDefense;
    r.defenseMax = kCityDefenseMax;
    r.defenderForce = kCityForce;
    r.defenderForceMax = kCityForceMax;
    r.moveStatus = moveStatus;
    r.attackStatus = attackStatus;
    r.showDefenderStatus = showDefenderStatus;
    return GameServer::Answer::Ok(r);
  };
}

GameServer::Handler CountryContent::TeamsHandler() {
  // Built once when the handler is made, not per request, and only read afterwards through MapCity
  // and MapTeam.
  std::shared_ptr<InitCountryWarResp> map = SampleMap();
  return [map](const Command& cmd) {
    auto req = cmd.Decode<CountryWarShowEnemyReq>();
    if (!req) return Answer::Code(908);
    CountryWarPlayerFormationResp r;
    r.formations = ListedTeams();
    r.formationCount = kListedTeamCount;
    // An unknown city or team leaves its field null, while the listed teams are sent in any case.
    r.city = MapCity(*map, req->targetCityId);
    r.formation = MapTeam(*map, req->formationName);
    return Answer::Ok(r);
  };
}

// The level may be null, which makes the handler refuse with status 3. City and team are filled in
// either way.
GameServer::Handler CountryContent::StartBattleHandler(std::shared_ptr<const LevelInfo> level) {
  std::shared_ptr<InitCountryWarResp> map = SampleMap();
  return [map, level](const Command& cmd) {
    auto req = cmd.Decode<CountryWarAttackReq>();
    if (!req) return Answer::Code(908);
    CountryWarStartBattleResp r;
    r.city = MapCity(*map, req->targetCityId);
    r.formation = MapTeam(*map, req->myFormationName);
    if (level) {
      // The caller's level is const and shared between requests, so the reply gets a record of its
      // own to hold the copy.
      r.levelInfo = std::make_shared<LevelInfo>();
      r.levelInfo->CopyFrom(*level);
    } else {
      r.status = 3;
    }
    return Answer::Ok(r);
  };
}

GameServer::Handler CountryContent::PersonEventHandler(std::shared_ptr<const LevelInfo> level) {
  std::shared_ptr<InitCountryWarResp> map = SampleMap();
  return [map, level](const Command& cmd) {
    auto req = cmd.Decode<CountryWarStartPersonEventReq>();
    if (!req) return Answer::Code(908);
    CountryWarStartPersonEventResp r;
    r.formation = MapTeam(*map, req->formationName);
    // Copied into the reply's own event, so clearing it below leaves the map's event alive for the
    // next request.
    r.personEvent->CopyFrom(*map->personEvent);
    // Starting needs both a request that is not a cancel and a battle set-up. Otherwise the event
    // is answered as gone, with id and time left at 0, so a cancel and a missing level look the
    // same to the client.
    if (!req->isCancel && level) {
      r.status = 1;
      r.levelInfo = std::make_shared<LevelInfo>();
      r.levelInfo->CopyFrom(*level);
    } else {
      r.personEvent->eventId = 0;
      r.personEvent->leaveTime = 0;
    }
    return Answer::Ok(r);
  };
}

GameServer::Handler CountryContent::OpenFightBoxHandler(bool withRewards) {
  return [withRewards](const Command&) {
    CountryWarOpenFightBoxResp r;
    r.packageItemInfos.push_back(Item(kFightBox1, 0));
    r.packageItemInfos.push_back(Item(kFightBox2, 0));
    r.packageItemInfos.push_back(Item("item_cw_box", 1));
    r.wuJiangs.push_back(General("box_general"));
    r.playerInfo = Player();
    // The flag governs the reward list alone; the items, the general and the player are sent in
    // both cases.
    if (withRewards) {
      auto reward = std::make_shared<NimblyRewardItem>();
      reward->itemName = kFightBoxReward;
      reward->count = 3;
      r.rewards.push_back(std::move(reward));
    }
    return Answer::Ok(r);
  };
}

GameServer::Handler CountryContent::SituationHandler(WarPhase phase) {
  return SituationHandler(SampleSituation(phase));
}

GameServer::Handler CountryContent::SituationHandler(std::shared_ptr<CountryWarSituation> reply) {
  // Holds the caller's record, not a copy, and reads it at each request, so a caller that keeps
  // the pointer can change later answers. No lock guards such a change.
  return [reply](const Command& cmd) {
    auto req = cmd.Decode<CountryWarSituationReq>();
    if (!req) return Answer::Code(908);
    // The reports travel only when asked for; a result report always does.
    CountryWarSituation r;
    // Copied first because the reset below would otherwise remove the report from the shared
    // record for all later requests.
    r.CopyFrom(*reply);
    if (!req->showYesterdayReport) r.yesterdayReport.reset();
    return Answer::Ok(r);
  };
}

// Returns a new map on each call, so two handlers built from separate calls share no records.
std::shared_ptr<InitCountryWarResp> CountryContent::SampleMap() {
  auto r = std::make_shared<InitCountryWarResp>();
  // Appends a team to the map under construction; the arguments are its line-up name, status,
  // current city, next city and the time left to reach it. A team that is not moving passes 0 for
  // the last two.
  auto team = [&](const char* name, int32_t status, int32_t from, int32_t to, int64_t left) {
    auto t = std::make_shared<CountryWarFormation>();
    t->formation = std::make_shared<NimblyFormation>();
    t->formation->name = std::string(name);
    t->status = status;
    t->force = 60;
    t->maxForce = 100;
    t->currentCity = from;
    t->nextCity = to;
    t->nextCityTime = left;
    r->myFormations.push_back(t);
  };
  team(kStandingTeam, 0, kStartCity, 0, 0);
  team(kMovingTeam, 1, kEventCity1, kEventCity2, kMovingTeamTimeLeft);
  // Status 4 keeps both cities of the route but has no time left, unlike the moving team above it.
  team(kEncounterTeam, 4, kEventCity1, kEventCity2, 0);
  for (int32_t id = 1; id <= 12; ++id) {
    auto c = std::make_shared<CountryWarCity>();
    c->cityId = id;
    c->cityName = "city " + std::to_string(id);
    // Integer division gives four cities to each country: ids 1 to 4 belong to 1, 5 to 8 to 2, and
    // 9 to 12 to 3. SampleSituation divides its twelve cities differently.
    c->belongToCountry = (id - 1) / 4 + 1;
    if (id == kBattleCity) {
      c->status = 2;
      c->leaveTime = kBattleCityTimeLeft;
      c->attackedByCountry = 2;
    }
    if (id == kClosedCity) {
      c->status = 1;
      c->leaveTime = kClosedCityTimeLeft;
    }
    if (id == kStartCity) {
      c->buff = std::make_shared<CountryWarCityBuff>();
      c->buff->buffType = 1;
      c->buff->buffVal = 10;
    }
    r->cities.push_back(c);
  }
  auto world = [&](int32_t id, int32_t city, int64_t left) {
    auto e = std::make_shared<CountryWarWorldEvent>();
    e->eventId = id;
    e->eventType = 1;
    e->cityId = city;
    e->leaveTime = left;
    // Tied to the id, so the two events start at 1000 and 2000.
    e->startTime = id * 1000;
    e->eventTitle = "world event " + std::to_string(id);
    r->worldEvents.push_back(e);
  };
  world(1, kEventCity2, 5000);
  world(2, kClosedCity, 600000);
  r->personEvent = std::make_shared<CountryWarPersonEvent>();
  // A non-zero id marks a live event here; PersonEventHandler writes 0 to show that it is over.
  r->personEvent->eventId = 1;
  r->personEvent->eventType = 1;
  r->personEvent->leaveTime = kPersonEventTimeLeft;
  r->personEvent->eventTitle = "bandits";
  r->personEvent->city1 = kEventCity1;
  r->personEvent->city2 = kEventCity2;
  // With 2 tokens needed for an attack, the 3 held pay for one attack and leave 1.
  r->armyToken = 3;
  r->maxArmyToken = 5;
  r->armyTokenRecoverTime = 60000;
  r->nextArmyTokenRecoverTime = kNextTokenTime;
  r->neighborCityMoveTime = kMoveTime;
  r->attackNeedArmyToken = 2;
  r->reviveNeedGold = 20;
  r->refreshSeconds = kRefreshSeconds;
  r->fightBoxIds = {"box1", "box2"};
  return r;
}

// The phase matters to the war commands alone. Each call makes a new praise count and a new task
// state, so servers registered separately do not affect each other's.
void CountryContent::Register(GameServer& server, WarPhase phase) {
  RegisterDescendants(server);
  RegisterCountryWar(server, phase);
  RegisterCountryTasks(server);
}

}  // namespace sample
