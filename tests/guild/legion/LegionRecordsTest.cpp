// The legion records on the wire and in their merges: the tags of the legion and standing records,
// byte runs of the commands' records with the client's own marks left out, an "InitLegion" reply
// that carries one side only (through our codec and libprotobuf), and the copy rules the legion
// windows rely on.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RecordTags.h"
#include "platform/proto/Record.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Legion.h"
#include "records/Generals.h"
#include "records/Oracle.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

// Each comparison covers the whole list in order, so a field added, dropped, renamed or moved to
// another tag fails here. A deliberate change to a record has to be made in its list as well.
TEST(LegionRecords, TheLegionAndStandingRecordsKeepTheServersTags) {
  EXPECT_EQ(NamesByTag(NimblyLegionInfo::Schema()),
            (std::vector<std::string>{"id", "name", "flag", "member", "maxMember", "needLevel", "level", "maxLevel",
                                      "currentExp", "nextExp", "declaration", "hasApply", "donate1SilverCount",
                                      "donate1Val", "donate2SilverCount", "donate2Val", "donate3GoldCount", "donate3Val",
                                      "hasSendMail", "addLegionCond", "donate1Exp", "donate2Exp", "donate3Exp",
                                      "dailyLimitExp"}));
  EXPECT_EQ(NamesByTag(NimblySelfInfo::Schema()),
            (std::vector<std::string>{"enableBattle", "enableBoss", "enableStore", "enableDonate", "enableTech",
                                      "memberType", "hasDonate", "todayDonate", "todayBattleCount", "maxBattleCount"}));
}

// Every field gets a value of its own, so each byte run names its field; the client's own marks
// (the duel flag, the applied mark) are set and must not show.
TEST(LegionRecords, TheCommandsRecordsInTheirByteRuns) {
  // The packet is a nested record: tag 7 with a length gives 3a, then 02 for its two bytes, then
  // 08 05 for its id. The two donation figures follow as 40 08 and 48 09, and nothing after them
  // stands for hasBattleCount.
  NimblyLegionMember member;
  member.playerId = "p";
  member.nickName = "n";
  member.level = 3;
  member.memberType = "Chief";
  member.loginTime = "t";
  member.headTexture = "h";
  member.packets = {std::make_shared<NimblyPacket>()};
  member.packets[0]->id = 5;
  member.todayDonate = 8;
  member.weekDonate = 9;
  member.hasBattleCount = true;
  // Apart from the id, the fields keep their defaults and are still written: 12 00 is an empty
  // string at tag 2, 18 00 a zero at tag 3, and so on up to tag 7. An encoder that left out
  // default values would break this run.
  NimblyLegion fresh;  // a new legion's id is -1, a ten-byte varint
  fresh.isApplied = true;
  NimblyAppointReq appoint;
  appoint.playerId = "p";
  appoint.armyId = 7;
  appoint.memberId = "m";
  appoint.duty = "SubChief";
  LegionSetReq set;
  set.playerId = "p";
  set.armyId = 7;
  set.flag = "f";
  set.addCond = 2;
  set.needLevel = 30;
  set.declaration = "d";
  NimblyChangeDecReq dec;
  dec.playerId = "p";
  dec.armyId = 7;
  dec.decalaration = "d";
  NimblyInitLegionResp init;  // 64-bit remaining time: 2^32 ms
  // The shift is done on an int64_t because shifting a 32-bit int by 32 is undefined. As a varint,
  // 2^32 is four groups of seven zero bits and then bit 4 of the fifth group, hence 80 80 80 80
  // 10.
  init.remainingTime = int64_t{1} << 32;
  NimblyAddLegionInfo applied;
  applied.maxApplyCount = 3;
  applied.appliedIds = {11, 12};
  // A zero set on purpose must appear in the bytes too, as 18 00 between the ids and the name.
  applied.legionId = 0;
  applied.legionName = "x";
  // 500 needs two varint bytes: its low seven bits, 0x74, with the continuation bit give f4, and
  // 500 >> 7 gives 03.
  applied.createMoney = 500;
  const struct {
    const char* name;
    // Held by reference, so records of different types share one table without being cut down to
    // their base. The records above must therefore outlive the loop and keep their values until it
    // ends.
    const plat::proto::Record& record;
    const char* hex;
  } cases[] = {
      {"NimblyLegionMember", member,
       "0a 01 70 12 01 6e 18 03 22 05 43 68 69 65 66 2a 01 74 32 01 68 3a 02 08 05 40 08 48 09"},
      {"NimblyLegion", fresh, "08 ff ff ff ff ff ff ff ff ff 01 12 00 18 00 20 00 28 00 32 00 3a 00"},
      {"NimblyAppointReq", appoint, "0a 01 70 10 07 1a 01 6d 22 08 53 75 62 43 68 69 65 66"},
      {"LegionSetReq", set, "0a 01 70 10 07 1a 01 66 20 02 28 1e 32 01 64"},
      {"NimblyChangeDecReq", dec, "0a 01 70 10 07 1a 01 64"},
      // neither side: only the flag and the time
      {"NimblyInitLegionResp", init, "08 00 20 80 80 80 80 10"},
      // the applied ids one by one, unpacked
      {"NimblyAddLegionInfo", applied, "08 03 10 0b 10 0c 18 00 22 01 78 28 f4 03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(records_test::SpacedHex(plat::proto::Encode(c.record)), c.hex);
  }
}

// "InitLegion" answers one side: a member's reply has no join list, a non-member's no legion. Both
// decode with the other side absent, in our codec and in libprotobuf.
TEST(LegionRecords, AnInitLegionReplyWithOneSideDecodesWithTheOtherAbsent) {
  // The oracle gives a second opinion through libprotobuf. The assert stops the test when its file
  // could not be loaded, printing the protoc errors, before the loop asks it for a message.
  records_test::Oracle& oracle = records_test::Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;

  // Each reply fills its own side with a nested record and leaves the other pointer null. The
  // outsider leaves isLegion at its default of false, and the loop below relies on that.
  NimblyInitLegionResp member;
  member.isLegion = true;
  member.legionInfo = std::make_shared<NimblyInitLegionInfo>();
  member.legionInfo->legionInfo = std::make_shared<NimblyLegionInfo>();
  member.legionInfo->legionInfo->name = "Red Cliff";
  member.legionInfo->members.push_back(std::make_shared<NimblyLegionMember>());
  NimblyInitLegionResp outsider;
  outsider.addLegion = std::make_shared<NimblyAddLegionResp>();
  outsider.addLegion->legions.push_back(std::make_shared<NimblyLegion>());
  outsider.remainingTime = 90000;

  // isLegion doubles as the expected result: when it is true legionInfo must be present and
  // addLegion absent, and the reverse when it is false. The loop goes over pointers, so the
  // records themselves are not copied.
  for (const NimblyInitLegionResp* sent : {&member, &outsider}) {
    SCOPED_TRACE(sent->isLegion ? "a member" : "no legion");
    const plat::Bytes bytes = plat::proto::Encode(*sent);
    auto back = plat::proto::Decode<NimblyInitLegionResp>(bytes);
    ASSERT_TRUE(back);
    // An empty Diff means that the decoded record matches the one encoded. The pointer checks
    // after it state separately which side is null.
    EXPECT_EQ(plat::proto::Diff(*sent, *back), "");
    EXPECT_EQ(back->legionInfo != nullptr, sent->isLegion);
    EXPECT_EQ(back->addLegion != nullptr, !sent->isLegion);

    auto theirs = oracle.New(NimblyInitLegionResp::Schema());
    ASSERT_TRUE(theirs->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    const auto* d = theirs->GetDescriptor();
    const auto* r = theirs->GetReflection();
    // Fields are looked up by number, so this checks the tags on the wire rather than the names: 2
    // is the join list, 3 the legion and 4 the remaining time.
    EXPECT_EQ(r->HasField(*theirs, d->FindFieldByNumber(2)), !sent->isLegion);
    EXPECT_EQ(r->HasField(*theirs, d->FindFieldByNumber(3)), sent->isLegion);
    EXPECT_EQ(r->GetInt64(*theirs, d->FindFieldByNumber(4)), sent->remainingTime);
  }
}

// A member record from a reply replaces the shown member's packets with copies of its own and
// leaves the shown member's duel flag; an application state takes the count, the legion and the
// applied ids, and keeps its name and founding price.
TEST(LegionRecords, CopiesFromRepliesKeepTheClientsOwnParts) {
  NimblyLegionMember shown;
  shown.hasBattleCount = true;
  shown.packets = {std::make_shared<NimblyPacket>(), std::make_shared<NimblyPacket>()};
  // Holding the old packet keeps it alive through the copy. Otherwise it could be freed and its
  // address reused for the new packet, and the comparison of pointers below would mean nothing.
  const auto heldPacket = shown.packets[0];
  NimblyLegionMember reply;
  reply.playerId = "2000002";
  reply.nickName = "Gan Ning";
  reply.memberType = "SubChief";
  reply.todayDonate = 5;
  reply.weekDonate = 6;
  reply.hasBattleCount = false;
  auto packet = std::make_shared<NimblyPacket>();
  packet->id = 42;
  reply.packets = {packet};
  shown.CopyFrom(reply);
  EXPECT_TRUE(shown.hasBattleCount) << "the duel flag is the legion window's own";
  ASSERT_EQ(shown.packets.size(), 1u);
  EXPECT_NE(shown.packets[0], packet) << "a copy, not the reply's packet";
  EXPECT_NE(shown.packets[0], heldPacket);
  EXPECT_EQ(shown.packets[0]->id, 42);
  // Changing the reply's packet after the copy shows that the two share no state: the shown packet
  // stays at 42.
  packet->id = 43;
  EXPECT_EQ(shown.packets[0]->id, 42);
  EXPECT_EQ(shown.memberType, "SubChief");
  EXPECT_EQ(shown.weekDonate, 6);
  reply.packets.clear();
  shown.CopyFrom(reply);
  EXPECT_TRUE(shown.packets.empty()) << "no packets left: none shown";

  // The lists differ in both content and length, so {9} as the result proves that the ids are
  // replaced and not merged. The name and price differ from the reply's as well, so a copy of
  // either would show.
  NimblyAddLegionInfo state;
  state.appliedIds = {1, 2, 3};
  state.legionName = "kept";
  state.createMoney = 500;
  NimblyAddLegionInfo fromReply;
  fromReply.maxApplyCount = 4;
  fromReply.appliedIds = {9};
  fromReply.legionId = 7;
  fromReply.legionName = "other";
  fromReply.createMoney = 1;
  state.CopyFrom(fromReply);
  EXPECT_EQ(state.maxApplyCount, 4);
  EXPECT_EQ(state.appliedIds, std::vector<int32_t>{9});
  EXPECT_EQ(state.legionId, 7);
  EXPECT_EQ(state.legionName, "kept");
  EXPECT_EQ(state.createMoney, 500);
}

// The mark is worked out afresh from the ids at each call, and its earlier value has no say: id 12
// gains it from {11, 12} and loses it with {11, 13}.
TEST(LegionRecords, AppliedMarksFollowTheAppliedIds) {
  const struct {
    int32_t id;
    bool before;
    std::vector<int32_t> applied;
    bool after;
  } cases[] = {
      {12, false, {11, 12}, true},
      {12, true, {}, false},  // an empty list clears the mark
      {12, true, {11, 13}, false},
      {-1, false, {-1}, true},  // a new record's id is compared as any other
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    NimblyLegion legion;
    legion.id = c.id;
    legion.isApplied = c.before;
    legion.checkIsApplied(c.applied);
    EXPECT_EQ(legion.isApplied, c.after);
  }
}

// The figures are chosen beyond 32 bits, so a field narrowed on the way would show: cut to 32
// bits, 2^40 and 2^35 become 0 and 2^33 + 5 becomes 5. The -7 checks that a negative value keeps
// its sign.
TEST(LegionBossRecords, TheRecordsKeepTheServersTagsAndTheir64BitFigures) {
  EXPECT_EQ(NamesByTag(NimblyLegionBossItem::Schema()),
            (std::vector<std::string>{"bossId", "level", "isActive", "leaveTime", "totalLife", "leaveLife", "myRank", "myHurt",
                                      "players", "rewards", "leaveCount", "totalCount", "formation"}));
  EXPECT_EQ(NamesByTag(NimblyLegionBoss::Schema()), (std::vector<std::string>{"bosses", "rankRewards"}));
  EXPECT_EQ(NamesByTag(NimblyReloadLegionBossItemReq::Schema()), (std::vector<std::string>{"legionId", "bossId"}));
  EXPECT_EQ(NamesByTag(NimblyActiveLegionBossReq::Schema()), (std::vector<std::string>{"legionId", "bossId"}));
  EXPECT_EQ(NamesByTag(NimblyActiveLegionBossResp::Schema()), (std::vector<std::string>{"status", "legionBossItem"}));
  NimblyLegionBossItem b;
  b.leaveTime = int64_t{1} << 40;
  b.totalLife = (int64_t{1} << 33) + 5;
  b.leaveLife = -7;
  b.myHurt = int64_t{1} << 35;
  auto back = plat::proto::Decode<NimblyLegionBossItem>(plat::proto::Encode(b));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->leaveTime, b.leaveTime);
  EXPECT_EQ(back->totalLife, b.totalLife);
  EXPECT_EQ(back->leaveLife, -7);
  EXPECT_EQ(back->myHurt, b.myHurt);
  EXPECT_TRUE(back->players.empty() && back->rewards.empty());
}

// The cases run in turn on the same list, and the first two must leave it untouched. In the third,
// the boss at index 1 goes from level 2 to 9, while the later one with the same id stays at 3.
TEST(LegionBossRecords, UpdateBossItemCopiesIntoTheFirstBossOfTheIdOnly) {
  auto make = [](const std::string& id, int32_t level) {
    auto b = std::make_shared<NimblyLegionBossItem>();
    b->bossId = id;
    b->level = level;
    return b;
  };
  NimblyLegionBoss all;
  all.bosses = {make("a", 1), make("b", 2), make("b", 3)};
  // Comparing shared pointers compares addresses, so the checks at the end require the list to
  // hold the very same player and formation objects as this record. A later change made through
  // either side is seen by both, unlike a legion member's packets, which are cloned.
  auto news = make("b", 9);
  news->leaveLife = 40;
  news->players = {std::make_shared<NimblyRankPlayerInfo>()};
  news->formation = std::make_shared<NimblyFormation>();
  const struct {
    const char* name;
    std::shared_ptr<NimblyLegionBossItem> item;
    std::vector<int32_t> levels;
  } cases[] = {
      {"no item", nullptr, {1, 2, 3}},
      {"an id not listed", make("zz", 5), {1, 2, 3}},
      {"two bosses of the id", news, {1, 9, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    all.UpdateBossItem(c.item);
    std::vector<int32_t> levels;
    for (const auto& b : all.bosses) levels.push_back(b->level);
    EXPECT_EQ(levels, c.levels);
  }
  // The lists and the formation are taken over as they are.
  EXPECT_EQ(all.bosses[1]->players, news->players);
  EXPECT_EQ(all.bosses[1]->formation, news->formation);
  EXPECT_EQ(all.bosses[1]->leaveLife, 40);
}

// ---- research ----

TEST(LegionTechRecords, TheResearchRecordsKeepTheServersTags) {
  EXPECT_EQ(NamesByTag(NimblyLegionTech::Schema()),
            (std::vector<std::string>{"techType", "level", "maxLevel", "needLegionLevel", "exp", "needExp", "addVal",
                                      "nextAddVal", "currentLegionMaxTechLevel", "researchs"}));
  // A research offer is a record of its own, nested in a technology's researchs, so its tags are
  // pinned separately.
  EXPECT_EQ(NamesByTag(NimblyLegionResearch::Schema()),
            (std::vector<std::string>{"researchType", "leaveCount", "totalCount", "needVal"}));
  EXPECT_EQ(NamesByTag(NimblyLegionTechResp::Schema()), (std::vector<std::string>{"techs"}));
  // The offers and the fractional bonuses survive the wire.
  NimblyLegionTech t;
  t.techType = "frontlife";
  t.addVal = 0.035;
  t.nextAddVal = 0.04;
  auto offer = std::make_shared<NimblyLegionResearch>();
  offer->researchType = NimblyLegionResearchType::Token;
  // A negative count must survive the wire too. Diff at the end compares the nested offer along
  // with the fractions.
  offer->totalCount = -1;
  offer->needVal = 3;
  t.researchs = {offer};
  auto back = plat::proto::Decode<NimblyLegionTech>(plat::proto::Encode(t));
  ASSERT_TRUE(back);
  EXPECT_EQ(plat::proto::Diff(*back, t), "");
}

// A listed type is updated in its place and an unlisted one goes to the end, so the order of the
// entries already there does not change.
TEST(LegionTechRecords, UpdateTechCopiesIntoTheEntryOfItsTypeOrAppends) {
  auto make = [](const std::string& type, int32_t level) {
    auto t = std::make_shared<NimblyLegionTech>();
    t->techType = type;
    t->level = level;
    return t;
  };
  NimblyLegionTechResp all;
  all.techs = {make("frontlife", 1), make("backlife", 2)};
  // This second pointer to the entry lets the end of the test tell an update in place from a
  // replacement: after a replacement, the list would hold another object and this one would still
  // have level 2.
  const std::shared_ptr<NimblyLegionTech> held = all.techs[1];
  auto news = make("backlife", 5);
  news->researchs = {std::make_shared<NimblyLegionResearch>(), std::make_shared<NimblyLegionResearch>()};
  // The cases build on each other and their order matters: level 5 from the second and the hubao
  // entry from the third are expected in those after them.
  const struct {
    const char* name;
    std::shared_ptr<NimblyLegionTech> tech;
    std::vector<std::string> types;
    std::vector<int32_t> levels;
  } cases[] = {
      {"no technology", nullptr, {"frontlife", "backlife"}, {1, 2}},
      {"a type listed", news, {"frontlife", "backlife"}, {1, 5}},
      {"a type not listed", make("hubao", 3), {"frontlife", "backlife", "hubao"}, {1, 5, 3}},
      {"the entry itself", held, {"frontlife", "backlife", "hubao"}, {1, 5, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case passes an entry that is already in the list, so source and target are one
    // object. The copy must leave it whole, with its level still 5.
    all.UpdateTech(c.tech);
    std::vector<std::string> types;
    std::vector<int32_t> levels;
    for (const auto& t : all.techs) {
      types.push_back(t->techType);
      levels.push_back(t->level);
    }
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(levels, c.levels);
  }
  // The entry keeps its identity and takes the offers.
  EXPECT_EQ(all.techs[1], held);
  // This runs after the entry was copied onto itself, so it also shows that the two offers were
  // not lost then. They are the same objects as in news, not clones.
  EXPECT_EQ(held->researchs, news->researchs);
}

}  // namespace
