// The sample server's inheritance commands through the client's request path: the preview answers
// the transfer without changing the server's state, the inheritance keeps it (levels and stars
// swapped, the right general's weapon one forge level up, a stone spent) and the catalogue merges
// it, and each refusal answers success false with nothing changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "InheritFixture.h"
#include "api/Catalogue.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"

namespace growth_test {
namespace {

// Two send helpers and three readers. Both helpers step the client until the reply lands and hand
// it back, null if none came, so the tests assert on it before reading it. Level, Star and
// ForgeLevel read growth, the server's own state, never the client's cache. The tests compare the
// cache separately through server.holder.
class InheritServer : public InheritTest {
 protected:
  std::shared_ptr<WuJiangInheritResp> Preview(const std::string& left, const std::string& right) {
    auto req = std::make_shared<WuJiangInheritReq>();
    req->leftWuJiangName = left;
    req->rightWuJiangName = right;
    std::shared_ptr<WuJiangInheritResp> got;
    // Queued directly instead of through a call of the holder, so the reply reaches only this
    // lambda; the first test checks that the cached records keep their old levels afterwards.
    api::Queued<WuJiangInheritResp>(*server.holder, "WuJiangInheritInfo", req, nullptr, api::kDefault,
                                    [&](NimblyHttpWrapper&, const auto& r) { got = r; });
    EXPECT_TRUE(StepUntil([&] { return got != nullptr; }));
    return got;
  }
  std::shared_ptr<WuJiangInheritResp> Inherit(const std::string& left, const std::string& right) {
    std::shared_ptr<WuJiangInheritResp> got;
    server.holder->SendInheritReq(left, right, [&](const std::shared_ptr<WuJiangInheritResp>& r) { got = r; });
    EXPECT_TRUE(StepUntil([&] { return got != nullptr; }));
    return got;
  }
  int32_t Level(const std::string& name) { return growth.General(name)->detail->level; }
  int32_t Star(const std::string& name) { return growth.General(name)->detail->star; }
  int32_t ForgeLevel(const std::string& name) {
    for (const auto& w : growth.Weapons())
      if (w->wuJiangName == name) return w->forgeLevel;
    // -1 stands for a general without a weapon, which no expected forge level here equals, so a
    // lost weapon fails the comparison.
    return -1;
  }
};

TEST_F(InheritServer, ThePreviewAnswersTheTransferAndTheInheritanceKeepsIt) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // The preview has to run first. Both commands share one Ready(), and the inheritance really
  // swaps the levels, so a preview after it would start from 12 on the left and 40 on the right.
  for (const char* command : {"WuJiangInheritInfo", "WuJiangInherit"}) {
    SCOPED_TRACE(command);
    const bool keep = std::string(command) == "WuJiangInherit";
    auto r = keep ? Inherit(kLeft, kRight) : Preview(kLeft, kRight);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->success);
    ASSERT_NE(r->leftWuJiang, nullptr);
    ASSERT_NE(r->rightWuJiang, nullptr);
    EXPECT_EQ(r->rightWuJiang->detail->level, 40);
    EXPECT_EQ(r->rightWuJiang->detail->star, 5);
    EXPECT_EQ(r->leftWuJiang->detail->level, 12);
    EXPECT_EQ(r->leftWuJiang->detail->star, 2);
    ASSERT_EQ(r->exclusiveWeaponsInfo.size(), 1u) << "only the right general's weapon changes";
    EXPECT_EQ(r->exclusiveWeaponsInfo[0]->wuJiangName, kRight);
    // Both weapons start at forge level 2, so 3 is the one level gained.
    EXPECT_EQ(r->exclusiveWeaponsInfo[0]->forgeLevel, 3);
    ASSERT_NE(r->itemInfo, nullptr);
    EXPECT_EQ(r->itemInfo->itemId, "inherite_stone");
    // The preview reports the stones still held, 3, not what would be left; the inheritance
    // reports 3 - 1 = 2.
    EXPECT_EQ(r->itemInfo->count, keep ? 2 : 3);
    // The server's state: untouched by the preview, changed by the inheritance.
    EXPECT_EQ(Level(kRight), keep ? 40 : 12);
    EXPECT_EQ(Star(kRight), keep ? 5 : 2);
    EXPECT_EQ(Level(kLeft), keep ? 12 : 40);
    EXPECT_EQ(ForgeLevel(kRight), keep ? 3 : 2);
    EXPECT_EQ(ForgeLevel(kLeft), 2);
    EXPECT_EQ(growth.InheritStones(), keep ? 2 : 3);
    // The client's caches: the preview's reply is merged nowhere; the inheritance's is.
    EXPECT_EQ(server.holder->NimblyGetWuJiangDetail(kRight)->detail->level, keep ? 40 : 12);
    // The plain record carries the level itself, apart from the detail of the full record, so the
    // merge has to reach both.
    EXPECT_EQ(server.holder->NimblyGetWuJiang(kRight)->level, keep ? 40 : 12);
  }
}

TEST_F(InheritServer, RefusalsAnswerFailureAndChangeNothing) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* what;
    const char* left;
    const char* right;
    int32_t stones;
    const char* refused;
    bool preview;  // also refused by the preview
  };
  // The stone count is checked only by the inheritance: with 0 stones the preview still succeeds,
  // hence false in the last column.
  const Case cases[] = {
      {"unknown left", "wujiang_nobody", kRight, 3, "", true},
      {"unknown right", kLeft, "wujiang_nobody", 3, "", true},
      {"same general on both sides", kLeft, kLeft, 3, "", true},
      {"stones short", kLeft, kRight, 0, "", false},
      {"inheritance refused", kLeft, kRight, 3, "WuJiangInherit", false},
      {"preview refused", kLeft, kRight, 3, "WuJiangInheritInfo", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    growth.SetInheritStones(c.stones);
    if (*c.refused) growth.Refuse(c.refused, 1);
    auto preview = Preview(c.left, c.right);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->success, !c.preview);
    // When only the preview is refused, an inheritance would go through and swap the levels that
    // the checks below expect unchanged.
    if (std::string(c.refused) != "WuJiangInheritInfo") {
      auto r = Inherit(c.left, c.right);
      ASSERT_NE(r, nullptr);
      EXPECT_FALSE(r->success);
      // A refusal still has to carry the stone count: without itemInfo the value is -1, which
      // matches neither 0 nor 3.
      EXPECT_EQ(r->itemInfo ? r->itemInfo->count : -1, c.stones);
    }
    // Code 0 lifts the refusal, so the next case meets only its own.
    if (*c.refused) growth.Refuse(c.refused, 0);
    // The values are those of Ready(), which ran once for all cases, so a change leaking from one
    // case also fails the ones after it.
    EXPECT_EQ(Level(kRight), 12);
    EXPECT_EQ(Level(kLeft), 40);
    EXPECT_EQ(ForgeLevel(kRight), 2);
    EXPECT_EQ(growth.InheritStones(), c.stones);
    EXPECT_EQ(server.holder->NimblyGetWuJiangDetail(kRight)->detail->level, 12);
  }
}

}  // namespace
}  // namespace growth_test
