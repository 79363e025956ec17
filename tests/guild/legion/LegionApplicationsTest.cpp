// The applications tab of the legion window: asked for once in the window's life, an accept or a
// refusal removes the application whatever the answer, an accepted applicant is listed at the
// next show of the members, and each unexpected answer is shown as its status says.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LegionWindowFixture.h"
#include "guild/legion/NimblyLegionApplyItem.h"
#include "guild/legion/NimblyLegionApplyList.h"

namespace {

constexpr const char* kFirst = "2000011";

class LegionApplications : public LegionWindowTest {
 protected:
  // Opens the window and its applications tab; true once the applications are listed.
  bool OpenApplications() {
    if (!OpenWindow()) return false;
    ShowTab("apply");
    return StepUntil([this] { return Legion()->applies && Legion()->applyList && !Legion()->applyList->items.empty(); });
  }
  std::shared_ptr<NimblyApplyRecord> Application(const std::string& id) const {
    if (Legion()->applies)
      for (const auto& a : *Legion()->applies)
        if (a->playerId == id) return a;
    return nullptr;
  }
  // Taps the application's accept (its detail area) or refuse (its button) and waits for the answer.
  void Answer(const std::string& id, bool accept) {
    auto a = Application(id);
    ASSERT_TRUE(a) << id;
    plat::SceneObject* o = Legion()->applyList->NimblyFindObjOfVal(a);
    ASSERT_NE(o, nullptr);
    auto* row = o->GetComponent<NimblyLegionApplyItem>();
    const size_t sent = Sent("ApprovalApply");
    TapOn(accept ? row->onDetailNimblyClick->sceneObject() : row->onBtnNimblyClick->sceneObject());
    ASSERT_TRUE(StepUntil([&] { return Sent("ApprovalApply") > sent && !Application(id) && Settled(); }));
  }
};

TEST_F(LegionApplications, TheTabAsksOnceAndKeepsTheAnswersRemovals) {
  ASSERT_TRUE(OpenApplications());
  EXPECT_EQ(Sent("CheckLegionApply"), 1u);
  EXPECT_EQ(Legion()->applies->size(), 2u);
  EXPECT_TRUE(Shown(Legion()->applyHint.get()));
  Answer(kFirst, true);
  auto req = LastSent<NimblyApprovalApplyReq>("ApprovalApply");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->cheifId, OwnId());
  EXPECT_EQ(req->playerId, kFirst);
  EXPECT_EQ(req->armyId, sample::LegionContent::kLegionId);
  EXPECT_TRUE(req->accept);
  EXPECT_TRUE(warnings.empty()) << "an accept answered 0 is silent";
  EXPECT_EQ(Legion()->members.size(), 6u) << "the new member";
  ShowTab("info");
  EXPECT_EQ(Rows(), 6u) << "listed at the next show of the members";
  ShowTab("apply");
  EXPECT_EQ(Sent("CheckLegionApply"), 1u) << "asked once in the window's life";
  EXPECT_EQ(Legion()->applies->size(), 1u);
  Answer("2000012", false);
  EXPECT_TRUE(warnings.empty()) << "a refusal answered 6 is silent";
  EXPECT_FALSE(Shown(Legion()->applyHint.get())) << "no application left";
}

TEST_F(LegionApplications, UnexpectedAnswersFloatOrWarnAndLeaveTheWindow) {
  const struct {
    const char* name;
    bool accept;
    int32_t status;
    bool warns, leaves;
  } cases[] = {
      {"an accept answered as a refusal", true, 6, false, false},
      {"a refusal answered as an accept", false, 0, false, false},
      {"the legion is full", true, 4, false, false},
      {"no such legion", true, 7, true, true},
      {"no authority", false, 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenApplications());
    legion.RefuseNext("ApprovalApply", c.status);
    legion.DropMemberNext("ApprovalApply");
    warnings.clear();
    ClearToast();
    const std::string key = "L(LegionApplyStatus_" + std::to_string(c.status) + ")";
    Answer(kFirst, c.accept);
    EXPECT_EQ(Legion()->members.size(), 5u) << "no member came back";
    if (c.warns) {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0], key);
      Confirm();
    } else {
      EXPECT_TRUE(warnings.empty());
      EXPECT_EQ(Toast(), key);
    }
    EXPECT_EQ(Current() == kLegionWindow, !c.leaves);
  }
}

TEST_F(LegionApplications, AnAnswerWithAMemberAlreadyListedListsHimOnce) {
  ASSERT_TRUE(OpenApplications());
  // The server answers an application from a member the window lists already.
  game.Replace("ApprovalApply", [](const sample::GameServer::Command&) {
    NimblyApprovalApplyResp reply;
    reply.member = std::make_shared<NimblyLegionMember>();
    reply.member->playerId = sample::LegionContent::kSoldierId;
    reply.member->nickName = "Ling Tong again";
    return sample::GameServer::Answer::Ok(reply);
  });
  Answer(kFirst, true);
  EXPECT_EQ(Legion()->members.size(), 5u);
  EXPECT_EQ(Listed(sample::LegionContent::kSoldierId)->nickName, "Ling Tong again");
}

}  // namespace
