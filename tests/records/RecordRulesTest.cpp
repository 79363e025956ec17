// The records' initial values, their look-ups and predicates, and the CopyFrom rules that have
// conditions of their own.
#include <gtest/gtest.h>

#include <limits>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/AllRecords.h"

namespace {

// The calls in these tests pass no arguments, so each record starts from its initial values and a
// test sets just what it needs.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

// The arguments are neighbouring integers, so a swapped pair still compiles. Row(0, 2, 20, 0) is
// the second purchase of type 0, for 20 gold, open from VIP 0.
std::shared_ptr<BuyCountLimit> Row(int32_t type, int32_t buyCount, int32_t needGold, int32_t needVipLevel,
                                   int32_t needLevel = 0) {
  auto r = Make<BuyCountLimit>();
  r->type = type;
  r->buyCount = buyCount;
  r->needGold = needGold;
  r->needVipLevel = needVipLevel;
  r->needLevel = needLevel;
  return r;
}

// Pins which members start at -1, which nested records a constructor makes and which stay null.
// The other tests and callers that follow a pointer without a check depend on it.
TEST(RecordInitialValues, StageMembersAndConstructedRecords) {
  NimblySysInfo sys;
  // The 29 stage members that start at -1, and the six that start at 0.
  const int32_t NimblySysInfo::*minusOne[] = {
      &NimblySysInfo::pveLevelId, &NimblySysInfo::unlockKillLevelId, &NimblySysInfo::unLockHuBaoLevelId,
      &NimblySysInfo::unlockExploreLevelId, &NimblySysInfo::unlockJTLevelId, &NimblySysInfo::unlockSwornLevelId};
  // These six are a sample by name; the count through the descriptor below covers the rest.
  for (auto m : minusOne) { EXPECT_EQ(sys.*m, -1); }
  for (auto m : {&NimblySysInfo::unlockHorseLevelId, &NimblySysInfo::unlockWiseskillLevelId,
                 &NimblySysInfo::unlockconquerLevelId, &NimblySysInfo::unlockBaGuaLevelId,
                 &NimblySysInfo::unlockWujiangInhertLevelId, &NimblySysInfo::unLockMagicWeaponLevelId})
    EXPECT_EQ(sys.*m, 0);

  // Decoding an empty reply keeps every initial value: a -1 member stays -1.
  auto decoded = plat::proto::Decode<NimblySysInfo>(plat::Bytes{});
  ASSERT_TRUE(decoded);
  EXPECT_EQ(plat::proto::Diff(*decoded, sys), "");
  // Read through libprotobuf: exactly 29 members start at -1, every other number at 0.
  auto message = records_test::Oracle::Get().New(NimblySysInfo::Schema());
  // Encoded from the untouched record, so what libprotobuf reads back are the initial values
  // themselves.
  const plat::Bytes fresh = plat::proto::Encode(sys);
  ASSERT_TRUE(message->ParseFromArray(fresh.data(), static_cast<int>(fresh.size())));
  int minusOnes = 0, others = 0;
  const auto* d = message->GetDescriptor();
  for (int i = 0; i < d->field_count(); ++i) {
    const auto* f = d->field(i);
    // Looks at single int32 fields alone. Lists, texts, flags, nested records and 64-bit numbers
    // are not counted.
    if (f->is_repeated() || f->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT32) continue;
    const int32_t v = message->GetReflection()->GetInt32(*message, f);
    (v == -1 ? minusOnes : others) += 1;
    if (v != -1) {
      EXPECT_EQ(v, 0) << f->name();
    }
  }
  // A new int32 member that starts at -1 makes this 30, so the number has to move together with
  // the record.
  EXPECT_EQ(minusOnes, 29);

  NimblyWiseSkill skill;
  EXPECT_EQ(skill.type, -1);
  EXPECT_EQ(skill.skillId, "");

  // The whole tree under a new general exists at once. The general tests below write through
  // g.weapon->detail and its like without making them first.
  NimblyWuJiang general;
  EXPECT_TRUE(general.detail && general.weapon && general.weapon->detail && general.activeSkill &&
              general.activeSkill->detail && general.horse && general.favorInfo && general.favorInfo->swornInfo &&
              general.favorInfo->swornInfo->prefer && general.factionSkill &&
              general.factionSkill->factionSkillTotalAdd && general.mentor && general.wujiangAwakeInfo);
  EXPECT_FALSE(general.wujiangAwakeInfo->needMat);  // only the awakening list is made

  // The slot makes its own item, so soulItem->type can be set straight away, as the summary test
  // does.
  FightSoul slot;
  ASSERT_TRUE(slot.soulItem);
  EXPECT_EQ(slot.soulItem->type, 0);

  // Both stages come with their info, but the list of xiaoguans starts empty.
  NimblyHengSaoInitPB hengSao;
  ASSERT_TRUE(hengSao.changbanpo && hengSao.qixingguan);
  EXPECT_TRUE(hengSao.changbanpo->info && hengSao.changbanpo->info->formation && hengSao.qixingguan->info);
  EXPECT_TRUE(hengSao.changbanpo->xiaoguans.empty());

  EXPECT_FALSE(NimblyPassReward().rewardItems.has_value());  // null, not an empty list
  // From here on, EXPECT_FALSE marks members that start null and need a check before use,
  // EXPECT_TRUE those the constructor makes. The records differ, so neither can be assumed for a
  // new one.
  EXPECT_FALSE(SignInitResp().totalSignReward);
  EXPECT_TRUE(SignReward().rewardItem);
  EXPECT_FALSE(NimblyInitExploreResp().resp);
  EXPECT_TRUE(NimblyInitWiseSkillResp().skillConstantData);
  EXPECT_TRUE(NimblyRankPlayerInfo().playerBaseInfo);
  EXPECT_TRUE(NimblyDiceResp().singleRankResp);
  EXPECT_TRUE(InitDescendant().trainInfo);
  EXPECT_FALSE(NimblyMainPBResponse().playerInfo);
  EXPECT_FALSE(NimblyMainPBRespExt().sysInfo);
  // No value is not the same as 0 here: UpdateVitality is handed such a task below and must cope
  // with it.
  EXPECT_FALSE(NimblyTaskContent().activityPower.has_value());
}

TEST(PlayerRecords, CopyAndFight) {
  NimblyPlayerInfo cached;
  cached.gold = 500;
  cached.Level = 12;
  // A null source has to be told apart from an empty record: null leaves 500 gold alone, while an
  // empty record would overwrite it with 0.
  cached.CopyFrom(std::shared_ptr<NimblyPlayerInfo>());  // absent: nothing happens
  EXPECT_EQ(cached.gold, 500);

  // A reply without gold on the wire sets the cached gold to 0: the copy is total.
  NimblyPlayerInfo withGold;
  withGold.Level = 13;
  auto reply = plat::proto::Decode<NimblyPlayerInfo>(plat::proto::Encode(withGold));
  ASSERT_TRUE(reply);
  cached.CopyFrom(reply);
  EXPECT_EQ(cached.gold, 0);
  EXPECT_EQ(cached.Level, 13);

  // GetFight adds up the generals' fights and ignores the record's own fight field, so 900 with no
  // generals gives 0.
  NimblyPlayerBaseInfo other;
  other.fight = 900;
  EXPECT_EQ(other.GetFight(), 0);  // the summary's own fight does not count
  for (int i = 0; i < 3; ++i) {
    auto w = Make<NimblyPlayerWuJiangInfo>();
    // Three times 1500000000 is 4500000000, and two already pass the int32 maximum of 2147483647,
    // so the sum has to be kept in 64 bits.
    w->fight = 1500000000;
    other.wuJiangs.push_back(w);
  }
  EXPECT_EQ(other.GetFight(), 4500000000LL);

  NimblyRankPlayerDetailResp detail;
  detail.armyName = "army";
  detail.wuJiangs.push_back(Make<NimblyPlayerWuJiangInfo>());
  // Replaces the list instead of adding to it: three generals become one, and it is the same
  // object as in the detail reply. The fight of 900 stays.
  other.UpdatePlayerInfo(detail);
  EXPECT_EQ(other.armyName, "army");
  ASSERT_EQ(other.wuJiangs.size(), 1u);
  EXPECT_EQ(other.wuJiangs[0], detail.wuJiangs[0]);
  EXPECT_EQ(other.fight, 900);
}

TEST(SysInfoLookups, PurchaseRowsAndVipRows) {
  NimblySysInfo sys;
  // Type 0 has purchases 1 to 3 at 10, 20 and 30 gold, the third from VIP 5. The type 1 row would
  // spoil the sums if a look-up forgot to compare the type.
  sys.buyCountLimit = {Row(0, 1, 10, 0, 5), Row(0, 2, 20, 0), Row(0, 3, 30, 5), Row(1, 9, 99, 0)};
  const int32_t vip = 2;
  // The count passed in is itself included. From 2, at VIP 2, just row 2 is open, as row 3 asks
  // for VIP 5: one purchase, 20 gold. From 1, rows 1 and 2 are open: 10 + 20 = 30.
  EXPECT_EQ(sys.GetTodayCanBuyCount(0, 2, vip), 1);
  EXPECT_EQ(sys.GetTodayBuyCountMaxNeedGold(0, 2, vip), 20);
  EXPECT_EQ(sys.GetTodayBuyCountMaxNeedGold(0, 1, vip), 30);
  // Takes no VIP level: purchase 3 exists, so not all are used up, even though VIP 2 could not
  // make it. Purchase 4 has no row.
  EXPECT_FALSE(sys.IsTodayBuyAllCount(0, 3));
  EXPECT_TRUE(sys.IsTodayBuyAllCount(0, 4));
  // Gives the price of that one purchase, not a sum. A 0 can therefore mean that the purchase is
  // closed, not that it is free.
  EXPECT_EQ(sys.GetTodayBuyCountOnceGold(0, 3, vip), 0);  // VIP too low
  EXPECT_EQ(sys.GetTodayBuyCountOnceGold(0, 2, vip), 20);
  EXPECT_EQ(sys.BuyCountLevelLimitRow(0, 7), nullptr);
  // Returns the row itself, whose needLevel is the 5 given as the last argument above; a purchase
  // without a row gives null.
  ASSERT_NE(sys.BuyCountLevelLimitRow(0, 1), nullptr);
  EXPECT_EQ(sys.BuyCountLevelLimitRow(0, 1)->needLevel, 5);
  EXPECT_TRUE(NimblySysInfo().IsTodayBuyAllCount(0, 0));  // no rows at all

  auto first = Make<NimblyBuyCount>();
  first->vip = 3;
  first->pveCount = 1;
  auto second = Make<NimblyBuyCount>();
  second->vip = 3;
  second->pveCount = 2;
  sys.buyCountList = {first, second};
  // Compares pointers, so it shows which of the two equal-level rows was found.
  EXPECT_EQ(sys.CurrentVIPBuyCount(3), first);  // the first of two rows for one level
  EXPECT_EQ(sys.CurrentVIPBuyCount(4), nullptr);
  EXPECT_EQ(sys.CurrentVIPLevelInfo(0), nullptr);

  auto pass = Make<NimblyPassReward>();
  pass->levelId = 21;
  sys.passRewards = {pass};
  // Progress 21 still finds the reward with levelId 21, so that one is not yet received; at 22 no
  // reward is left and all count as received.
  EXPECT_EQ(sys.NextPassReward(21), pass);
  EXPECT_FALSE(sys.PassRewardAllReceived(21));
  EXPECT_TRUE(sys.PassRewardAllReceived(22));
}

TEST(GeneralRecords, BreakAndKillLevels) {
  NimblyWuJiang g;
  // The general's break level is the lowest of the three pieces: 3, 1 and 2 give 1.
  g.weapon->detail->breakLevel = 3;
  g.cloth->detail->breakLevel = 1;
  g.accessory->detail->breakLevel = 2;
  EXPECT_EQ(g.CurBreakLevel(), 1);

  for (int level : {1, 2, 3}) {
    auto k = Make<NimblyKillDetail>();
    k->level = level;
    g.killDetails.push_back(k);
  }
  // Level 0 is before the first entry: there is no current or previous detail, and the next one is
  // level 1. The argument of NextKillDetail is the level cap.
  g.killLevel = 0;
  EXPECT_EQ(g.CurKillDetail(), nullptr);
  EXPECT_EQ(g.PreKillDetail(), nullptr);
  EXPECT_EQ(g.NextKillDetail(10), g.killDetails[0]);
  // At level 2 the previous entry is level 1 and the current one level 2, at indexes 0 and 1.
  g.killLevel = 2;
  EXPECT_EQ(g.PreKillDetail(), g.killDetails[0]);
  EXPECT_EQ(g.CurKillDetail(), g.killDetails[1]);
  g.killLevel = 5;
  EXPECT_EQ(g.NextKillDetail(5), g.killDetails[2]);  // at the cap: the last entry, whatever its level

  EXPECT_FALSE(g.wujiangAwakeInfo->NimblyWuJiangIsAwake());
  // A level alone doesn't make a general awake; it takes an entry in curAwakeItems.
  g.wujiangAwakeInfo->level = 4;
  EXPECT_FALSE(g.wujiangAwakeInfo->NimblyWuJiangIsAwake());
  g.wujiangAwakeInfo->curAwakeItems.push_back(Make<NimblyAwakeItemMat>());
  EXPECT_TRUE(g.wujiangAwakeInfo->NimblyWuJiangIsAwake());
}

// CopyFrom has two forms. A full general is flattened into the summary's plain fields, while
// another summary is copied field by field, and each form leaves different fields alone.
TEST(GeneralRecords, SummaryFromAFullRecordAndFromAnotherSummary) {
  NimblyWuJiang g;
  g.name = "guanyu";
  g.detail->star = 4;
  g.detail->level = 30;
  g.detail->fight = 1234;
  g.weapon->extra = 2;
  g.weapon->detail->modelName = "blade";
  g.weapon->detail->breakLevel = 2;
  g.cloth->detail->breakLevel = 1;
  g.accessory->detail->breakLevel = 3;
  g.autoSkill1->detail->level = 7;
  g.countryFightRate = 1.5f;
  g.factionSkill->factionSkillTotalAdd->fightRate = 2.25f;
  // Types 3 and 1, in that order, show that the summary keeps the slots' order and doesn't sort.
  // Their needed experience is 30 + 10 = 40.
  for (int type : {3, 1}) {
    auto soul = Make<FightSoul>();
    soul->soulItem->type = type;
    soul->needExp = 10 * type;
    g.fightSouls.push_back(soul);
  }
  g.wujiangAwakeInfo->curAwakeItems.push_back(Make<NimblyAwakeItemMat>());

  WuJiangBase summary;
  // Set before the copy, so the checks below can tell fields that are kept from fields that are
  // reset.
  summary.soulCount = 17;
  summary.isLocked = true;
  summary.CopyFrom(g);
  EXPECT_EQ(summary.name, "guanyu");
  EXPECT_EQ(summary.star, 4);
  EXPECT_EQ(summary.fight, 1234);
  EXPECT_EQ(summary.weaponHandType, 2);
  EXPECT_EQ(summary.weapon, "blade");
  // The lowest of 2, 1 and 3, as in CurBreakLevel.
  EXPECT_EQ(summary.breakLevel, 1);
  EXPECT_EQ(summary.skill1Level, 7);
  EXPECT_EQ(summary.equipedSoulTypes, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(summary.fightSoulNeedTotalExp, 40);
  EXPECT_TRUE(summary.isWuJiang);
  EXPECT_TRUE(summary.isAwake);
  EXPECT_EQ(summary.FactionSkillFightRate, 2.25f);
  EXPECT_EQ(summary.countryFightRate, 1.5f);
  // The mentor record is shared with the general, not copied, so a later change to it shows in
  // both.
  EXPECT_EQ(summary.mentor, g.mentor);
  EXPECT_EQ(summary.soulCount, 17);  // fields a full record does not carry stay
  EXPECT_TRUE(summary.isLocked);

  // Another summary: every wire field, but the two rates stay those of the last full record.
  WuJiangBase other;
  other.name = "zhangfei";
  other.soulCount = 3;
  summary.CopyFrom(other);
  EXPECT_EQ(summary.name, "zhangfei");
  EXPECT_EQ(summary.soulCount, 3);
  EXPECT_EQ(summary.FactionSkillFightRate, 2.25f);
  EXPECT_EQ(summary.countryFightRate, 1.5f);
  // The mentor does follow the other summary, unlike the two rates.
  EXPECT_EQ(summary.mentor, other.mentor);
}

// The names and skill ids are replaced by the reply's and the skill data records are shared by
// pointer, while the cached boss outlives a reply that names another.
TEST(GeneralRecords, FormationCopyKeepsTheBossAndShareTheWiseSkills) {
  NimblyFormation cached;
  cached.bossID = "tiger";
  cached.wuJiangs = {"a", "b"};
  NimblyFormation reply;
  reply.name = "main";
  reply.wuJiangs = {"c", "", "d"};
  reply.wiseSkillIds = {"s1"};
  reply.wiseSkillDatas = {Make<NimblyWiseSkillData>()};
  reply.bossID = "dragon";
  cached.CopyFrom(reply);
  EXPECT_EQ(cached.name, "main");
  EXPECT_EQ(cached.wuJiangs, reply.wuJiangs);
  EXPECT_EQ(cached.wiseSkillIds, reply.wiseSkillIds);
  EXPECT_EQ(cached.wiseSkillDatas[0], reply.wiseSkillDatas[0]);
  EXPECT_EQ(cached.bossID, "tiger");
  EXPECT_TRUE(cached.IsBattled("d"));
  // An empty slot is stored as an empty name, so "" is in the list here and must still not count
  // as a general in battle.
  EXPECT_FALSE(cached.IsBattled(""));
  // Names are compared with their case: "d" is there, "D" is not.
  EXPECT_FALSE(cached.IsBattled("D"));
}

TEST(StageRecords, Lookups) {
  NimblyQunXiongInitPB qun;
  for (int id : {5, 6}) {
    auto d = Make<NimblyQunXiongDaGuanAll>();
    d->info = Make<NimblyQunXiongDaGuanInfo>();
    d->info->id = id;
    d->info->formation = Make<NimblyFormation>();
    // Each stage id is ten times its chapter's, 50 under 5 and 60 under 6, so a stage can be asked
    // for under the wrong chapter.
    auto s = Make<NimblyQunXiongXiaoGuanInfo>();
    s->id = id * 10;
    d->xiaoguans.push_back(s);
    qun.daGuans.push_back(d);
  }
  EXPECT_EQ(qun.FindDaGuanAll(6), qun.daGuans[1]);
  EXPECT_EQ(qun.FindDaGuanAll(7), nullptr);
  EXPECT_EQ(qun.FindXiaoGuan(6, 60), qun.daGuans[1]->xiaoguans[0]);
  // Stage 50 exists, but under chapter 5; the search stays inside the chapter given.
  EXPECT_EQ(qun.FindXiaoGuan(6, 50), nullptr);
  EXPECT_EQ(qun.FindXiaoGuan(7, 60), nullptr);
  EXPECT_EQ(qun.FindFormation(5), qun.daGuans[0]->info->formation);

  NimblyHengSaoInitPB heng;
  EXPECT_EQ(heng.DaGuanAll(1), heng.changbanpo);
  EXPECT_EQ(heng.DaGuanAll(2), heng.qixingguan);
  // An id of 0 gets qixingguan, not null, so the result doesn't tell whether the id was a valid
  // one.
  EXPECT_EQ(heng.DaGuanAll(0), heng.qixingguan);

  ActivityItem event;
  for (int id : {1, 2}) {
    auto s = Make<ActivityXiaoGuan>();
    s->guanqiaId = id;
    // The stages form a chain: 1 leads to 2, and 2 to 3.
    s->nextGuanQiaId = id + 1;
    event.xiaoGuans.push_back(s);
  }
  EXPECT_EQ(event.FindXiaoGuan(2), event.xiaoGuans[1]);
  // Searches by the following stage: the one that leads to 2 is stage 1. Nothing leads to stage 1,
  // hence the null after it.
  EXPECT_EQ(event.FindXiaoGuanFromNextID(2), event.xiaoGuans[0]);
  EXPECT_EQ(event.FindXiaoGuanFromNextID(1), nullptr);

  NimblyLieZhuanItem bio;
  auto stage = Make<NimblyLieZhuanXiaoGuan>();
  stage->xiaoguanId = 3;
  bio.xiaoGuans = {stage};
  EXPECT_EQ(bio.FindXiaoGuan(3), stage);
  EXPECT_EQ(bio.FindXiaoGuan(4), nullptr);

  NimblyGuoGuanInitInfo guo;
  guo.normal = Make<NimblyGuoGuanInfo>();
  guo.hard = Make<NimblyGuoGuanInfo>();
  // The border differs from NimblyPVEHelper::PassRewardModel: here 1000 is already hard, there it
  // still counts as normal.
  EXPECT_EQ(guo.checkGuoGuanInfo(999), guo.normal);
  EXPECT_EQ(guo.checkGuoGuanInfo(1000), guo.hard);
  guo.normal->current = 12;
  guo.normal->deadWuJs = {"a"};
  auto gate = Make<NimblyGuoGuanGuanQiaInfo>();
  gate->GuanQia = 12;
  guo.normal->guanQias = {gate};
  EXPECT_TRUE(guo.normal->IsNormal());
  // Found by number, as the gate's GuanQia equals current, not by using 12 as an index into a list
  // of one.
  EXPECT_EQ(guo.normal->CurretGuanQianInfo(), gate);
  EXPECT_TRUE(guo.normal->isDead("a"));
  EXPECT_FALSE(guo.normal->isDead("b"));

  // A bracketed tag becomes a fixed item name and the text after it is dropped. Without brackets
  // the name passes through unchanged, even when it begins with the same word.
  EXPECT_EQ(NimblyAlwaysAttackDaGuanItem::ConvertDropItem("[wujiang]x"), "item_suijiwujiang1");
  EXPECT_EQ(NimblyAlwaysAttackDaGuanItem::ConvertDropItem("[cailiao]"), "item_tongyongcailiao1");
  EXPECT_EQ(NimblyAlwaysAttackDaGuanItem::ConvertDropItem("wujiang_a"), "wujiang_a");
}

TEST(ModeRecords, DerivedCountsAndSignIn) {
  // Rows of (status, todayCount, passed, charges, allowance) against the run's predicates.
  struct Case {
    // The charges are the run's own chongFengCount; the allowance is passed to each predicate, and
    // allowance minus today is the number of runs left.
    int32_t status, today;
    bool passed;
    int32_t charges, allowance;
    bool fight, sweep, charge, restart;
  };
  // With status 1 a run may continue at 5 - 5 = 0 left, but not at 5 - 7 = -2. With status 0 at
  // least one must be left. Sweeping needs a passed run, charging an unpassed one with a charge,
  // and status 2 allows just the restart.
  const Case cases[] = {
      {1, 5, false, 0, 5, true, false, false, false},   // a run under way continues with no run left
      {0, 5, true, 0, 5, false, false, false, false},   // nothing left to start
      {0, 4, true, 0, 5, true, true, false, false},     // sweep when passed
      {0, 4, false, 1, 5, true, false, true, false},    // charge when not passed
      {2, 4, false, 1, 5, false, false, false, true},   // finished: restart
      {1, 7, false, 0, 5, false, false, false, false},  // below zero left
  };
  for (const auto& c : cases) {
    NimblyAlwaysAttackInfo run;
    run.status = c.status;
    run.todayCount = c.today;
    run.passed = c.passed;
    run.chongFengCount = c.charges;
    SCOPED_TRACE(testing::Message() << "status " << c.status << " today " << c.today);
    EXPECT_EQ(run.CanFight(c.allowance), c.fight);
    EXPECT_EQ(run.CanSaoDang(c.allowance), c.sweep);
    EXPECT_EQ(run.CanChongFeng(c.allowance), c.charge);
    EXPECT_EQ(run.CanRestart(c.allowance), c.restart);
  }

  SignInitResp sign;
  // Three days signed: index 3 is the next day. While its status is 0 the result falls back to
  // index 2, which is day 3; once it is 1, day 4 itself is returned.
  sign.monthSignTotal = 3;
  for (int day = 1; day <= 5; ++day) {
    auto r = Make<SignReward>();
    r->day = day;
    sign.signRewards.push_back(r);
  }
  EXPECT_EQ(sign.TodaySignReward(), sign.signRewards[2]);  // nothing to sign: the last signed day
  sign.signRewards[3]->signStatus = 1;
  EXPECT_EQ(sign.TodaySignReward(), sign.signRewards[3]);
  sign.monthSignTotal = 5;
  // With all five days signed the next index is past the end, and the result is null instead of
  // the last day, so callers need a check.
  EXPECT_EQ(sign.TodaySignReward(), nullptr);

  NimblyInitTaskVitalityBox boxes;
  NimblyTaskContent task;
  boxes.UpdateVitality(task);  // a task without vitality points adds nothing
  task.activityPower = 15;
  boxes.UpdateVitality(task);
  EXPECT_EQ(boxes.curVitality, 15);
  boxes.dailyTaskVitalityBoxes = {Make<NimblyDailyTaskVitalityBox>()};
  boxes.dailyTaskVitalityBoxes[0]->vitality = 60;
  auto update = Make<NimblyDailyTaskVitalityBox>();
  update->boxId = "b1";
  update->status = 3;
  update->vitality = 999;
  // Boxes are matched by position, not by boxId. The first update meets the cached box and changes
  // its id and status but not its vitality of 60; the second has no partner and is added with all
  // its fields, 999 included.
  boxes.UpdatedailyTaskVitalityBoxes({update, update});
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0]->boxId, "b1");
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0]->status, 3);
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0]->vitality, 60);
  // A reply list longer than the cached one: the boxes past the end are taken over as copies (a
  // null entry past the end keeps its place as an empty box; one inside changes nothing).
  ASSERT_EQ(boxes.dailyTaskVitalityBoxes.size(), 2u);
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[1]->boxId, "b1");
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[1]->vitality, 999);
  // A different object, so later changes to the reply don't reach the cached box.
  EXPECT_NE(boxes.dailyTaskVitalityBoxes[1], update);
  auto later = Make<NimblyDailyTaskVitalityBox>();
  later->boxId = "b4";
  later->vitality = 90;
  // Position 0 is updated, the null at 1 leaves "b1" alone, the null at 2 becomes an empty box,
  // and "b4" so keeps position 3.
  boxes.UpdatedailyTaskVitalityBoxes({update, nullptr, nullptr, later});
  ASSERT_EQ(boxes.dailyTaskVitalityBoxes.size(), 4u);
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[1]->boxId, "b1");
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[2]->boxId, "");
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[3]->boxId, "b4");
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[3]->vitality, 90);
  EXPECT_NE(boxes.dailyTaskVitalityBoxes[3], later);

  NimblyHuBaoItem slot;
  slot.vipLevel = 3;
  // The slot's level is the lowest VIP level that opens it: 2 is locked, 3 is not.
  EXPECT_TRUE(slot.IsLocked(2));
  EXPECT_FALSE(slot.IsLocked(3));
  TrainBookInfo train;
  train.maxTrainCount = 5;
  train.trainCount = 2;
  // What is left of the maximum: 5 - 2 = 3.
  EXPECT_EQ(train.CanBuyMaxCount(), 3);

  // Purchase 2, 10 gold, from VIP 3, no level needed. The first check accepts a count up to the
  // row's own, so 1 passes; the "once" check wants exactly 2. Both need the VIP level, and 3 is
  // enough.
  BuyCountLimit row = *Row(0, 2, 10, 3);
  EXPECT_TRUE(row.CheckLevelEnough(2));
  EXPECT_TRUE(row.IsAdatpeForBuyCount(1, 3));
  EXPECT_FALSE(row.IsAdatpeForBuyCount(1, 2));
  EXPECT_FALSE(row.IsAdatpeOnceBuyCount(1, 3));
  EXPECT_TRUE(row.IsAdatpeOnceBuyCount(2, 3));
}

// The copy rules with conditions: early stops, kept texts and the open cases made safe.
TEST(RecordCopy, ConditionalRules) {
  NimblyLevelGiftResp levels;
  levels.items = {Make<NimblyLevelGiftItem>()};
  NimblyLevelGiftResp done;
  done.allReceived = true;
  done.items = {Make<NimblyLevelGiftItem>(), Make<NimblyLevelGiftItem>()};
  // A copy of the pointers taken before the call, so the comparison shows that the very same item
  // is still held.
  const auto held = levels.items;
  // The finished flag is copied first and then ends the copy, so the two items of the reply are
  // not taken.
  levels.CopyFrom(done);
  EXPECT_TRUE(levels.allReceived);
  EXPECT_EQ(levels.items, held);

  NimblyFightRewardResp fight;
  NimblyFightRewardResp fightDone;
  fightDone.allReceived = true;
  fightDone.items = {Make<NimblyFightRewardItem>()};
  // Here a finished reply stops the copy before anything is taken, the flag included. Once the
  // flag is off, the items are shared by pointer.
  fight.CopyFrom(fightDone);
  EXPECT_FALSE(fight.allReceived);  // never copied
  EXPECT_TRUE(fight.items.empty());
  fightDone.allReceived = false;
  fight.CopyFrom(fightDone);
  EXPECT_EQ(fight.items, fightDone.items);

  NimblyCallOutGiftResp callOut;
  callOut.content = "shout this";
  NimblyCallOutGiftResp callOutReply;
  callOutReply.content = "other";
  callOutReply.status = 2;
  callOutReply.endTimeString = "tomorrow";
  // The content already held wins over the reply's, while the status and the end time text follow
  // the reply.
  callOut.CopyFrom(callOutReply);
  EXPECT_EQ(callOut.content, "shout this");
  EXPECT_EQ(callOut.status, 2);
  EXPECT_EQ(callOut.endTimeString, "tomorrow");

  // A growth fund copied from a fund sharing its row list (its own rows) changes nothing.
  NimblyGrowthFundResp fund;
  fund.levelItems = {Make<NimblyGrowthFundLevelItem>()};
  fund.levelItems[0]->gold = 50;
  // Source and target are one object here, so a copy that emptied its own rows before reading the
  // source would lose the 50.
  fund.CopyFrom(fund);
  EXPECT_EQ(fund.levelItems[0]->gold, 50);

  // Welfare rows append fresh copies of the other's rewards to their own.
  NimblyWelfareItem welfare;
  welfare.items = {Make<NimblyRewardItem>()};
  NimblyWelfareItem welfareReply;
  welfareReply.items = {Make<NimblyRewardItem>(), Make<NimblyRewardItem>()};
  welfareReply.items[1]->count = 9;
  welfare.CopyFrom(welfareReply);
  // One of its own plus two from the reply. The list is not emptied first, so copying the same
  // reply again would add two more.
  ASSERT_EQ(welfare.items.size(), 3u);
  EXPECT_EQ(welfare.items[2]->count, 9);
  EXPECT_NE(welfare.items[2], welfareReply.items[1]);

  // A sign-in record without a total record of its own takes a copy of the reply's.
  SignInitResp sign;
  SignInitResp signReply;
  signReply.totalSignReward = Make<TotalSignReward>();
  signReply.totalSignReward->status = 1;
  sign.CopyFrom(signReply);
  ASSERT_TRUE(sign.totalSignReward);
  // A separate object with the same status, so the cached record doesn't change when the reply
  // does.
  EXPECT_NE(sign.totalSignReward, signReply.totalSignReward);
  EXPECT_EQ(sign.totalSignReward->status, 1);

  // A descendant without a stage record takes a copy of the reply's; with one it keeps its own
  // object; a reply without one leaves it as it is.
  Descendant child;
  Descendant childReply;
  childReply.stageInfo = Make<StageInfo>();
  childReply.stageInfo->leaveTime = 5000;
  child.CopyFrom(childReply);
  ASSERT_TRUE(child.stageInfo);
  EXPECT_EQ(child.stageInfo->leaveTime, 5000);
  // Kept as a raw pointer to recognise the object later; child still owns it. Anyone holding the
  // stage record sees 5000 turn into 7000 without fetching it again.
  const auto* stage = child.stageInfo.get();
  childReply.stageInfo->leaveTime = 7000;
  child.CopyFrom(childReply);
  EXPECT_EQ(child.stageInfo.get(), stage);
  EXPECT_EQ(child.stageInfo->leaveTime, 7000);
  child.CopyFrom(Descendant());
  EXPECT_EQ(child.stageInfo.get(), stage);

  // A pay-day record without a total gift takes a copy; the other activity fields follow.
  NimblyPayDayGiftResp payDay;
  NimblyPayDayGiftResp payDayReply;
  payDayReply.totalGift = Make<NimblyHuoDongGift>();
  payDayReply.totalGift->needCount = 4;
  payDayReply.startTime = 1000;
  payDay.CopyFrom(payDayReply);
  ASSERT_TRUE(payDay.totalGift);
  EXPECT_EQ(payDay.totalGift->needCount, 4);
  EXPECT_EQ(payDay.startTime, 1000);

  // The spend-gold record keeps its times and texts.
  NimblySpendGoldGiftResp spend;
  spend.endTime = 50;
  NimblySpendGoldGiftResp spendReply;
  spendReply.endTime = 90;
  spendReply.timesup = true;
  // The end time stays 50 although the reply says 90, but the timesup flag is taken over.
  spend.CopyFrom(spendReply);
  EXPECT_EQ(spend.endTime, 50);
  EXPECT_TRUE(spend.timesup);

  NimblyLieZhuanXiaoGuan bioStage;
  bioStage.fight = 10;
  NimblyLieZhuanXiaoGuan bioReply;
  bioReply.fight = 20;
  bioReply.dropItems = {"x"};
  // Takes the drop list but keeps its own fight of 10.
  bioStage.CopyFrom(bioReply);
  EXPECT_EQ(bioStage.fight, 10);
  EXPECT_EQ(bioStage.dropItems, bioReply.dropItems);

  LegionTechInfo tech;
  // This form takes plain values instead of another record: the type, the level and a fraction.
  tech.CopyFrom("atk", 3, 0.5);
  EXPECT_EQ(tech.type, "atk");
  EXPECT_EQ(tech.level, 3);
  PrestigeInfo prestige;
  prestige.prestige = 8;
  // As with the player record, a null source leaves the values as they are.
  prestige.CopyFrom(std::shared_ptr<PrestigeInfo>());
  EXPECT_EQ(prestige.prestige, 8);

  NimblyWangZhePB arena;
  auto copied = arena.Copied();
  EXPECT_NE(copied.get(), &arena);
  // The copy goes below the top level: info is a new object too, so changing the copy's info
  // leaves the arena's alone.
  EXPECT_NE(copied->info, arena.info);
}

}  // namespace
