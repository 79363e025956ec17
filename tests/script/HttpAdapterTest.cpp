// The script facade through the real VM against the sample server: the twin rule, the record
// decoders, the raw script requests, the battle start by command name and the first twins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/Catalogue.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/Session.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"

namespace {

using Client::Library::HttpAdapter;
using Client::Library::LuaHelper;
using W = NimblyHttpWrapper;

// A builder operation for the list case: answers the first n kill items at once, sends nothing.
void ListOp(W&, int32_t n, std::function<void(std::vector<std::shared_ptr<KillWuJiangItem>>)> onFinished,
            W::OnError) {
  std::vector<std::shared_ptr<KillWuJiangItem>> out;
  for (int32_t i = 0; i < n; ++i) {
    auto k = std::make_shared<KillWuJiangItem>();
    // Names count from one and kill counts from zero, so n = 3 gives g1 to g3 with counts 0 to 2.
    // Order and position can thus be told apart in script.
    k->wuJiang = "g" + std::to_string(i + 1);
    k->killCount = i;
    out.push_back(k);
  }
  // The callback runs before this function returns, so the tests read its results right after the
  // call without stepping.
  api::Call(onFinished, out);
}

// An operation taking a record, for the nil-record case; sends nothing.
void RecordOp(W&, std::shared_ptr<NimblySingleReq> req, std::function<void()> onFinished, W::OnError) {
  // A null record is passed over in silence here, so the script error expected for a nil record
  // has to come from the twin around this function.
  if (req) api::Call(onFinished);
}

// The fixture shared by all suites here: the catalogue harness supplies the session and the sample
// server, and this class adds the Lua VM and the facade component. Most suites are aliases of it,
// used to group the tests by name; the battle start suite derives from it to add recorders.
class FacadeTest : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The state is reset and the loader set before the LuaHelper component is added. The loader
    // answers every name with empty bytes, so no script files are needed.
    LuaHelper::ResetState();
    LuaHelper::state().loadLua = [](const std::string&) { return plat::Bytes(); };
    plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
    adapter = wrapper->sceneObject()->AddComponent<HttpAdapter>();
    // The binder below dereferences this pointer, so a VM that failed to start has to stop the
    // setup here.
    ASSERT_NE(LuaHelper::Env(), nullptr);
    // Adds three methods to the facade's own script class, so the local operations pass through
    // the same TwinOf wrapping as real ones. The last wraps an existing operation a second time,
    // with the Boxed option.
    plat::lua::ClassBinder<HttpAdapter>(*LuaHelper::Env(), HttpAdapter::kScriptName)
        .Method("testList", Client::Library::TwinOf("testList", &ListOp))
        .Method("testRecord", Client::Library::TwinOf("testRecord", &RecordOp))
        .Method("buyPVECountBoxed",
                Client::Library::TwinOf<Client::Library::twin::Boxed>("buyPVECountBoxed", &W::NimblyBuyPVECount));
    // The script callbacks write into the global table got, which outlives the chunk that made
    // them. A field nobody has written reads as nil, and the tests use that to mean "not called
    // yet".
    Lua("A = Types['Client.Library.HttpAdapter'].Instance(); got = {}");
  }
  // The script side is reset while the session still stands; the base fixture takes that down
  // last.
  void TearDown() override {
    HttpAdapter::ResetInstance();
    LuaHelper::ResetState();
    LuaHelper::ResetInstance();
    CatalogueTest::TearDown();
  }
  // Hands errors back to the caller, for the tests that expect a chunk to fail.
  plat::lua::Result Run(const std::string& chunk) { return LuaHelper::Env()->Run(chunk, "test"); }
  // For chunks that must succeed. The ASSERT leaves only this helper, so after a failure the
  // calling test goes on to its next line.
  void Lua(const std::string& chunk) {
    plat::lua::Result r = Run(chunk);
    ASSERT_TRUE(r.ok()) << r.error();
  }
  // Evaluates one Lua expression by putting "return" before it. An expression that fails or yields
  // no value records at most a test failure and returns T's default. The outcome of To is not
  // looked at, so tests that care about a value's kind ask Lua for it with type() or math.type().
  template <class T>
  T Get(const std::string& expr) {
    T out{};
    plat::lua::Result r = Run("return " + expr);
    EXPECT_TRUE(r.ok()) << r.error();
    if (!r.values.empty()) r.values.front().To(out);
    return out;
  }
  // Bytes as a Lua string literal.
  static std::string LuaBytes(const plat::Bytes& b) {
    // Every byte becomes a decimal escape, so {0x0a, 0x05} gives '\10\5'. Lua reads up to three
    // digits after the backslash; no padding is needed because the next character is always
    // another backslash or the closing quote, never a digit.
    std::string s = "'";
    for (uint8_t c : b) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%u", c);
      s += buf;
    }
    return s + "'";
  }
  // Success depends on the request: daguanID 1 is accepted and any other refused. Two calls in
  // flight at once therefore get different answers, and a mixed-up callback shows.
  void PvpCountReplies() {
    ReplyWith<NimblyBuyPVECountReq>("BuyPVECount", [](const NimblyBuyPVECountReq& r) {
      NimblyBuyPVECountResp resp;
      resp.success = r.daguanID == 1;
      return Answer::Ok(resp);
    });
  }

  // Set in SetUp to the component added to the wrapper's scene object; the fixture does not delete
  // it.
  HttpAdapter* adapter = nullptr;
};

// ---- the facade frame ----

using HttpAdapterTest = FacadeTest;

TEST_F(HttpAdapterTest, ATwinWithNilCallbacksStillSendsAndMerges) {
  // Makes sure the flag is still unset, so the wait below can only be ended by this call.
  ASSERT_FALSE(wrapper->isInited);
  Lua("A:loadMain(nil, nil)");
  // With nil callbacks the script gets no signal, so the test watches the holder's own flag.
  ASSERT_TRUE(StepUntil([&] { return wrapper->isInited; }));
  EXPECT_EQ(SentCount("syncMainInfo"), 1u);
  EXPECT_EQ(adapter->httpWrapper, wrapper);
}

TEST_F(HttpAdapterTest, ListResultsArriveAsArraysInOrderAndABoolBoxed) {
  // Index 1 in script is the first C++ element. The results are there at once because the
  // operation answers inside the call.
  Lua("A:testList(3, function(a) got.n = #a; got.first = a[1].wuJiang; got.last = a[3].wuJiang end, nil)");
  EXPECT_EQ(Get<int>("got.n"), 3);
  EXPECT_EQ(Get<std::string>("got.first"), "g1");
  EXPECT_EQ(Get<std::string>("got.last"), "g3");
  // An empty list must arrive as an empty table: nil would break scripts that take its length.
  Lua("A:testList(0, function(a) got.empty = type(a) == 'table' and #a == 0 end, nil)");
  EXPECT_TRUE(Get<bool>("got.empty"));

  PvpCountReplies();
  Lua("A:buyPVECountBoxed(1, 2, function(v) got.boxed = v; got.kind = type(v) end, nil)");
  // Waits for got.kind because the callback writes it last; once it is set, got.boxed is set as
  // well.
  ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.kind ~= nil"); }));
  EXPECT_EQ(Get<std::string>("got.kind"), "boolean");
  EXPECT_TRUE(Get<bool>("got.boxed"));
}

TEST_F(HttpAdapterTest, OverlappingCallsOfOneTwinKeepTheirOwnCallbacks) {
  PvpCountReplies();
  // Both calls are made in one chunk, before the test steps the session, so the second starts
  // while the first still waits for its reply. Had they shared one callback slot, both answers
  // would carry the same label.
  Lua("got.calls = {}\n"
      "A:buyPVECount(1, 1, function(ok) table.insert(got.calls, 'first ' .. tostring(ok)) end, nil)\n"
      "A:buyPVECount(2, 1, function(ok) table.insert(got.calls, 'second ' .. tostring(ok)) end, nil)");
  ASSERT_TRUE(StepUntil([&] { return Get<int>("#got.calls") == 2; }));
  EXPECT_EQ(Get<std::string>("got.calls[1]"), "first true");
  EXPECT_EQ(Get<std::string>("got.calls[2]"), "second false");
}

TEST_F(HttpAdapterTest, SerializerDataDecodesOrFailsAsAWhole) {
  NimblySingleReq one;
  one.playerId = "p1";
  // A valid encoding, used below as the good neighbour of a bad element.
  plat::Bytes good = plat::proto::Encode(one);
  // an empty byte array is a new record; nil and undecodable bytes fail
  auto fresh = HttpAdapter::SerializerData<NimblySingleReq>(plat::Bytes());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->playerId, "");
  EXPECT_EQ(HttpAdapter::SerializerData<NimblySingleReq>(std::nullopt), nullptr);
  // 0x0a opens field 1 as length-delimited and 0x05 promises five bytes, but only one follows.
  EXPECT_EQ(HttpAdapter::SerializerData<NimblySingleReq>(plat::Bytes{0x0a, 0x05, 'p'}), nullptr);  // truncated
  // lists: empty gives empty, one bad element fails the whole list
  auto empty = HttpAdapter::SerializerDataList<NimblySingleReq>({});
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  std::string error;
  // 0xff has its continuation bit set and nothing after it, so no tag can be read. The message
  // counts elements from one, hence "element 2" for index 1.
  EXPECT_FALSE(HttpAdapter::SerializerDataList<NimblySingleReq>({good, plat::Bytes{0xff}}, &error).has_value());
  EXPECT_NE(error.find("element 2"), std::string::npos) << error;
  auto both = HttpAdapter::SerializerDataList<NimblySingleReq>({good, good});
  ASSERT_TRUE(both.has_value());
  EXPECT_EQ((*both)[1]->playerId, "p1");
}

TEST_F(HttpAdapterTest, TestMembersAndTheGiftItemPurchaseThatNeverSends) {
  Lua("A:LuaTestInterFace()");
  // Drops earlier lines, so the error found below must come from APITest.
  log().Clear();
  Lua("A:APITest(nil)");
  bool logged = false;
  for (const auto& l : log().lines()) logged |= l.severity == plat::LogSeverity::Error && l.text == "42";
  EXPECT_TRUE(logged);

  Lua("A:BuyGiftItem('gift1', function() got.ok = true end, function() got.failed = true end)");
  // Read without any stepping: the failure callback has to run inside the call. Comparing with
  // true yields a boolean even where the field was never set.
  EXPECT_TRUE(Get<bool>("got.failed == true"));
  EXPECT_TRUE(Get<bool>("got.ok == nil"));
  ExpectNothingSent();
}

TEST_F(HttpAdapterTest, TheComponentClassIsRegisteredUnderItsSceneName) {
  HttpAdapter::RegisterComponent();
  // A second object is used, so the component found is one that the registry added by name and not
  // the one from SetUp.
  auto* obj = plat::SceneObject::Create("other");
  EXPECT_NE(dynamic_cast<HttpAdapter*>(plat::TypeRegistry::Instance().AddTo(obj, "HttpAdapter")), nullptr);
}

// ---- raw requests ----

using ScriptRequestsTest = FacadeTest;

TEST_F(ScriptRequestsTest, AnEnvelopeMergesItsSideDataBeforeTheScriptCallback) {
  auto task = std::make_shared<NimblyTaskContent>();
  task->taskId = "t1";
  // Puts one task in the cache, so that the finish flag in the envelope has something to remove
  // and the count can fall from 1 to 0.
  wrapper->taskCache.NimblyAddTaskContents({task});
  // Starts from a nonzero sum: the envelope below carries 0, which must leave the holder's 1.5 as
  // it is.
  wrapper->NimblyTeamFightSum = 1.5f;
  game.envelopeSide().Set("luaCmd", {.finishTask = true, .teamFightSum = 0});
  game.Handle("luaCmd", [](const Command& c) { return Answer::Raw(c.plaintext); });  // echoes the script's bytes
  // Lets the script count the cached tasks from within its callback. Counting after the wait would
  // not show whether the merge came before the callback or after it.
  LuaHelper::Env()->Global().Set("taskCount", LuaHelper::Env()->Function("taskCount", [this] {
    return static_cast<int32_t>(wrapper->taskCache.taskContents.size());
  }));
  Lua("A:httpRequest('luaCmd', 'abc', function(info) got.bytes = info.Bytes; got.err = info.ServerError;"
      " got.tasks = taskCount() end, true, true, true, false)");
  // got.tasks is the callback's last assignment, so the other fields are complete when the wait
  // ends.
  ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.tasks ~= nil"); }));
  EXPECT_EQ(Get<std::string>("got.bytes"), "abc");
  EXPECT_TRUE(Get<bool>("got.err == nil"));
  EXPECT_EQ(Get<int>("got.tasks"), 0);
  EXPECT_FLOAT_EQ(wrapper->NimblyTeamFightSum, 1.5f);

  Lua("A:httpSingleRequest('luaCmd', 'xyz', function(info) got.single = info.Bytes end, true, true)");
  ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.single ~= nil"); }));
  EXPECT_EQ(Get<std::string>("got.single"), "xyz");
  auto seen = game.CommandsNamed("luaCmd");
  ASSERT_EQ(seen.size(), 2u);
  // Both kinds of request mark themselves as coming from script; only the first asks for the side
  // data. The header values are spelled with a capital letter.
  for (const auto& s : seen) { EXPECT_EQ(sample::FindHeader(s.headers, "luaReq"), "True"); }
  EXPECT_EQ(sample::FindHeader(seen[0].headers, "IncludeOther"), "True");
  EXPECT_EQ(sample::FindHeader(seen[1].headers, "IncludeOther"), "False");
}

TEST_F(ScriptRequestsTest, AFailureShowsTheAlertLogsAndHandsTheCodeToTheScript) {
  game.Handle("luaCmd", [](const Command&) { return Answer::Code(925); });
  for (const char* call : {"A:httpRequest('luaCmd', 'a', function(info) got.err = info.ServerError;"
                           " got.bytes = info.Bytes end, false, false, true, false)",
                           "A:httpSingleRequest('luaCmd', 'a', function(info) got.err = info.ServerError;"
                           " got.bytes = info.Bytes end, false, false)"}) {
    SCOPED_TRACE(call);
    // Dialogs and log are emptied for each call, so that the single alert and the log line belong
    // to the current one.
    dialogs.clear();
    log().Clear();
    // A fresh table is needed as well: the error left by the first round would end the second wait
    // before its reply came.
    Lua("got = {}");
    Lua(call);
    ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.err ~= nil"); }));
    // The script receives the code as a string and finds no bytes beside it.
    EXPECT_EQ(Get<std::string>("got.err"), "925");
    EXPECT_TRUE(Get<bool>("got.bytes == nil"));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Alerts()[0].content, "L(925)");
    EXPECT_EQ(Alerts()[0].button, "L(sure)");
    EXPECT_TRUE(log().Contains("Url: luaCmd  收到的服务器消息为空,错误码 925"));
  }
}

TEST_F(ScriptRequestsTest, ARefusedCommandNameIsAScriptErrorAndSendsNothing) {
  // The doubled backslashes reach Lua as escapes, so the first name holds a real carriage return
  // and line feed. The other two are empty and contain a slash.
  for (const char* name : {"'bad\\r\\nname'", "''", "'a/b'"}) {
    SCOPED_TRACE(name);
    plat::lua::Result r = Run(std::string("A:httpRequest(") + name + ", 'x', nil, true, true, true, false)");
    // With a nil callback, the error raised by the call itself is the only way the script learns
    // of the refusal.
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("httpRequest"), std::string::npos) << r.error();
    r = Run(std::string("A:httpSingleRequest(") + name + ", 'x', nil, true, true)");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("httpSingleRequest"), std::string::npos) << r.error();
  }
  ExpectNothingSent();
  // the queue stays usable
  Lua("A:loadMain(nil, nil)");
  ASSERT_TRUE(StepUntil([&] { return wrapper->isInited; }));
}

// ---- battle start by command name ----

class ScriptBattleStartTest : public FacadeTest {
 protected:
  // The base setup comes first because it provides the wrapper whose hooks are replaced here. Both
  // ways of starting a battle now end in a list: decoded records go to starts, raw server replies
  // to luaStarts.
  void SetUp() override {
    FacadeTest::SetUp();
    wrapper->levelStarter = [this](const std::string& url, std::shared_ptr<plat::proto::Record> req) {
      starts.push_back({url, std::move(req)});
    };
    wrapper->luaLevelStarter.start = [this](const std::vector<uint8_t>&, const std::string& pb) {
      luaStarts.push_back(pb);
    };
  }
  // Keeps the request as its base type; the tests cast it down to check which record was built.
  struct Start {
    std::string url;
    std::shared_ptr<plat::proto::Record> req;
  };
  std::vector<Start> starts;
  // Only the text of the reply is kept; the recorder ignores the bytes passed with it.
  std::vector<std::string> luaStarts;
};

TEST_F(ScriptBattleStartTest, EveryTableCommandStartsItsRecordAndOnlyTheFriendSparKeepsInited) {
  const auto& names = HttpAdapter::StartCommands();
  // Fatal, because the fixed index 12 below needs the full table.
  ASSERT_EQ(names.size(), 19u);
  EXPECT_EQ(names.front(), "enterDefenceCityFight");
  EXPECT_EQ(names[12], "FriendBattle");
  EXPECT_EQ(names.back(), "BaZhenTuFightStart");
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    // Set again in every round, since all commands but one clear it and a stale false would hide
    // the exception.
    wrapper->isInited = true;
    starts.clear();
    // The empty string decodes to a new record with default values, so every row can be started
    // without building its own request.
    Lua("A:startLevel('" + n + "', '')");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].url, n);
    ASSERT_NE(starts[0].req, nullptr);
    EXPECT_EQ(wrapper->isInited, n == "FriendBattle");
  }
  // the records decoded are the rows' own
  NimblyStartPVEPB pve;
  pve.daguanID = 3;
  pve.wuJiangs = {"a", "b"};
  starts.clear();
  Lua("A:startLevel('PVEBattle', " + LuaBytes(plat::proto::Encode(pve)) + ")");
  ASSERT_EQ(starts.size(), 1u);
  // The cast gives null if the row built another record type, so both the type and its contents
  // are checked.
  auto got = std::dynamic_pointer_cast<NimblyStartPVEPB>(starts[0].req);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->daguanID, 3);
  EXPECT_EQ(got->wuJiangs, (std::vector<std::string>{"a", "b"}));
  NimblySingleReq friendReq;
  friendReq.playerId = "friend";
  starts.clear();
  Lua("A:startLevel('FriendBattle', " + LuaBytes(plat::proto::Encode(friendReq)) + ")");
  ASSERT_EQ(starts.size(), 1u);
  auto single = std::dynamic_pointer_cast<NimblySingleReq>(starts[0].req);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->playerId, "friend");
}

TEST_F(ScriptBattleStartTest, ANameDifferingInCaseGoesTheRawPath) {
  LuaResp setup;
  setup.base64Val = plat::crypto::Base64Encode(plat::Bytes{1, 2, 3});
  game.Handle("pvebattle", [setup](const Command&) { return Answer::Raw(plat::Bytes(setup.base64Val.begin(), setup.base64Val.end())); });
  // the server wraps the handler's bytes in LuaResp as Base64: the set-up text is that of "\1\2\3"'s
  // Base64 text; what matters here is the path
  wrapper->isInited = true;
  // Only the case differs from the table's 'PVEBattle', so the lookup misses and the command is
  // sent to the server with the script's bytes unchanged.
  Lua("A:startLevel('pvebattle', 'raw')");
  // On this path the start happens only after the reply has arrived, unlike the table commands,
  // which start inside the call.
  ASSERT_TRUE(StepUntil([&] { return !luaStarts.empty(); }));
  EXPECT_TRUE(starts.empty());
  // The raw path clears the flag too; keeping it is special to 'FriendBattle'.
  EXPECT_FALSE(wrapper->isInited);
  auto seen = game.CommandsNamed("pvebattle");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(sample::FindHeader(seen[0].headers, "luaReq"), "True");
  EXPECT_EQ(seen[0].plaintext, (plat::Bytes{'r', 'a', 'w'}));
}

TEST_F(ScriptBattleStartTest, BytesThatDoNotDecodeRaiseAScriptErrorAndStartNothing) {
  NimblyStartPVEPB pve;
  pve.wuJiangs = {"longname"};
  plat::Bytes enc = plat::proto::Encode(pve);
  // Three bytes short of what the encoder wrote, so the data breaks off early although it begins
  // correctly.
  plat::Bytes truncated(enc.begin(), enc.end() - 3);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"malformed", LuaBytes({0xff, 0xff, 0xff})},
      {"truncated", LuaBytes(truncated)},
      {"wrong wire type", LuaBytes({0x0a, 0x01, 0x00})},  // field 1 (an int) as length-delimited
      {"nil", "nil"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before each case, so the check at the end of the loop shows that a failed decode leaves
    // the flag alone: the bytes have to be decoded before any session state changes.
    wrapper->isInited = true;
    plat::lua::Result r = Run("A:startLevel('PVEBattle', " + c.bytes + ")");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find("startLevel"), std::string::npos) << r.error();
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(wrapper->isInited);
  }
  // This name is not in the table, so it is refused as a command name and not for its bytes. The
  // error still names startLevel, the method the script called.
  plat::lua::Result r = Run("A:startLevel('bad name!', 'x')");
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("startLevel"), std::string::npos) << r.error();
  ExpectNothingSent();
}

TEST_F(ScriptBattleStartTest, TheBattleEndCallbackAndTheFormationAreTheScriptsOwn) {
  // No callback is set yet, and the call must simply pass. The same call is repeated below once
  // the script has assigned one.
  adapter->NimblyOnLuaBattleEnd(plat::Value(plat::ValueArray{plat::Value("info"), plat::Value(int32_t{12})}));
  Lua("A.BattleEndLuaAction = function(o) got.info = o[1]; got.duration = o[2] end");
  adapter->NimblyOnLuaBattleEnd(plat::Value(plat::ValueArray{plat::Value("info"), plat::Value(int32_t{12})}));
  // The array's C++ elements 0 and 1 arrive as o[1] and o[2].
  EXPECT_EQ(Get<std::string>("got.info"), "info");
  EXPECT_EQ(Get<int>("got.duration"), 12);
  EXPECT_FALSE(adapter->battleEndForLuaAction.IsNil());
  // Nil must be accepted by the setter and come back as nil.
  Lua("A.Formation = nil; got.f = A.Formation == nil");
  EXPECT_TRUE(Get<bool>("got.f"));
}

// ---- the first twins ----

using ScriptTwinsTest = FacadeTest;

TEST_F(ScriptTwinsTest, AnEmptyKillItemArraySendsAnEmptyList) {
  game.Replace("PVEBattleEnd", [](const Command&) {
    NimblyPVEBattleResp resp;
    resp.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    return Answer::Ok(resp);
  });
  // In Lua an empty table could be a list or a map. The twin has to take it as a list with no
  // elements and still send the request.
  Lua("A:doPVEBattleEnd(1, 2, true, 3, {}, 40, function(r) got.done = true end, nil)");
  ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.done == true"); }));
  auto seen = SentCommands();
  ASSERT_EQ(seen.size(), 1u);
  auto req = seen[0].Decode<NimblyPVEBattleEndReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_TRUE(req->killItems.empty());
  EXPECT_EQ(req->daguanID, 1);
  EXPECT_EQ(req->duration, 40);
}

TEST_F(ScriptTwinsTest, BadArgumentsAreScriptErrorsNamingTheTwinAndSendNothing) {
  // The cases cover a wrong kind, a fraction, an overflow, a bad callback, bad elements inside
  // arrays and a nil record. 4294967296 is 2 to the power of 32: cut to 32 bits it would pass as
  // 0, so it has to be refused rather than converted.
  struct Case {
    const char* call;
    const char* twin;
  } cases[] = {
      {"A:buyPVECount('one', 2, nil, nil)", "buyPVECount"},
      {"A:buyPVECount(1.5, 2, nil, nil)", "buyPVECount"},
      {"A:buyPVECount(4294967296, 2, nil, nil)", "buyPVECount"},
      {"A:buyPVECount(1, 2, 'notafunction', nil)", "buyPVECount"},
      {"A:changeFormation({'a', 3}, nil, nil)", "changeFormation"},
      {"A:doConquerBattleEnd(true, 1, 2, 3, 4, {}, 5, nil, nil)", "doConquerBattleEnd"},
      {"A:doPVEBattleEnd(1, 2, true, 3, {'notarecord'}, 40, nil, nil)", "doPVEBattleEnd"},
      {"A:testRecord(nil, function() got.called = true end, nil)", "testRecord"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    plat::lua::Result r = Run(c.call);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.twin), std::string::npos) << r.error();
  }
  // The nil record must stop the twin before its operation runs, so that the callback given with
  // it stays unused.
  EXPECT_TRUE(Get<bool>("got.called == nil"));
  ExpectNothingSent();
  // A correct call after all the refused ones shows that they left nothing behind to block the
  // next request.
  PvpCountReplies();
  Lua("A:buyPVECount(1, 2, function(ok) got.ok = ok end, nil)");
  ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.ok == true"); }));
}

TEST_F(ScriptTwinsTest, ChangeFormationOverloadsAndPropertyTwins) {
  game.Handle("ChangeFormation", [](const Command&) { return Answer::Ok(NimblyFormation()); });
  Lua("A:changeFormation({'a', 'b'}, function() got.one = true end, nil)");
  // The overloads are told apart by their arguments: here a second array stands before the
  // callbacks, where the call above has a function.
  Lua("A:changeFormation({'c'}, {'w1'}, function() got.two = true end, nil)");
  ASSERT_TRUE(StepUntil([&] { return Get<bool>("got.one == true and got.two == true"); }));
  auto seen = SentCommands();
  ASSERT_EQ(seen.size(), 2u);
  // Requests are logged in sending order, so index 1 is the overload with both lists.
  auto second = seen[1].Decode<NimblyChangeFormationReq>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->wuJiangs, (std::vector<std::string>{"c"}));
  EXPECT_EQ(second->wiseSkillIds, (std::vector<std::string>{"w1"}));

  Lua("A.activityPveTitle = 'title'; A.ChatType = 3");
  EXPECT_EQ(wrapper->activityPveTitle, "title");
  EXPECT_EQ(wrapper->ChatType, 3);
  // Changed on the C++ side after the script's write: the property must read the holder each time
  // and keep no copy of its own.
  wrapper->ChatType = 5;
  EXPECT_EQ(Get<int>("A.ChatType"), 5);
}

// ---- the twins of the general, equipment and skill operations ----

TEST_F(ScriptTwinsTest, ARefusedSwornPageCallsNeitherScriptCallbackAndAnOpenOneHandsOverTheCachedGeneral) {
  Lua("A:loadMain(nil, nil)");
  // Waits until the holder is idle as well as initialised, so that no request of the sync is still
  // running when the test begins its own.
  ASSERT_TRUE(StepUntil([&] { return wrapper->isInited && !wrapper->isRequiring; }));
  // The pointer is taken before the loop, so the new value seen through it later proves that the
  // reply was merged into the same object.
  auto cached = wrapper->wuJCache.NimblyFindWuJiangDetail("wujiang_sample_1");
  ASSERT_NE(cached, nullptr);
  // The refused round comes first and carries 800, the accepted one 900, so a value merged by
  // mistake can be traced to its round.
  for (bool success : {false, true}) {
    SCOPED_TRACE(success);
    InitSwornResp r;
    r.success = success;
    r.detail = std::make_shared<NimblyWuJiang>();
    r.detail->name = "wujiang_sample_1";
    r.detail->currentExp = success ? 900 : 800;
    game.Replace("enterHongYanJieYi", [r](const Command&) { return Answer::Ok(r); });
    game.ClearLog();
    Lua("got = {}; A:initSworn('wujiang_sample_1', function(x) got.ok = x.success; got.exp = x.detail.currentExp end,"
        " function() got.err = true end)");
    // A refused page gives the script no signal, so the wait looks for the sent command and for
    // the holder becoming idle.
    ASSERT_TRUE(StepUntil([&] { return game.CommandsNamed("enterHongYanJieYi").size() == 1 && !wrapper->isRequiring; }));
    // A few more steps give a late callback the chance to appear before its absence is checked.
    Step(3);
    if (success) {
      EXPECT_TRUE(Get<bool>("got.ok == true"));
      EXPECT_EQ(Get<int>("got.exp"), 900);
      EXPECT_EQ(cached->currentExp, 900);
    } else {
      EXPECT_TRUE(Get<bool>("got.ok == nil and got.err == nil")) << "neither callback";
      EXPECT_NE(cached->currentExp, 800) << "nothing merged";
    }
  }
}

TEST_F(ScriptTwinsTest, DetailTwinsAnswerTheCacheInsideTheCallAndGrowthTwinsHandOverTheirValues) {
  Lua("A:loadMain(nil, nil)");
  ASSERT_TRUE(StepUntil([&] { return wrapper->isInited && !wrapper->isRequiring; }));
  // Removes the commands of the main sync, so the check that nothing was sent concerns only the
  // detail calls.
  game.ClearLog();
  // There is no stepping before the checks, so both callbacks must have run inside the call. The
  // empty name selects the first cached general, wujiang_sample_0.
  Lua("A:loadInitWuJiangDetail('', function(r) got.name = r.detail.name; got.n = #r.wujiangs;"
      " got.first = r.wujiangs[1].name; got.potions = #r.yaoshuis end, nil)\n"
      "A:loadWuJiangDetail('wujiang_sample_2', function(g) got.plain = g.name end, nil)");
  EXPECT_EQ(Get<std::string>("got.name"), "wujiang_sample_0");
  EXPECT_EQ(Get<int>("got.n"), 8);
  EXPECT_EQ(Get<std::string>("got.first"), "wujiang_sample_0");
  EXPECT_EQ(Get<int>("got.potions"), 3);
  EXPECT_EQ(Get<std::string>("got.plain"), "wujiang_sample_2");
  ExpectNothingSent();

  NimblyWuJiangBreakupResp star;
  star.breakupStatus = 2;
  game.Handle("WuJiangBreakup", [star](const Command&) { return Answer::Ok(star); });
  NimblyEquipAutoLevelupRespExt equip;
  // The server's answer wraps the inner record. The script reads costMoney directly from what it
  // is handed, so the twin has to pass on the inner record and not the wrapper.
  equip.resp = std::make_shared<NimblyEquipAutoLevelupResp>();
  equip.resp->costMoney = 70;
  game.Handle("AutoLevelupAllEquip", [equip](const Command&) { return Answer::Ok(equip); });
  NimblyResetSkillNumResp reset;
  reset.success = true;
  game.Handle("ResetSkillNum", [reset](const Command&) { return Answer::Ok(reset); });
  NimblyUseWuJiangKillItemResp kill;
  kill.status = 5;
  game.Handle("UseWuJiangKillItem", [kill](const Command&) { return Answer::Ok(kill); });
  // Four calls are queued in one chunk. math.type tells an integer from a float, which type()
  // would not: a status of 2 must not arrive as 2.0.
  Lua("A:wuJiangStarup('wujiang_sample_2', 3, function(v) got.star = v; got.starKind = math.type(v) end, nil)\n"
      "A:autoLevelupAllEquip('wujiang_sample_2', function(r) got.cost = r.costMoney end, nil)\n"
      "A:resetSkillNum(function(b) got.reset = b; got.resetKind = type(b) end, nil)\n"
      "A:useWuJiangKillItem('wujiang_sample_2', 4, nil, nil)");
  // The last call has no callback, so its arrival at the server and an idle holder are what can be
  // waited for.
  ASSERT_TRUE(StepUntil([&] { return game.CommandsNamed("UseWuJiangKillItem").size() == 1 && !wrapper->isRequiring; }));
  EXPECT_EQ(Get<int>("got.star"), 2);
  EXPECT_EQ(Get<std::string>("got.starKind"), "integer");
  EXPECT_EQ(Get<int>("got.cost"), 70);
  EXPECT_TRUE(Get<bool>("got.reset"));
  EXPECT_EQ(Get<std::string>("got.resetKind"), "boolean");
  auto seen = SentCommands();
  ASSERT_EQ(seen.size(), 4u);
  // Index 0 is the first call of the chunk and index 3 the last, as the requests are sent in the
  // order they were made.
  auto starReq = seen[0].Decode<NimblyWuJiangBreakupReq>();
  EXPECT_EQ(starReq->name, "wujiang_sample_2");
  EXPECT_EQ(starReq->star, 3);
  auto killReq = seen[3].Decode<NimblyUseWuJiangKillItemReq>();
  EXPECT_EQ(killReq->killItemID, 4) << "a nil callback still sends";

  // arguments of the wrong kind are script errors naming the twin, and send nothing
  for (const char* call : {"A:wuJiangStarup('g', 'three', nil, nil)", "A:skillLevelup('yes', 'g', 1, 1, nil, nil)",
                           "A:levelupEquip('g', 1.5, 1, nil, nil)"}) {
    SCOPED_TRACE(call);
    plat::lua::Result r = Run(call);
    ASSERT_FALSE(r.ok());
    // Cuts the twin's name out of the call text by skipping "A:" and stopping at the bracket. In
    // "A:levelupEquip(" the bracket is at 14, so 12 characters are taken.
    const std::string twin = std::string(call).substr(2, std::string(call).find('(') - 2);
    EXPECT_NE(r.error().find(twin), std::string::npos) << r.error();
  }
  ExpectNothingSent();
}

}  // namespace
