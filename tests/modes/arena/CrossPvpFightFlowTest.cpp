// The cross-server arena's way to an opponent, on the client's real start-up against the sample
// server: the fight button's guard, check and lookup (kept for the window's life), the fight
// records in points mode and the revenge of a lost defence. The opponent window is a stand-in
// here that keeps the parameters it was opened with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrossPvpFixture.h"
#include "core/BoxedAction.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Arena.h"
#include "records/Generals.h"

namespace {

class CrossPvpFightFlow : public CrossPvpTest {
 protected:
  static constexpr const char* kOppClass = "CrossPvpOppNimblyUIManager";
  // Opens the arena with the stand-in in place of the opponent window (start-up registered the
  // real one).
  bool OpenArena() {
    if (!CrossPvpTest::OpenArena()) return false;
    plat::TypeRegistry::Instance().Unregister(kOppClass);
    plat::TypeRegistry::Instance().Register<ParsWindow>(kOppClass);
    return true;
  }
  const plat::ValueArray& OppPars() { return ParsWindow::opened[W::kOppWindow]; }
  void BackToArena() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(W::kWindowName));
  }
};

TEST_F(CrossPvpFightFlow, ClicksWithinHalfASecondAreIgnored) {
  ASSERT_TRUE(OpenArena());
  arena->SetOpponent({5, ""});  // refused lookups are not kept, so every accepted click asks again
  struct Case {
    double apart;
    size_t lookups;
  } cases[] = {{0.3, 1}, {0.6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apart);
    StepSeconds(1.0);
    warnings.clear();
    const size_t before = Sent("selectCrossPvpOpp");
    Arena()->OnFightNimblyClick(nullptr);
    StepSeconds(c.apart);
    Arena()->OnFightNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([&] { return warnings.size() == c.lookups && Settled(); }));
    EXPECT_EQ(Sent("selectCrossPvpOpp") - before, c.lookups);
    EXPECT_EQ(warnings.back(), "L(selectcrossopp_5)");
    EXPECT_EQ(Arena()->selectOppResp, nullptr);
  }
}

TEST_F(CrossPvpFightFlow, ALookupOpensTheOpponentWindowAndIsKept) {
  ASSERT_TRUE(OpenArena());
  TapArena("bottom/Fight");
  ASSERT_TRUE(WaitFor(W::kOppWindow));
  EXPECT_EQ(Sent("selectCrossPvpOpp"), 1u);
  const plat::ValueArray& p = OppPars();
  ASSERT_EQ(p.size(), 11u) << "no revenge fields";
  EXPECT_EQ(p[0].AsText(), "cross-opp");
  EXPECT_EQ(p[1].AsText(), "8.Rival Opp");
  EXPECT_EQ(p[2].AsText(), "zhangfei");
  EXPECT_EQ(p[3].As<NimblyInitCrossPvpInfo>(), Arena()->crossPvpInfo) << "the main window's own formations";
  EXPECT_EQ(p[4].AsArray().size(), Holder()->NimblyGetAllWuJiangs().size());
  EXPECT_EQ(p[5].AsArray().size(), 3u);
  EXPECT_EQ(p[6].AsArray().size(), 3u);
  EXPECT_EQ(p[7].AsInt32(), 1);
  auto change = BoxedRecordAction<NimblySelectCrossPvpOppResp>::From(p[8]);
  ASSERT_TRUE(change);
  EXPECT_EQ(p[9].AsInt32(), 1800);
  // The change of opponent replaces the kept one.
  auto other = std::make_shared<NimblySelectCrossPvpOppResp>();
  other->playerId = "someone-else";
  change(other);
  EXPECT_EQ(Arena()->selectOppResp, other);
  // The next fight opens with the kept opponent at once.
  BackToArena();
  TapArena("bottom/Fight");
  ASSERT_TRUE(WaitFor(W::kOppWindow));
  EXPECT_EQ(Sent("selectCrossPvpOpp"), 1u);
  EXPECT_EQ(OppPars()[0].AsText(), "someone-else");
}

TEST_F(CrossPvpFightFlow, AnInvalidFormationListSendsNothing) {
  ASSERT_TRUE(OpenArena());
  Arena()->crossPvpInfo->formations[1]->wuJiangs.clear();
  TapArena("bottom/Fight");
  EXPECT_EQ(warnings, (std::vector<std::string>{"L(crosspvp_invalidFormation)"}));
  EXPECT_EQ(Sent("selectCrossPvpOpp"), 0u);
  EXPECT_EQ(Current(), W::kWindowName);
}

TEST_F(CrossPvpFightFlow, FightRecordsOpenInPointsModeAndRevengeALostDefence) {
  ASSERT_TRUE(OpenArena());
  TapArena("right/FightRecord");
  ASSERT_TRUE(WaitFor(W::kFightRecordWindow));
  EXPECT_EQ(Sent("InitCrossPVPFightRecord"), 1u);
  auto* records = Window<fightrecordNimblyUIManager>();
  ASSERT_NE(records, nullptr);
  EXPECT_FALSE(records->recordList->NimblyIsRank()) << "points mode";
  auto record = [](bool win, bool mine, bool revenged) {
    auto r = std::make_shared<NimblyFightRecord>();
    r->win = win;
    r->myChanllenge = mine;
    r->revenged = revenged;
    r->timestamp = 1234567;
    return r;
  };
  struct Case {
    const char* what;
    std::shared_ptr<NimblyFightRecord> rec;
    int32_t leave, cooldown;
    const char* dialog;  // the purchase offered, "" for none
    bool sent;
  } cases[] = {
      {"won", record(true, false, false), 3, 0, "", false},
      {"own challenge", record(false, true, false), 3, 0, "", false},
      {"already revenged", record(false, false, true), 3, 0, "", false},
      {"no fights left", record(false, false, false), 0, 0, "L(CrossPVPBuyHint)", false},
      {"cooling down", record(false, false, false), 3, 50, "L(CrossPVPBuyCDHint)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Counters().leaveCount = c.leave;
    Counters().nextFightTime = c.cooldown;
    buyDialogs.clear();
    Arena()->FightRecordDetail(c.rec);
    Step(5);
    EXPECT_EQ(buyDialogs.size(), *c.dialog ? 1u : 0u);
    if (*c.dialog) {
      EXPECT_EQ(buyDialogs[0].content, c.dialog);
      ClickAlert(false);
      ASSERT_TRUE(StepUntil([this] { return Settled(); }));
    }
    EXPECT_EQ(Sent("getRevengeCrossPvpOpp"), 0u);
  }
  // A lost defence not answered: the revenge lookup, the opponent window with the revenge fields.
  Counters().leaveCount = 3;
  Counters().nextFightTime = 0;
  Arena()->FightRecordDetail(record(false, false, false));
  ASSERT_TRUE(WaitFor(W::kOppWindow));
  const auto sent = game.CommandsNamed("getRevengeCrossPvpOpp");
  ASSERT_EQ(sent.size(), 1u);
  const auto req = plat::proto::Decode<NimblyCrossRevengeReq>(sent[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->time, 1234567);
  const plat::ValueArray& p = OppPars();
  ASSERT_EQ(p.size(), 13u);
  EXPECT_EQ(p[1].AsText(), "Rival Opp") << "the bare nickname";
  EXPECT_TRUE(p[8].IsNull()) << "no change of opponent for a revenge";
  EXPECT_TRUE(p[11].AsBool());
  EXPECT_EQ(p[12].AsInt64(), 1234567);
  EXPECT_EQ(Arena()->selectOppResp, nullptr) << "the kept opponent stays as it was";
}

}  // namespace
