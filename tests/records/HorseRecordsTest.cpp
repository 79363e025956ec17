// The horse records on the wire: one golden byte string per family (the summary, fodder and souls;
// the requests, the break-up's material list never written; the talent outcomes and boxes inside
// the talent replies; the horse state and the replies' nested records and int lists) checked
// against libprotobuf; new records hold empty lists and no nested records; a reply whose nested
// records are absent decodes with them null, a damaged one fails; the equip reply's log text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/ConquestTavern.h"
#include "records/Horses.h"

namespace {

using B = plat::Bytes;
using records_test::ExpectGolden;
using records_test::Join;
using records_test::kMinusOne;


std::shared_ptr<NimblyHorseTalentInfo> Fierce() {
  auto t = std::make_shared<NimblyHorseTalentInfo>();
  t->talentId = 103;
  t->talentName = "F";
  t->attributeNum = "12";
  t->talentLevel = 5;
  t->isGet = true;
  t->isRecommend = true;
  t->pos = 2;
  return t;
}
const B kFierce = {0x08, 103, 0x12, 1, 'F', 0x1a, 2, '1', '2', 0x20, 5, 0x28, 0, 0x30, 1, 0x38, 1, 0x40, 2};

std::shared_ptr<NimblyFodder> Hay() {
  auto f = std::make_shared<NimblyFodder>();
  f->fodderName = "f";
  f->star = 2;
  f->count = 9;
  return f;
}
const B kHay = {0x0a, 1, 'f', 0x10, 2, 0x18, 9};

TEST(HorseRecords, TheSummaryFodderAndSoulsGoldenBytes) {
  NimblyHorseBase horse;
  horse.horseId = 7;
  horse.horseName = "h";
  horse.star = 5;
  horse.level = 40;
  horse.isAwake = true;
  horse.lifeAptitude = 1000;
  horse.phyHurtAptitude = 900;
  horse.critAptitude = -1;
  horse.curExp = 3;
  ExpectGolden(horse, Join({{0x08, 7, 0x12, 1, 'h', 0x18, 5, 0x20, 40, 0x28, 1, 0x30, 0xe8, 0x07, 0x38, 0x84, 0x07, 0x40, 0,
                             0x48},
                            kMinusOne,
                            {0x50, 3, 0x5a, 0}}));
  ExpectGolden(*Hay(), kHay);
  NimblyHorseSoul souls;
  souls.horseName = "h";
  souls.count = 3;
  souls.needCount = 10;
  ExpectGolden(souls, {0x0a, 1, 'h', 0x10, 3, 0x18, 10});
}

TEST(HorseRecords, TheRequestsGoldenBytesTheBreakUpWritesNoMaterials) {
  NimblyHorseBreakupReq breakup;
  EXPECT_TRUE(breakup.horseIds.empty());
  breakup.wuJiang = "g";
  ExpectGolden(breakup, {0x0a, 1, 'g'});
  NimblyBatchHorseDecomposeReq batch;
  EXPECT_TRUE(batch.horseType.empty());
  batch.horseType = {2, 3};
  ExpectGolden(batch, {0x08, 2, 0x08, 3});  // one entry per star, never packed
  NimblyQuickHorseConciseReq quick;
  quick.wuJiangName = "g";
  quick.expectLife = 800;
  quick.expectCrit = 700;
  quick.isAutoAwake = true;
  quick.count = 20;
  ExpectGolden(quick, {0x0a, 1, 'g', 0x10, 0xa0, 0x06, 0x18, 0, 0x20, 0, 0x28, 0xbc, 0x05, 0x30, 1, 0x38, 20});
  NimblyEquipHorseReq equip;
  equip.wuJiang = "g";
  equip.horseId = 9;
  ExpectGolden(equip, {0x0a, 1, 'g', 0x10, 9});
}

TEST(HorseRecords, TheTalentOutcomesAndBoxesGoldenBytes) {
  auto outcome = std::make_shared<NimblyHorseTalentRefreshResult>();
  outcome->talentResultId = 4;
  outcome->talentInfos = {Fierce()};
  const B outcomeBytes = Join({{0x08, 4, 0x12, static_cast<uint8_t>(kFierce.size())}, kFierce});
  ExpectGolden(*outcome, outcomeBytes);

  NimblyHorseTalentRefreshResp refresh;
  refresh.status = 3;
  auto scroll = std::make_shared<NimblyPackageItemInfo>();
  scroll->itemId = "s";
  scroll->count = 2;
  refresh.packageItems = {scroll};
  refresh.refreshResults = {outcome};
  ExpectGolden(refresh, Join({{0x08, 3, 0x12, 9, 0x0a, 1, 's', 0x10, 0, 0x18, 2, 0x20, 0},
                              {0x22, static_cast<uint8_t>(outcomeBytes.size())},
                              outcomeBytes}));

  auto box = std::make_shared<NimblyHorseTalentCustom>();
  box->horseName = "h";
  box->star = 5;
  box->horseTalentInfos = {Fierce()};
  const B boxBytes = Join({{0x0a, 1, 'h', 0x10, 5, 0x1a, static_cast<uint8_t>(kFierce.size())}, kFierce});
  ExpectGolden(*box, boxBytes);
  NimblyHorseTalentCustomGetResp claimed;
  claimed.success = true;
  claimed.horse = box;
  ExpectGolden(claimed, Join({{0x08, 1, 0x12, static_cast<uint8_t>(boxBytes.size())}, boxBytes}));

  NimblyHorseTalentRefreshSureResp kept;
  kept.success = true;
  ExpectGolden(kept, {0x08, 1});
}

TEST(HorseRecords, TheHorseStateAndTheRepliesGoldenBytes) {
  NimblyInitHorseResp state;
  EXPECT_TRUE(state.fodders.empty() && state.horses.empty());
  state.fodders = {Hay()};
  state.horseConcise = "c";
  state.conciseMoney = 50;
  state.maxLevel = 60;
  ExpectGolden(state, Join({{0x0a, static_cast<uint8_t>(kHay.size())}, kHay, {0x1a, 1, 'c', 0x20, 50, 0x28, 60, 0x32, 0}}));

  UpdatelHorsesResp update;
  update.horse = std::make_shared<NimblyInitHorseResp>();
  ExpectGolden(update, {0x0a, 8, 0x1a, 0, 0x20, 0, 0x28, 0, 0x32, 0});

  // Absent generals write nothing; the horse is written with every field.
  NimblyEquipHorseResp equipped;
  equipped.horse = std::make_shared<NimblyHorseBase>();
  equipped.horse->horseId = 1;
  ExpectGolden(equipped, {0x08, 0, 0x1a, 22,   0x08, 1, 0x12, 0, 0x18, 0, 0x20, 0, 0x28, 0, 0x30, 0,
                          0x38, 0, 0x40, 0, 0x48, 0, 0x50, 0, 0x5a, 0});

  NimblyBatchHorseDecomposeResp batch;
  EXPECT_TRUE(batch.fodders.empty() && batch.addFodders.empty() && batch.horseId.empty());
  batch.horseId = {4, 5};
  ExpectGolden(batch, {0x08, 0, 0x20, 4, 0x20, 5});
  NimblyHorseDecomposeResp decompose;
  EXPECT_TRUE(decompose.fodders.empty() && decompose.addFodders.empty() && decompose.horse.empty());
  decompose.addFodders = {Hay()};
  ExpectGolden(decompose, Join({{0x08, 0, 0x1a, static_cast<uint8_t>(kHay.size())}, kHay}));
  NimblyAutoEatFodderResp fed;
  EXPECT_TRUE(fed.fodders.empty());
}

TEST(HorseRecords, RepliesDecodeWithoutTheirNestedRecordsAndDamageFails) {
  // A status alone: every nested record stays null, every list empty.
  auto change = plat::proto::Decode<NimblyChangeHorseResp>(B{0x08, 5});
  ASSERT_TRUE(change);
  EXPECT_EQ(change->status, 5);
  EXPECT_FALSE(change->wuJiang || change->unLoadHorse || change->loadHorse || change->anotherWuJiang);
  auto concise = plat::proto::Decode<NimblyHorseConciseResp>(B{0x08, 4, 0x78, 1});  // unknown field 15 skipped
  ASSERT_TRUE(concise);
  EXPECT_FALSE(concise->item || concise->playerInfo || concise->wuJiang || concise->horse);
  auto refresh = plat::proto::Decode<NimblyHorseTalentRefreshResp>(B{0x22, 0});
  ASSERT_TRUE(refresh);
  ASSERT_EQ(refresh->refreshResults.size(), 1u);
  EXPECT_TRUE(refresh->refreshResults[0]->talentInfos.empty());
  // A nested record cut short, or a list of ints packed and cut: failures for the caller.
  for (const B& bad : {B{0x1a, 5, 0x08}, B{0x22, 3, 0x04}, B{0x12, 2, 0x0a}}) {
    std::string error;
    EXPECT_FALSE(plat::proto::Decode<NimblyBatchHorseDecomposeResp>(bad, &error)) << error;
  }
  // A packed int list is accepted.
  auto packed = plat::proto::Decode<NimblyBatchHorseDecomposeResp>(B{0x22, 2, 0x04, 0x05});
  ASSERT_TRUE(packed);
  EXPECT_EQ(packed->horseId, (std::vector<int32_t>{4, 5}));
}

TEST(HorseRecords, TheEquipReplyWritesItsLogText) {
  NimblyEquipHorseResp r;
  r.status = 3;
  EXPECT_EQ(r.ToString(), "EquipHorseResp: status 3, wujiang.name ");
  r.wuJiang = std::make_shared<NimblyWuJiang>();
  r.wuJiang->name = "guanyu";
  r.status = 0;
  EXPECT_EQ(r.ToString(), "EquipHorseResp: status 0, wujiang.name guanyu");
}

}  // namespace
