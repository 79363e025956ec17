// The city-defence records on the wire (their tags, every field written as all are required, lists empty at construction, a full reply read
// back) and the four commands the windows send, through the real request queue against the sample
// server: what the server reads, the replies the callers get and a request refused before sending.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CityDefenceFixture.h"

namespace {

// Checks the records at two levels: as bytes from the encoder, and as requests that travel through
// the client's queue to the sample server and back. The round trip follows one player through
// entering, three level-ups, two polls and a fight's end, and its steps share the server's silver,
// so their order matters to the expected amounts. Each reply arrives in a callback during later
// steps, which is why each call is followed by a wait.
class CityDefenceRecords : public CityDefenceTest {};

plat::Bytes B(std::initializer_list<uint8_t> b) { return plat::Bytes(b.begin(), b.end()); }

TEST(CityDefenceRecordsWire, TagsAndEmptyLists) {
  ShouchengLevelData level;
  level.LevelUp = 2;
  level.wujiangming = "ab";
  XiehcengReq poll;
  poll.isTrue = true;
  ShouchengBattleEndResp end;
  end.isWin = true;
  ShouchengBattleEndReq endReq;
  endReq.kill3 = 7;
  ShouChengPlayersInfo row;
  row.PlayerID = "p";
  // Each record has one field set, the level-up two, so its tag and value stand out among the
  // fields that are written with their defaults.
  const struct {
    const char* what;
    plat::Bytes got, want;
  } cases[] = {
      {"level-up", plat::proto::Encode(level), B({0x08, 0x02, 0x12, 0x02, 'a', 'b'})},
      {"poll", plat::proto::Encode(poll), B({0x08, 0x01})},
      {"end verdict", plat::proto::Encode(end), B({0x10, 0, 0x18, 0, 0x20, 0, 0x28, 0, 0x30, 0x01})},
      {"third kills", plat::proto::Encode(endReq), B({0x08, 0, 0x10, 0, 0x18, 0, 0x20, 0x07})},
      {"ranking player id", plat::proto::Encode(row), B({0x08, 0, 0x12, 0, 0x18, 0, 0x22, 0x01, 'p'})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.want);
  }
  EXPECT_TRUE(ShouChengEnterSceneReq().wujiang.empty());
  EXPECT_TRUE(ShouChengEnterSceneRes().playerRankInfo.empty());
  EXPECT_TRUE(ShouChengEnterSceneRes().guanQiaWuJiangList.empty());
  EXPECT_TRUE(ShouchengPlayerData().guanQiaWuJiangList.empty());
  EXPECT_TRUE(ShouchengBattleEndResp().guanQiaWuJiangList.empty());

  sample::CityDefenceContent content;
  auto full = content.Defence();
  auto back = plat::proto::Decode<ShouChengEnterSceneRes>(plat::proto::Encode(*full));
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == *full);
  // Equality alone would also hold for two empty records, so sizes and a price are checked against
  // literal values.
  ASSERT_EQ(back->guanQiaWuJiangList.size(), 3u);
  EXPECT_EQ(back->guanQiaWuJiangList[1]->level100, 9000);
  EXPECT_EQ(back->playerRankInfo.size(), 6u);
}

TEST_F(CityDefenceRecords, TheCommandsCarryTheirRecordsAndReplies) {
  ASSERT_TRUE(Ready());
  NimblyHttpWrapper* h = Holder();

  auto enter = std::make_shared<ShouChengEnterSceneReq>();
  // The empty middle name must keep its place on the wire; if it were dropped, the third general
  // would arrive as the second.
  enter->wujiang = {"a", "", "c"};
  std::shared_ptr<ShouChengEnterSceneRes> entered;
  ASSERT_TRUE(shoucheng::Enter(h, enter, [&](auto r) { entered = r; }));
  ASSERT_TRUE(StepUntil([&] { return entered != nullptr; }));
  EXPECT_EQ(entered->sliver, sample::CityDefenceContent::kSilver);
  EXPECT_EQ(entered->guanQiaWuJiangList.size(), 3u);
  ASSERT_EQ(city.entries().size(), 1u);
  EXPECT_EQ(city.entries()[0], (std::vector<std::string>{"a", "", "c"}));

  // The step code travels, not the number of levels; the first general's prices are 500, 1,000
  // and 5,000 of 1,000 silver.
  const struct {
    int32_t step;
    // Step 1 costs 500 and leaves 500 of the 1,000 silver. Steps 2 and 3 cost 1,000 and 5,000,
    // more than is left, so the server answers with silver and level unchanged.
    int32_t silverAfter, levelAfter;
  } steps[] = {{1, 500, 13}, {2, 500, 13}, {3, 500, 13}};
  int replies = 0;
  for (const auto& c : steps) {
    SCOPED_TRACE(c.step);
    auto req = std::make_shared<ShouchengLevelData>();
    req->LevelUp = c.step;
    req->wujiangming = "wujiang_zhaoyun";
    // Declared anew in each pass, so the wait can't be satisfied by the reply to the step before.
    std::shared_ptr<ShouchengPlayerData> got;
    ASSERT_TRUE(shoucheng::LevelUp(h, req, [&](auto r) { got = r; }));
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    ++replies;
    EXPECT_EQ(got->sliver, c.silverAfter);
    ASSERT_EQ(got->guanQiaWuJiangList.size(), 3u);
    EXPECT_EQ(got->guanQiaWuJiangList[0]->Lv, c.levelAfter);
    EXPECT_EQ(LastSent<ShouchengLevelData>("updateDefenceCityWuJiangLevel")->LevelUp, c.step);
  }
  // The server read all three codes, although two of them changed nothing.
  EXPECT_EQ(city.levelUpSteps(), (std::vector<int32_t>{1, 2, 3}));

  // The poll: the flag as given, quietly (no retry header either way).
  for (bool first : {true, false}) {
    auto req = std::make_shared<XiehcengReq>();
    req->isTrue = first;
    std::shared_ptr<XiehcengResp> got;
    ASSERT_TRUE(shoucheng::Poll(h, req, [&](auto r) { got = r; }));
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  }
  EXPECT_EQ(city.polls(), (std::vector<bool>{true, false}));
  // The 500 left by the level-ups plus one gain per poll: the server pays whether the flag is true
  // or false.
  EXPECT_EQ(city.Defence()->sliver, 500 + 2 * sample::CityDefenceContent::kPollGain);

  auto endReq = std::make_shared<ShouchengBattleEndReq>();
  // The third count is left unset, and the reply's zhanshaTwo gives back the second, 5.
  endReq->isWin = true;
  endReq->kill1 = 4;
  endReq->kill2 = 5;
  std::shared_ptr<ShouchengBattleEndResp> ended;
  ASSERT_TRUE(shoucheng::FightEnd(h, endReq, [&](auto r) { ended = r; }));
  ASSERT_TRUE(StepUntil([&] { return ended != nullptr; }));
  EXPECT_TRUE(ended->isWin);
  EXPECT_EQ(ended->zhanshaTwo, 5);
  ASSERT_EQ(city.fightEnds().size(), 1u);
  EXPECT_EQ(city.fightEnds()[0].kill1, 4);

  // Nothing is sent without a holder or a request.
  EXPECT_FALSE(shoucheng::Poll(nullptr, std::make_shared<XiehcengReq>(), nullptr));
  // A refused call returns false at once. The two counts below still stand at the two polls and
  // one entry made above, so neither refused call reached the server.
  EXPECT_FALSE(shoucheng::Enter(h, nullptr, nullptr));
  EXPECT_EQ(Sent("guajiSliverRewards"), 2u);
  EXPECT_EQ(Sent("enterDefenceCityUi"), 1u);
}

TEST_F(CityDefenceRecords, ARefusedRequestReportsItsFailureOnce) {
  ASSERT_TRUE(Ready());
  // Replaces the server's handler for the poll, so the request does go out and is answered with an
  // error code.
  game.Replace("guajiSliverRewards", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Code(908);
  });
  // A counter, not a flag, because a flag could not tell one failure report from two.
  int failed = 0;
  bool replied = false;
  ASSERT_TRUE(shoucheng::Poll(Holder(), std::make_shared<XiehcengReq>(), [&](auto) { replied = true; },
                              [&] { ++failed; }));
  ASSERT_TRUE(StepUntil([&] { return failed > 0; }));
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(replied);
}

}  // namespace
