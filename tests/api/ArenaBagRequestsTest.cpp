// The arena, bag, store, chat-head and friend operations against the sample server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArenaGiftContent.h"
#include "api/CatalogueHarness.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/ArenaRequests.h"
#include "records/ChatMail.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// Counts the events of the bus it listens to.
class EventCounter : public plat::Component {
 public:
  // The payload is ignored: the tests only ask how often the bus called, so one counter serves
  // whatever the message carries.
  void OnEvent(const plat::Value&) { ++count; }
  int count = 0;
};

// The price is fixed at 7, so an entry built from a general can be recognised by it. With owned
// false, the general still carries souls and tokens but does not count as one the player has, a
// difference the bag list ignores and the chat heads respect.
std::shared_ptr<WuJiangBase> General(const std::string& name, int32_t souls, int32_t tokens, bool owned = true) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->soulCount = souls;
  g->jianglingCount = tokens;
  g->price = 7;
  g->isWuJiang = owned;
  return g;
}

std::shared_ptr<NimblyPackageItemInfo> BagItem(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  return i;
}

// Only the level is set. The tests use it as a marker: when the cached player shows this level,
// the reply's player record has been merged.
std::shared_ptr<NimblyPlayerInfo> PlayerAt(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

class ArenaBagRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the arena content is registered on the game
    // server that the base fixture provides.
    CatalogueTest::SetUp();
    sample::ArenaGiftContent::Register(game);
  }
  // Each entry becomes its id, an "x" and its count, so item_b with count 2 reads "item_bx2". The
  // ids are returned right after the call without stepping, so this relies on the list being
  // delivered inside the call. A later answer would find the captured vector gone.
  std::vector<std::string> ListedIds() {
    std::vector<std::string> ids;
    wrapper->NimblylistPackageItems(
        [&](std::shared_ptr<NimblyPackagePlayerItems> list) {
          for (const auto& i : list->items) ids.push_back(i->itemId + "x" + std::to_string(i->count));
        },
        nullptr);
    return ids;
  }
};

TEST_F(ArenaBagRequests, FriendsAnswerFromTheCacheAndAreFetchedAgainAfterClear) {
  std::vector<std::vector<std::string>> answers;
  auto onFriends = [&](const NimblyHttpWrapper::FriendList& list) {
    std::vector<std::string> names;
    for (const auto& f : list) names.push_back(f->nickName);
    answers.push_back(names);
  };
  // The cache is still empty here, so the answer needs a round trip and the test has to step until
  // it arrives.
  wrapper->NimblyGetFriends(onFriends);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
  EXPECT_EQ(answers[0], (std::vector<std::string>{"Friend A", "Friend B"}));
  EXPECT_EQ(SentCount("CheckFriends"), 1u);

  wrapper->NimblyGetFriends(onFriends);  // cached: answered inside the call
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], answers[0]);
  ExpectNothingSent();

  // Clearing empties the cached friends, and an empty list is what sends the next call to the
  // server instead of answering from the cache.
  wrapper->NimblyClear();
  EXPECT_TRUE(wrapper->friends.empty());
  // The reply replaces the list.
  NimblyInitFriendResp one;
  one.friends.push_back(std::make_shared<NimblyFriendRecord>());
  one.friends[0]->nickName = "Only";
  Reply("CheckFriends", one);
  wrapper->NimblyGetFriends(onFriends);
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
  EXPECT_EQ(answers[2], (std::vector<std::string>{"Only"}));
  // The count runs on from the first fetch, so 2 means exactly one new request after the clear.
  EXPECT_EQ(SentCount("CheckFriends"), 2u);
  ASSERT_EQ(wrapper->friends.size(), 1u);

  // A failed fetch has no error callback: the caller gets nothing and the list stays.
  wrapper->friends.clear();
  // The list was emptied just before, since a filled one would answer from the cache and the fault
  // would never be met.
  Fault("CheckFriends", PostFault::Code(1001));
  wrapper->NimblyGetFriends(onFriends);
  // The count alone rises as soon as the request goes out, before the failure has been handled.
  // Waiting for isRequiring to drop as well makes sure the operation has ended.
  ASSERT_TRUE(StepUntil([&] { return SentCount("CheckFriends") == 3u && !wrapper->isRequiring; }));
  // The extra time gives a wrongly delivered callback the chance to arrive. Without it the check
  // for three answers could pass merely by looking too early.
  StepForWallTime(std::chrono::milliseconds(100));
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_TRUE(wrapper->friends.empty());
}

// Each general with souls gives a soul entry, and each with tokens gives a jiangling entry, all
// souls before the first token. For A with 2 souls and 4 tokens and B with 5 and 1, the order is
// A's souls, B's souls, A's tokens, B's tokens. B is not owned and is listed all the same.
TEST_F(ArenaBagRequests, BagListAppendsSoulsThenTokensInGeneralOrder) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<NimblyPackageItemInfo>> bag;
    std::vector<std::shared_ptr<WuJiangBase>> generals;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"three souls, no tokens: one soul entry", {}, {General("A", 3, 0)}, {"soul_Ax3"}},
      {"neither souls nor tokens: nothing", {}, {General("A", 0, 0)}, {}},
      {"souls of both, then tokens of both",
       {},
       {General("A", 2, 4), General("B", 5, 1, false)},
       {"soul_Ax2", "soul_Bx5", "jiangling_Ax4", "jiangling_Bx1"}},
      {"bag items of count 0 left out, bag first",
       {BagItem("item_a", 0), BagItem("item_b", 2), BagItem("item_c", -1)},
       {General("A", 0, 1)},
       {"item_bx2", "jiangling_Ax1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cache lists are overwritten for each case, so nothing carries over from the one before.
    wrapper->wuJCache.packageItems = c.bag;
    wrapper->wuJCache.wuJiangs = c.generals;
    EXPECT_EQ(ListedIds(), c.expected);
    EXPECT_EQ(ListedIds(), c.expected);  // a fresh list each time: nothing was stored
    // The cached bag must keep its size: soul and token entries are not added to it, and entries
    // left out of the answer are not removed. In the last case three items stay cached although
    // only item_b is listed.
    EXPECT_EQ(wrapper->wuJCache.packageItems.size(), c.bag.size());
  }
  // The entries carry the general's kind and price.
  wrapper->wuJCache.packageItems.clear();
  wrapper->wuJCache.wuJiangs.clear();
  // With both lists emptied first, general A alone accounts for the two entries expected below:
  // one for its 3 souls, then one for its 2 tokens.
  wrapper->wuJCache.NimblyUpdateWuJiangs({General("A", 3, 2)});
  std::shared_ptr<NimblyPackagePlayerItems> list;
  wrapper->NimblylistPackageItems([&](auto l) { list = l; }, nullptr);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->items.size(), 2u);
  EXPECT_EQ(list->items[0]->itemType, 5);
  EXPECT_EQ(list->items[1]->itemType, 7);
  // This 7 is the price set by General(), not the item type 7 of the token entry checked just
  // above.
  EXPECT_EQ(list->items[0]->price, 7);
  wrapper->NimblylistPackageItems(nullptr, nullptr);  // no callback: nothing happens
  EXPECT_EQ(wrapper->NimblyGetJiangHunCount("A"), 3);
  EXPECT_EQ(wrapper->NimblyGetJiangLingCount("A"), 2);
  // An unknown name counts as zero, so callers can ask about a general that is not in the cache.
  EXPECT_EQ(wrapper->NimblyGetJiangHunCount("nobody"), 0);
  EXPECT_EQ(wrapper->NimblyGetJiangLingCount("nobody"), 0);
  ExpectNothingSent();
}

TEST_F(ArenaBagRequests, PvpInfoDeliversTheCachedRecordOnEveryReply) {
  wrapper->playerInfo->playerId = "me-1";
  // The delivered pointers are kept, so the test can check that callers receive the cache's own
  // object and not a copy.
  std::vector<std::shared_ptr<NimblyPVPInfo>> got;
  wrapper->NimblyGetPVPInfo([&](auto info) { got.push_back(info); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
  NimblyPVPInfo second;
  second.rank = 7;
  Reply("GetPVPInfo", second);
  wrapper->NimblyGetPVPInfo([&](auto info) { got.push_back(info); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
  // Both deliveries are the same object. The pointer from the first reply therefore also shows
  // rank 7 once the second reply is merged, and code holding it sees later updates without asking
  // again.
  EXPECT_EQ(got[0], wrapper->pvpCache.pvpInfo);
  EXPECT_EQ(got[1], wrapper->pvpCache.pvpInfo);
  EXPECT_EQ(wrapper->pvpCache.pvpInfo->rank, 7);
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 2u);
  // The call takes no player id: the request is filled from the wrapper's current player, which is
  // why the id was set before the first send.
  EXPECT_EQ(sent[0].Decode<NimblyPVPReq>()->playerId, "me-1");

  // The ladder reward list: the cached rewards and the cached rank, sending nothing.
  wrapper->pvpCache.rewards = {std::make_shared<NimblyRewardRecord>(), std::make_shared<NimblyRewardRecord>()};
  auto reward = wrapper->NimblyGetPVPReward();
  // The vectors hold shared pointers, so equality here means the very same reward records, not
  // records with equal contents.
  EXPECT_EQ(reward->records, wrapper->pvpCache.rewards);
  // The rank is the 7 that the second reply left in the cache.
  EXPECT_EQ(reward->myRank, 7);

  // Buying a challenge and resetting the cooldown merge the player and the PVP state.
  std::vector<bool> results;
  wrapper->NimblyBuyPvpCount([&](bool ok) { results.push_back(ok); }, nullptr);
  wrapper->NimblyPVPResetCD([&](bool ok) { results.push_back(ok); }, nullptr);
  // Both operations are started before the test steps, so their replies are awaited together.
  ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  // The merge writes into the existing PVP object: the pointer handed out at the start of the test
  // is still the cached one, and its rank has moved from 7 to 42.
  EXPECT_EQ(wrapper->pvpCache.pvpInfo, got[0]);
  EXPECT_EQ(wrapper->pvpCache.pvpInfo->rank, 42);
  EXPECT_EQ(wrapper->playerInfo->Level, 30);
}

TEST_F(ArenaBagRequests, PassThroughCommandsSendTheirCountAndHandBackTheReply) {
  struct Case {
    const char* command;
    // The five commands answer with different reply types, so each adapter reduces its reply to a
    // row count. The inner lambdas capture done by value because the reply arrives after the
    // adapter has returned and its parameter is gone.
    std::function<void(NimblyHttpWrapper&, int32_t, std::function<void(size_t)>)> call;
  };
  const std::vector<Case> cases = {
      {"InitPVPLadder",
       [](NimblyHttpWrapper& w, int32_t n, std::function<void(size_t)> done) {
         w.NimblyInitPVPLadder(n, [done](auto r) { done(r->first20.size()); }, nullptr);
       }},
      {"InitPVPFightRecord",
       [](NimblyHttpWrapper& w, int32_t n, std::function<void(size_t)> done) {
         w.NimblyInitPVPFightRecord(n, [done](auto r) { done(r->records.size()); }, nullptr);
       }},
      {"InitCrossPVPFightRecord",
       [](NimblyHttpWrapper& w, int32_t n, std::function<void(size_t)> done) {
         w.NimblyInitCrossPVPFightRecord(n, [done](auto r) { done(r->records.size()); }, nullptr);
       }},
      {"InitWangZheFightRecord",
       [](NimblyHttpWrapper& w, int32_t n, std::function<void(size_t)> done) {
         w.NimblyInitWangZheFightRecord(n, [done](auto r) { done(r->records.size()); }, nullptr);
       }},
      {"CheckOpponent",
       [](NimblyHttpWrapper& w, int32_t n, std::function<void(size_t)> done) {
         w.NimblyCheckOpponent(n, [done](auto r) { done(r->opponents.size()); }, nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The log is emptied per case, so the later check for a single sent command covers this
    // command alone.
    game.ClearLog();
    size_t rows = 0;
    bool done = false;
    c.call(*wrapper, 3, [&](size_t n) {
      rows = n;
      done = true;
    });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // The sample server answers with as many rows as were asked for, so a count of 3 has to come
    // back as 3 rows.
    EXPECT_EQ(rows, 3u);
    auto sent = SentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, c.command);
    EXPECT_EQ(sent[0].Decode<NimblyPVPLadderReq>()->count, 3);  // NimblyPVPOppReq has the same tag
  }
}

// Status 2 means that the store changed and nothing was bought, so only the cached page may take
// new values. Status 0 is a purchase and merges the player, the bag and the store item.
TEST_F(ArenaBagRequests, StorePurchaseWithAChangedStoreRefreshesOnlyTheStore) {
  wrapper->playerInfo->Level = 12;
  auto page = std::make_shared<StoreResp>();
  page->typeId = "1";
  page->refreshCount = 0;
  auto good = std::make_shared<StoreItem>();
  good->id = 4;
  good->typeId = "1";
  page->items = {good};
  wrapper->wuJCache.storeResps = {page};
  wrapper->wuJCache.packageItems = {BagItem("item_x", 1)};

  struct Case {
    int32_t status;
    int32_t refreshCount;  // of the cached page afterwards
    int32_t level;         // of the player afterwards
    size_t bagSize;
    bool bought;
  };
  // The order matters, as the caches carry over between the cases. The first raises the refresh
  // count from 0 to 9, and the second expects that 9 although its reply has no page. Run first,
  // the purchase would leave the count at 0.
  const std::vector<Case> cases = {
      {2, 9, 12, 1, false},  // only the page: player, bag and item untouched
      {0, 9, 31, 2, true},   // a purchase merges player, bag and the store item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    StoreBuyItemResp reply;
    reply.status = c.status;
    // The player, the bag item and the bought store item are filled in for both statuses. With
    // status 2 the level must therefore stay at 12 although the reply offers 31, which shows that
    // the status decides and not the presence of the records.
    reply.playerInfo = PlayerAt(31);
    reply.item = BagItem("item_bought", 1);
    reply.storeItem = std::make_shared<StoreItem>();
    reply.storeItem->id = 4;
    reply.storeItem->typeId = "1";
    reply.storeItem->isBought = true;
    reply.storeResp = std::make_shared<StoreResp>();
    reply.storeResp->typeId = "1";
    reply.storeResp->refreshCount = 9;
    reply.storeResp->items = {good};
    if (c.status == 0) reply.storeResp = nullptr;
    Reply("buyStoreItem", reply);
    // Neither reply uses -1, so any other value means the callback has run.
    int32_t status = -1;
    // The second argument, 10, does not reach the server, as the comparison of the encoded request
    // at the end of the test shows.
    wrapper->NimblybuyStoreItem(4, 10, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return status != -1; }));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(wrapper->wuJCache.storeResps.size(), 1u);
    // The page is updated in place: the cache still holds the object put there at the start, so
    // views keeping that pointer see the new refresh count.
    EXPECT_EQ(wrapper->wuJCache.storeResps[0], page);
    EXPECT_EQ(page->refreshCount, c.refreshCount);
    EXPECT_EQ(wrapper->playerInfo->Level, c.level);
    // The bought item has another id than item_x, so it is added as a second entry instead of
    // changing the first.
    EXPECT_EQ(wrapper->wuJCache.packageItems.size(), c.bagSize);
    EXPECT_EQ(page->items.at(0)->isBought, c.bought);
  }
  // The request names the item only: its encoding is the id alone.
  auto sent = game.CommandsNamed("buyStoreItem");
  // The log is not cleared between the cases, so both purchases are in it.
  ASSERT_EQ(sent.size(), 2u);
  StoreBuyItemReq only;
  only.id = 4;
  // The raw bytes are compared instead of decoded fields, so an additional field written by the
  // client would show up as a difference.
  EXPECT_EQ(sent[0].plaintext, plat::proto::Encode(only));
}

TEST_F(ArenaBagRequests, StoreLoadRefreshAndRefreshTimes) {
  std::shared_ptr<StoreResp> loaded;
  wrapper->NimblyInitStore("3", [&](auto s) { loaded = s; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loaded != nullptr; }));
  ASSERT_EQ(wrapper->wuJCache.storeResps.size(), 1u);
  // The page is kept to prove below that a refresh fills this same object and does not add a
  // second page for type "3".
  auto page = wrapper->wuJCache.storeResps[0];
  EXPECT_EQ(page->typeId, "3");

  std::shared_ptr<StoreRefreshResp> refreshed;
  wrapper->NimblyRefreshStore("3", [&](auto r) { refreshed = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return refreshed != nullptr; }));
  ASSERT_EQ(wrapper->wuJCache.storeResps.size(), 1u);
  EXPECT_EQ(wrapper->wuJCache.storeResps[0], page);  // copied over the page of the same type
  EXPECT_EQ(page->refreshCount, 1);
  // The refresh reply also carries the player, whose level is merged along with the page.
  EXPECT_EQ(wrapper->playerInfo->Level, 30);

  auto at = [](const std::string& type, int64_t time) {
    auto r = std::make_shared<StoreRefreshItem>();
    r->typeId = type;
    r->time = time;
    return r;
  };
  // The list holds a null entry on purpose: the filter has to step over it. The matches for type
  // "1" keep their stored order, time 10 before time 30.
  wrapper->wuJCache.storeRefreshItems = {at("1", 10), at("2", 20), nullptr, at("1", 30)};
  auto ones = wrapper->NimblyGetStoreRefreshItemList("1");
  ASSERT_EQ(ones.size(), 2u);
  EXPECT_EQ(ones[0]->time, 10);
  EXPECT_EQ(ones[1]->time, 30);
  EXPECT_TRUE(wrapper->NimblyGetStoreRefreshItemList("9").empty());
}

TEST_F(ArenaBagRequests, GoalTaskPurchaseKeepsTheTrailingBlankAndBroadcastsAfterTheMerges) {
  // The command header as the client hands it to the HTTP client (the server's header parser
  // drops trailing blanks, so the server cannot show it).
  std::vector<std::string> urlHeaders;
  // The hook notes each URL header and then passes the request on to the regular adapter. Without
  // that last call the command would never reach the sample server and no reply would come.
  SysDelegate::wwwPost = [&](const std::string& url, const plat::Bytes& bytes, const SysDelegate::HeaderList& headers) {
    for (const auto& [name, value] : headers)
      if (name == "URL") urlHeaders.push_back(value);
    return Client::Library::WWWAdapter::WWWPost(url, bytes, headers);
  };
  auto* counter = plat::SceneObject::Create("counter")->AddComponent<EventCounter>();
  // The counter has to be subscribed before the request is made, or the broadcast would be missed.
  bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(counter, &EventCounter::OnEvent));
  // The state is recorded inside the callback and checked afterwards. A count of 1 there proves
  // that the broadcast came before the callback and came once; reading it after the wait could not
  // tell the order.
  int countAtCallback = -1;
  int32_t levelAtCallback = 0;
  bool bagHadItem = false;
  wrapper->NimblyRewardGoalTaskLimitTimeBuy(
      "task7",
      [&](auto) {
        countAtCallback = counter->count;
        levelAtCallback = wrapper->playerInfo->Level;
        bagHadItem = wrapper->wuJCache.NimblyFindPackageItem("item_goal_task7") != nullptr;
      },
      nullptr);
  ASSERT_TRUE(StepUntil([&] { return countAtCallback != -1; }));
  EXPECT_EQ(countAtCallback, 1);
  EXPECT_EQ(levelAtCallback, 30);
  EXPECT_TRUE(bagHadItem);
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].command, "RewardGoalTaskLimitTimeBuy");
  // The blank at the end belongs to the command name as the client sends it. The server reports
  // the name without it, so the two expectations differ by that one character.
  EXPECT_EQ(urlHeaders, (std::vector<std::string>{"RewardGoalTaskLimitTimeBuy "}));
  EXPECT_EQ(sent[0].Decode<NimblyBuyOnSaleItemReq>()->taskId, "task7");
}

TEST_F(ArenaBagRequests, BagAndChatRepliesMergeBeforeTheCallback) {
  wrapper->wuJCache.packageItems = {BagItem("item_a", 3)};
  NimblyPackageResp used;
  used.success = true;
  // The reply carries the new total, not a difference: item_a goes from 3 to 1 in the cache, not
  // to 4 or 2.
  used.items = {BagItem("item_a", 1)};
  used.infos = {General("A", 9, 0)};
  used.playerInfo = PlayerAt(44);
  used.fightSoulItems = {std::make_shared<FightSoulItem>()};
  Reply("useItem", used);
  std::shared_ptr<NimblyPackageResp> got;
  int32_t countSeen = 0;
  wrapper->NimblyuseItem(
      "item_a", true,
      [&](auto r) {
        got = r;
        // The count is read inside the callback, so 1 shows that the bag was merged before the
        // caller was told.
        countSeen = wrapper->wuJCache.NimblyFindPackageItem("item_a")->count;
      },
      nullptr, 2, "pick");
  // The two arguments after the error callback, 2 and "pick", travel as useCount and rewardName,
  // and the flag after the item id travels as isBatchUse.
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(countSeen, 1);
  EXPECT_EQ(wrapper->playerInfo->Level, 44);
  EXPECT_EQ(wrapper->NimblyGetJiangHunCount("A"), 9);
  auto use = game.CommandsNamed("useItem").at(0);
  auto req = plat::proto::Decode<NimblyPackageUseItem>(use.plaintext);
  EXPECT_EQ(req->useCount, 2);
  EXPECT_EQ(req->rewardName, "pick");
  EXPECT_TRUE(req->isBatchUse);

  std::shared_ptr<NimblyChatInfo> chat;
  auto head = std::make_shared<NimblyChooseHeadReq>();
  head->wuJiangId = "ZhaoYun";
  wrapper->NimblychooseChatHead(head, [&](auto c) { chat = c; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return chat != nullptr; }));
  // The chosen general's id becomes the player's head texture, so the own head is up to date
  // without a separate player fetch.
  EXPECT_EQ(wrapper->playerInfo->headTexture, "ZhaoYun");
  // Without this reset the wait below would be satisfied at once by the reply to the head choice.
  chat = nullptr;
  wrapper->NimblydoNewChat(std::make_shared<NimblyDoChatReq>(), [&](auto c) { chat = c; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return chat != nullptr; }));
  // The chat reply also sets the server time. The value does not fit into 32 bits, so it has to
  // stay 64 bits wide all the way.
  EXPECT_EQ(wrapper->NimblyServerTime, 1766000123000LL);

  // Chat heads: the owned generals by name, in the cache's new order, sending nothing.
  wrapper->wuJCache.wuJiangs = {General("Low", 0, 0), General("Known", 1, 0, false), General("High", 0, 0)};
  // The fight values are set by position while the list is still in the order written above. High
  // with 900 then comes before Low with 100, and Known is left out because it is not owned,
  // although it has a soul.
  wrapper->wuJCache.wuJiangs[2]->fight = 900;
  wrapper->wuJCache.wuJiangs[0]->fight = 100;
  std::vector<std::string> heads;
  wrapper->NimblygetChatHeads(nullptr, [&](auto h) { heads = h->wujiangIds; }, nullptr);
  EXPECT_EQ(heads, (std::vector<std::string>{"High", "Low"}));
}

TEST_F(ArenaBagRequests, MissingCallerRequestsSendNothingAndEndThroughOnError) {
  int errors = 0;
  auto onError = [&] { ++errors; };
  // A null request is refused inside the call: the error count is checked below without stepping,
  // and the success callbacks fail the test if they run.
  wrapper->NimblysellItems(nullptr, [](bool) { FAIL(); }, onError);
  wrapper->NimblychooseChatHead(nullptr, [](auto) { FAIL(); }, onError);
  wrapper->NimblydoNewChat(nullptr, [](auto) { FAIL(); }, onError);
  EXPECT_EQ(errors, 3);
  ExpectNothingSent();
  // A refused call must not leave the wrapper marked as busy.
  EXPECT_FALSE(wrapper->isRequiring);
}

}  // namespace

namespace {

// Replies that carry none of their nested records: every merge skips what is missing, the
// caches keep their objects and the callback runs.
TEST_F(ArenaBagRequests, RepliesWithoutNestedRecordsMergeNothingAndCallBack) {
  // The starting values 5, 8 and 2 are all non-zero, so a merge that copied defaults from a
  // missing record would show as a change.
  const auto pvp = wrapper->pvpCache.pvpInfo;
  pvp->rank = 5;
  wrapper->playerInfo->Level = 8;
  wrapper->wuJCache.packageItems = {BagItem("item_a", 2)};
  struct Case {
    const char* command;
    std::function<void(std::function<void()>)> call;
  };
  NimblyHttpWrapper& w = *wrapper;
  const std::vector<Case> cases = {
      {"BuyPvpCount", [&](std::function<void()> done) { w.NimblyBuyPvpCount([done](bool) { done(); }, nullptr); }},
      {"PVPResetCD", [&](std::function<void()> done) { w.NimblyPVPResetCD([done](bool) { done(); }, nullptr); }},
      {"getWorshipReward", [&](std::function<void()> done) { w.NimblygetWorshipReward("1", [done](auto) { done(); }, nullptr); }},
      {"useItem", [&](std::function<void()> done) { w.NimblyuseItem("item_a", false, [done](auto) { done(); }, nullptr, 1, ""); }},
      {"sellItem", [&](std::function<void()> done) { w.NimblysellItem("item_a", 1, [done](bool) { done(); }, nullptr); }},
      {"RefreshStore", [&](std::function<void()> done) { w.NimblyRefreshStore("1", [done](auto) { done(); }, nullptr); }},
      {"buyStoreItem", [&](std::function<void()> done) { w.NimblybuyStoreItem(1, 1, [done](int32_t) { done(); }, nullptr); }},
      {"RewardGoalTaskLimitTimeBuy",
       [&](std::function<void()> done) { w.NimblyRewardGoalTaskLimitTimeBuy("t", [done](auto) { done(); }, nullptr); }},
      {"CheckFriends", [&](std::function<void()> done) { w.NimblyGetFriends([done](const auto&) { done(); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // An empty body decodes to a reply with each field at its default and no nested records. Only
    // the handler of the command under test is replaced.
    game.Replace(c.command, [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Raw({}); });
    bool done = false;
    c.call([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(wrapper->pvpCache.pvpInfo, pvp);
    EXPECT_EQ(pvp->rank, 5);
    EXPECT_EQ(wrapper->playerInfo->Level, 8);
    ASSERT_EQ(wrapper->wuJCache.packageItems.size(), 1u);
    // Using or selling item_a does not lower the count on the client itself: the bag changes only
    // by what a reply carries, so 2 stays 2 here.
    EXPECT_EQ(wrapper->wuJCache.packageItems[0]->count, 2);
  }
}

}  // namespace

namespace {

TEST_F(ArenaBagRequests, LadderBattleEndMergesPlayerPvpAndTheRankMailWhenThereIsOne) {
  const auto pvp = wrapper->pvpCache.pvpInfo;
  auto mailsNow = [&] { return wrapper->mailCache.NimblyFindMails().size(); };
  // The mailbox may already hold mail, so the test compares against this starting size and not
  // against fixed numbers.
  const size_t mailsBefore = mailsNow();
  // The loss runs first. The mailbox is then still at its starting size, and the win adds the one
  // rank mail. The check of the sent request after the loop also relies on the win being the
  // second command.
  for (bool win : {false, true}) {
    SCOPED_TRACE(win);
    // The flag and the level are set back in each pass, so the values seen after the reply come
    // from this battle and not from the previous one.
    wrapper->isInited = false;
    wrapper->playerInfo->Level = 2;
    auto hurt = std::make_shared<NimblyHurtRecord>();
    hurt->myHurts.push_back(std::make_shared<NimblyHurtRecordItem>());
    hurt->myHurts[0]->wuJiangName = "GuanYu";
    // The damage exceeds the 32-bit range (4294967295 at most, unsigned), so reading it back
    // intact shows that it is encoded as a 64-bit number.
    hurt->myHurts[0]->hurt = 123456789012LL;
    std::shared_ptr<NimblyPVPBattleEndResp> got;
    wrapper->NimblyPVPBattleEnd("opp-1", "Opponent", win, hurt, [&](auto r) { got = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_TRUE(wrapper->isInited);
    EXPECT_EQ(wrapper->playerInfo->Level, 30);
    EXPECT_EQ(wrapper->pvpCache.pvpInfo, pvp);
    // The rank comes from the reply, 42 after the loss and 41 after the win, and is written into
    // the PVP object that was cached before the battle.
    EXPECT_EQ(pvp->rank, win ? 41 : 42);
    EXPECT_EQ(mailsNow(), mailsBefore + (win ? 1 : 0));  // no rank mail: the mailbox stays
  }
  // Index 1 is the second battle, the one that was won.
  auto req = plat::proto::Decode<NimblyPVPBattleEndReq>(game.CommandsNamed("PVPBattleEnd").at(1).plaintext);
  EXPECT_EQ(req->opponentId, "opp-1");
  EXPECT_EQ(req->opponentName, "Opponent");
  EXPECT_TRUE(req->isWin);
  ASSERT_TRUE(req->hurtRecord);
  ASSERT_EQ(req->hurtRecord->myHurts.size(), 1u);
  EXPECT_EQ(req->hurtRecord->myHurts[0]->hurt, 123456789012LL);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(ArenaBagRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row names the command, the expected ending and a call that starts it. The success
  // callbacks accept any arguments, so one form fits all reply types, and the other arguments are
  // mere fillers. The last row passes false because fetching friends takes no error callback, so
  // there is none to wait for.
  ExpectFailuresEndByFlags({
      {"GetPVPInfo", End::Alert, [](auto& w, auto e) { w.NimblyGetPVPInfo([](auto&&...) {}, e); }},
      {"InitPVPLadder", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyInitPVPLadder(
             1, [](auto&&...) {}, e);
       }},
      {"InitPVPFightRecord", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyInitPVPFightRecord(
             1, [](auto&&...) {}, e);
       }},
      {"InitCrossPVPFightRecord", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyInitCrossPVPFightRecord(
             1, [](auto&&...) {}, e);
       }},
      {"InitWangZheFightRecord", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyInitWangZheFightRecord(
             1, [](auto&&...) {}, e);
       }},
      {"getWorshipReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblygetWorshipReward(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"CheckOpponent", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyCheckOpponent(
             1, [](auto&&...) {}, e);
       }},
      {"BuyPvpCount", End::Alert, [](auto& w, auto e) { w.NimblyBuyPvpCount([](auto&&...) {}, e); }},
      {"PVPResetCD", End::Alert, [](auto& w, auto e) { w.NimblyPVPResetCD([](auto&&...) {}, e); }},
      {"PVPBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyPVPBattleEnd(
             "guanyu", "guanyu", false, std::make_shared<NimblyHurtRecord>(), [](auto&&...) {}, e);
       }},
      {"useItem", End::Alert,
       [](auto& w, auto e) {
         w.NimblyuseItem(
             "guanyu", false, [](auto&&...) {}, e, 1, "guanyu");
       }},
      {"sellItem", End::Alert,
       [](auto& w, auto e) {
         w.NimblysellItem(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"sellItems", End::Alert,
       [](auto& w, auto e) {
         // The request object must not be null here: a null one ends through onError before
         // anything is sent, and there would be no network failure to observe. The same holds for
         // the two chat calls further down.
         w.NimblysellItems(
             std::make_shared<NimblyPackageSellItems>(), [](auto&&...) {}, e);
       }},
      {"InitStore", End::Alert,
       [](auto& w, auto e) {
         w.NimblyInitStore(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"RefreshStore", End::Alert,
       [](auto& w, auto e) {
         w.NimblyRefreshStore(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"buyStoreItem", End::Alert,
       [](auto& w, auto e) {
         w.NimblybuyStoreItem(
             1, 1, [](auto&&...) {}, e);
       }},
      {"RewardGoalTaskLimitTimeBuy", End::Alert,
       [](auto& w, auto e) {
         w.NimblyRewardGoalTaskLimitTimeBuy(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"chooseChatHead", End::Alert,
       [](auto& w, auto e) {
         w.NimblychooseChatHead(
             std::make_shared<NimblyChooseHeadReq>(), [](auto&&...) {}, e);
       }},
      {"DoNewChat", End::Alert,
       [](auto& w, auto e) {
         w.NimblydoNewChat(
             std::make_shared<NimblyDoChatReq>(), [](auto&&...) {}, e);
       }},
      {"CheckFriends", End::RetryDialog, [](auto& w, auto) { w.NimblyGetFriends([](auto&&...) {}); }, false},
  });
}

}  // namespace
