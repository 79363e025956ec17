/*
 * Answers a set of game commands with sample replies, covering conquest visits, sworn bonds, the
 * tavern, yin-yang levelling, the array, reward claims and horse talents. Register runs one
 * function per feature group, and these bind command names to handlers built by From, which
 * decodes the request first, or by Always, which ignores it. The handlers fill their replies
 * through small record builders that allocate new objects on every call. Nothing is remembered
 * between requests, so a reply depends only on its command and that request's fields, and commands
 * may arrive in any order.
 */
#include "ConquestTavernContent.h"

#include <memory>
#include <string>

#include "GameServer.h"
#include "records/AllRecords.h"
#include "records/ChallengeRequests.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using Content = ConquestTavernContent;

// The values are the same on every call, so a reply to a purchase or refresh still shows 5000 gold
// and 120000 silver. A client test cannot read a cost from this record.
std::shared_ptr<NimblyPlayerInfo> Player() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "sample-player";
  p->nickName = "Sample";
  p->Level = 30;
  p->gold = 5000;
  p->silver = 120000;
  return p;
}

// The price is 10 whatever the id, and the count goes in unchecked, 0 included.
std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  i->price = 10;
  return i;
}

std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

// Callers pick a different level for most commands (20 for a visit, 25 for the tavern, 31 for a
// biography), which shows in a client which reply a summary came from.
std::shared_ptr<WuJiangBase> Summary(const std::string& name, int32_t level) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->level = level;
  g->isWuJiang = true;
  return g;
}

// The full record of a general; currentExp tells the replies apart.
std::shared_ptr<NimblyWuJiang> Detail(const std::string& name, int32_t currentExp) {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->currentExp = currentExp;
  return g;
}

// Both crit values scale with the prestige: 4 gives crit 40 and defCrit 20.
std::shared_ptr<PrestigeInfo> Prestige(int32_t prestige) {
  auto p = std::make_shared<PrestigeInfo>();
  p->prestige = prestige;
  p->crit = 10 * prestige;
  p->defCrit = 5 * prestige;
  return p;
}

// Adapts a function from a decoded request to a reply pointer into a server handler. A request
// that does not decode is answered with code 908 and fn is not called. The pointer fn returns is
// dereferenced at once, so it must not be null.
template <class TReq, class Fn>
GameServer::Handler From(Fn fn) {
  // fn is captured by value because the handler outlives the registration call that created it.
  return [fn](const Command& cmd) {
    auto req = cmd.Decode<TReq>();
    return req ? Answer::Ok(*fn(*req)) : Answer::Code(908);
  };
}

// The command is not even decoded, so a malformed request gets the same reply as a good one. As
// with From, fn must return a non-null pointer.
template <class Fn>
GameServer::Handler Always(Fn fn) {
  return [fn](const Command&) { return Answer::Ok(*fn()); };
}

// The conquest visits and random events: a reward, one general, one bag item, the player.
template <class R>
std::shared_ptr<R> Visit(const std::string& reward) {
  // R can be any reply type that has these four fields. The one name serves as both the reward
  // (count 1) and the bag item (count 2), so the two lists stay distinguishable by count.
  auto r = std::make_shared<R>();
  r->rewards = {Reward(reward, 1)};
  r->infos = {Summary("ZhangFei", 20)};
  r->packageItems = {Item(reward, 2)};
  r->playerInfo = Player();
  return r;
}

void RegisterConquest(GameServer& s) {
  s.Handle("reqZlzyConfig", Always([] {
             auto c = std::make_shared<NimblyConquerConfigInfo>();
             // Yields states 1 and 2, named "state-1" and "state-2".
             for (int32_t id = 1; id <= 2; ++id) {
               auto state = std::make_shared<NimblyState>();
               state->id = id;
               state->name = "state-" + std::to_string(id);
               c->states.push_back(state);
             }
             // The cities are default records; id only counts them here and is not stored, so a
             // client can rely on their number but not on their contents.
             for (int32_t id = 1; id <= 3; ++id) c->cities.push_back(std::make_shared<NimblyCity>());
             return c;
           }));
  s.Handle("reqZlzyAttribute", Always([] {
             auto a = std::make_shared<NimblyZlzyAttribute>();
             a->teamHp = 300;
             a->teamPhyAtk = 40;
             return a;
           }));
  s.Handle("reqWujiangTeamInfo", Always([] { return std::make_shared<NimblyWujiangTeamInfoResp>(); }));
  s.Handle("ZlzyTianZiLookFor", Always([] { return Visit<NimblyrespTianziLookFor>("zlzy_gold_box"); }));
  s.Handle("ZlzyLingDiLookForEnd", Always([] { return Visit<NimblyRespLingDiLookForReward>("zlzy_silver_box"); }));
  s.Handle("ZlzyRandomEventtQuestion",
           From<NimblyReqRandomEventQuestion>([](const NimblyReqRandomEventQuestion& req) {
             // The position goes into the reward name, so posID 2 answers "zlzy_answer_2".
             auto r = Visit<NimblyRespRandomEventQuestion>("zlzy_answer_" + std::to_string(req.posID));
             r->isCorrect = req.answerID == 1;  // the sample's right answer is always the first
             // A wrong answer empties only the reward list; the general, the bag item and the
             // player are still sent.
             if (!r->isCorrect) r->rewards.clear();
             return r;
           }));
  s.Handle("ZlzyPatrolAreaConfig", Always([] { return std::make_shared<NimblyInitConquerLookFor>(); }));
  // Succeeds for every posID and echoes it in the reward name, as the question does: posID 3 gives
  // "zlzy_event_3".
  s.Handle("ZlzyRandomEventtRewards", From<NimblyReqRandomEventReward>([](const NimblyReqRandomEventReward& req) {
             auto r = Visit<NimblyRespRandomEventReward>("zlzy_event_" + std::to_string(req.posID));
             r->success = true;
             return r;
           }));
}

void RegisterSworn(GameServer& s) {
  s.Handle("initPackageInfo", From<NimblyWuJiangReq>([](const NimblyWuJiangReq& req) {
             auto r = std::make_shared<InitGiftResp>();
             // An empty name is still an Ok answer, with success false; code 908 is kept for
             // requests that do not decode.
             r->success = !req.wuJiangName.empty();
             return r;
           }));
  s.Handle("useJieYiGift", From<UseGiftReq>([](const UseGiftReq& req) {
             auto r = std::make_shared<UseGiftResp>();
             r->success = req.count > 0 && !req.itemId.empty();
             // The experience follows the count, so 3 gifts give currentExp 30. On a refusal
             // detail is left unset, so success has to be read first.
             if (r->success) r->detail = Detail(req.wujName, 10 * req.count);
             return r;
           }));
  s.Handle("jieYi", From<NimblyWuJiangReq>([](const NimblyWuJiangReq& req) {
             auto r = std::make_shared<SwornResp>();
             // The 100 here against 110 in "jieYiTalk" tells the two replies apart for the same
             // general.
             r->detail = Detail(req.wuJiangName, 100);
             return r;
           }));
  s.Handle("jieYiTalk", From<NimblyWuJiangReq>([](const NimblyWuJiangReq& req) {
             auto r = std::make_shared<SwornTalkResp>();
             r->detail = Detail(req.wuJiangName, 110);
             return r;
           }));
  s.Handle("jieYiDrinkOrSleep", From<SwornDrinkOrSleepReq>([](const SwornDrinkOrSleepReq& req) {
             auto r = std::make_shared<SwornDrinkOrSleepResp>();
             // The count shows in the experience: 2 gives 202.
             r->detail = Detail(req.wujName, 200 + req.count);
             r->playerInfo = Player();
             // The descendant appears only once the request's own count reaches the threshold;
             // below it the field stays unset. Earlier requests do not add up.
             if (req.count >= Content::kDescendantCount) {
               r->descendant = std::make_shared<DescendantDetail>();
               r->descendant->id = "child-" + req.wujName;
               r->descendant->sex = 1;
             }
             return r;
           }));
  s.Handle("SureWeiWang", Always([] {
             auto r = std::make_shared<PrestigeLevelUpResp>();
             r->prestigeInfo = Prestige(4);
             return r;
           }));
  s.Handle("biographyRewards", From<BiographyReq>([](const BiographyReq& req) {
             auto r = std::make_shared<BiographyResp>();
             // The id drives both the experience and the box name: id 2 gives currentExp 302 and
             // "biography_box_2".
             r->detail = Detail(req.wuJiangName, 300 + req.id);
             r->playerInfo = Player();
             r->items = {Item("biography_box_" + std::to_string(req.id), 1)};
             r->infos = {Summary(req.wuJiangName, 31)};
             return r;
           }));
  s.Handle("GetCreateRoleGift", Always([] {
             auto r = std::make_shared<GetCreateRoleRewardResp>();
             r->success = true;
             // The next time and the reward list sit in this nested record, which must exist
             // before they are written; the player, general and bag items go on the outer reply.
             r->resp = std::make_shared<CreateRoleRewardResp>();
             r->resp->nextTime = 3600000;
             r->resp->rewarItemList = {Reward("gold", 50)};
             r->playerInfo = Player();
             r->wujiangInfo = {Summary("XiaoQiao", 1)};
             r->packageItems = {Item("create_role_box", 1)};
             return r;
           }));
}

// The tavern state: an ordinary event and the sample general's event.
std::shared_ptr<NimblyTavernInviteResp> Tavern(int32_t talkLeaveCount) {
  // The talks left also mark the general's record: 5 left gives currentExp 505, 4 left gives 504.
  // The total stays 5.
  auto t = std::make_shared<NimblyTavernInviteResp>();
  t->talkLeaveCount = talkLeaveCount;
  t->talkTotalCount = 5;
  auto talk = std::make_shared<TavernItem>();
  talk->eventId = 1;
  talk->uuId = Content::kTalkEvent;
  auto general = std::make_shared<TavernItem>();
  general->eventId = 5;
  general->uuId = Content::kGeneralEvent;
  general->detail = Detail(Content::kGeneral, 500 + talkLeaveCount);
  t->items = {talk, general};
  return t;
}

void RegisterTavern(GameServer& s) {
  s.Handle("initJiuGuanInfo", Always([] { return Tavern(5); }));
  // The request's fields are unused, but it must still decode, otherwise the answer is 908.
  s.Handle("jiuGuanRefreshEvent", From<TavernRefreshReq>([](const TavernRefreshReq&) {
             auto r = std::make_shared<TavernRefreshResp>();
             r->success = true;
             r->playerInfo = Player();
             r->tavernResp = Tavern(5);
             return r;
           }));
  s.Handle("jiuGuanTalk", From<TavernReq>([](const TavernReq& req) {
             auto r = std::make_shared<NimblyRewardTavernResp>();
             r->success = true;
             r->packageItems = {Item("tavern_wine", 3)};
             r->playerInfo = Player();
             // Only the general's event id brings a general; any other id, even an unknown one,
             // still succeeds with the wine alone.
             if (req.id == Content::kGeneralEvent) r->wuJangBase = Summary(Content::kGeneral, 25);
             // Shows 4 talks left after every talk, however many were made, since no count is
             // kept.
             r->tarvernResp = Tavern(4);
             return r;
           }));
  s.Handle("jiuGuanTalkVipBuy", Always([] {
             auto r = std::make_shared<NimblyBuyTavernCountResp>();
             r->playerInfo = Player();
             return r;
           }));
}

void RegisterBaGuaBaZhenTu(GameServer& s) {
  s.Handle("initYybgFoster", Always([] { return std::make_shared<NimblyBaGuaYinYangInitResp>(); }));
  auto levelUp = From<NimblyBaGuaLevelUpReq>([](const NimblyBaGuaLevelUpReq& req) {
    auto r = std::make_shared<NimblyBaGuaLevelUpResp>();
    // An empty material name falls back to "yybg_stone". The count left is 10 minus the id, so id
    // 3 leaves 7.
    r->packageItemsInfo = {Item(req.yaoshuiName.empty() ? "yybg_stone" : req.yaoshuiName, 10 - req.id)};
    return r;
  });
  // The three level-up commands share one handler, so a change to it reaches all of them.
  for (const char* c : {"yybgLevelup", "yybgAutoLevelOnce", "yybgAutoLevelup"}) s.Handle(c, levelUp);
  // Serves both the opening and the next layer, so moving on leaves the counts at 3 of 5.
  auto state = Always([] {
    auto r = std::make_shared<NimblyBaZhenTuResp>();
    r->leaveCount = 3;
    r->totalCount = 5;
    r->price = 20;
    return r;
  });
  s.Handle("initBaZhenTu", state);
  s.Handle("BaZhenTuNextLayer", state);
  s.Handle("changeGateLimitInfo", From<NimblyBaZhenTuReq>([](const NimblyBaZhenTuReq&) {
             auto r = std::make_shared<NimblyChangeGateLimitInfoResp>();
             r->playerInfo = Player();
             r->success = true;
             r->price = 40;
             return r;
           }));
  s.Handle("BahZhenTuLayerReward", From<NimblyBaZhenTuReq>([](const NimblyBaZhenTuReq& req) {
             auto r = std::make_shared<NimblyBaZhenTuRewardResp>();
             // The layer id ends the name of both the reward and the bag item, so the two always
             // match.
             r->rewardItems = {Reward("bzt_box_" + req.layerId, 1)};
             r->playerInfo = Player();
             r->packageItemInfos = {Item("bzt_box_" + req.layerId, 1)};
             r->infos = {Summary("LvBu", 60)};
             r->success = true;
             return r;
           }));
}

void RegisterClaims(GameServer& s) {
  s.Handle("getConditionalReward", From<NimblyConditionGiftReq>([](const NimblyConditionGiftReq& req) {
             auto r = std::make_shared<ConditionalRewardResp>();
             // Only this flag changes on an empty item id; the box and the general are filled in
             // either way, so a client has to test success before showing them.
             r->success = !req.itemId.empty();
             r->playerInfo = Player();
             r->packageItems = {Item("condition_box", 1)};
             r->infos = {Summary("DaQiao", 1)};
             return r;
           }));
  s.Handle("chaoZhiGiftReward", From<NimblyDayPayLittleReq>([](const NimblyDayPayLittleReq& req) {
             auto r = std::make_shared<DayPayLittleRewardResp>();
             // Ids 1 to 3 are accepted. The box count below equals the id even when refused: id 4
             // answers success false with a count of 4.
             r->success = req.id >= 1 && req.id <= 3;
             r->playerInfo = Player();
             r->packageItems = {Item("day_pay_box", req.id)};
             return r;
           }));
  s.Handle("getAccLoginGift", From<NimblyLeiJiLoginGiftReq>([](const NimblyLeiJiLoginGiftReq& req) {
             auto r = std::make_shared<LeiJiLoginGiftRewardResp>();
             r->success = req.id > 0;
             r->playerInfo = Player();
             r->packageItems = {Item("login_box", 1)};
             return r;
           }));
}

void RegisterHorses(GameServer& s) {
  // A refresh count below 1 is refused (status 3); the player and the scrolls come back either way,
  // and a granted refresh has one outcome per refresh.
  s.Handle("refreshHorseTalent", From<NimblyHorseTalentRefreshReq>([](const NimblyHorseTalentRefreshReq& req) {
             auto r = std::make_shared<NimblyHorseTalentRefreshResp>();
             r->status = req.refreshCount < 1 ? 3 : 0;
             r->playerInfo = Player();
             r->packageItems = {Item("horse_talent_scroll", 10 - req.refreshCount)};
             // The status test in the loop condition keeps a refused reply free of outcomes. A
             // count of 3 gives results 1, 2 and 3, ids that "sureTalent" can then be sent.
             for (int32_t i = 1; r->status == 0 && i <= req.refreshCount; ++i) {
               auto outcome = std::make_shared<NimblyHorseTalentRefreshResult>();
               outcome->talentResultId = i;
               r->refreshResults.push_back(outcome);
             }
             return r;
           }));
  s.Handle("sureTalent", From<NimblyHorseTalentRefreshSureReq>([](const NimblyHorseTalentRefreshSureReq& req) {
             auto r = std::make_shared<NimblyHorseTalentRefreshSureResp>();
             // Echoes the chosen result: id 2 gives currentExp 702.
             r->wuJiang = Detail(req.wuJiang, 700 + req.talentResultId);
             return r;
           }));
  s.Handle("sureGiftHorse", From<NimblyHorseTalentCustomGetReq>([](const NimblyHorseTalentCustomGetReq& req) {
             auto r = std::make_shared<NimblyHorseTalentCustomGetResp>();
             r->playerInfo = Player();
             // Names the box from the request with count 0, meaning none is left.
             r->packageItems = {Item(req.horseCustomBoxId, 0)};
             return r;
           }));
  s.Handle("optimize", From<NimblyOptimizeFormationReq>([](const NimblyOptimizeFormationReq& req) {
             auto r = std::make_shared<NimblyOptimizeFormationResp>();
             r->success = !req.allFormation.empty();
             // With no formations the reply goes out here, its general and soul lists still empty.
             if (!r->success) return r;
             // Null formations are skipped. Names are taken in order and not merged, so a general
             // standing in two formations gets two records.
             for (const auto& f : req.allFormation)
               if (f)
                 for (const auto& name : f->wuJiangs) r->allwuJiangs.push_back(Detail(name, 800));
             auto soul = std::make_shared<FightSoulItem>();
             soul->id = 1;
             soul->level = 9;
             r->soulItems = {soul};
             return r;
           }));
  s.Handle("lockoptimize", From<NimblyWuJiangReq>([](const NimblyWuJiangReq& req) {
             auto r = std::make_shared<NimblyLockWuJiangResp>();
             r->wuJiang = Summary(req.wuJiangName, 40);
             r->success = true;
             return r;
           }));
  s.Handle("UpdateHorses", Always([] {
             auto r = std::make_shared<UpdatelHorsesResp>();
             // The nested record has to be created before its fields are set, because the reply's
             // pointer starts out null.
             r->horse = std::make_shared<NimblyInitHorseResp>();
             r->horse->maxLevel = 60;
             // The same item id that "refreshHorseTalent" returns in its bag items; change both
             // together.
             r->horse->talentRefreshUseMat = "horse_talent_scroll";
             return r;
           }));
  s.Handle("updataCache", Always([] {
             auto r = std::make_shared<UpdataCacheResp>();
             r->alwaysAttackInfo = std::make_shared<NimblyAlwaysAttackInfo>();
             r->alwaysAttackInfo->todayCount = 2;
             r->alwaysAttackInfo->chongFengCount = 1;
             r->tongTianInfo = std::make_shared<NimblyTongTianInfo>();
             r->tongTianInfo->currentFloor = 12;
             r->tongTianInfo->todayCount = 1;
             return r;
           }));
  s.Handle("levelUpFactionSkill", From<WuJiangTalentLevelUpReq>([](const WuJiangTalentLevelUpReq& req) {
             auto r = std::make_shared<WuJiangTalentLevelUpResp>();
             // Status 3 marks a refusal, as in "refreshHorseTalent". The player and one general
             // record are sent either way, the record with an empty name when refused.
             r->status = req.wuJiangName.empty() ? 3 : 0;
             r->playerInfo = Player();
             r->wuJiangDetails = {Detail(req.wuJiangName, 900)};
             return r;
           }));
}

}  // namespace

// The groups bind no command name twice, so their order is free. The handlers capture no local
// state, so nothing has to be kept alive after this returns.
void ConquestTavernContent::Register(GameServer& server) {
  RegisterConquest(server);
  RegisterSworn(server);
  RegisterTavern(server);
  RegisterBaGuaBaZhenTu(server);
  RegisterClaims(server);
  RegisterHorses(server);
}

}  // namespace sample
