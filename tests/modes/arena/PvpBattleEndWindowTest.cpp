// The arena battle-end window over the sample server's ladder: its three forms by the number of
// its parameters (a ladder fight reported with "PVPBattleEnd" and shown as the server scores it,
// with the best-rank panel; a spar fight's result alone; the cross-server points panel; the
// best-of-three series reported with "WangZheBattleEnd"), the general rows shown on a win only,
// and a refused report.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LadderFixture.h"
#include "battle/windows/NimblyBattleEndWuJiangList.h"
#include "modes/arena/pvpbattleendNimblyUIManager.h"
#include "net/NimblyWangZheCache.h"
#include "platform/media/Audio.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/WangZheRequests.h"

namespace {

using End = pvpbattleendNimblyUIManager;
using V = plat::Value;
using Names = std::vector<std::string>;
using Score = sample::ArenaGiftContent::Ladder::Score;

std::shared_ptr<BattleEndInfo> EndOf(V request, bool win) {
  auto e = std::make_shared<BattleEndInfo>();
  e->info = std::move(request);
  e->isWin = win;
  return e;
}
std::shared_ptr<NimblyStartPVPReq> LadderStart() {
  auto r = std::make_shared<NimblyStartPVPReq>();
  r->oppId = "ladder-8";
  r->oppName = "Rival 8";
  return r;
}
// One fight's damage: the player's guanyu and liubei (owned here), the opponent's caocao.
V Hurts() {
  auto h = std::make_shared<NimblyHurtRecord>();
  for (const char* n : {"guanyu", "liubei"}) {
    auto i = std::make_shared<NimblyHurtRecordItem>();
    i->wuJiangName = n;
    i->hurt = 5000;
    h->myHurts.push_back(i);
  }
  auto e = std::make_shared<NimblyHurtRecordItem>();
  e->wuJiangName = "caocao";
  h->enemyHurts.push_back(e);
  return V(plat::ValueArray{V(h)});
}

class PvpBattleEndWindow : public LadderTest {
 protected:
  // Opens the window over the plain window and waits until its result has loaded.
  bool OpenEnd(plat::ValueArray pars) {
    if (Current() != kPlain) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      if (!WaitFor(kPlain)) return false;
    }
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), End::kWindowName, std::move(pars), false, nullptr);
    return StepUntil([this] {
      return Current() == End::kWindowName && Settled() && (Shown(Path("win")) || Shown(Path("lose")));
    });
  }
  static std::string Path(const std::string& rel) { return std::string("root/") + End::kWindowName + "/" + rel; }
  End* Win() const { return Window<End>(); }
  size_t Rows() const {
    NimblyBattleEndWuJiangList* l = Win()->wujiangList.get();
    return l && l->dataValues ? l->dataValues->size() : 0;
  }
  size_t Played(const std::string& clip) const {
    size_t n = 0;
    for (const auto& e : plat::AudioSystem::Current().Entries(plat::AudioSystem::Event::OneShot)) n += e.clip == clip;
    return n;
  }
};

// (the fight, the server's score, the player's level against otherLevel) -> the request, the panel
// shown (the server's verdict), the general rows and the best-rank panel with its figures.
TEST_F(PvpBattleEndWindow, ALadderFightShowsTheServersVerdictAndTheBestRank) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    bool localWin;
    Score score;
    bool hurts;
    int32_t otherLevel;
    bool shownWin;
    size_t rows;
    std::optional<Names> best;  // highest, current, gold, rise
  };
  const Case cases[] = {
      {"a local win the server scores as a loss", true, {false, false, 42, 42, 0}, true, 0, false, 0, std::nullopt},
      {"a rise from 120 to 87", true, {true, true, 120, 87, 50}, true, 0, true, 2, Names{"120", "87", "x50", "33"}},
      {"a win without the rank mail", true, {true, false, 120, 87, 0}, true, 0, true, 2, std::nullopt},
      {"a rank mail below otherLevel", true, {true, true, 120, 87, 50}, true, 99, true, 2, std::nullopt},
      {"a fall is shown as the server gives it", true, {true, true, 87, 120, 0}, true, 0, true, 2,
       Names{"87", "120", "x0", "-33"}},
      {"a local loss the server scores as a win", false, {true, false, 42, 41, 0}, true, 0, true, 2, std::nullopt},
      {"a loss shows no rows", false, {false, true, 42, 42, 0}, true, 0, false, 0, Names{"42", "42", "x0", "0"}},
      {"no damage records: an empty report, no rows", true, {true, false, 42, 41, 0}, false, 0, true, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ladder->SetScore(c.score);
    Holder()->NimblySysInfo()->otherLevel = c.otherLevel;
    const size_t sent = Sent("PVPBattleEnd");
    const size_t sounds = Played(End::kRankSound);
    ASSERT_TRUE(OpenEnd({V(EndOf(V(LadderStart()), c.localWin)), c.hurts ? Hurts() : V(plat::ValueArray{})}));
    ASSERT_EQ(Sent("PVPBattleEnd"), sent + 1);
    auto req = plat::proto::Decode<NimblyPVPBattleEndReq>(game.CommandsNamed("PVPBattleEnd").back().plaintext);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->opponentId, "ladder-8");
    EXPECT_EQ(req->opponentName, "Rival 8");
    EXPECT_EQ(req->isWin, c.localWin) << "the local result is reported";
    ASSERT_TRUE(req->hurtRecord);
    EXPECT_EQ(req->hurtRecord->myHurts.size(), c.hurts ? 2u : 0u);
    EXPECT_EQ(Shown(Path("win")), c.shownWin);
    EXPECT_EQ(Shown(Path("lose")), !c.shownWin);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(Shown(Path("highest")), c.best.has_value());
    if (c.best) {
      EXPECT_EQ((Names{ui->LabelText(Path("highest/highest")), ui->LabelText(Path("highest/current")),
                       ui->LabelText(Path("highest/gold")), ui->LabelText(Path("highest/upval"))}),
                *c.best);
      EXPECT_TRUE(StepUntil([&] { return Played(End::kRankSound) == sounds + 1; }));
    } else {
      Step(5);
      EXPECT_EQ(Played(End::kRankSound), sounds);
    }
    EXPECT_FALSE(Shown(Path("score")));
  }
  // The panel's button and its background both put it away.
  for (const char* button : {"highest/SureBtn", "highest/highestStretch"}) {
    SCOPED_TRACE(button);
    ladder->SetScore({true, true, 120, 87, 50});
    ASSERT_TRUE(OpenEnd({V(EndOf(V(LadderStart()), true)), Hurts()}));
    ASSERT_TRUE(Shown(Path("highest")));
    Tap(Path(button));
    EXPECT_FALSE(Shown(Path("highest")));
    EXPECT_EQ(Current(), End::kWindowName);
  }
}

// A fight that is no ladder fight (a spar) shows its result alone; the points form shows the panel
// where the result leaves room, the arrow by the sign and the change without it, and nothing for 0.
TEST_F(PvpBattleEndWindow, OtherFightsShowTheirResultAndThePointsChange) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    bool win;
    std::optional<int32_t> points;  // none: the two-parameter form of a spar
    bool panel;
    plat::Vec3 at;
    std::string arrow, change;
  };
  const Case cases[] = {
      {"a won spar", true, std::nullopt, false, {}, "", ""},
      {"a lost spar", false, std::nullopt, false, {}, "", ""},
      {"points -12 on a loss", false, -12, true, End::kScoreLosePos, End::kDownSprite, "12"},
      {"points 7 on a win", true, 7, true, End::kScoreWinPos, End::kUpSprite, "7"},
      {"points 0", true, 0, false, {}, "", ""},
      {"the lowest change", false, INT32_MIN, true, End::kScoreLosePos, End::kDownSprite, "2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::ValueArray pars{V(EndOf(V(std::make_shared<NimblySingleReq>()), c.win)), Hurts()};
    if (c.points) pars.push_back(V(*c.points));
    ASSERT_TRUE(OpenEnd(std::move(pars)));
    EXPECT_EQ(Shown(Path("win")), c.win);
    EXPECT_EQ(Rows(), 0u) << "no general rows outside the ladder and the series";
    EXPECT_FALSE(Shown(Path("highest")));
    EXPECT_EQ(Shown(Path("score")), c.panel);
    if (c.panel) {
      EXPECT_EQ(ui->Find(Path("score"))->localPosition(), c.at);
      EXPECT_EQ(ui->Find(Path("score/arrow"))->GetComponent<plat::ui::Sprite>()->spriteName(), c.arrow);
      EXPECT_EQ(ui->LabelText(Path("score/scoreChange")), c.change);
    }
  }
  EXPECT_EQ(Sent("PVPBattleEnd"), 0u);
  EXPECT_EQ(Sent("WangZheBattleEnd"), 0u);
}

// The series form: "WangZheBattleEnd" with the opponent, the counts and every fight's records; the
// server's verdict, with the generals of the cached best-of-three formations on a win.
TEST_F(PvpBattleEndWindow, ABestOfThreeSeriesIsReportedWithItsCounts) {
  bool verdict = true;
  game.Replace("WangZheBattleEnd", [&verdict](const sample::GameServer::Command&) {
    NimblyWangZheBattleEndResp r;
    r.isWin = verdict;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(Open());
  auto& formations = Holder()->wangZheCache.wangZheInfo->formations;
  formations.clear();
  for (const Names& names : {Names{"guanyu"}, Names{"zhangfei", "liubei"}, Names{"nobody"}}) {
    auto f = std::make_shared<NimblyFormation>();
    f->wuJiangs = names;
    formations.push_back(f);
  }
  EXPECT_EQ(End::NimblyGetWangZheWuJiangNames(), (Names{"guanyu", "zhangfei", "liubei", "nobody"}));
  for (bool win : {true, false}) {
    SCOPED_TRACE(win);
    verdict = win;
    const plat::ValueArray records = Hurts().AsArray();
    ASSERT_TRUE(OpenEnd({V(std::string("opp-9")), V(int32_t{2}), V(int32_t{1}), V(plat::ValueArray{records[0], records[0]})}));
    auto req = plat::proto::Decode<NimblyWangZheBattleEndReq>(game.CommandsNamed("WangZheBattleEnd").back().plaintext);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->oppId, "opp-9");
    EXPECT_EQ(req->winCount, 2);
    EXPECT_EQ(req->loseCount, 1);
    EXPECT_EQ(req->hurtRecords.size(), 2u);
    EXPECT_EQ(Shown(Path("win")), win);
    EXPECT_EQ(Rows(), win ? 3u : 0u) << "the owned generals of the formations";
  }
}

// A reply without the result record (nor the ladder state) shows the result reported.
TEST_F(PvpBattleEndWindow, AReplyWithoutItsResultShowsTheReportedOne) {
  game.Replace("PVPBattleEnd", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyPVPBattleEndResp{});
  });
  ASSERT_TRUE(Open());
  for (bool win : {true, false}) {
    SCOPED_TRACE(win);
    ASSERT_TRUE(OpenEnd({V(EndOf(V(LadderStart()), win)), Hurts()}));
    EXPECT_EQ(Shown(Path("win")), win);
    EXPECT_EQ(Rows(), win ? 2u : 0u);
    EXPECT_FALSE(Shown(Path("highest")));
  }
}

// A refused report: once its error is confirmed the loss panel shows, with its way out.
TEST_F(PvpBattleEndWindow, ARefusedReportShowsTheLossPanel) {
  ASSERT_TRUE(Open());
  std::vector<std::string> errors;
  SysDelegate::Action confirm;
  SysDelegate::showWarning = [&](const std::string& title, const std::string& content, const std::string&,
                                 SysDelegate::Action onSure, bool) {
    errors.push_back(title + "/" + content);
    confirm = std::move(onSure);
  };
  game.InjectFault("PVPBattleEnd", sample::PostFault::Code(930));
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), End::kWindowName,
                     plat::ValueArray{V(EndOf(V(LadderStart()), true)), Hurts()}, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors.back(), "L(error)/L(930)");
  ASSERT_TRUE(confirm);
  confirm();
  ASSERT_TRUE(StepUntil([&] { return Current() == End::kWindowName && Settled() && Shown(Path("lose")); }));
  EXPECT_EQ(Rows(), 0u);
  EXPECT_FALSE(Shown(Path("highest")));
}

}  // namespace
