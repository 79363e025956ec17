// The tutorial's direct requests, the drop guide and the script battle start against the sample
// server: the progress check's error rules, the step report waiting for the queued request in
// flight (and the end of a direct exchange leaving that request in flight), the step reports each
// sending on their own, and the script battle start's success, failure, refused command names and
// a set-up text that is not Base64, with the battle director's seams recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/crypto/Base64.h"
#include "records/AllRecords.h"
#include "records/CampaignRequests.h"
#include "records/Session.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

std::shared_ptr<NimblyGuideListPB> Progress(int32_t index) {
  auto list = std::make_shared<NimblyGuideListPB>();
  auto guide = std::make_shared<GuidePB>();
  guide->index = index;
  list->guides.push_back(guide);
  return list;
}

class TutorialRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ReplyWith<NimblyGuideListPB>("CheckGuide", [](const NimblyGuideListPB& req) { return Answer::Ok(req); });
    NimblyGuideStepFinishResp step;
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = "scroll";
    item->count = 1;
    step.packageItems.push_back(item);
    Reply("GuideStepFinished", step);
    NimblyDropGuideResp drop;
    drop.itemName = "scroll";
    drop.count = 2;
    Reply("DropGuide", drop);
  }
};

TEST_F(TutorialRequests, CheckGuideIsDirectAndReportsErrorsOnlyToOnError) {
  struct Case {
    const char* name;
    std::optional<int> code;  // the server's refusal, or a reply
    int finished;
    int errors;
  };
  for (const Case& c : {Case{"reply", std::nullopt, 1, 0}, Case{"silent code", 942, 0, 0}, Case{"refusal", 930, 0, 1}}) {
    SCOPED_TRACE(c.name);
    game.ClearLog();
    dialogs.clear();
    if (c.code) Fault("CheckGuide", PostFault::Code(*c.code));
    int finished = 0;
    int errors = 0;
    std::shared_ptr<NimblyGuideListPB> got;
    wrapper->NimblyCheckGuide(Progress(7), [&](auto r) {
      ++finished;
      got = r;
    }, [&] { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return SentCount("CheckGuide") == 1; }));
    StepForWallTime(std::chrono::milliseconds(150));
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(errors, c.errors);
    EXPECT_TRUE(Alerts().empty());
    auto sent = SentCommands();
    EXPECT_EQ(sent.at(0).includeOther, "False");
    EXPECT_TRUE(sent.at(0).deciphered);
    if (got) {
      EXPECT_EQ(got->guides.at(0)->index, 7);
    }
  }
}

TEST_F(TutorialRequests, StepReportWaitsForTheQueuedRequestInFlightDespiteADirectExchangeEnding) {
  Fault("DropGuide", PostFault::Delay(600));
  size_t stepSentWhenDropHandled = 99;
  bool requiringAfterCheck = false;
  wrapper->NimblyDropGuide("scroll", [&](auto) { stepSentWhenDropHandled = SentCount("GuideStepFinished"); }, nullptr);
  ASSERT_TRUE(wrapper->isRequiring);
  wrapper->NimblyGuideStepFinished(Progress(1));
  // A direct exchange starts and ends while the queued one is in flight: its end leaves it in flight.
  bool checked = false;
  wrapper->NimblyCheckGuide(Progress(2), [&](auto) {
    checked = true;
  }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return checked; }));
  Step();  // the direct exchange's end-of-exchange hook has run
  requiringAfterCheck = wrapper->isRequiring;
  EXPECT_TRUE(requiringAfterCheck) << "only the end of the queued exchange releases the queue";
  EXPECT_EQ(SentCount("GuideStepFinished"), 0u);

  ASSERT_TRUE(StepUntil([&] { return SentCount("GuideStepFinished") == 1; }));
  EXPECT_EQ(stepSentWhenDropHandled, 0u) << "the report goes out after the queued reply was handled";
  EXPECT_FALSE(wrapper->isRequiring);
  auto sent = SentCommands();
  EXPECT_EQ(sent.back().command, "GuideStepFinished");
  EXPECT_EQ(sent.back().includeOther, "False");
  // The reply merges the bag without a player record.
  ASSERT_TRUE(StepUntil([&] { return wrapper->NimblyGetPackageItem("scroll") != nullptr; }));
}

TEST_F(TutorialRequests, StepReportsWaitAFrameAndEachSendOnItsOwn) {
  // Every exchange the transport starts takes the next request id.
  const int32_t before = http->GenRequestID();
  wrapper->NimblyGuideStepFinished(Progress(1));
  wrapper->NimblyGuideStepFinished(Progress(2));
  wrapper->NimblyGuideStepFinished(Progress(3));
  EXPECT_EQ(http->GenRequestID(), before) << "never inside the call";
  Step();
  EXPECT_EQ(http->GenRequestID(), before + 3) << "each report sends on the next frame, none waits for another";
  EXPECT_FALSE(wrapper->isRequiring) << "the reports do not set the queue flag";
  ASSERT_TRUE(StepUntil([&] { return SentCount("GuideStepFinished") == 3; }));
  std::vector<int32_t> indexes;
  for (const auto& s : SentCommands()) indexes.push_back(s.Decode<NimblyGuideListPB>()->guides.at(0)->index);
  std::sort(indexes.begin(), indexes.end());
  EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(TutorialRequests, DropGuidePassesTheReplyThrough) {
  std::shared_ptr<NimblyDropGuideResp> got;
  wrapper->NimblyDropGuide("scroll", [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->count, 2);
  EXPECT_EQ(SentCommands().at(0).Decode<NimblyDropGuideReq>()->itemName, "scroll");
}

// ---- the script battle start ----

class ScriptBattleStart : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->luaLevelStarter.start = [this](const std::vector<uint8_t>& datas, const std::string& pb) {
      starts.push_back({datas, pb});
    };
    wrapper->luaLevelStarter.failed = [this](const std::string& url, const std::string& code) {
      failures.push_back(url + ":" + code);
    };
    wrapper->isInited = true;
  }
  // The server answers the battle set-up bytes (it sends them as LuaResp's Base64 text).
  void AnswerSetUp(plat::Bytes setUp) {
    game.Handle("enterFight", [setUp](const Command&) { return Answer::Raw(setUp); });
  }
  // The server answers a LuaResp whose text is this.
  void AnswerText(const std::string& base64Val) {
    game.Handle("enterFight", [base64Val](const Command&) {
      LuaResp r;
      r.base64Val = base64Val;
      Answer a = Answer::Ok(r);
      a.luaAsIs = true;
      return a;
    });
  }
  struct Start {
    std::vector<uint8_t> datas;
    std::string pb;
  };
  std::vector<Start> starts;
  std::vector<std::string> failures;
  const std::vector<uint8_t> datas{8, 1, 16, 2};
};

TEST_F(ScriptBattleStart, HandsTheBytesAndTheSetUpToTheDirector) {
  const std::string setUp = plat::crypto::Base64Encode(plat::Bytes{1, 2, 3});
  AnswerSetUp(plat::Bytes{1, 2, 3});
  wrapper->NimblySatrtLevelForLua("enterFight", datas);
  EXPECT_FALSE(wrapper->isInited) << "cleared before sending";
  ASSERT_TRUE(StepUntil([&] { return !starts.empty(); }));
  EXPECT_EQ(starts[0].datas, datas);
  EXPECT_EQ(starts[0].pb, setUp);
  EXPECT_TRUE(failures.empty());
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].plaintext, plat::Bytes(datas.begin(), datas.end()));
  EXPECT_EQ(sent[0].includeOther, "True");
  EXPECT_FALSE(wrapper->isRequiring);
}

TEST_F(ScriptBattleStart, FailureShowsTheCodeAndTellsTheDirectorEvenWithInitedCleared) {
  AnswerSetUp(plat::Bytes{1});
  Fault("enterFight", PostFault::Code(930));
  wrapper->NimblySatrtLevelForLua("enterFight", datas);
  EXPECT_FALSE(wrapper->isInited);
  ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"enterFight:930"});
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts()[0].content, "L(930)");
  EXPECT_TRUE(starts.empty());
  EXPECT_FALSE(wrapper->isInited);
}

TEST_F(ScriptBattleStart, ASetUpThatIsNotBase64NeverReachesTheDirector) {
  AnswerText("not base64 at all!");
  wrapper->NimblySatrtLevelForLua("enterFight", datas);
  ASSERT_TRUE(StepUntil([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"enterFight:1155"});
  EXPECT_EQ(Alerts().size(), 1u);
  EXPECT_TRUE(starts.empty());
}

TEST_F(ScriptBattleStart, RefusedCommandNameSendsNothingForEitherCaller) {
  for (bool fromScript : {false, true}) {
    SCOPED_TRACE(fromScript ? "script" : "launcher");
    failures.clear();
    wrapper->isInited = true;
    int scriptErrors = 0;
    const std::string url = "enterFight\r\nX-Injected: 1";
    if (fromScript) {
      wrapper->NimblySatrtLevelForLua(url, datas, [&] { ++scriptErrors; });
    } else {
      wrapper->NimblySatrtLevelForLua(url, datas);
    }
    EXPECT_FALSE(wrapper->isInited);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], url + ":") << "no server code";
    EXPECT_EQ(scriptErrors, fromScript ? 1 : 0);
    EXPECT_TRUE(dialogs.empty()) << "no alert";
    ExpectNothingSent();
  }
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(game.Commands().empty());
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(TutorialRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  ExpectFailuresEndByFlags({
      {"CheckGuide", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyCheckGuide(
             std::make_shared<NimblyGuideListPB>(), [](auto&&...) {}, e);
       }},
      {"GuideStepFinished", End::OnErrorOnly,
       [](auto& w, auto) { w.NimblyGuideStepFinished(std::make_shared<NimblyGuideListPB>()); }, false},
      {"DropGuide", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyDropGuide(
             "guanyu", [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
