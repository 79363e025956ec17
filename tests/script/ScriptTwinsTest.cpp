// The twins of the arena, bag, store, gift, payment, challenge, mail, fight-soul, escort, tower,
// XianRen, welfare, exploration, roulette, GuoGuan, boss, legion, forge, wise-skill, conquest,
// tavern, BaGua, BaZhenTu and rank operations through the real VM against the sample server: one
// row per delegate shape and per twin that builds its own request record (the script call, the
// command and the request fields on the wire, what reaches the script), and the edge cases of the
// twins that depart from the rule.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyRouletteCache.h"
#include "records/AllRecords.h"
#include "records/ChallengeRequests.h"
#include "records/ChatMail.h"
#include "records/GuoGuanRequests.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"
#include "ui/UIController.h"

namespace {

using Client::Library::HttpAdapter;
using Client::Library::LuaHelper;
using W = NimblyHttpWrapper;
using catalogue_test::Sent;

// Every row's callbacks: whatever the delegate passes lands in got.a, got.b, got.c.
constexpr const char* kCallbacks =
    "function(a, b, c) got.a, got.b, got.c = a, b, c; got.done = true end, "
    "function() got.err = true; got.done = true end)";

// An aggregate filled by position, so the order of the fields is part of every table below.
// RunRows joins call and callbacks into one chunk: "A:sellItems({}, " followed by kCallbacks gives
// a complete call, because the callback text carries the closing parenthesis.
struct Row {
  std::string call;     // the twin's call up to its callbacks, e.g. "A:sellItems({'i1'}, "
  std::string command;  // the command it sends
  // Set on the server under the row's command before the call. With null no reply is set; an empty
  // record still answers, with its fields at their defaults.
  std::shared_ptr<plat::proto::Record> reply;
  // May be null when a row has nothing to check in the request; the command name and the number of
  // commands are checked all the same.
  std::function<void(const Sent&)> request;  // the request fields on the wire
  // Evaluated once the call has finished. Comparisons are written out in Lua, as in "got.a ==
  // true", so that a nil argument gives false and not a missing value.
  std::string got;                           // what the script received, as a Lua condition
  // A row whose call already contains its callback, as the GuoGuanBattleEnd one does, passes just
  // ")" here.
  const char* callbacks = kCallbacks;        // what closes the call
};

// The closing of a twin with a success callback only.
constexpr const char* kSuccessOnly = "function(a) got.a = a; got.done = true end)";

// Drives the script facade from Lua and watches both of its ends. A chunk calls a twin through the
// global A, the request goes through the catalogue harness's holder to the sample server, and the
// callbacks store what they receive in the global table got, which the test reads back with Get.
// The suites below are aliases of this one fixture, so a change here reaches them all.
class TwinsTest : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    LuaHelper::ResetState();
    // Has to come after ResetState, which would drop the hook, and before the host component is
    // added: scripts asked for by name then come back empty, and the chunks of the tests are the
    // only script code with content.
    LuaHelper::state().loadLua = [](const std::string&) { return plat::Bytes(); };
    plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
    // The facade sits on the holder's own scene object, so what a twin changes can be checked
    // directly on wrapper.
    adapter = wrapper->sceneObject()->AddComponent<HttpAdapter>();
    ASSERT_NE(LuaHelper::Env(), nullptr);
    // A is looked up once and used by the later chunks; got must exist before the first callback
    // writes into it.
    Lua("A = Types['Client.Library.HttpAdapter'].Instance(); got = {}");
  }
  // The reverse of SetUp: the facade and the script host are dropped while the catalogue's holder
  // is still there, and the harness goes last.
  void TearDown() override {
    HttpAdapter::ResetInstance();
    LuaHelper::ResetState();
    LuaHelper::ResetInstance();
    CatalogueTest::TearDown();
  }
  // Returns errors to the caller instead of failing the test, which the tests that expect a script
  // error depend on.
  plat::lua::Result Run(const std::string& chunk) { return LuaHelper::Env()->Run(chunk, "test"); }
  // The assertion leaves only this helper. After a script error the test is marked as failed but
  // its remaining lines still run.
  void Lua(const std::string& chunk) {
    plat::lua::Result r = Run(chunk);
    ASSERT_TRUE(r.ok()) << r.error();
  }
  template <class T>
  T Get(const std::string& expr) {
    // Value-initialised, so an expression that fails or returns nothing yields false, 0 or an
    // empty string. The failed expectation below still marks the test when the expression itself
    // was an error.
    T out{};
    plat::lua::Result r = Run("return " + expr);
    EXPECT_TRUE(r.ok()) << r.error();
    if (!r.values.empty()) r.values.front().To(out);
    return out;
  }
  // Puts native values where chunks can name them. The tests pass encoded bytes, shared records
  // and vectors of records this way, for arguments that a Lua literal cannot express.
  template <class T>
  void SetGlobal(const std::string& name, const T& v) {
    LuaHelper::Env()->Global().Set(name, v);
  }

  // Runs each row: the call, the one command it sends with its fields, what the script received.
  void RunRows(const std::vector<Row>& rows) {
    // The rows run in order on one holder, so what an earlier row leaves cached is still there for
    // later rows and for the checks after the table. A fatal failure in a row skips the rest of
    // the table.
    for (const Row& row : rows) {
      SCOPED_TRACE(row.call);
      // Without this the commands of the previous row would be counted in the check for exactly
      // one command.
      game.ClearLog();
      if (row.reply) Reply(row.command, *row.reply);
      // A fresh table per row; otherwise got.done from the row before would end the wait at once
      // and old values could satisfy the condition.
      Lua("got = {}");
      Lua(row.call + row.callbacks);
      // Waits for the callback and also for the holder to finish its request, so the next row does
      // not start while this one is still in flight.
      ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.done == true") && !wrapper->isRequiring; }));
      // The error callback sets got.done too, so a failed request ends the wait and is reported
      // here. With kSuccessOnly there is no error callback, and a failure shows as the wait
      // running out.
      EXPECT_TRUE(Get<bool>("got.err == nil"));
      auto seen = SentCommands();
      // Fatal because the next lines index the first element. It also catches a twin that answers
      // from a cache or sends a second command.
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0].command, row.command);
      if (row.request) row.request(seen[0]);
      EXPECT_TRUE(Get<bool>(row.got)) << row.got;
    }
  }
  // Each call is a script error naming its twin, and nothing is sent.
  void ExpectScriptErrors(const std::vector<std::string>& calls) {
    for (const std::string& call : calls) {
      SCOPED_TRACE(call);
      // Run and not Lua, since the error is the expected result here.
      plat::lua::Result r = Run(call);
      ASSERT_FALSE(r.ok());
      // Cuts the name out between "A:" and the first parenthesis. For "A:sellItems('a', nil, nil)"
      // the parenthesis is at index 11, so 9 characters from index 2 give sellItems, and the
      // message must contain HttpAdapter.sellItems. Calls passed in must therefore start with a
      // two-character prefix.
      const std::string twin = call.substr(2, call.find('(') - 2);
      EXPECT_NE(r.error().find("HttpAdapter." + twin), std::string::npos) << r.error();
    }
    // One check after the loop covers the whole list: a call that raised its error only after
    // sending would show up here.
    ExpectNothingSent();
  }

  HttpAdapter* adapter = nullptr;
};

// T has to be named by the caller because it cannot be deduced from a lambda. The fill function
// runs before Make returns, so lambdas passed in may capture locals by reference.
template <class T>
std::shared_ptr<T> Make(std::function<void(T&)> fill = nullptr) {
  auto r = std::make_shared<T>();
  if (fill) fill(*r);
  return r;
}

// A request that does not decode fails the test but still gives back an empty record, so the field
// checks that follow can dereference the result without a null test.
template <class T>
std::shared_ptr<T> Req(const Sent& s) {
  auto r = s.Decode<T>();
  EXPECT_NE(r, nullptr);
  return r ? r : std::make_shared<T>();
}

// ---- arena, bag, store, chat heads, biographies, condition gifts and payment ----

using ScriptTwinsArenaTest = TwinsTest;

// The two sellItems rows belong together: the second sends an empty list and gets a reply with no
// field set, and the script must then receive false, not nil. The two order rows share one request
// record and differ only in the command, which is why their product ids 7 and 8 differ.
TEST_F(ScriptTwinsArenaTest, DelegateShapesAndTheRecordBuildingTwins) {
  RunRows({
      {"A:sellItems({'i1', 'i2'}, ", "sellItems", Make<NimblyPackageResp>([](auto& r) { r.success = true; }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyPackageSellItems>(s)->itemIds, (std::vector<std::string>{"i1", "i2"})); },
       "got.a == true"},
      {"A:sellItems({}, ", "sellItems", Make<NimblyPackageResp>(),
       [](const Sent& s) { EXPECT_TRUE(Req<NimblyPackageSellItems>(s)->itemIds.empty()); }, "got.a == false"},
      {"A:chooseChatHead('g1', 't9', 2, ", "chooseChatHead", Make<NimblyChatInfo>([](auto& r) { r.time = "t10"; }),
       [](const Sent& s) {
         // The arguments have distinct values, so two fields swapped on the way to the record
         // would be noticed.
         auto r = Req<NimblyChooseHeadReq>(s);
         EXPECT_EQ(r->wuJiangId, "g1");
         EXPECT_EQ(r->time, "t9");
         EXPECT_EQ(r->chatType, 2);
       },
       "got.a.time == 't10'"},
      {"A:doNewChat('t1', 'hello', 3, ", "DoNewChat", Make<NimblyChatInfo>([](auto& r) { r.headTex = "h"; }),
       [](const Sent& s) {
         auto r = Req<NimblyDoChatReq>(s);
         EXPECT_EQ(r->time, "t1");
         EXPECT_EQ(r->content, "hello");
         EXPECT_EQ(r->chatType, 3);
       },
       "got.a.headTex == 'h'"},
      {"A:createOnlyOrder(7, ", "CreateOnlyOrder", Make<NimblyCreateOrderResp>([](auto& r) { r.serialNum = "s7"; }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyCreateOrderReq>(s)->productId, 7); }, "got.a.serialNum == 's7'"},
      {"A:createBuyOrder(8, ", "createOrder", Make<NimblyCreateOrderResp>([](auto& r) { r.serialNum = "s8"; }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyCreateOrderReq>(s)->productId, 8); }, "got.a.serialNum == 's8'"},
      // IntAction
      {"A:buyStoreItem(5, 2, ", "buyStoreItem", Make<StoreBuyItemResp>([](auto& r) { r.status = 3; }),
       [](const Sent& s) { EXPECT_EQ(Req<StoreBuyItemReq>(s)->id, 5); }, "got.a == 3 and math.type(got.a) == 'integer'"},
      // a bool boxed for HttpObjResponseAction
      {"A:buySaodangling(4, ", "BuySaodangling", Make<NimblyBuySaodanglingResp>([](auto& r) { r.success = true; }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyBuySaodanglingReq>(s)->count, 4); }, "got.a == true"},
      // the activity campaign's opening, not the biography's
      {"A:InitActivityPve('g7', ", "ActivityPveDetail", Make<ActivityPveInitResp>([](auto& r) {
         // The nested record has to be created before it is filled. The count of 4 set below is
         // also what the cached call after the table is expected to return.
         r.detail = std::make_shared<ActivityItem>();
         r.detail->wuJiang = "g7";
         r.leaveCount = 4;
       }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyLieZhuanReq>(s)->wuJiangName, "g7"); },
       "got.a.detail.wuJiang == 'g7' and got.a.leaveCount == 4"},
  });
  // the opening is cached: a second call answers the cache within the call
  game.ClearLog();
  // Depends on the InitActivityPve row above having filled the cache for 'g7'. Nothing is stepped
  // between the call and the read, so the 4 can only have been passed inside the call itself.
  Lua("got = {}; A:InitActivityPve('g7', function(r) got.left = r.leaveCount end, nil)");
  EXPECT_EQ(Get<int>("got.left"), 4);
  ExpectNothingSent();
}

TEST_F(ScriptTwinsArenaTest, TriggerFlagsConditionGiftsAndTheTomorrowGift) {
  // Pairs the script's property name with a pointer to the holder's member, so the loop can check
  // the same seven members in both directions.
  struct Flag {
    const char* name;
    bool W::*member;
  } flags[] = {{"playerLevelGiftTrigger", &W::NimblyPlayerLevelGiftTrigger},
               {"advanceGiftTrigger", &W::NimblyAdvanceGiftTrigger},
               {"buyTenGiftTrigger", &W::NimblyBuyTenGiftTrigger},
               {"horseLevelGiftTrigger", &W::NimblyHorseLevelGiftTrigger},
               {"huntSoulLevelGiftTrigger", &W::NimblyHuntSoulLevelGiftTrigger},
               {"swornGiftTrigger", &W::NimblySwornGiftTrigger},
               {"equipBookGiftTrigger", &W::NimblyEquipBookGiftTrigger}};
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.name);
    Lua(std::string("A.") + f.name + " = true");
    EXPECT_TRUE(wrapper->*f.member);
    // Compares member pointers: only the member belonging to the property just written may be
    // true. A property bound to its neighbour's member would fail both here and in the line
    // before.
    for (const Flag& other : flags) { EXPECT_EQ(wrapper->*other.member, other.member == f.member) << other.name; }
    // Clears the flag from the native side, which tests the property's read and also restores the
    // all-false state that the next turn of the loop relies on.
    wrapper->*f.member = false;
    EXPECT_FALSE(Get<bool>(std::string("A.") + f.name));
  }

  // the first new offer that is a condition gift, never the tomorrow gift
  auto tomorrow = Make<NimblyConditionGiftResp>([](auto& g) {
    // This gift is listed first and has isConditionGift false, so a lookup that merely took the
    // first entry would return it. Its only tab starts at status 2, which counts as claimed in the
    // checks further down.
    g.giftID = "tomorrow";
    g.isConditionGift = false;
    auto tab = std::make_shared<NimblyConditionGiftTab>();
    tab->status = 2;
    g.conditionGiftTabs = {tab};
  });
  auto offer = Make<NimblyConditionGiftResp>([](auto& g) {
    g.giftID = "offer";
    g.isConditionGift = true;
  });
  wrapper->trrigerConditions = {tomorrow};
  EXPECT_TRUE(Get<bool>("A:GetTrrigerConditionGift() == nil"));
  wrapper->trrigerConditions = {tomorrow, offer};
  EXPECT_EQ(Get<std::string>("A:GetTrrigerConditionGift().giftID"), "offer");

  // offers handed over as bytes
  wrapper->conditionGiftRespsCache = {tomorrow, offer};
  // Carries the same giftID as the cached offer, which is how the update finds its entry. The
  // change arrives through the shared offer pointer, so the cached record is updated in place and
  // not replaced by another object.
  NimblyConditionGiftResp changed;
  changed.giftID = "offer";
  changed.giftName = "renamed";
  changed.isConditionGift = true;
  SetGlobal("changed", plat::proto::Encode(changed));
  Lua("A:UpdateConditionGift(changed)");
  EXPECT_EQ(offer->giftName, "renamed");
  // The cache holds two entries, yet the script sees one: the tomorrow gift is left out of this
  // list.
  EXPECT_EQ(Get<int>("#A:GetConditionGiftResps()"), 1);
  // The first element is the valid record from above, so the error must come from the second. The
  // doubled backslashes leave the escapes to Lua, which turns them into two bytes of value 255.
  plat::lua::Result bad = Run("A:UpdateConditionGifts({changed, '\\255\\255'})");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("UpdateConditionGifts"), std::string::npos) << bad.error();

  // every tab of the tomorrow gift claimed: no hint, and no window is asked for (there is no
  // window controller here, so asking would be a script error)
  EXPECT_FALSE(Get<bool>("A.TomarrowGiftHint"));
  Lua("A:ShowTomorrowGift()");
  // Status 1 makes the tab unclaimed. The test changes the record it shares with the holder, so
  // the hint follows without any update call.
  tomorrow->conditionGiftTabs[0]->status = 1;
  EXPECT_TRUE(Get<bool>("A.TomarrowGiftHint"));
  plat::lua::Result open = Run("A:ShowTomorrowGift()");
  ASSERT_FALSE(open.ok());
  EXPECT_NE(open.error().find("ShowTomorrowGift"), std::string::npos) << open.error();
  // with a window controller the window is asked for exactly while a tab is unclaimed
  auto* ui = plat::SceneObject::Create(UIController::kRootName)->AddComponent<UIController>();
  // The generation number rises when a window is asked for, so comparing it before and after a
  // call tells whether the twin asked, whatever becomes of the window itself.
  const uint64_t before = ui->generation();
  Lua("A:ShowTomorrowGift()");
  const uint64_t asked = ui->generation();
  EXPECT_GT(asked, before);
  tomorrow->conditionGiftTabs[0]->status = 2;
  // Lets the controller finish with the first window, so the unchanged number below is owed to the
  // claimed tab and not to a window still being shown.
  StepUntil([&] { return !ui->IsShowingWindow(); });
  Lua("A:ShowTomorrowGift()");
  EXPECT_EQ(ui->generation(), asked);
}

TEST_F(ScriptTwinsArenaTest, BadArgumentsAreScriptErrorsAndSendNothing) {
  // The faults differ in kind: an array with one element of the wrong type, a string in place of
  // an array or a number, a fraction for an integer, nil for a required record or for its bytes,
  // and a string as callback. The buyStoreItem call has valid numbers, so its callback alone has
  // to be refused.
  ExpectScriptErrors({
      "A:sellItems({'a', 3}, nil, nil)",
      "A:sellItems('a', nil, nil)",
      "A:createOnlyOrder('seven', nil, nil)",
      "A:chooseChatHead('g', 't', 1.5, nil, nil)",
      "A:OnPay(nil, 'serial', nil)",
      "A:buyStoreItem(1, 2, 'notafunction', nil)",
      "A:UpdateConditionGift(nil)",
  });
}

// ---- endless attack, cards, chat, mail, daily tasks, HengSao, QunXiong and MoWang ----

using ScriptTwinsChallengeTest = TwinsTest;

TEST_F(ScriptTwinsChallengeTest, DelegateShapesAndTheRecordBuildingTwins) {
  // The hengSaoBattleEnd row names this record as {kill}; it must be a global before RunRows runs
  // that chunk.
  auto kill = std::make_shared<KillWuJiangItem>();
  kill->wuJiang = "k1";
  SetGlobal("kill", kill);
  RunRows({
      {"A:GetAllMailItem({true, false}, {11, 5000000000}, ", "getAllMailAttachement",
       Make<NimblyGetAllMailItemResp>([](auto& r) {
         for (int32_t st : {0, 2}) r.result.push_back(Make<NimblyMailResult>([st](auto& m) { m.status = st; }));
       }),
       [](const Sent& s) {
         // The two arrays are joined by position: {true, false} with {11, 5000000000} becomes a
         // personal mail 11 and a non-personal mail 5000000000. The second id does not fit in 32
         // bits; cut down to them it would arrive as 705032704.
         auto r = Req<NimblyAllMailReq>(s);
         // Leaves only this lambda when the size is wrong, which is enough to keep the indexing
         // below in range.
         ASSERT_EQ(r->listReq.size(), 2u);
         EXPECT_TRUE(r->listReq[0]->isPersonal);
         EXPECT_EQ(r->listReq[0]->mailId, 11);
         EXPECT_FALSE(r->listReq[1]->isPersonal);
         EXPECT_EQ(r->listReq[1]->mailId, 5000000000);
       },
       "#got.a == 2 and got.a[1].status == 0 and got.a[2].status == 2"},
      {"A:GetAllMailItem({}, {}, ", "getAllMailAttachement", Make<NimblyGetAllMailItemResp>(),
       [](const Sent& s) { EXPECT_TRUE(Req<NimblyAllMailReq>(s)->listReq.empty()); },
       "type(got.a) == 'table' and #got.a == 0"},
      {"A:deleteAllMail({}, {}, ", "deleteAllMail", Make<NimblyListPlayerMail>([](auto& r) {
         r.listMail.push_back(Make<NimblyPlayerMailDetail>([](auto& m) { m.id = 77; }));
       }),
       [](const Sent& s) { EXPECT_TRUE(Req<NimblyAllMailReq>(s)->listReq.empty()); },
       "#got.a == 1 and got.a[1].id == 77"},
      {"A:syncChatInfo('t0', 2, ", "syncChatInfo", Make<NimblyChatInfo>([](auto& r) { r.time = "t1"; }),
       [](const Sent& s) {
         auto r = Req<NimblySysChatReq>(s);
         EXPECT_EQ(r->time, "t0");
         EXPECT_EQ(r->chatType, 2);
       },
       "got.a.time == 't1'"},
      {"A:doChat('t2', 'hi', 1, ", "doChat", Make<NimblyChatInfo>(),
       [](const Sent& s) {
         auto r = Req<NimblyDoChatReq>(s);
         EXPECT_EQ(r->time, "t2");
         EXPECT_EQ(r->content, "hi");
         EXPECT_EQ(r->chatType, 1);
       },
       "got.a ~= nil"},
      {"A:hengSaoBattleEnd(1, 2, 3, {kill}, ", "HengSaoBattleEnd",
       Make<NimblyHengSaoBattleEndResp>([](auto& r) {
         // The script receives this inner record and not the response around it, hence got.a.rank
         // in the condition.
         r.battleEnd = std::make_shared<NimblyHengSaoBattleEnd>();
         r.battleEnd->rank = 9;
       }),
       [](const Sent& s) {
         auto r = Req<NimblyHengSaoEndPB>(s);
         EXPECT_EQ(r->daguanID, 1);
         EXPECT_EQ(r->xiaoguanID, 2);
         EXPECT_EQ(r->killCount, 3);
         ASSERT_EQ(r->killItems.size(), 1u);
         // The record went from native code into Lua and back inside a table, and its content must
         // still be intact on the wire.
         EXPECT_EQ(r->killItems[0]->wuJiang, "k1");
       },
       "got.a.rank == 9"},
      // DoDataActionDelegate: called without arguments once the reply is merged
      {"A:readMail(true, 6, ", "readMail", Make<NimblyPlayerMailDetail>(), nullptr, "got.a == nil"},
      // a 64-bit damage carried exactly
      {"A:moWangBattleEnd(5000000000, ", "MoWangBattleEnd", Make<NimblyMoWangBattleEndResp>(),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyMoWangBattleEndReq>(s)->hurt, 5000000000); }, "got.a ~= nil"},
  });
}

TEST_F(ScriptTwinsChallengeTest, LocalBuildersCallBackWithinTheCall) {
  // The local builders read what a main sync puts on the holder. Both callbacks are nil, so the
  // wait below has to look at the holder's own state.
  Lua("A:loadMain(nil, nil)");
  ASSERT_TRUE(StepUntil([&] { return wrapper->isInited && !wrapper->isRequiring; }));
  // Drops the main sync from the log; the final check that nothing was sent would count it
  // otherwise.
  game.ClearLog();
  // HttpDoubleObjResponseAction: the two cached chapters, before the twin returns
  Lua("got = {}; A:loadHengSaoDaGuanInfo(function(a, b) got.n = (a ~= nil and 1 or 0) + (b ~= nil and 1 or 0);"
      " got.called = true end, nil); got.before = got.called");
  EXPECT_TRUE(Get<bool>("got.before == true"));
  // the formation window's input as a script object
  Lua("A:alwaysAttackFormation(function(f) got.kind = type(f); got.cands = #f.wuJiangs;"
      " got.first = f.wuJiangs[1] and f.wuJiangs[1].wuJiang.name; got.alive = f.wuJiangs[1] and"
      " f.wuJiangs[1].currentBlood end, nil)");
  // The record arrives as an object and not as a copied Lua table. The chunk guards its reads of
  // the first entry, so an empty list shows up as a failed count below and not as a script error.
  EXPECT_EQ(Get<std::string>("got.kind"), "userdata");
  EXPECT_GT(Get<int>("got.cands"), 0);
  EXPECT_FALSE(Get<std::string>("got.first").empty());
  // Compared with the holder's own answer, so the check holds for whatever generals the sample
  // data contains.
  EXPECT_EQ(Get<int>("#A:GetFreePowerWuJiangs()"), static_cast<int>(wrapper->NimblyGetFreePowerWuJiangs().size()));
  ExpectNothingSent();
}

TEST_F(ScriptTwinsChallengeTest, PairedArraysOfDifferentLengthsAreScriptErrors) {
  // Both directions of a length mismatch are covered, including an empty array against one
  // element, so neither array may be padded or cut to fit. The last three calls have a number for
  // a flag, a string for a record and a fraction for a damage value.
  ExpectScriptErrors({
      "A:GetAllMailItem({true, false}, {1}, nil, nil)",
      "A:GetAllMailItem({true}, {1, 2}, nil, nil)",
      "A:deleteAllMail({}, {1}, nil, nil)",
      "A:deleteAllMail({true}, {}, nil, nil)",
      "A:GetAllMailItem({1}, {1}, nil, nil)",
      "A:hengSaoBattleEnd(1, 2, 3, {'notarecord'}, nil, nil)",
      "A:moWangBattleEnd(1.5, nil, nil)",
  });
}

// ---- fight souls, escort, tower, eight-trigram battles, gift lists and XianRen ----

using ScriptTwinsFightSoulTest = TwinsTest;

TEST_F(ScriptTwinsFightSoulTest, DelegateShapesAndTheRecordBuildingTwins) {
  RunRows({
      {"A:startHuSong({'a', 'b'}, 2, 1, 3, {'w1'}, ", "StartHuSong",
       Make<NimblyEndHuSongResp>([](auto& r) { r.success = true; }),
       [](const Sent& s) {
         // The numbers 2, 1, 3 in the call are pos, type and grade in that order. The call has no
         // argument for bossID, which therefore goes out as an empty string.
         auto r = Req<NimblyStartHuSongReq>(s);
         EXPECT_EQ(r->wuJiangs, (std::vector<std::string>{"a", "b"}));
         EXPECT_EQ(r->pos, 2);
         EXPECT_EQ(r->type, 1);
         EXPECT_EQ(r->grade, 3);
         EXPECT_EQ(r->wiseSkillIds, (std::vector<std::string>{"w1"}));
         EXPECT_EQ(r->bossID, "");
       },
       "got.a == true"},
      {"A:tongTianBattleEnd(true, {'a'}, {true}, {'e1', 'e2'}, {false, true}, ", "TongTianBattleEnd",
       Make<TongTianBattleEndRespEx>(),
       [](const Sent& s) {
         // Two pairs of arrays are joined here, each by position: {'e1', 'e2'} with {false, true}
         // gives a living e1 and a dead e2. The two sides have different lengths, so mixing up the
         // pairs would also be noticed.
         auto r = Req<NimblyTongTianBattleEndReq>(s);
         EXPECT_TRUE(r->isWin);
         ASSERT_EQ(r->wuJiangs.size(), 1u);
         EXPECT_EQ(r->wuJiangs[0]->name, "a");
         EXPECT_TRUE(r->wuJiangs[0]->isDead);
         ASSERT_EQ(r->enemies.size(), 2u);
         EXPECT_EQ(r->enemies[1]->name, "e2");
         EXPECT_FALSE(r->enemies[0]->isDead);
         EXPECT_TRUE(r->enemies[1]->isDead);
       },
       "got.a ~= nil"},
      {"A:tongTianBattleEnd(false, {}, {}, {}, {}, ", "TongTianBattleEnd", Make<TongTianBattleEndRespEx>(),
       [](const Sent& s) {
         // Empty pairs have equal lengths and are valid, unlike the mismatches in the error test
         // further down.
         auto r = Req<NimblyTongTianBattleEndReq>(s);
         EXPECT_TRUE(r->wuJiangs.empty());
         EXPECT_TRUE(r->enemies.empty());
       },
       "got.a ~= nil"},
      {"A:baZhenTuBattleEnd(3, 4, true, {}, ", "BaZhenTuFightEnd", Make<NimblyBattleEndRespExt>(),
       [](const Sent& s) {
         auto r = Req<NimblyBaZhenTuBattleEndReq>(s);
         EXPECT_EQ(r->curLayer, 3);
         EXPECT_EQ(r->guanQia, 4);
         EXPECT_TRUE(r->isWin);
         EXPECT_TRUE(r->killItems.empty());
       },
       "got.a ~= nil"},
      // the damage taken as 64 bits, above 2^31 and negative alike
      {"A:xianRenBattleEnd(true, 5000000000, ", "XianRenBattleEnd", Make<XianRenBattleEndResp>(),
       [](const Sent& s) { EXPECT_EQ(Req<XianRenBattleEndReq>(s)->hurt, 5000000000); }, "got.a ~= nil"},
      {"A:xianRenBattleEnd(false, -1, ", "XianRenBattleEnd", Make<XianRenBattleEndResp>(),
       [](const Sent& s) { EXPECT_EQ(Req<XianRenBattleEndReq>(s)->hurt, -1); }, "got.a ~= nil"},
      // DoubleBoolAction, with an empty id array
      {"A:eatFightSoul('g', 1, {}, ", "EatFightSoul", Make<NimblyEatFightSoulResp>([](auto& r) {
         // The two flags differ so that a swap would show, and got.c must stay nil because this
         // callback shape passes two values only.
         r.success = true;
         r.isLevelup = false;
       }),
       [](const Sent& s) { EXPECT_TRUE(Req<NimblyEatFightSoulReq>(s)->eatSoulIds.empty()); },
       "got.a == true and got.b == false and got.c == nil"},
      // DoubleBoolObjResponseAction: the souls as a new array in the reply's order
      {"A:autoEatFightSoulExp('g', 2, ", "autoEatFightSoulExp", Make<NimblyAutoEatFightSoulExpResp>([](auto& r) {
         // The ids 9 and 4 are in descending order, so a twin that sorted the souls would fail the
         // condition.
         r.success = true;
         r.isLevelup = true;
         for (int32_t id : {9, 4}) r.items.push_back(Make<FightSoulItem>([id](auto& s) { s.id = id; }));
       }),
       nullptr, "got.a == true and got.b == true and #got.c == 2 and got.c[1].id == 9 and got.c[2].id == 4"},
      // the chapter id sent as the stage id of the pass-reward claim, the flag boxed
      {"A:GetPvePassReward(12, ", "GetPassReward", Make<NimblyGetPassRewardResp>([](auto& r) { r.success = true; }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyGetPassRewardReq>(s)->levelId, 12); }, "got.a == true"},
  });
}

TEST_F(ScriptTwinsFightSoulTest, SortedListsAreNewArraysAndTheSoulCountsAreOneName) {
  // The captures are by reference, which works because Make runs the inner lambda before the
  // helper returns.
  auto task = [](const char* id, int32_t status) {
    return Make<NimblyGoalTaskItem>([&](auto& t) {
      t.taskId = id;
      t.status = status;
    });
  };
  // The statuses 3, 0, 1 come out as 1, 0, 3: t1, t2, t3. The order is thus not the numeric one,
  // and 1 goes ahead of 0.
  SetGlobal("tasks", std::vector<std::shared_ptr<NimblyGoalTaskItem>>{task("t3", 3), task("t2", 0), task("t1", 1)});
  Lua("got.sorted = A:GetGoaltaskItems(tasks)");
  EXPECT_EQ(Get<std::string>("got.sorted[1].taskId .. got.sorted[2].taskId .. got.sorted[3].taskId"), "t1t2t3");
  // The input array keeps its order, which shows that the twin sorted a new array.
  EXPECT_EQ(Get<std::string>("tasks[1].taskId .. tasks[2].taskId .. tasks[3].taskId"), "t3t2t1");

  auto third = [](int32_t id, bool can) {
    return Make<ThirdSingleActivity>([&](auto& t) {
      t.giftID = id;
      t.isCan = can;
    });
  };
  SetGlobal("third", std::vector<std::shared_ptr<ThirdSingleActivity>>{third(2, false), third(5, true)});
  // The entry with isCan set moves to the front, so gift 5 comes before gift 2 although it was
  // given second.
  EXPECT_EQ(Get<int>("A:GetJiaNianHuaGiftItems(third)[1].giftID"), 5);
  auto first = [](int32_t id, int32_t status) {
    return Make<FirstSingleActivity>([&](auto& t) {
      t.giftID = id;
      t.ReceivedStatus = status;
    });
  };
  SetGlobal("first", std::vector<std::shared_ptr<FirstSingleActivity>>{first(1, 2), first(3, 1)});
  // The same twin takes the other record type, where the entry with ReceivedStatus 1 goes ahead of
  // the one with 2. The type of the elements decides which rule applies.
  EXPECT_EQ(Get<int>("A:GetJiaNianHuaGiftItems(first)[1].giftID"), 3);
  EXPECT_EQ(Get<int>("third[1].giftID"), 2);
  // An empty array has no element to tell the record type by, and must give an empty array and not
  // an error.
  EXPECT_EQ(Get<int>("#A:GetJiaNianHuaGiftItems({})"), 0);

  // Two souls go into the cache, yet the count without arguments below is 1, so that form does not
  // simply return the size of the list.
  for (auto typeStar : {std::pair{1, 2}, std::pair{6, 1}})
    wrapper->fightSoulCache.soulItems.push_back(Make<FightSoulItem>([&](auto& s) {
      s.type = typeStar.first;
      s.star = typeStar.second;
    }));
  EXPECT_EQ(Get<int>("A:fightSoulCount()"), 1);
  // With three arguments the short name must give the holder's filtered count, and the next line
  // checks that the long name leads to the same result. The number of arguments selects the form.
  EXPECT_EQ(Get<int>("A:fightSoulCount(6, 1, 0)"), wrapper->NimblyNimblyFightSoulCount(6, 1, 0));
  EXPECT_EQ(Get<int>("A:NimblyNimblyFightSoulCount(6, 1, 0)"), Get<int>("A:fightSoulCount(6, 1, 0)"));
  ExpectNothingSent();
}

TEST_F(ScriptTwinsFightSoulTest, PairedArraysOfDifferentLengthsAndBadKindsAreScriptErrors) {
  // The '5' call shows that a numeric string is not converted to a damage value, although Lua
  // itself would convert it in arithmetic. The first two calls break one pair of arrays each while
  // the other pair is valid.
  ExpectScriptErrors({
      "A:tongTianBattleEnd(true, {'a', 'b'}, {true}, {}, {}, nil, nil)",
      "A:tongTianBattleEnd(true, {}, {}, {'e'}, {true, false}, nil, nil)",
      "A:tongTianBattleEnd(true, {'a'}, {1}, {}, {}, nil, nil)",
      "A:xianRenBattleEnd(true, 1.5, nil, nil)",
      "A:xianRenBattleEnd(true, '5', nil, nil)",
      "A:eatFightSoul('g', 1, {'x'}, nil, nil)",
      "A:GetGoaltaskItems({'x'})",
      "A:GetJiaNianHuaGiftItems({1})",
      "A:GetFormationFight(nil)",
  });
}

// ---- welfare gifts, ranks, exploration, activity gifts, roulette and GuoGuan ----

using ScriptTwinsGiftTest = TwinsTest;

TEST_F(ScriptTwinsGiftTest, DelegateShapesAndTheRecordBuildingTwins) {
  // The blood loss is above the 32-bit range and must survive the way from native code through the
  // script object into the request.
  SetGlobal("enemy", Make<NimblyGuoGuanEnemy>([](auto& e) {
              e.name = "e1";
              e.bloodLoss = 5000000000;
              e.isDead = true;
            }));
  RunRows({
      // BoolAction
      {"A:GetLevelGift(30, ", "RewardLevelGift", Make<NimblyRewardLevelGiftResp>([](auto& r) { r.success = true; }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyRewardLevelGiftReq>(s)->Level, 30); }, "got.a == true"},
      // IntAction
      {"A:GetFightReward(7, ", "GetFightReward", Make<NimblyGetFightRewardResp>([](auto& r) { r.status = 2; }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblyGetFightRewardReq>(s)->fight, 7); },
       "got.a == 2 and math.type(got.a) == 'integer'"},
      // a record
      {"A:loadLadder(3, 20, ", "LoadLadder", Make<NimblyRankResp>([](auto& r) { r.myRank = 4; }),
       [](const Sent& s) {
         auto r = Req<NimblyRankReq>(s);
         EXPECT_EQ(r->rankType, 3);
         EXPECT_EQ(r->count, 20);
       },
       "got.a.myRank == 4"},
      // an array copied in order; an empty array an empty list
      {"A:startExplore(2, {'a', 'b', 'c'}, ", "StartExplore",
       Make<NimblyStartExploreResp>([](auto& r) { r.success = true; }),
       [](const Sent& s) {
         // The array must reach the request in the script's order, as the comparison is with the
         // whole vector.
         auto r = Req<NimblyStartExploreReq>(s);
         EXPECT_EQ(r->grade, 2);
         EXPECT_EQ(r->wuJiangs, (std::vector<std::string>{"a", "b", "c"}));
       },
       "got.a == true"},
      {"A:startExplore(1, {}, ", "StartExplore", Make<NimblyStartExploreResp>(),
       [](const Sent& s) { EXPECT_TRUE(Req<NimblyStartExploreReq>(s)->wuJiangs.empty()); }, "got.a == false"},
      // a success callback only
      {"A:checkGuoGuanInfo(", "GuoGuanInfo", Make<NimblyGuoGuanInitInfo>([](auto& r) {
         // This row leaves normal at 3 and hard at 1002 on the holder. The battle row after it
         // works on that state, so the two must stay in this order.
         r.normal = Make<NimblyGuoGuanInfo>([](auto& i) { i.current = 3; });
         r.hard = Make<NimblyGuoGuanInfo>([](auto& i) { i.current = 1002; });
         r.hardIsOpen = true;
       }),
       nullptr, "got.a.hardIsOpen == true and got.a.normal.current == 3", kSuccessOnly},
      // the record built from the arguments, the callback fourth and no error callback
      {"A:GuoGuanBattleEnd(true, {'d1', 'd2'}, {enemy}, function(a) got.a = a; got.done = true end, {'w1'}, {'s1', 's2'}",
       "GuoGuanBattleEnd", Make<NimblyGuoGuanBattleEndResp>([](auto& r) {
         // A gate number in the range of the hard run, sent as the answer to a battle of the
         // normal run; the checks after the table show which of the two records took it.
         r.info = Make<NimblyGuoGuanInfo>([](auto& i) { i.current = 1005; });
       }),
       [](const Sent& s) {
         auto r = Req<NimblyGuoGuanBattleEndReq>(s);
         EXPECT_TRUE(r->isWin);
         EXPECT_EQ(r->deadWuJs, (std::vector<std::string>{"d1", "d2"}));
         ASSERT_EQ(r->enemies.size(), 1u);
         EXPECT_EQ(r->enemies[0]->name, "e1");
         EXPECT_EQ(r->enemies[0]->bloodLoss, 5000000000);
         EXPECT_EQ(r->current, 0);
         // The arrays after the callback are easy to confuse: the fifth argument becomes wuJiangs
         // and the sixth wiseSkillIds. Their different lengths keep a swap from passing.
         EXPECT_EQ(r->wuJiangs, (std::vector<std::string>{"w1"}));
         EXPECT_EQ(r->wiseSkillIds, (std::vector<std::string>{"s1", "s2"}));
       },
       "got.a.info.current == 1005", ")"},
  });
  // gate index 0 picks the normal run: the hard run's record is never updated, even by a reply
  // that carries a hard gate
  ASSERT_NE(wrapper->info, nullptr);
  // The normal run went from 3 to 1005 while hard kept the 1002 from the earlier row, so the gate
  // index decides and not the number in the reply.
  EXPECT_EQ(wrapper->info->normal->current, 1005);
  EXPECT_EQ(wrapper->info->hard->current, 1002);
}

TEST_F(ScriptTwinsGiftTest, WiseSkillIdsFightRateAndTheRankRewardWindow) {
  // a new array per call: changing it leaves the holder's list as it was
  wrapper->guoGuanWiseSkillIds = {"s1", "s2"};
  // Overwrites one element and appends another in the first array, then asks again. The expected
  // "s12" below is the first id "s1" joined with the length 2.
  Lua("local a = A:GetGuoGuanWiseSKillIds(); a[1] = 'x'; a[3] = 'y'; got.second = A:GetGuoGuanWiseSKillIds()");
  EXPECT_EQ(wrapper->guoGuanWiseSkillIds, (std::vector<std::string>{"s1", "s2"}));
  EXPECT_EQ(Get<std::string>("got.second[1] .. #got.second"), "s12");
  // The second array replaces the holder's wise-skill list, so the next read gives 's3' in place
  // of 's1'. The check at the end of this first part also covers this call: it sends nothing.
  Lua("A:resetGuoGuanWuJiang({'g1'}, {'s3'})");
  EXPECT_EQ(Get<std::string>("A:GetGuoGuanWiseSKillIds()[1]"), "s3");

  Lua("A.fightRate = 0.2");
  // 0.2 has no exact binary form and the member is a float, so the comparison allows for rounding.
  // 0.5 is exact in both float and double, so the read back can be held to the stricter check.
  EXPECT_FLOAT_EQ(wrapper->NimblyTeamFightSum, 0.2f);
  wrapper->NimblyTeamFightSum = 0.5f;
  EXPECT_DOUBLE_EQ(Get<double>("A.fightRate"), 0.5);

  // a cached roulette table opens the window inside the call, without a request; nothing
  // reaches the script
  auto* ui = plat::SceneObject::Create(UIController::kRootName)->AddComponent<UIController>();
  // One entry is enough to make the table count as cached for the call below.
  wrapper->rouletteCache.rewards = {Make<NimblyRewardRecord>()};
  const uint64_t before = ui->generation();
  Lua("A:checkRankReward(1, nil, 'ui_win_RankReward')");
  EXPECT_GT(ui->generation(), before);
  ExpectNothingSent();
  // a failed request opens nothing
  game.Handle("CheckRankReward", [](const sample::GameServer::Command&) {
    // Any CheckRankReward request from here on fails with a non-zero code.
    return sample::GameServer::Answer::Code(5);
  });
  StepUntil([&] { return !ui->IsShowingWindow(); });
  const uint64_t asked = ui->generation();
  // Type 3 sends its request although the roulette table is still cached from above; the cache
  // served type 1.
  Lua("A:checkRankReward(3, nil, 'ui_win_RankReward')");
  // Waiting for the holder to finish matters: only then has the failure been handled, and a window
  // asked for in response would already be counted.
  ASSERT_TRUE(StepUntil([&] { return SentCount("CheckRankReward") == 1 && !wrapper->isRequiring; }));
  EXPECT_EQ(ui->generation(), asked);
}

TEST_F(ScriptTwinsGiftTest, BadArgumentsAreScriptErrorsAndSendNothing) {
  // The wrong values sit in different places: a string among records, a number among ids, a
  // fraction for a level and nil for the first argument of resetGuoGuan.
  ExpectScriptErrors({
      "A:GuoGuanBattleEnd(true, {}, {'notarecord'}, nil, {}, {})",
      "A:startExplore(1, {'a', 2}, nil, nil)",
      "A:GetLevelGift(1.5, nil, nil)",
      "A:resetGuoGuan(nil, nil)",
  });
}

// ---- limited boss, legion, book techniques, forging, wise skills and conquest ----

using ScriptTwinsBossTest = TwinsTest;

TEST_F(ScriptTwinsBossTest, DelegateShapesAndTheRecordBuildingTwin) {
  // Handed to sendQuenchingReq as a script object and expected on the wire with the same id and
  // count.
  SetGlobal("item", Make<NimblyPackageItemInfo>([](auto& i) {
              i.itemId = "stone";
              i.count = 3;
            }));
  RunRows({
      // the result list as an array in the reply's order
      {"A:bookTechResearchTen('g1', 'atk', 2, 10, ", "BookTechResearchTen",
       Make<NimblyBookTechResearchTenResp>([](auto& r) {
         // The statuses 1, 0, 2 are in no sorted order, so the condition proves that the reply's
         // order is kept.
         for (int32_t st : {1, 0, 2}) r.results.push_back(Make<NimblyBookTechResearchResult>([st](auto& x) { x.status = st; }));
       }),
       [](const Sent& s) {
         // The request is nested: the count of 10 is on the outer record, while the name, the
         // technique and the type are on the inner one.
         auto r = Req<NimblyBookTechResearchTenReq>(s);
         EXPECT_EQ(r->count, 10);
         ASSERT_NE(r->req, nullptr);
         EXPECT_EQ(r->req->wuJiangName, "g1");
         EXPECT_EQ(r->req->techType, "atk");
         EXPECT_EQ(r->req->reserarchType, 2);
       },
       "#got.a == 3 and got.a[1].status == 1 and got.a[2].status == 0 and got.a[3].status == 2"},
      // the record built from the arguments; StringAction with the reply's tips
      {"A:sendQuenchingReq('g2', item, ", "Quenching", Make<QuenchingResp>([](auto& r) { r.tips = "quench_ok"; }),
       [](const Sent& s) {
         auto r = Req<QuenchingReq>(s);
         EXPECT_EQ(r->wuJiangName, "g2");
         ASSERT_NE(r->item, nullptr);
         EXPECT_EQ(r->item->itemId, "stone");
         EXPECT_EQ(r->item->count, 3);
       },
       "got.a == 'quench_ok'", kSuccessOnly},
      {"A:sendForgeReq('g3', ", "Forge", Make<ForgeResp>([](auto& r) { r.tips = "forge_ok"; }), nullptr,
       "got.a == 'forge_ok'", kSuccessOnly},
      {"A:legionResearch(1, 'def', ", "LegionResearch", Make<NimblyLegionResearchResp>(),
       [](const Sent& s) {
         auto r = Req<NimblyLegionResearchReq>(s);
         EXPECT_EQ(r->researchType, 1);
         EXPECT_EQ(r->techType, "def");
       },
       "got.a ~= nil"},
      {"A:GetRandomEventReward(4, 2, ", "ZlzyRandomEventtRewards", Make<NimblyRespRandomEventReward>(),
       [](const Sent& s) {
         // The position comes first in the call and the type second; 4 and 2 keep them apart.
         auto r = Req<NimblyReqRandomEventReward>(s);
         EXPECT_EQ(r->posID, 4);
         EXPECT_EQ(r->type, 2);
       },
       "got.a ~= nil"},
      {"A:sendActiveWiseSkillReq('ws1', ", "ActivateWiseSkill", Make<NimblyActivateWiseSkillResp>(), nullptr,
       "got.a.code == 0", kSuccessOnly},
  });
}

// Tests for something that must not happen, so each part waits for another sign that the request
// is over before it looks at got.
TEST_F(ScriptTwinsBossTest, ErrorCallbacksThatNeverRunAndRefusedSkillReplies) {
  // the operations pass no error callback to the request: a failure is the standard alert only
  const std::vector<std::pair<std::string, std::string>> calls = {
      {"A:legionBossBattleEnd(1, 'b1', 5000000000, ", "LegionBossBattleEnd"},
      {"A:legionResearch(1, 'def', ", "LegionResearch"},
      {"A:legionResearchten(1, 'def', 10, ", "LegionResearchten"},
      {"A:bookTechResearch('g', 'atk', 1, ", "BookTechResearch"},
      {"A:bookBreakUp('g', 'atk', 2, ", "BookTechIntensify"},
      {"A:bookTechResearchTen('g', 'atk', 1, 10, ", "BookTechResearchTen"},
  };
  for (const auto& [call, command] : calls) {
    SCOPED_TRACE(call);
    game.Replace(command, [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
    // Alerts pile up over the loop, so the wait below needs the count from before this call.
    // Comparing with zero would succeed at once from the second turn on.
    const size_t alerts = Alerts().size();
    Lua("got = {}");
    // Both callbacks are passed on purpose: if the twin did forward the error callback, it would
    // set got.err and got.done and fail the check below.
    Lua(call + kCallbacks);
    // Waits for the alert since got.done is not expected to be set at all.
    ASSERT_TRUE(StepUntil([&] { return Alerts().size() > alerts && !wrapper->isRequiring; }));
    EXPECT_EQ(SentCount(command), 1u);
    EXPECT_TRUE(Get<bool>("got.err == nil and got.done == nil"));
  }
  // a refused skill reply (code not 0) never reaches the script
  Reply("ActivateWiseSkill", *Make<NimblyActivateWiseSkillResp>([](auto& r) { r.code = 3; }));
  // The reply arrives normally but with code 3. The row for this twin in the table above has code
  // 0 and does reach its callback.
  Lua("got = {}; A:sendActiveWiseSkillReq('ws1', function() got.done = true end)");
  ASSERT_TRUE(StepUntil([&] { return SentCount("ActivateWiseSkill") == 1 && !wrapper->isRequiring; }));
  // Gives a late callback time to run after the request has finished; looking at got straight away
  // could miss it.
  StepForWallTime(std::chrono::milliseconds(100));
  EXPECT_TRUE(Get<bool>("got.done == nil"));
}

TEST_F(ScriptTwinsBossTest, CachedWiseSkillStateAndTheLocalReads) {
  wrapper->wiseSkillResp = Make<NimblyInitWiseSkillResp>([](auto& r) {
    r.wiseSkillDatas.push_back(Make<NimblyWiseSkillData>([](auto& d) { d.skillId = "ws1"; }));
  });
  // got.before is taken in the same chunk, directly after the call, so it is true only if the
  // callback ran before the twin returned.
  Lua("got = {}; A:checkWiseSkillResp(function(r) got.called = true end); got.before = got.called");
  EXPECT_TRUE(Get<bool>("got.before == true"));
  // The same twin without a callback returns the cached record directly.
  EXPECT_TRUE(Get<bool>("A:checkWiseSkillResp() ~= nil"));
  SetGlobal("datas", std::vector<std::shared_ptr<NimblyWiseSkillData>>{
                         Make<NimblyWiseSkillData>([](auto& d) { d.skillId = "a"; }),
                         Make<NimblyWiseSkillData>([](auto& d) { d.skillId = "b"; })});
  // The ids come out in the order of the records, joined here as "ab"; the empty array below must
  // give an empty array and not nil.
  EXPECT_EQ(Get<std::string>("A:GetWiseskillIds(datas)[1] .. A:GetWiseskillIds(datas)[2]"), "ab");
  EXPECT_EQ(Get<int>("#A:GetWiseskillIds({})"), 0);
  EXPECT_TRUE(Get<bool>("A:GetWiseskillData('ws1').skillId == 'ws1'"));
  // An unknown id is an ordinary result, nil, and not a script error.
  EXPECT_TRUE(Get<bool>("A:GetWiseskillData('none') == nil"));
  EXPECT_EQ(Get<int>("#A:GetExclusiveWeaponList()"), static_cast<int>(wrapper->NimblyGetExclusiveWeaponList().size()));
  ExpectNothingSent();
}

TEST_F(ScriptTwinsBossTest, BadArgumentsAreScriptErrorsAndSendNothing) {
  // A nil item, a nil record and an array element of the wrong type must be refused before a
  // request is built, as must the text in place of a number and the fractional damage.
  ExpectScriptErrors({
      "A:sendQuenchingReq('g', nil, nil)",
      "A:GetWiseskillIds({'x'})",
      "A:GetWiseSkillAdvanceConsume(nil)",
      "A:legionResearch('a', 'b', nil, nil)",
      "A:legionBossBattleEnd(1, 'b', 1.5, nil, nil)",
  });
}

// ---- single ranks, tavern, BaGua, BaZhenTu and the condition-gift purchase ----

using ScriptTwinsTavernTest = TwinsTest;

TEST_F(ScriptTwinsTavernTest, DelegateShapesAndTheScriptsCommandName) {
  // The record has two identifiers. The tavernTalk row expects "ev9" in the request, so uuId is
  // the one sent and eventId 2 must not take its place.
  SetGlobal("event", Make<TavernItem>([](auto& t) {
              t.uuId = "ev9";
              t.eventId = 2;
            }));
  RunRows({
      // the script's command name goes out as it is
      {"A:ReqSingleRank('ScriptRank_1', 10, ", "ScriptRank_1", Make<NimblySingleRankResp>([](auto& r) {
         r.players.push_back(Make<NimblyRankPlayerInfo>());
       }),
       [](const Sent& s) { EXPECT_EQ(Req<NimblySingleRankReq>(s)->count, 10); }, "#got.a.players == 1"},
      {"A:levelUpBaGua(3, 'ys', 2, ", "yybgLevelup", Make<NimblyBaGuaLevelUpResp>(),
       [](const Sent& s) {
         // The call gives id 3, the name and then level 2, and the two numbers differ so that an
         // exchange would show.
         auto r = Req<NimblyBaGuaLevelUpReq>(s);
         EXPECT_EQ(r->id, 3);
         EXPECT_EQ(r->yaoshuiName, "ys");
         EXPECT_EQ(r->level, 2);
       },
       "got.a ~= nil"},
      {"A:tavernTalk(event, ", "jiuGuanTalk", Make<NimblyRewardTavernResp>(),
       [](const Sent& s) { EXPECT_EQ(Req<TavernReq>(s)->id, "ev9"); }, "got.a ~= nil"},
  });
}

TEST_F(ScriptTwinsTavernTest, ANilCallbackStillMergesAndReports) {
  std::vector<NimblyPayHost::Purchase> reports;
  // Collects the purchases that the holder reports to its pay host. With no callback given to the
  // twin, this is how the test sees that the success was processed.
  wrapper->payHost.onSubmit = [&](const NimblyPayHost::Purchase& p) { reports.push_back(p); };
  // The tab's itemId is followed through the whole purchase: it goes out in the request and comes
  // back as the pid of the report.
  SetGlobal("tab", Make<NimblyConditionGiftTab>([](auto& t) { t.itemId = "gift7"; }));
  auto gift = Make<NimblyConditionGiftResp>([](auto& g) { g.giftID = "g-new"; });
  Reply("getConditionalReward", *Make<ConditionalRewardResp>([&](auto& r) {
    r.success = true;
    r.conditionGiftResps = {gift};
  }));
  Lua("A:buyConditionGift(tab, nil, nil)");
  ASSERT_TRUE(StepUntil([&] { return SentCount("getConditionalReward") == 1 && !wrapper->isRequiring; }));
  // A separate wait, because the request being finished does not by itself show that the report
  // has been made.
  ASSERT_TRUE(StepUntil([&] { return !reports.empty(); }));
  EXPECT_EQ(reports[0].pid, "gift7");
  EXPECT_EQ(Req<NimblyConditionGiftReq>(SentCommands().back())->itemId, "gift7");
}

TEST_F(ScriptTwinsTavernTest, BadArgumentsAndCommandNamesAreScriptErrors) {
  // The command name comes from the script, so its characters are checked before anything is sent:
  // a line break, an empty name and a semicolon are refused, while 'ScriptRank_1' in the test
  // above goes through. The remaining calls pass nil for a required record or text for a number.
  ExpectScriptErrors({
      "A:ReqSingleRank('bad\\nname', 1, nil, nil)",
      "A:ReqSingleRank('', 1, nil, nil)",
      "A:ReqSingleRank('rank;drop', 1, nil, nil)",
      "A:tavernTalk(nil, nil, nil)",
      "A:buyConditionGift(nil, nil, nil)",
      "A:levelUpBaGua('x', 'ys', 1, nil, nil)",
  });
}

}  // namespace
