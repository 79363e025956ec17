// The catalogue's operation shapes against the sample server: the queue's order, cache-first
// answers, the failure paths, the merge-then-callback order and the flags each variant puts on the
// wire. The operations here are written with the helpers of api/Catalogue.h exactly as a group's
// operations are, on commands this suite registers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/Catalogue.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWuJiang>);

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// ---- operations written in the catalogue's shape ----

// Queued: merges the player record, calls back with the reply's `type`.
void Hunt(NimblyHttpWrapper& w, int32_t count, std::function<void(int32_t)> onFinished, api::OnError onError,
          const RequestOptions& flags = api::kDefault) {
  auto req = std::make_shared<NimblyHuntSoulReq>();
  req->count = count;
  api::Queued<NimblyHuntSoulResp>(w, "TestHunt", std::move(req), std::move(onError), flags,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                    api::MergePlayer(self, resp->playerInfo);
                                    api::Call(onFinished, resp->type);
                                  });
}

// Cache first: a general's full record by name ("TestDetail" with ServerAccept {name}).
void Detail(NimblyHttpWrapper& w, const std::string& name, std::function<void(std::shared_ptr<NimblyWuJiang>)> onFinished,
            api::OnError onError) {
  api::CacheFirst<NimblyWuJiang, NimblyWuJiang>(
      w, "TestDetail", api::Accept(name), std::move(onFinished), std::move(onError), api::kDefault,
      [name](NimblyHttpWrapper& self) { return self.wuJCache.NimblyFindWuJiangDetail(name); },
      [](NimblyHttpWrapper& self, const std::shared_ptr<NimblyWuJiang>& resp) {
        self.wuJCache.NimblyUpdateWuJiangDetail(resp);
      });
}

std::shared_ptr<NimblyHuntSoulResp> HuntReply(int32_t type, int32_t level) {
  auto r = std::make_shared<NimblyHuntSoulResp>();
  r->type = type;
  if (level > 0) {
    r->playerInfo = std::make_shared<NimblyPlayerInfo>();
    r->playerInfo->Level = level;
  }
  return r;
}

class CatalogueFrame;
struct EdgeCase {
  const char* name;
  void (CatalogueFrame::*run)();
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class CatalogueFrame : public CatalogueTest, public testing::WithParamInterface<EdgeCase> {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Reply("TestHunt", *HuntReply(1, 33));
    ReplyWith<ServerAccept>("TestDetail", [](const ServerAccept& req) {
      NimblyWuJiang g;
      g.name = req.accStr;
      g.killNum = 42;
      return Answer::Ok(g);
    });
  }

 public:
  // The first is sent within its call; the second goes out only once the first reply is handled.
  void TwoOperationsInOneFrame() {
    const uint64_t before = wrapper->queuedSentCount();
    std::vector<std::string> events;
    Hunt(*wrapper, 1, [&](int32_t) { events.push_back("first, sent " + std::to_string(wrapper->queuedSentCount() - before)); },
         nullptr);
    EXPECT_EQ(wrapper->queuedSentCount() - before, 1u);
    Hunt(*wrapper, 2, [&](int32_t) { events.push_back("second"); }, nullptr);
    EXPECT_EQ(wrapper->queuedSentCount() - before, 1u);
    ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"first, sent 1", "second"}));
    auto sent = SentCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Decode<NimblyHuntSoulReq>()->count, 1);
    EXPECT_EQ(sent[1].Decode<NimblyHuntSoulReq>()->count, 2);
  }

  // A hit answers inside the call and sends nothing; after NimblyClear the same call sends, and
  // both paths deliver the cached instance.
  void CacheFirstHitThenMissAfterClear() {
    auto held = std::make_shared<NimblyWuJiang>();
    held->name = "GuanYu";
    wrapper->wuJCache.NimblyUpdateWuJiangDetail(held);
    std::shared_ptr<NimblyWuJiang> got;
    int calls = 0;
    auto onFinished = [&](std::shared_ptr<NimblyWuJiang> g) {
      got = std::move(g);
      ++calls;
    };
    Detail(*wrapper, "GuanYu", onFinished, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu"));
    ExpectNothingSent();

    wrapper->NimblyClear();
    ASSERT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu"), nullptr);
    Detail(*wrapper, "GuanYu", onFinished, nullptr);
    EXPECT_EQ(calls, 1);  // not inside the call
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    ASSERT_EQ(SentCount("TestDetail"), 1u);
    EXPECT_EQ(SentCommands()[0].Decode<ServerAccept>()->accStr, "GuanYu");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->killNum, 42);
    EXPECT_EQ(got, wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu"));
  }

  // The alert shows the code; confirming it calls nothing.
  void FailureWithoutErrorCallback() {
    Fault("TestHunt", PostFault::Code(930));
    int finished = 0;
    Hunt(*wrapper, 1, [&](int32_t) { ++finished; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].content, "L(930)");
    EXPECT_EQ(dialogs[0].button, "L(sure)");
    dialogs[0].onSure();
    StepForWallTime(std::chrono::milliseconds(50));
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(wrapper->isRequiring);
  }

  // "942": no alert, no callback, and the next request still goes out.
  void SilentCodeIsDropped() {
    Fault("TestHunt", PostFault::Code(942));
    int first = 0, firstError = 0, second = 0;
    Hunt(*wrapper, 1, [&](int32_t) { ++first; }, [&] { ++firstError; });
    Hunt(*wrapper, 2, [&](int32_t) { ++second; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return second == 1; }));
    EXPECT_EQ(first + firstError, 0);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(SentCount("TestHunt"), 2u);
  }

  // A shown failure clears isInited: the next main load sends "syncMainInfo" again.
  void ShownFailureClearsInited() {
    int loads = 0;
    auto onLoaded = [&](std::shared_ptr<NimblyMainPBResponse>) { ++loads; };
    wrapper->NimblyLoadMain(onLoaded, nullptr);
    ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
    ASSERT_TRUE(wrapper->isInited);
    wrapper->NimblyLoadMain(onLoaded, nullptr);
    EXPECT_EQ(loads, 2);  // from the caches
    EXPECT_EQ(SentCount("syncMainInfo"), 1u);

    Fault("TestHunt", PostFault::Code(930));
    Hunt(*wrapper, 1, nullptr, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
    EXPECT_FALSE(wrapper->isInited);
    Alerts()[0].onSure();
    wrapper->NimblyLoadMain(onLoaded, nullptr);
    ASSERT_TRUE(StepUntil([&] { return loads == 3; }));
    EXPECT_EQ(SentCount("syncMainInfo"), 2u);
  }

  // Variants 1 and 3 with a null onFinished still merge.
  void NullOnFinishedStillMerges() {
    Hunt(*wrapper, 1, nullptr, nullptr);
    Detail(*wrapper, "ZhangFei", nullptr, nullptr);
    ASSERT_TRUE(StepUntil([&] { return wrapper->wuJCache.NimblyFindWuJiangDetail("ZhangFei") != nullptr; }));
    EXPECT_EQ(wrapper->playerInfo->Level, 33);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("ZhangFei")->killNum, 42);
    EXPECT_FALSE(wrapper->isRequiring);
  }

  // The callback sees the caches already changed, the player record being the same object.
  void MergesRunBeforeTheCallback() {
    const auto player = wrapper->playerInfo;
    int levelAtCallback = -1;
    Hunt(*wrapper, 1, [&](int32_t type) { levelAtCallback = type == 1 ? wrapper->playerInfo->Level : -2; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return levelAtCallback != -1; }));
    EXPECT_EQ(levelAtCallback, 33);
    EXPECT_EQ(wrapper->playerInfo, player);
  }

  // A reply without the nested record a step reads skips that step; the callback still runs.
  void NullNestedRecordSkipsItsStep() {
    Reply("TestHunt", *HuntReply(3, 0));
    wrapper->playerInfo->Level = 7;
    int type = 0;
    Hunt(*wrapper, 1, [&](int32_t t) { type = t; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return type != 0; }));
    EXPECT_EQ(type, 3);
    EXPECT_EQ(wrapper->playerInfo->Level, 7);
  }
};

const EdgeCase kEdgeCases[] = {
    {"TwoOperationsInOneFrame", &CatalogueFrame::TwoOperationsInOneFrame},
    {"CacheFirstHitThenMissAfterClear", &CatalogueFrame::CacheFirstHitThenMissAfterClear},
    {"FailureWithoutErrorCallback", &CatalogueFrame::FailureWithoutErrorCallback},
    {"SilentCodeIsDropped", &CatalogueFrame::SilentCodeIsDropped},
    {"ShownFailureClearsInited", &CatalogueFrame::ShownFailureClearsInited},
    {"NullOnFinishedStillMerges", &CatalogueFrame::NullOnFinishedStillMerges},
    {"MergesRunBeforeTheCallback", &CatalogueFrame::MergesRunBeforeTheCallback},
    {"NullNestedRecordSkipsItsStep", &CatalogueFrame::NullNestedRecordSkipsItsStep},
};

TEST_P(CatalogueFrame, EdgeCase) { (this->*GetParam().run)(); }

INSTANTIATE_TEST_SUITE_P(, CatalogueFrame, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// ---- the flags each variant sends ----

class CatalogueFrameWire : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Reply("TestHunt", *HuntReply(1, 33));
    Reply("TestDetail", NimblyWuJiang());
  }
};

TEST_F(CatalogueFrameWire, HeadersAndCipherPerVariant) {
  struct Variant {
    const char* name;
    std::function<void(NimblyHttpWrapper&, std::function<void()> done)> send;
    const char* includeOther;
  };
  auto hunt = [] { return std::make_shared<NimblyHuntSoulReq>(); };
  const std::vector<Variant> variants = {
      {"queued", [](auto& w, auto done) { Hunt(w, 1, [done](int32_t) { done(); }, nullptr); }, "True"},
      {"pass-through",
       [hunt](auto& w, auto done) {
         api::PassThrough<NimblyHuntSoulResp>(w, "TestHunt", hunt(), [done](auto) { done(); }, nullptr);
       },
       "True"},
      {"cache-first miss", [](auto& w, auto done) { Detail(w, "", [done](auto) { done(); }, nullptr); }, "True"},
      {"silent",
       [hunt](auto& w, auto done) {
         api::Silent<NimblyHuntSoulResp>(w, "TestHunt", hunt(), nullptr, [done](auto&, const auto&) { done(); });
       },
       "True"},
      {"direct",
       [hunt](auto& w, auto done) {
         api::Direct<NimblyHuntSoulResp>(w, "TestHunt", hunt(), api::kDefault,
                                         [done](auto&, const auto& err, const auto& resp) {
                                           if (!err && resp && resp->type == 1) done();
                                         });
       },
       "False"},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    game.ClearLog();
    bool done = false;
    v.send(*wrapper, [&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    auto sent = SentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].deciphered);  // er: the body went enciphered; dr: the enciphered reply was read
    EXPECT_EQ(sent[0].includeOther, v.includeOther);
    EXPECT_EQ(sent[0].retry, "False");
  }
  EXPECT_TRUE(dialogs.empty());
}

// A network failure (HTTP 500): with retry the dialog re-sends the same request; "no retry" ends as
// an error at once, shown in the alert, whose confirmation calls onError.
TEST_F(CatalogueFrameWire, NoRetryNeverOpensTheRetryDialog) {
  Fault("TestHunt", PostFault::Http(500));
  int finished = 0, errors = 0;
  Hunt(*wrapper, 5, [&](int32_t) { ++finished; }, [&] { ++errors; });
  ASSERT_TRUE(StepUntil([&] { return !RetryDialogs().empty(); }));
  EXPECT_TRUE(Alerts().empty());
  RetryDialogs()[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].retry, "True");
  EXPECT_EQ(sent[1].plaintext, sent[0].plaintext);
  EXPECT_EQ(errors, 0);

  dialogs.clear();
  Fault("TestHunt", PostFault::Http(500));
  Hunt(*wrapper, 6, [&](int32_t) { ++finished; }, [&] { ++errors; }, api::kNoRetry);
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  EXPECT_TRUE(RetryDialogs().empty());
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].content, "L(500)");
  EXPECT_EQ(errors, 0);
  Alerts()[0].onSure();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(SentCount("TestHunt"), 3u);
}

// Without the loading indicator (and in the silent refresh) a failure calls only onError: no
// alert, no collider, no indicator.
TEST_F(CatalogueFrameWire, NoLoadingIndicatorFailuresCallOnlyOnError) {
  Fault("TestHunt", PostFault::Code(930).Times(2));
  int errors = 0, finished = 0;
  Hunt(*wrapper, 1, [&](int32_t) { ++finished; }, [&] { ++errors; }, api::kNoLoading);
  api::Silent<NimblyHuntSoulResp>(*wrapper, "TestHunt", std::make_shared<NimblyHuntSoulReq>(), [&] { ++errors; },
                                  [&](auto&, const auto&) { ++finished; });
  ASSERT_TRUE(StepUntil([&] { return errors == 2; }));
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(colliderShown, 0);
  EXPECT_EQ(loadingShown, 0);
}

// The direct variant does not wait for the queue, and its own handler gets the error.
TEST_F(CatalogueFrameWire, DirectBypassesTheQueueAndHandlesItsErrors) {
  Fault("TestHunt", PostFault::Delay(400));
  int queued = 0;
  Hunt(*wrapper, 1, [&](int32_t) { ++queued; }, nullptr);
  ASSERT_TRUE(wrapper->isRequiring);
  Fault("TestDirect", PostFault::Code(930));
  Reply("TestDirect", *HuntReply(1, 0));
  std::optional<std::string> directErr;
  bool direct = false;
  api::Direct<NimblyHuntSoulResp>(*wrapper, "TestDirect", std::make_shared<NimblyHuntSoulReq>(), api::kNoRetry,
                                  [&](auto&, const auto& err, const auto&) {
                                    directErr = err;
                                    direct = true;
                                  });
  ASSERT_TRUE(StepUntil([&] { return direct; }));
  EXPECT_EQ(queued, 0);  // the queued request is still under way
  EXPECT_EQ(directErr, std::optional<std::string>("930"));
  EXPECT_TRUE(dialogs.empty());  // a direct operation decides what an error does
  ASSERT_TRUE(StepUntil([&] { return queued == 1; }));
}

// Pass-through needs its callback: without one nothing is sent.
TEST_F(CatalogueFrameWire, PassThroughWithoutOnFinishedSendsNothing) {
  api::PassThrough<NimblyHuntSoulResp>(*wrapper, "TestHunt", std::make_shared<NimblyHuntSoulReq>(), nullptr, nullptr);
  EXPECT_FALSE(wrapper->isRequiring);
  ExpectNothingSent();
  EXPECT_EQ(log().Count("Delegate 'onFinished' can't be null"), 1u);
}

// ---- command names from outside the catalogue, one operation of each shape ----

// With onError (a rank list from its caller's command).
void RankList(NimblyHttpWrapper& w, const std::string& url, std::function<void(int32_t)> onFinished,
              api::OnError onError) {
  if (api::RefuseCommand("RankList", url, onError)) return;
  api::Queued<NimblyHuntSoulResp>(w, url, std::make_shared<NimblyHuntSoulReq>(), std::move(onError), api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                    api::Call(onFinished, resp->type);
                                  });
}

// Without a callback (an order check carrying the pending pay-success callback).
void CheckOrder(NimblyHttpWrapper& w, const std::string& url,
                std::function<void(std::shared_ptr<NimblyCheckOrderResp>)> paySuccess) {
  if (api::RefuseCommand("CheckOrder", url)) return;
  w.doPaySuccesAction = std::move(paySuccess);
  api::Queued<NimblyHuntSoulResp>(w, url, std::make_shared<NimblyHuntSoulReq>(), nullptr, api::kDefault,
                                  [](NimblyHttpWrapper&, const auto&) {});
}

class CommandNameRefusal : public CatalogueTest {};

TEST_F(CommandNameRefusal, EachShapeFailsWithoutSending) {
  const std::vector<std::string> refused = {"", "Rank\r\nX-Evil: 1", "Rank\nList", std::string("Rank\0", 5),
                                            "R\xc3\xa4nk", "rank/../list", std::string(65, 'a')};
  for (const auto& url : refused) {
    SCOPED_TRACE(testing::PrintToString(url));
    log().Clear();
    int errors = 0, finished = 0;
    RankList(*wrapper, url, [&](int32_t) { ++finished; }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);

    auto token = std::make_shared<int>(0);
    CheckOrder(*wrapper, url, [token](auto) { ++*token; });
    EXPECT_EQ(token.use_count(), 1);  // the pending callback was dropped, not kept
    EXPECT_FALSE(wrapper->doPaySuccesAction);
    EXPECT_EQ(log().Count("refused a command name"), 2u);
    EXPECT_EQ(log().Count("\r"), 0u);  // the refused bytes are not logged
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(wrapper->isRequiring);
  }
  ExpectNothingSent();
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(CommandNameRefusal, AdmittedNamesAreSentAsGiven) {
  Reply("Rank List_2", *HuntReply(4, 0));
  int type = 0;
  RankList(*wrapper, "Rank List_2", [&](int32_t t) { type = t; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return type != 0; }));
  EXPECT_EQ(type, 4);
  ASSERT_EQ(SentCount("Rank List_2"), 1u);
  EXPECT_EQ(log().Count("refused a command name"), 0u);
}

}  // namespace
