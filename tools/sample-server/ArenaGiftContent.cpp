/*
 * Answers the arena ladder, bag, store, chat, friends, card and gift commands with sample records
 * built afresh for each request. ArenaGiftContent::Register hands the server to one function per
 * group, and each of these binds command names to small builders, mostly wrapped by From (decode
 * the request first) or Always (ignore it). Purchases, claims and saved formations are not
 * remembered, so the same request gets the same reply again. The one shared state is the Ladder: a
 * test sets its shape and score under a mutex, and "GetPVPInfo" and "PVPBattleEnd" read them at
 * the moment they answer.
 */
#include "ArenaGiftContent.h"

#include <memory>
#include <string>
#include <utility>

#include "GameServer.h"
#include "RanksContent.h"
#include "records/AllRecords.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// The same balances go out after every purchase or claim: nothing is deducted or added, so a reply
// still shows 5000 gold after a paid command. Each call makes a new record, so a caller may change
// its own.
std::shared_ptr<NimblyPlayerInfo> Player() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "sample-player";
  p->nickName = "Sample";
  p->Level = 30;
  p->gold = 5000;
  p->silver = 120000;
  return p;
}

// The handlers below pass count 0 for an item that was used or sold and 1 for one handed out.
std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  i->price = 10;
  return i;
}

// leaveCount is what tells the replies apart: 5 at the start and after a cooldown reset, 6 after a
// bought attempt, 4 after a fight. The rank of 42 is the default that "PVPBattleEnd" overwrites
// with its own result.
std::shared_ptr<NimblyPVPInfo> PvpInfo(int32_t leaveCount) {
  auto info = std::make_shared<NimblyPVPInfo>();
  info->rank = 42;
  info->leaveCount = leaveCount;
  info->totalCount = 5;
  info->buyMoney = 20;
  return info;
}

// The sample ladder: ten players above the sample player, place 1 first. Each shows `generals` of
// the sample generals (three unless said) with two fight grades; its details ("RankPlayerDetail")
// carry three.
constexpr int32_t kLadderRows = 10;
// The top rows with their generals; the rows below carry the summary only.
constexpr int32_t kLadderRowsWithGenerals = 5;
// Equal to the number of names in kGenerals, so an opponent shows each sample general once; a
// larger value would repeat names through the modulo in LadderGeneral.
constexpr int32_t kOpponentGenerals = 5;
// Place and index make the values distinct, so a general shown in the wrong row or slot stands
// out: place 2 with i 1 gives zhangfei, star 4, break level 1 and fight 20000 + 2000 + 1 = 22001.
std::shared_ptr<NimblyPlayerWuJiangInfo> LadderGeneral(int32_t place, int32_t level, int32_t i) {
  static const char* const kGenerals[] = {"guanyu", "zhangfei", "liubei", "sunshangxiang", "caocao"};
  auto w = std::make_shared<NimblyPlayerWuJiangInfo>();
  w->wuJiangName = kGenerals[i % 5];
  w->star = 3 + i;
  w->level = level;
  w->breakLevel = i;
  w->fight = 20000 + 1000 * place + i;
  // Two grades, type 1 at 40 percent and type 2 at 80.
  for (int32_t type = 1; type <= 2; ++type) {
    auto g = std::make_shared<GradeInfo>();
    g->type = type;
    g->percent = 40.0f * static_cast<float>(type);
    w->fightGrades.push_back(g);
  }
  return w;
}
// Values fall as the place number rises: place 3 has val 997000, level 57 and VIP level 3, place
// 10 has 990000, 50 and 4. With generals 0 the list stays empty and the row is a summary.
std::shared_ptr<NimblyRankPlayerInfo> LadderRow(int32_t place, int32_t generals = 3) {
  auto row = std::make_shared<NimblyRankPlayerInfo>();
  row->rank = place;
  row->val = 1000000 - place * 1000;
  // Relies on the row record being created with its playerBaseInfo in place; there is no null
  // check before this dereference.
  NimblyPlayerBaseInfo& p = *row->playerBaseInfo;
  // LadderPlace parses this id back into the place, so the two must keep the same "ladder-" form.
  p.playerID = "ladder-" + std::to_string(place);
  p.playerName = "Rival " + std::to_string(place);
  p.headTexture = "head_guanyu";
  p.level = 60 - place;
  p.vipLevel = place % 6;
  // Odd places belong to an army and even ones have an empty name, so the client meets both cases.
  p.armyName = place % 2 ? "Tigers" : "";
  p.bossID = "boss_qinglong";
  for (int32_t i = 0; i < generals; ++i) p.wuJiangs.push_back(LadderGeneral(place, p.level, i));
  return row;
}
// The place of a ladder player's id ("ladder-<place>"), 0 for another id.
int32_t LadderPlace(const std::string& playerId) {
  // Searching backwards from position 0 can match at the very start only, so an id that merely
  // contains the prefix further on yields 0.
  const std::string prefix = "ladder-";
  if (playerId.rfind(prefix, 0) != 0) return 0;
  const std::string digits = playerId.substr(prefix.size());
  // These checks must come before std::stoi, which throws on text without a number and on
  // overflow. At most two digits pass: "ladder-07" gives 7, "ladder-007" gives 0, and "ladder-11"
  // gets through here but fails the range test below.
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int32_t place = std::stoi(digits);
  return place >= 1 && place <= kLadderRows ? place : 0;
}

// Fight i of the sample player (the latest first): won and lost attacks and defences in turn
// against the ladder's players; the lost defences before the fourth are not yet answered; every
// other fight carries its damage statistics.
std::shared_ptr<NimblyFightRecord> FightRecord(int32_t i) {
  auto r = std::make_shared<NimblyFightRecord>();
  // Ids start at 8589934592, beyond 32 bits, so a client that narrows them shows it. The shift
  // needs the 64-bit operand: shifting a 32-bit int by 33 is undefined.
  r->id = (int64_t{1} << 33) + i;
  // Each further record lies one hour (3600000 ms) earlier, which keeps the list newest first.
  r->timestamp = 1766000000000LL - int64_t{3600000} * i;
  // The shown text comes from i alone, not from the timestamp: day 10 for i 0, day 27 for i 17,
  // then 10 again for i 18, so the day has two digits throughout.
  r->time = "12-" + std::to_string(10 + i % 18) + " 20:15";
  // This flag flips with each record and the next one every two, giving a cycle of four: won
  // attack, lost attack, won defence, lost defence.
  r->win = i % 2 == 0;
  r->myChanllenge = (i / 2) % 2 == 0;
  // Of the lost defences (i 3, 7, 11, 15, 19) only number 3 stays unanswered, so a full list
  // offers one revenge and shows four already taken.
  r->revenged = !r->win && !r->myChanllenge && i >= 4;
  // The sign follows the result and the size grows with i: +3, -4, +5, -6 for the first four.
  r->rankChange = r->win ? 3 + i : -(3 + i);
  // Opponents repeat after ten fights: i 0 and i 10 both meet place 1. The temporary row goes away
  // here, but the shared pointer keeps its player record alive.
  r->oppInfo = LadderRow(i % kLadderRows + 1)->playerBaseInfo;
  // The same opponent is repeated in this second record because one builder serves the ladder,
  // cross-server and WangZhe record commands alike.
  r->wangzheInfo->playerId = r->oppInfo->playerID;
  r->wangzheInfo->nickName = r->oppInfo->playerName;
  // Even i is also the condition for a win, so the won fights carry statistics and the lost ones
  // have an empty list.
  if (i % 2 == 0) {
    auto hurt = std::make_shared<NimblyHurtRecord>();
    auto mine = std::make_shared<NimblyHurtRecordItem>();
    mine->wuJiangName = "guanyu";
    mine->hurt = 120000 + i;
    hurt->myHurts.push_back(mine);
    r->hurtRecords.push_back(hurt);
  }
  return r;
}

// Two goods, priced 100 and 200. A refresh brings the same goods back; only refreshCount differs,
// 0 from "InitStore" and 1 from "RefreshStore".
std::shared_ptr<StoreResp> Store(const std::string& typeId, int32_t refreshCount) {
  auto s = std::make_shared<StoreResp>();
  s->typeId = typeId;
  s->refreshCount = refreshCount;
  s->refreshMoney = 20;
  for (int32_t id = 1; id <= 2; ++id) {
    auto item = std::make_shared<StoreItem>();
    item->id = id;
    item->typeId = typeId;
    item->itemId = "item_store_" + std::to_string(id);
    item->price = 100 * id;
    item->count = 1;
    s->items.push_back(item);
  }
  return s;
}

// Makes a handler from a builder that takes the decoded request. A request that does not decode is
// answered 908 and the builder is not run. The builder's result is dereferenced unchecked, so it
// must not return null. The builder is copied into the handler, which outlives the registering
// function, so builders capture by value.
template <class TReq, class Fn>
GameServer::Handler From(Fn fn) {
  return [fn](const Command& cmd) {
    auto req = cmd.Decode<TReq>();
    return req ? Answer::Ok(*fn(*req)) : Answer::Code(908);
  };
}

// For commands whose reply does not depend on the request: the body is not even decoded, so a
// malformed one gets the normal answer too. The builder must return a non-null record, as with
// From.
template <class Fn>
GameServer::Handler Always(Fn fn) {
  return [fn](const Command&) { return Answer::Ok(*fn()); };
}

// The handlers hold their own reference to the ladder, so it lives as long as they do. A null
// ladder is allowed: the info goes out unshaped and the fight result follows the client's claim.
void RegisterArena(GameServer& s, const std::shared_ptr<ArenaGiftContent::Ladder>& ladder) {
  // The ladder state carries the player's ladder formation (two of the sample player's own generals)
  // with a boss of the server's choosing.
  s.Handle("GetPVPInfo", Always([ladder] {
             auto info = PvpInfo(5);
             info->formation->wuJiangs = {"wujiang_sample_0", "wujiang_sample_1"};
             info->formation->wiseSkillIds = {"wiseskill_1"};
             info->formation->bossID = "boss_baihu";
             // The shape runs last, so it can override everything set above. It is a copy taken
             // under the ladder's lock and called after the lock is released, so it may itself use
             // the ladder without deadlock. An empty shape is skipped.
             if (ladder)
               if (ArenaGiftContent::Ladder::Shape shape = ladder->shape()) shape(*info);
             return info;
           }));
  s.Handle("InitPVPLadder", From<NimblyPVPLadderReq>([](const NimblyPVPLadderReq& req) {
             auto r = std::make_shared<NimblyPVPLadderResp>();
             // At most 20 rows, and none for a zero or negative count. Places wrap after ten: a
             // count of 12 gives places 1 to 10, then 1 and 2 again. Places 1 to 5 carry three
             // generals, 6 to 10 none.
             for (int32_t i = 0; i < req.count && i < 20; ++i) {
               const int32_t place = i % kLadderRows + 1;
               r->first20.push_back(LadderRow(place, place <= kLadderRowsWithGenerals ? 3 : 0));
             }
             return r;
           }));
  // One handler copied to three command names, so the three modes show identical records. The
  // ladder request type serves here for its count, capped at 20.
  auto fightRecords = From<NimblyPVPLadderReq>([](const NimblyPVPLadderReq& req) {
    auto r = std::make_shared<NimblyPVPFightRecordResp>();
    for (int32_t i = 0; i < req.count && i < 20; ++i) r->records.push_back(FightRecord(i));
    return r;
  });
  s.Handle("InitPVPFightRecord", fightRecords);
  s.Handle("InitCrossPVPFightRecord", fightRecords);
  s.Handle("InitWangZheFightRecord", fightRecords);
  s.Handle("CheckOpponent", From<NimblyPVPOppReq>([](const NimblyPVPOppReq& req) {
             auto r = std::make_shared<NimblyPVPOppResp>();
             // Counts up from the bottom of the ladder: a count of 3 offers places 10, 9 and 8,
             // and more than ten are never offered.
             for (int32_t i = 0; i < req.count && i < kLadderRows; ++i)
               r->opponents.push_back(LadderRow(kLadderRows - i, kOpponentGenerals));
             return r;
           }));
  // The details of a ladder player (any rank type): his generals and army; a leader board's place
  // answers its details (RanksContent); another id is refused.
  s.Handle("RankPlayerDetail", [](const Command& cmd) {
    // Decoded by hand rather than through From, since this command also has to refuse a
    // well-formed request: 908 means it could not be decoded, 909 that the id belongs to nobody.
    auto req = cmd.Decode<NimblyRankPlayerDetailReq>();
    if (!req) return Answer::Code(908);
    const int32_t place = LadderPlace(req->playerId);
    if (place == 0) {
      // A leader board's place.
      if (auto board = RanksContent::DetailOf(req->playerId)) return Answer::Ok(*board);
      return Answer::Code(909);
    }
    // Rebuilt from the place with the default three generals, so places 6 to 10 have generals here
    // although their "InitPVPLadder" rows have none.
    const auto row = LadderRow(place);
    NimblyRankPlayerDetailResp detail;
    detail.wuJiangs = row->playerBaseInfo->wuJiangs;
    detail.armyName = row->playerBaseInfo->armyName;
    return Answer::Ok(detail);
  });
  // The saved ladder formation: the generals and wise skills asked for, with the boss sent.
  s.Handle("PVPChangeFormation", From<NimblyChangeFormationReq>([](const NimblyChangeFormationReq& req) {
             // The formation is echoed, not stored: a later "GetPVPInfo" still answers its own
             // sample formation unless the ladder's shape changes it.
             auto f = std::make_shared<NimblyFormation>();
             f->wuJiangs = req.wuJiangs;
             f->wiseSkillIds = req.wiseSkillIds;
             f->bossID = req.bossID;
             return f;
           }));
  // Worship of podium place "1" to "3": done, with the statuses of the cross arena's sample podium
  // (1, 0, 1) after it, the asked place now 0.
  s.Handle("getWorshipReward", [](const Command& cmd) {
    // An undecodable request is not refused here; it gets the success reply with the statuses
    // untouched.
    auto req = cmd.Decode<ServerAccept>();
    NimblyWorshipResp r;
    r.success = true;
    r.worshStatus = {1, 0, 1};
    // The length and range tests keep the index within the three statuses. "3" turns {1, 0, 1}
    // into {1, 0, 0}; "2" changes nothing, as that status is 0 already; "12" or an empty string is
    // ignored.
    if (req && req->accStr.size() == 1 && req->accStr[0] >= '1' && req->accStr[0] <= '3')
      r.worshStatus[static_cast<size_t>(req->accStr[0] - '1')] = 0;
    r.playerInfo = Player();
    return Answer::Ok(r);
  });
  s.Handle("BuyPvpCount", Always([] {
             auto r = std::make_shared<NimblyBuyPvpCountResp>();
             r->success = true;
             r->info = PvpInfo(6);
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("PVPBattleEnd", From<NimblyPVPBattleEndReq>([ladder](const NimblyPVPBattleEndReq& req) {
             // One copy of the whole score is taken, so a SetScore during the answer cannot mix
             // old and new fields.
             const ArenaGiftContent::Ladder::Score score = ladder ? ladder->score() : ArenaGiftContent::Ladder::Score{};
             // A verdict set on the ladder outranks the client's own claim: with verdict false, a
             // request saying isWin is answered as a loss.
             const bool won = score.verdict.value_or(req.isWin);
             auto r = std::make_shared<NimblyPVPBattleEndResp>();
             r->battleEnd = std::make_shared<NimblyBattleEndRespExt>();
             r->battleEnd->resp = std::make_shared<NimblyBattleEndResp>();
             r->battleEnd->resp->isWin = won;
             r->battleEnd->playerInfo = Player();
             // Old and new rank fall back separately: by default a win goes from 42 to 41 and a
             // loss stays at 42, while a score with only oldRank 10 still answers newRank 41 on a
             // win.
             r->oldRank = score.oldRank.value_or(42);
             r->newRank = score.newRank.value_or(won ? 41 : 42);
             r->rewardGold = score.rewardGold;
             r->pvpInfo = PvpInfo(4);
             // Replaces the default 42 so that the info agrees with newRank in the same reply.
             r->pvpInfo->rank = r->newRank;
             // The mail goes with a win unless the score decides otherwise, so a test can have a
             // win without mail or a loss with it.
             if (score.rankMail.value_or(won)) {
               r->rankMail = std::make_shared<NimblyPlayerMailDetail>();
               r->rankMail->id = 9001;
               r->rankMail->title = "rank";
             }
             return r;
           }));
  s.Handle("PVPResetCD", Always([] {
             auto r = std::make_shared<NimblyPVPResetCDResp>();
             r->success = true;
             r->info = PvpInfo(5);
             r->playerInfo = Player();
             return r;
           }));
}

// The bag's use and sale without a state: the item answered spent out.
void RegisterPlainBag(GameServer& s) {
  // The item comes back with count 0 however many were asked for, so one use empties the stack.
  s.Handle("useItem", From<NimblyPackageUseItem>([](const NimblyPackageUseItem& req) {
             auto r = std::make_shared<NimblyPackageResp>();
             r->success = true;
             r->items.push_back(Item(req.itemId, 0));
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("sellItem", From<NimblyPackageSellItem>([](const NimblyPackageSellItem& req) {
             auto r = std::make_shared<NimblyPackageResp>();
             r->success = req.sellCount > 0;
             r->items.push_back(Item(req.itemId, 0));
             r->playerInfo = Player();
             return r;
           }));
}

// plainBag false leaves "useItem" and "sellItem" free for a module with a real bag, which matters
// because a second handler for one command stops the server. The other commands are registered
// either way.
void RegisterBagAndStore(GameServer& s, bool plainBag) {
  if (plainBag) RegisterPlainBag(s);
  s.Handle("sellItems", From<NimblyPackageSellItems>([](const NimblyPackageSellItems& req) {
             auto r = std::make_shared<NimblyPackageResp>();
             // An empty selection is still a normal answer, with success false and no items.
             r->success = !req.itemIds.empty();
             for (const auto& id : req.itemIds) r->items.push_back(Item(id, 0));
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("InitStore", From<StoreReq>([](const StoreReq& req) { return Store(req.typeId, 0); }));
  s.Handle("RefreshStore", From<StoreReq>([](const StoreReq& req) {
             auto r = std::make_shared<StoreRefreshResp>();
             r->playerInfo = Player();
             r->storeResp = Store(req.typeId, 1);
             return r;
           }));
  s.Handle("buyStoreItem", From<StoreBuyItemReq>([](const StoreBuyItemReq& req) {
             auto r = std::make_shared<StoreBuyItemResp>();
             r->status = 0;
             r->playerInfo = Player();
             // Built the way Store names its goods, so buying id 2 hands out "item_store_2"; the
             // two must change together.
             r->item = Item("item_store_" + std::to_string(req.id), 1);
             r->storeItem = std::make_shared<StoreItem>();
             r->storeItem->id = req.id;
             r->storeItem->typeId = "1";
             r->storeItem->isBought = true;
             return r;
           }));
  // The client sends "RewardGoalTaskLimitTimeBuy " (one trailing blank); the HTTP header parser
  // drops trailing blanks of a header value, so the command reaches the router without it.
  s.Handle("RewardGoalTaskLimitTimeBuy", From<NimblyBuyOnSaleItemReq>([](const NimblyBuyOnSaleItemReq& req) {
             auto r = std::make_shared<NimblyRewardGoalTaskLimitTimeBuy>();
             r->playerInfo = Player();
             r->items.push_back(Item("item_goal_" + req.taskId, 1));
             return r;
           }));
}

void RegisterChatAndFriends(GameServer& s) {
  s.Handle("chooseChatHead", From<NimblyChooseHeadReq>([](const NimblyChooseHeadReq& req) {
             auto r = std::make_shared<NimblyChatInfo>();
             r->headTex = req.wuJiangId;
             r->serverTime = 1766000000000LL;
             return r;
           }));
  // A paid message: accepted, with the trumpets the sample bag holds after it (five of each, one of
  // the channel's used).
  s.Handle("DoNewChat", From<NimblyDoChatReq>([](const NimblyDoChatReq& req) {
             constexpr int32_t kTrumpets = 5;
             auto r = std::make_shared<NimblyChatInfo>();
             r->serverTime = 1766000123000LL;
             r->success = true;
             // Each channel uses up its own kind: chatType 2 leaves 5, 4 and 5, and a type other
             // than 1, 2 or 5 costs nothing. The count is not kept, so the next message starts
             // from five again.
             r->num_xiaolaba = kTrumpets - (req.chatType == 1 ? 1 : 0);
             r->num_dalaba = kTrumpets - (req.chatType == 2 ? 1 : 0);
             r->num_jinlaba = kTrumpets - (req.chatType == 5 ? 1 : 0);
             return r;
           }));
  // Two friends: A has sent power and may be given some, B neither; an application waits.
  s.Handle("CheckFriends", Always([] {
             auto r = std::make_shared<NimblyInitFriendResp>();
             for (const char* name : {"Friend A", "Friend B"}) {
               auto f = std::make_shared<NimblyFriendRecord>();
               f->playerId = std::string("id-") + name;
               f->nickName = name;
               f->level = 20;
               // "Friend " is seven characters long, so index 7 is the letter that tells the two
               // apart; a name added to the list needs at least eight characters.
               f->hasPower = f->canReward = name[7] == 'A';
               r->friends.push_back(f);
             }
             r->hasApply = true;
             r->maxCount = 30;
             r->myInfo = std::make_shared<NimblyPlayerBaseInfo>();
             r->myInfo->playerID = "1000234";
             r->myInfo->playerName = "sample player";
             return r;
           }));
}

void RegisterCards(GameServer& s) {
  // A function rather than one shared record, because the gift claim below changes its card; a
  // shared one would carry that change into later "InitLifeTimeCard" answers. The handlers capture
  // it by value, since this local is gone once registration returns.
  auto lifeTimeCard = [] {
    auto c = std::make_shared<LifeTimeCardResp>();
    c->isbuy = true;
    c->received = true;
    return c;
  };
  // Built per call for the same reason: the welfare and gift claims alter their copy, and
  // "InitMonthCard" must stay unaffected.
  auto monthCard = [] {
    auto c = std::make_shared<NimblyMonthCardResp>();
    c->id = "month";
    c->received = true;
    c->remainDays = 29;
    return c;
  };
  s.Handle("InitLifeTimeCard", Always(lifeTimeCard));
  s.Handle("InitMonthCard", Always(monthCard));
  s.Handle("GetPayGift", From<NimblyGetHuoDongGiftReq>([](const NimblyGetHuoDongGiftReq& req) {
             auto r = std::make_shared<NimblyGetHuoDongGiftResp>();
             r->success = true;
             r->gift = std::make_shared<NimblyHuoDongGift>();
             r->gift->id = req.giftID;
             r->gift->ReceivedStatus = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetLifeTimeCard", Always([lifeTimeCard] {
             auto r = std::make_shared<RewardLifeTimeCardResp>();
             r->status = true;
             r->lifeTimeCard = lifeTimeCard();
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetLifeTimeCardGift", Always([lifeTimeCard] {
             auto r = std::make_shared<RewardLifeTimeCardGiftResp>();
             r->success = true;
             r->lifeTimeCardResp = lifeTimeCard();
             r->lifeTimeCardResp->lifeTimeCardGiftStatus = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetMonthCard", Always([monthCard] {
             auto r = std::make_shared<NimblyRewardMonthCardResp>();
             r->status = true;
             r->monthCard = monthCard();
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("RewardMonthCardWelfare", From<RewardWelfareReq>([monthCard](const RewardWelfareReq& req) {
             auto r = std::make_shared<NimblyRewardWelfareResp>();
             r->status = true;
             r->monthCard = monthCard();
             auto row = std::make_shared<NimblyWelfareItem>();
             row->id = req.id;
             row->status = 2;
             // The fresh card starts without rows added here, so the claimed one is the sole row
             // this handler contributes, not the full welfare list.
             r->monthCard->items.push_back(row);
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetMonthCardGift", Always([monthCard] {
             auto r = std::make_shared<NimblyRewardMonthCardGiftResp>();
             r->success = true;
             r->monthCardResp = monthCard();
             r->monthCardResp->monthCardGiftStatus = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("RewardVIPGift", Always([] {
             auto r = std::make_shared<NimblyRewardVIPGiftResp>();
             r->status = true;
             r->vipGiftResp = std::make_shared<NimblyVIPGiftResp>();
             r->vipGiftResp->received = true;
             r->playerInfo = Player();
             r->packageItems.push_back(Item("item_vip_box", 1));
             return r;
           }));
  s.Handle("GetFirstPayGift", Always([] {
             auto r = std::make_shared<NimblyRewardFirstPayGiftResp>();
             r->firstPayGift = std::make_shared<NimblyFirstPayGiftResp>();
             r->firstPayGift->ReceivedStatus = 2;
             // The reward handed out stays on the state (the main sync's first-pay reward).
             auto reward = std::make_shared<NimblyRewardItem>();
             reward->itemName = "item_first_pay";
             reward->count = 1;
             r->firstPayGift->rewardItemList = {reward};
             r->status = true;
             r->playerInfo = Player();
             return r;
           }));
}

void RegisterGifts(GameServer& s) {
  s.Handle("RewardVIPLevelGift", From<NimblyRewardVIPLevelGiftReq>([](const NimblyRewardVIPLevelGiftReq& req) {
             auto r = std::make_shared<NimblyRewardVIPLevelGiftResp>();
             r->success = true;
             r->item = std::make_shared<NimblyVIPLevelGiftItem>();
             r->item->vipLevel = req.vipLevel;
             r->item->status = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetDaguanReward", From<NimblyGetDaguanRewardReq>([](const NimblyGetDaguanRewardReq& req) {
             auto r = std::make_shared<NimblyGetDaguanRewardResp>();
             r->success = true;
             r->daguan = std::make_shared<NimblyDaGuanInfo>();
             r->daguan->id = req.daguanID;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetPassReward", From<NimblyGetPassRewardReq>([](const NimblyGetPassRewardReq& req) {
             auto r = std::make_shared<NimblyGetPassRewardResp>();
             r->success = true;
             // The first entry moves five levels on from the claimed one and the other two are
             // fixed: level 1001 gives {1006, 1005, 2005}.
             r->nextPassRewardLevelId = {req.levelId + 5, 1005, 2005};
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetPassChapterReward", Always([] {
             auto r = std::make_shared<NimblyGetPassChapterRewardResp>();
             r->success = true;
             r->playerInfo = Player();
             return r;
           }));
  // Unlike the other claims in this group, this reply carries no player record, just the new
  // status.
  s.Handle("RewardWuJiang", Always([] {
             auto r = std::make_shared<NimblyRewardWuJiangResp>();
             r->success = true;
             r->rewardWuJiangStatus = 1;
             return r;
           }));
  s.Handle("RewardGrowthFund", From<NimblyRewardGrowthFundReq>([](const NimblyRewardGrowthFundReq& req) {
             auto r = std::make_shared<NimblyRewardGrowthFundResp>();
             r->success = true;
             r->resp = std::make_shared<NimblyGrowthFundResp>();
             r->resp->id = req.id;
             r->resp->isBought = true;
             auto row = std::make_shared<NimblyGrowthFundLevelItem>();
             row->level = req.level;
             row->status = 2;
             // Only the claimed level is added, and the fund is reported as bought whatever the
             // client's state was.
             r->resp->levelItems.push_back(row);
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("RewardGiftCode", From<NimblyGiftCodeReq>([](const NimblyGiftCodeReq& req) {
             auto r = std::make_shared<NimblyGiftCodeResp>();
             // A wrong code is not an error answer: the reply is still Ok, with the refusal in
             // status 3 instead of 0, and the player record goes along in both cases.
             r->status = req.code == ArenaGiftContent::kAcceptedGiftCode ? 0 : 3;
             r->playerInfo = Player();
             return r;
           }));
}

}  // namespace

// Replaces the earlier shape and takes effect from the next "GetPVPInfo"; passing an empty one
// ends the shaping.
void ArenaGiftContent::Ladder::ShapeInfo(Shape shape) {
  std::lock_guard<std::mutex> g(mu_);
  shape_ = std::move(shape);
}

// Replaces the score as a whole, without merging: a field left unset returns to the handler's
// default. It then holds for every following fight until set again.
void ArenaGiftContent::Ladder::SetScore(Score score) {
  std::lock_guard<std::mutex> g(mu_);
  score_ = score;
}

// Returns a copy so that the caller can run it without holding the lock.
ArenaGiftContent::Ladder::Shape ArenaGiftContent::Ladder::shape() const {
  std::lock_guard<std::mutex> g(mu_);
  return shape_;
}

ArenaGiftContent::Ladder::Score ArenaGiftContent::Ladder::score() const {
  std::lock_guard<std::mutex> g(mu_);
  return score_;
}

// Call once per server, as each command takes a single handler. The ladder goes to the arena group
// alone; a caller that keeps its own pointer can change the shape or score while the server runs.
void ArenaGiftContent::Register(GameServer& server, std::shared_ptr<Ladder> ladder, bool plainBag) {
  RegisterArena(server, ladder);
  RegisterBagAndStore(server, plainBag);
  RegisterChatAndFriends(server);
  RegisterCards(server);
  RegisterGifts(server);
}

}  // namespace sample
