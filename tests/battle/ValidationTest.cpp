// The battle validation recorder: the condensing rules of ToPB, the 2- or 3-byte items, the
// recorder stepped by the frame driver, and the record sent to the sample server with "validation".
#include <gtest/gtest.h>

#include <algorithm>

#include "GameServer.h"
#include "SampleServer.h"
#include "battle/NimblyValidation.h"
#include "support/TransportFixture.h"
#include "net/WWWAdapter.h"
#include "platform/engine/Random.h"
#include "records/Validation.h"
#include "support/EngineFixture.h"

namespace {

using Camp = Soldier::CampType;
using Kind = NimblyAttackType;

// fromLastTime goes in as battle time, and hasPre keeps its default: finding repeats and turning
// times into gaps is left to ToPB.
NimblyValidationItem Item(Camp camp, Kind kind, int32_t atkID, float at, int32_t redID, int32_t blackID) {
  NimblyValidationItem i;
  i.campType = camp;
  i.atkType = kind;
  i.attackID = atkID;
  i.fromLastTime = at;
  i.redID = redID;
  i.blackID = blackID;
  return i;
}

// Takes ints so that values above 127, such as 0xA2, can be listed without a cast; each one is
// narrowed to a byte here.
plat::Bytes B(std::initializer_list<int> v) {
  plat::Bytes out;
  for (int b : v) out.push_back(static_cast<uint8_t>(b));
  return out;
}

// The server's side: the items back from the condensed bytes (the flags byte says whether a time
// byte follows). False when the bytes end inside an item.
struct Parsed {
  // Bits 7, 5 and 4 of the flags byte. hasPre marks a repeat of the unit's previous attack, which
  // carries no time.
  bool black, skill, hasPre;
  // time is the raw byte, tenths of a second for a normal attack and whole seconds for a skill, or
  // -1 for a repeat. redLow has only four bits of the red id.
  int redLow, time, black8;
};
// Items have no length prefix, so one misread flags byte would shift all that follow. 0x12 3 is a
// whole item of two bytes, while 0x02 33 3 takes three. Items read before a failure stay in out.
bool ParseItems(const plat::Bytes& bytes, std::vector<Parsed>& out) {
  size_t i = 0;
  while (i < bytes.size()) {
    Parsed p{};
    uint8_t f = bytes[i++];
    if (f & 0x40) return false;  // bit 6 is always zero
    p.black = f & 0x80;
    p.skill = f & 0x20;
    p.hasPre = f & 0x10;
    p.redLow = f & 0x0F;
    p.time = -1;
    if (!p.hasPre) {
      if (i >= bytes.size()) return false;
      p.time = bytes[i++];
    }
    // Checked again because the time byte may have been the last one; a repeat comes here straight
    // from its flags.
    if (i >= bytes.size()) return false;
    p.black8 = bytes[i++];
    out.push_back(p);
  }
  return true;
}

// ---- ToPB on a record built by hand (times are seconds since the battle's start) ----

struct CondenseCase {
  const char* what;
  std::vector<NimblyValidationItem> items;
  plat::Bytes bytes;
};

// Compares exact bytes, so the flags, the rounding, the caps and the choice between two and three
// bytes are all pinned at once.
TEST(NimblyValidationData, CondensesAndPacksItems) {
  // In the case about the time maps, attack 2 at 3.5 s writes 25 tenths, counted from 1.0 s and
  // not from the repeat at 2.0 s. Attack 1 at 4.0 s is then no repeat, since only the unit's
  // latest attack id counts, and it writes 5. In the case about caps, 30 s would be 300 tenths and
  // is cut to 255, while 254.6 s rounds to 255 seconds.
  const std::vector<CondenseCase> cases = {
      {"a repeat of the same attack id is two bytes: flags with bit 4, then the black id",
       {Item(Camp::Red, Kind::Normal, 5, 1.0f, 1, 2), Item(Camp::Red, Kind::Normal, 5, 2.0f, 1, 3)},
       B({0x01, 10, 2, 0x11, 3})},
      {"a normal attack 3.26 s after the unit's previous one writes 33 tenths",
       {Item(Camp::Red, Kind::Normal, 1, 1.0f, 2, 1), Item(Camp::Red, Kind::Normal, 2, 4.26f, 2, 1)},
       B({0x02, 10, 1, 0x02, 33, 1})},
      {"a skill 7.6 s after the unit's previous skill writes 8 seconds",
       {Item(Camp::Red, Kind::Skill, 7, 2.0f, 3, 1), Item(Camp::Red, Kind::Skill, 8, 9.6f, 3, 1)},
       B({0x23, 2, 1, 0x23, 8, 1})},
      {"normal attacks and skills are timed apart; the first of a kind keeps its battle time",
       {Item(Camp::Red, Kind::Normal, 1, 1.0f, 4, 1), Item(Camp::Red, Kind::Skill, 2, 3.0f, 4, 1),
        Item(Camp::Red, Kind::Normal, 3, 5.0f, 4, 1)},
       B({0x04, 10, 1, 0x24, 3, 1, 0x04, 40, 1})},
      {"a repeat leaves the time maps alone: the next new attack is timed from the last timed one",
       {Item(Camp::Red, Kind::Normal, 1, 1.0f, 4, 1), Item(Camp::Red, Kind::Normal, 1, 2.0f, 4, 1),
        Item(Camp::Red, Kind::Normal, 2, 3.5f, 4, 1), Item(Camp::Red, Kind::Normal, 1, 4.0f, 4, 1)},
       B({0x04, 10, 1, 0x14, 1, 0x04, 25, 1, 0x04, 5, 1})},
      {"black attacks set bit 7 and are keyed apart from the red unit of the same id",
       {Item(Camp::Red, Kind::Normal, 1, 1.0f, 6, 6), Item(Camp::Black, Kind::Normal, 1, 1.5f, 6, 6),
        Item(Camp::Black, Kind::Normal, 1, 2.0f, 6, 6)},
       B({0x06, 10, 6, 0x86, 15, 6, 0x96, 6})},
      {"tenths stop at 255; whole seconds need no cap below 255",
       {Item(Camp::Red, Kind::Normal, 1, 0.0f, 1, 1), Item(Camp::Red, Kind::Normal, 2, 30.0f, 1, 1),
        Item(Camp::Red, Kind::Skill, 1, 0.0f, 1, 1), Item(Camp::Red, Kind::Skill, 2, 254.6f, 1, 1)},
       B({0x01, 0, 1, 0x01, 255, 1, 0x21, 0, 1, 0x21, 255, 1})},
      {"only the low four bits of the red id and the low eight of the black id travel",
       {Item(Camp::Red, Kind::Normal, 1, 0.3f, 0x1F, 0x1FF)}, B({0x0F, 3, 0xFF})},
  };
  for (const auto& c : cases) {
    // A new record for each case, so that no attack ids or times carry over from the one before.
    NimblyValidationData d;
    d.battledID = "b";
    d.passID = "p";
    d.difficulty = "2";
    d.validations = c.items;
    auto pb = d.ToPB();
    ASSERT_TRUE(pb) << c.what;
    EXPECT_EQ(pb->bytes, c.bytes) << c.what;
    EXPECT_EQ(pb->battledID, "b");
    EXPECT_EQ(pb->passID, "p");
    EXPECT_EQ(pb->difficulty, "2");
  }
}

TEST(NimblyValidationData, ItemsAreCondensedOnceAndTheTextFormShowsThem) {
  NimblyValidationData d;
  d.validations = {Item(Camp::Red, Kind::Normal, 1, 1.0f, 2, 3), Item(Camp::Red, Kind::Normal, 1, 1.5f, 2, 3),
                   Item(Camp::Black, Kind::Skill, 4, 2.4f, 2, 3)};
  const plat::Bytes first = d.ToPB()->bytes;
  // 0xA2 is 0x80 for black, 0x20 for a skill and 2 for the red id; the skill's 2.4 s rounds to 2.
  EXPECT_EQ(first, B({0x02, 10, 3, 0x12, 3, 0xA2, 2, 3}));
  // a second call packs the same bytes (the items are not condensed again)
  EXPECT_EQ(d.ToPB()->bytes, first);
  // The fourth column exists only where hasPre is False, and it shows the gap before rounding: 2.4
  // here, against 2 in the bytes.
  EXPECT_EQ(d.ToString(), "Red,Normal,False,1,2,3\nRed,Normal,True,2,3\nBlack,Skill,False,2.4,2,3\n");
  // an attack added later is condensed against the bookkeeping so far
  d.validations.push_back(Item(Camp::Red, Kind::Normal, 2, 4.0f, 2, 3));
  // The new attack's 30 tenths run from the timed one at 1.0 s to 4.0 s; the repeat at 1.5 s does
  // not move that start.
  EXPECT_EQ(d.ToPB()->bytes, B({0x02, 10, 3, 0x12, 3, 0xA2, 2, 3, 0x02, 30, 3}));
  EXPECT_EQ(d.condensedCount(), 4u);
  // The items, the maps and the count of condensed items have to be reset together, as the count
  // says how far into validations ToPB has come.
  d.Clear();
  EXPECT_TRUE(d.validations.empty());
  EXPECT_TRUE(d.attacks.empty() && d.attackTime.empty() && d.skillTime.empty() && d.enemies.empty());
  EXPECT_EQ(d.condensedCount(), 0u);
  EXPECT_TRUE(d.ToPB()->bytes.empty());
}

TEST(NimblyValidationPB, WireForm) {
  NimblyValidationPB pb;
  pb.battledID = "1";
  pb.passID = "3";
  pb.difficulty = "";
  pb.bytes = B({0x11, 0x02});
  // Each tag is the field number times 8 plus 2, the protobuf wire type for length-delimited data:
  // 0x0A is field 1 and 0x22 is field 4. The empty difficulty is still written, as 0x1A with
  // length 0.
  EXPECT_EQ(plat::proto::Encode(pb), B({0x0A, 1, '1', 0x12, 1, '3', 0x1A, 0, 0x22, 2, 0x11, 0x02}));
  auto back = plat::proto::Decode<NimblyValidationPB>(plat::proto::Encode(pb));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bytes, pb.bytes);
}

// ---- the recorder on the frame driver (1/30 s a frame) ----

class NimblyValidationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Step(5);  // the record's start is not the engine's
    auto* obj = plat::SceneObject::Create("validation");
    rec = obj->AddComponent<NimblyValidation>();
  }
  void TearDown() override {
    // The recorder is reachable through a static instance, which is cleared before the engine goes
    // so that the next test does not find this one's component.
    NimblyValidation::ResetInstance();
    EngineTest::TearDown();
  }
  NimblyValidation* rec = nullptr;
};

TEST_F(NimblyValidationTest, RecordsAttacksInBattleTime) {
  rec->Init("7", "12", "3");
  EXPECT_EQ(NimblyValidation::instance(), rec);
  EXPECT_FLOAT_EQ(rec->data.startTime, clock().time());
  rec->AddAttack(Camp::Red, Kind::Normal, 1, 2, 3);      // t 0: black 3 first seen
  Step(98);                                               // 3.27 s
  rec->AddAttack(Camp::Red, Kind::Normal, 2, 2, 3);      // normal attack 3.27 s after the previous
  rec->AddAttack(Camp::Red, Kind::Normal, 2, 2, 3);      // the same attack again
  rec->AddAttack(Camp::Red, Kind::Skill, 9, 2, 3);
  Step(228);                                              // 7.6 s
  rec->AddAttack(Camp::Red, Kind::Skill, 10, 2, 3);      // skill 7.6 s after the previous
  Step(30);
  rec->AddAttack(Camp::Black, Kind::Normal, 4, 2, 3);    // black 3's first attack, 11.87 s after first seen
  ASSERT_EQ(rec->data.validations.size(), 6u);
  // Until ToPB runs, fromLastTime holds the time since Init: 98 frames of 1/30 s.
  EXPECT_NEAR(rec->data.validations[1].fromLastTime, 98.0f / 30, 1e-4);
  // A set, so six attacks involving black 3 leave one entry.
  EXPECT_EQ(rec->data.enemies, (std::set<int32_t>{3}));
  // Black 3 is filed under 1000 plus its id, which keeps it apart from a red unit 3. Both maps got
  // their entry when it was first hit, at 0 s, before it attacked. That entry is why its first
  // attack at 356 frames, 11.87 s, is written as 119 tenths.
  EXPECT_FLOAT_EQ(rec->data.attackTime.at(1003), 0.0f);
  EXPECT_FLOAT_EQ(rec->data.skillTime.at(1003), 0.0f);

  auto pb = rec->data.ToPB();
  EXPECT_EQ(pb->battledID, "7");
  EXPECT_EQ(pb->passID, "12");
  EXPECT_EQ(pb->difficulty, "3");
  // red 2: normal at 0 (time 0), normal 3.27 s later (33), the repeat (2 bytes), its first skill at
  // 3.27 s (3), a skill 7.6 s later (8); black 3: a normal attack 11.87 s after it was first seen (119)
  EXPECT_EQ(pb->bytes, B({0x02, 0, 3, 0x02, 33, 3, 0x12, 3, 0x22, 3, 3, 0x22, 8, 3, 0x82, 119, 3}));

  // Init starts afresh
  rec->Init("8", "1", "1");
  EXPECT_TRUE(rec->data.validations.empty());
  EXPECT_TRUE(rec->data.enemies.empty());
  EXPECT_EQ(rec->data.battledID, "8");
}

TEST_F(NimblyValidationTest, TimesStayWithinAByte) {
  rec->Init("1", "1", "1");
  const float start = clock().time();
  // At ten times the speed a frame is a third of a second, so 300 s take about 900 frames; the
  // limit of 100000 ends the wait if the clock stands still.
  clock().SetTimeScale(10);
  ASSERT_TRUE(engine().driver().RunUntil([&] { return clock().time() - start > 300; }, 100000));
  rec->AddAttack(Camp::Red, Kind::Skill, 1, 1, 1);
  // The cap is applied when the attack is added, before any condensing.
  EXPECT_FLOAT_EQ(rec->data.validations[0].fromLastTime, 255.0f);
  EXPECT_EQ(rec->data.ToPB()->bytes, B({0x21, 255, 1}));
}

TEST_F(NimblyValidationTest, SendingWithoutATransportIsRefusedAndLogged) {
  rec->Init("1", "1", "1");
  rec->AddAttack(Camp::Red, Kind::Normal, 1, 1, 1);
  EXPECT_FALSE(rec->Send());
  EXPECT_TRUE(log().Contains("no game-server transport"));
}

// ---- over real loopback HTTP to the sample server ----

class ValidationLoopbackTest : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    // The server has to be running before its address is asked for below, and the command handler
    // has to be in place before anything is sent.
    ASSERT_TRUE(server.Start());
    Client::Library::WWWAdapter::Install();
    http->serverURL = server.Url("/vornkServer/");
    http->deviceUniqueIdentifier = "validation-device";
    HttpBehaviour::TIME_OUT_SEC = 600;
    game.Handle(NimblyValidation::kCommand, [this](const sample::GameServer::Command& cmd) {
      auto pb = cmd.Decode<NimblyValidationPB>();
      // A body that does not decode is answered with an error code and not stored, so Exchanged
      // would not come true.
      if (!pb) return sample::GameServer::Answer::Code(908);
      // The handler and the test's polling share received, so both go through mu.
      std::lock_guard<std::mutex> lock(mu);
      received.push_back(pb);
      return sample::GameServer::Answer::Ok(NoPBRequest());
    });
    http->ConnectServer(Record<ConnectServer>(), false);
    // The connection must be complete before a test sends, since the record is expected to travel
    // under the session key.
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    ASSERT_EQ(answers[0].err, std::nullopt);
    auto* obj = plat::SceneObject::Create("validation");
    rec = obj->AddComponent<NimblyValidation>();
  }
  void TearDown() override {
    // Stopped first because the handler uses mu and received, and members are destroyed in reverse
    // order: those two go before game and server.
    server.Stop();
    NimblyValidation::ResetInstance();
    TransportTest::TearDown();
  }
  size_t ReceivedCount() {
    std::lock_guard<std::mutex> lock(mu);
    return received.size();
  }
  bool Exchanged() {
    // Waits for both ends: the server has stored the record and the client has no request routine
    // left. The tests read received without the lock only after this.
    return StepUntil([&] { return ReceivedCount() == 1 && http->RunningRoutineCount() == 0; });
  }

  sample::SampleServer server;
  sample::GameServer game{server};
  NimblyValidation* rec = nullptr;
  std::mutex mu;
  std::vector<std::shared_ptr<NimblyValidationPB>> received;
};

TEST_F(ValidationLoopbackTest, TheRecordReachesTheServerAndDecodesBack) {
  rec->Init("battle-9", "pass-4", "2");
  rec->AddAttack(Camp::Red, Kind::Normal, 1, 5, 2);
  Step(30);
  rec->AddAttack(Camp::Red, Kind::Normal, 1, 5, 2);
  rec->AddAttack(Camp::Black, Kind::Skill, 3, 5, 2);
  ASSERT_TRUE(rec->Send());
  ASSERT_TRUE(Exchanged());
  const auto& pb = *received[0];
  EXPECT_EQ(pb.battledID, "battle-9");
  EXPECT_EQ(pb.passID, "pass-4");
  EXPECT_EQ(pb.difficulty, "2");
  // The first attack is at 0 tenths and its repeat has no time byte. 0xA5 is black, skill and red
  // id 5, with 1 for the 30 frames since black 2 was first seen.
  EXPECT_EQ(pb.bytes, B({0x05, 0, 2, 0x15, 2, 0xA5, 1, 2}));
  auto seen = game.CommandsNamed("validation");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].deciphered) << "sent enciphered under the session key";
  EXPECT_EQ(seen[0].replyStatus, 0);
  EXPECT_TRUE(log().Contains("Red,Normal,True,5,2"));
}

TEST_F(ValidationLoopbackTest, TheGeneratedTestRunSendsTwentyBatches) {
  // A fixed seed makes the generated attacks the same on each run.
  plat::Random::Seed(12);
  rec->Test();
  Step(NimblyValidation::kTestBatches - 1);
  EXPECT_EQ(ReceivedCount(), 0u) << "the record goes out after the last batch";
  ASSERT_TRUE(Exchanged());
  const auto& pb = *received[0];
  EXPECT_EQ(pb.battledID, "1");
  EXPECT_EQ(pb.passID, "3");
  EXPECT_EQ(pb.difficulty, "1");
  // The record is still there after sending, already condensed, so its hasPre flags can be
  // compared with the parsed bytes.
  const auto& items = rec->data.validations;
  // The bounds amount to an average of 1 to 10 attacks for each of the twenty batches.
  ASSERT_GE(items.size(), 20u);
  ASSERT_LE(items.size(), 200u);
  std::vector<Parsed> parsed;
  ASSERT_TRUE(ParseItems(pb.bytes, parsed));
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(parsed.size(), items.size());
  float lastBatch = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& it = items[i];
    EXPECT_EQ(parsed[i].black, it.campType == Camp::Black);
    EXPECT_EQ(parsed[i].skill, it.atkType == Kind::Skill);
    EXPECT_EQ(parsed[i].hasPre, it.hasPre);
    EXPECT_EQ(parsed[i].redLow, it.redID & 0x0F);
    // Needs no mask, unlike the red id above: black ids here run from 1 to 4 and fit the byte
    // whole.
    EXPECT_EQ(parsed[i].black8, it.blackID);
    EXPECT_TRUE(it.redID >= 1 && it.redID <= 10 && it.blackID >= 1 && it.blackID <= 4);
    lastBatch = std::max(lastBatch, it.fromLastTime);
  }
  // batches a frame apart: no gap in the record is longer than the run
  EXPECT_LE(lastBatch, 20.0f / 30 + 1e-4);
  EXPECT_TRUE(log().Contains(items.back().ToString()));
}

}  // namespace
