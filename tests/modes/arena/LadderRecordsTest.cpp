// The ladder's records and the rules the ladder windows rely on, through the catalogue's ladder
// operations against the sample server: the typed fight records and opponents of its sample
// ladder, the ladder formation's boss across replies and saves, and the rank mail of a fight end.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArenaGiftContent.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "records/CampaignRequests.h"

namespace {

class LadderRecords : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    sample::ArenaGiftContent::Register(game);
  }
};

// The three fight-record commands and the opponent command hand over records, not encodings: the
// 64-bit id and time, the opponent with his generals and grades, the damage of the fights that
// have one.
TEST_F(LadderRecords, FightRecordsAndOpponentsArriveAsRecords) {
  struct Fetch {
    const char* command;
    void (NimblyHttpWrapper::*op)(int32_t, NimblyHttpWrapper::OnFinished<NimblyPVPFightRecordResp>,
                                  NimblyHttpWrapper::OnError);
  };
  for (const Fetch& f : {Fetch{"InitPVPFightRecord", &NimblyHttpWrapper::NimblyInitPVPFightRecord},
                         Fetch{"InitWangZheFightRecord", &NimblyHttpWrapper::NimblyInitWangZheFightRecord},
                         Fetch{"InitCrossPVPFightRecord", &NimblyHttpWrapper::NimblyInitCrossPVPFightRecord}}) {
    SCOPED_TRACE(f.command);
    std::shared_ptr<NimblyPVPFightRecordResp> got;
    (wrapper->*f.op)(20, [&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    ASSERT_EQ(got->records.size(), 20u);
    const NimblyFightRecord& first = *got->records[0];
    EXPECT_EQ(first.id, (int64_t{1} << 33));
    EXPECT_EQ(first.timestamp, 1766000000000LL);
    EXPECT_TRUE(first.win);
    EXPECT_TRUE(first.myChanllenge);
    ASSERT_TRUE(first.oppInfo);
    EXPECT_EQ(first.oppInfo->playerName, "Rival 1");
    ASSERT_EQ(first.oppInfo->wuJiangs.size(), 3u);
    ASSERT_EQ(first.oppInfo->wuJiangs[0]->fightGrades.size(), 2u);
    EXPECT_FLOAT_EQ(first.oppInfo->wuJiangs[0]->fightGrades[1]->percent, 80.0f);
    ASSERT_EQ(first.hurtRecords.size(), 1u);
    EXPECT_EQ(first.hurtRecords[0]->myHurts.at(0)->hurt, 120000);
    const NimblyFightRecord& lostDefence = *got->records[3];
    EXPECT_FALSE(lostDefence.win || lostDefence.myChanllenge || lostDefence.revenged);
    EXPECT_EQ(lostDefence.rankChange, -6);
    EXPECT_TRUE(lostDefence.hurtRecords.empty());
    ASSERT_TRUE(lostDefence.wangzheInfo);
    EXPECT_EQ(lostDefence.wangzheInfo->nickName, "Rival 4");
  }
  std::shared_ptr<NimblyPVPOppResp> opponents;
  wrapper->NimblyCheckOpponent(3, [&](auto r) { opponents = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return opponents != nullptr; }));
  ASSERT_EQ(opponents->opponents.size(), 3u);
  std::vector<std::string> names;
  for (const auto& o : opponents->opponents) names.push_back(o->playerBaseInfo->playerName + " #" + std::to_string(o->rank));
  EXPECT_EQ(names, (std::vector<std::string>{"Rival 10 #10", "Rival 9 #9", "Rival 8 #8"}));
  EXPECT_EQ(opponents->opponents[0]->playerBaseInfo->GetFight(), 5 * 30000 + 10) << "five generals each";
}

// "GetPVPInfo" copies the server's ladder formation into the held one but never its boss, and
// "PVPChangeFormation" sends the main formation's boss, whatever the ladder formation holds.
TEST_F(LadderRecords, TheLadderFormationKeepsItsBossAndSavesSendTheMainBoss) {
  wrapper->wuJCache.formation = std::make_shared<NimblyFormation>();
  wrapper->wuJCache.formation->bossID = "boss_main";
  const std::shared_ptr<NimblyFormation> held = wrapper->pvpCache.pvpInfo->formation;
  held->bossID = "boss_ladder";

  std::shared_ptr<NimblyPVPInfo> info;
  wrapper->NimblyGetPVPInfo([&](auto r) { info = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return info != nullptr; }));
  EXPECT_EQ(wrapper->PVPBattleFormation(), held);
  EXPECT_EQ(held->wuJiangs, (std::vector<std::string>{"wujiang_sample_0", "wujiang_sample_1"}));
  EXPECT_EQ(held->bossID, "boss_ladder") << "the server's boss_baihu is not taken";

  struct Save {
    std::optional<std::string> mainBoss;
    std::vector<std::string> wuJiangs;
  };
  for (const Save& s : {Save{"boss_main", {"liubei"}}, Save{std::nullopt, {"liubei", "guanyu"}}}) {
    SCOPED_TRACE(s.mainBoss.value_or("no main boss"));
    wrapper->wuJCache.formation->bossID = s.mainBoss;
    const size_t before = SentCount("PVPChangeFormation");
    bool done = false;
    wrapper->NimblyPVPChangeFormation(s.wuJiangs, {"wiseskill_2"}, [&] { done = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return done; }));
    auto sent = plat::proto::Decode<NimblyChangeFormationReq>(game.CommandsNamed("PVPChangeFormation").at(before).plaintext);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->bossID, s.mainBoss);
    EXPECT_EQ(sent->wuJiangs, s.wuJiangs);
    // The saved formation comes back and is copied into the held one, its boss left alone.
    EXPECT_EQ(wrapper->PVPBattleFormation(), held);
    EXPECT_EQ(held->wuJiangs, s.wuJiangs);
    EXPECT_EQ(held->wiseSkillIds, (std::vector<std::string>{"wiseskill_2"}));
    EXPECT_EQ(held->bossID, "boss_ladder");
  }
}

// The sample server sends a rank mail with a won fight only: a lost fight leaves the mailbox, a
// won one adds the mail, and the same mail again updates it in place.
TEST_F(LadderRecords, ARankMailEntersTheMailboxOnlyWhenTheReplyCarriesOne) {
  wrapper->mailCache.Clear();
  struct End {
    bool win;
    size_t mails;
  };
  NimblyMailCache::MailPtr first;
  for (const End& e : {End{false, 0}, End{true, 1}, End{true, 1}}) {
    SCOPED_TRACE(e.win ? "won" : "lost");
    std::shared_ptr<NimblyPVPBattleEndResp> got;
    wrapper->NimblyPVPBattleEnd("ladder-3", "Rival 3", e.win, std::make_shared<NimblyHurtRecord>(),
                                [&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->rankMail != nullptr, e.win);
    EXPECT_EQ(wrapper->mailCache.NimblyFindMails().size(), e.mails);
    if (e.mails == 0) continue;
    NimblyMailCache::MailPtr mail = wrapper->mailCache.NimblyFindMail(false, 9001);
    ASSERT_TRUE(mail);
    if (!first) first = mail;
    EXPECT_EQ(mail, first) << "the held mail is updated, not replaced";
  }
}

}  // namespace
