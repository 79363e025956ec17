// The eight-trigram array's records as they cross the wire and merge: the layer of a request as
// decimal text, the copy rules of the state, a layer and a gate (the state's formation kept, the
// lists refilled with fresh copies, whatever the target held), the layers and the offered
// formation carried on the wire, and the gate-condition table "bmjs" of the sample content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "modes/challenge/NimblyBaZhenTuBuffType.h"
#include "modes/challenge/NimblyBaZhenTuTab.h"
#include "records/Challenge.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

// The name and the count are the two fields the tests tell rewards apart by; the other fields keep
// their defaults.
std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

// Fills each of the gate's nested lists with one record, so a copy or a wire round trip of a
// single gate also has to carry an effect, a defender and a skill record. The gate id is set apart
// from the id by 100 (id 3 gives 103), so swapping the two fields shows up as a difference.
std::shared_ptr<NimblyBaZhenTuArray> Gate(int32_t id, const std::string& boss) {
  auto g = std::make_shared<NimblyBaZhenTuArray>();
  g->id = id;
  g->gateId = id + 100;
  g->oppName = "army " + std::to_string(id);
  g->bossID = boss;
  auto e = std::make_shared<BuffOrDebuffEffect>();
  e->type = static_cast<int32_t>(NimblyBaZhenTuBuffType::WUJIANG_WEAK);
  e->attributes = "wujiang_a,wujiang_b";
  g->buffOrDebuffEffects = {e};
  auto w = std::make_shared<BaZhenTuOppWuJiang>();
  w->wjName = "wujiang_a";
  w->level = 30;
  g->formationWuJiangs = {w};
  g->wiseSkillDatas = {std::make_shared<NimblyWiseSkillData>()};
  return g;
}

// Builds a layer with status 1 whose gates are numbered from 0, so gate g has the boss "boss_g".
// With 0 gates the list stays empty, and isPassLayer is left at its default.
std::shared_ptr<NimblyBaZhenTuLayer> Layer(int32_t id, std::vector<std::shared_ptr<NimblyRewardItem>> rewards,
                                           int32_t gates) {
  auto l = std::make_shared<NimblyBaZhenTuLayer>();
  l->layerId = id;
  l->status = 1;
  l->rewards = std::move(rewards);
  for (int32_t g = 0; g < gates; ++g) l->arrayInfo.push_back(Gate(g, "boss_" + std::to_string(g)));
  return l;
}

TEST(BaZhenTuRecords, TheLayerOfAPrayerOrRewardGoesAsDecimalTextInAStringField) {
  NimblyBaZhenTuReq req;
  req.layerId = "0";
  // 0x0A is the tag of field 1 with wire type 2: (1 << 3) | 2 = 10. The length 1 and the character
  // follow. A layer sent as a varint number would begin with the tag 0x08 instead, so this pins
  // the field's type as well as its number.
  EXPECT_EQ(plat::proto::Encode(req), (plat::Bytes{0x0A, 0x01, '0'})) << "field 1, length-delimited, the text 0";
}

TEST(BaZhenTuRecords, ALayerCopyHoldsExactlyTheSourcesRewardsAndGatesAsFreshCopies) {
  // The first target has to shrink from 3 rewards and 8 gates to 2 and 2, the second has to grow
  // from nothing. A copy that appended, or that overwrote only the places already there, would
  // fail one of them.
  struct Case {
    const char* what;
    std::shared_ptr<NimblyBaZhenTuLayer> target;
  } const cases[] = {
      {"a target with more", Layer(4, {Reward("a", 1), Reward("b", 2), Reward("c", 3)}, 8)},
      {"a target with fewer", Layer(4, {}, 0)},
  };
  const auto source = Layer(2, {Reward("box_2", 1), Reward("money_gold", 50)}, 2);
  source->isPassLayer = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.target->CopyFrom(*source);
    // Diff compares by value and gives an empty text when nothing differs. Shared pointers would
    // pass it too, which is why the pointers are compared separately below, down to the effects
    // inside a gate.
    EXPECT_EQ(plat::proto::Diff(*c.target, *source), "");
    ASSERT_EQ(c.target->rewards.size(), 2u);
    ASSERT_EQ(c.target->arrayInfo.size(), 2u);
    EXPECT_NE(c.target->rewards[0], source->rewards[0]) << "a copy, not the source's record";
    EXPECT_NE(c.target->arrayInfo[1], source->arrayInfo[1]);
    EXPECT_NE(c.target->arrayInfo[1]->buffOrDebuffEffects[0], source->arrayInfo[1]->buffOrDebuffEffects[0]);
    EXPECT_EQ(c.target->arrayInfo[1]->bossID, "boss_1");
  }
}

TEST(BaZhenTuRecords, AStateCopyKeepsItsFormationObjectAndRefillsItsLayers) {
  NimblyBaZhenTuResp target;
  // Holding a second pointer keeps the first formation alive, so its address cannot be reused and
  // the comparison after the copy really proves that the object was kept.
  const std::shared_ptr<NimblyFormation> held = target.formation;
  ASSERT_NE(held, nullptr) << "created with the state";
  // Three layers stand against one in the source: appending would leave 4 and overwriting by place
  // would leave 3, while a refilled list has exactly 1.
  target.baZhenTuLayers = {Layer(0, {}, 8), Layer(1, {}, 8), Layer(2, {}, 8)};
  NimblyBaZhenTuResp source;
  source.curPassedStorey = 5;
  source.leaveCount = 2;
  source.price = 40;
  source.formation->wuJiangs = {"wujiang_sample_0"};
  source.formation->wiseSkillIds = {"wise_1"};
  source.baZhenTuLayers = {Layer(0, {Reward("box_0", 1)}, 8)};
  target.CopyFrom(source);
  EXPECT_EQ(target.formation, held) << "copied into the formation held";
  EXPECT_EQ(target.formation->wuJiangs, std::vector<std::string>{"wujiang_sample_0"});
  EXPECT_EQ(target.formation->wiseSkillIds, std::vector<std::string>{"wise_1"});
  ASSERT_EQ(target.baZhenTuLayers.size(), 1u);
  EXPECT_NE(target.baZhenTuLayers[0], source.baZhenTuLayers[0]);
  EXPECT_EQ(target.baZhenTuLayers[0]->rewards.size(), 1u);
  EXPECT_EQ(target.curPassedStorey, 5);
  EXPECT_EQ(target.leaveCount, 2);
  EXPECT_EQ(target.price, 40);
  // A source without a formation leaves the one held as it is.
  NimblyBaZhenTuResp bare;
  // The null has to be set by hand because a new state comes with a formation. The copy must check
  // for it before copying into the formation held.
  bare.formation = nullptr;
  target.CopyFrom(bare);
  EXPECT_EQ(target.formation, held);
  EXPECT_EQ(target.formation->wuJiangs, std::vector<std::string>{"wujiang_sample_0"});
}

TEST(BaZhenTuRecords, TheLayersTheFormationAndTheRerolledLayerTravelOnTheWire) {
  NimblyBaZhenTuResp state;
  state.curPassedStorey = 3;
  state.formation->wuJiangs = {"wujiang_sample_0", "wujiang_sample_1"};
  // The reward's count equals its layer's number, so layers put in the wrong order would differ,
  // and layer 0 also sends a count of zero through the round trip.
  for (int32_t l = 0; l < 8; ++l) state.baZhenTuLayers.push_back(Layer(l, {Reward("box", l)}, 8));
  auto back = plat::proto::Decode<NimblyBaZhenTuResp>(plat::proto::Encode(state));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(plat::proto::Diff(*back, state), "");
  ASSERT_EQ(back->baZhenTuLayers.size(), 8u);
  EXPECT_EQ(back->baZhenTuLayers[7]->arrayInfo[3]->buffOrDebuffEffects[0]->attributes, "wujiang_a,wujiang_b");

  // The reply to a prayer carries one whole layer as a nested record. The pointer is checked
  // before use, since a field that was not carried would leave it null.
  NimblyChangeGateLimitInfoResp pray;
  pray.baZhenTuLayer = Layer(6, {}, 8);
  pray.success = true;
  auto prayed = plat::proto::Decode<NimblyChangeGateLimitInfoResp>(plat::proto::Encode(pray));
  ASSERT_NE(prayed, nullptr);
  ASSERT_NE(prayed->baZhenTuLayer, nullptr);
  EXPECT_EQ(prayed->baZhenTuLayer->layerId, 6);
  EXPECT_EQ(prayed->baZhenTuLayer->arrayInfo.size(), 8u);
}

// These checks need the client started, because the table comes from the loaded content; the
// record tests above run without it.
class BaZhenTuRecordsTable : public ChallengeTest {};

TEST_F(BaZhenTuRecordsTable, TheConditionTableDescribesEachKindByItsNumberAsText) {
  ASSERT_TRUE(Ready());
  struct Case {
    // The texts come back with {0} and {1} still unfilled; putting in the word, value or general
    // is left to the caller. A number the table lacks, such as 11, gives an empty text and no
    // failure.
    std::string key, description;
  } const cases[] = {
      {"0", "Attack {0} {1}"},
      {"9", "{1} strengthened"},
      {"10", "{1} weakened"},
      {"", ""},
      {"11", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key '" + c.key + "'");
    EXPECT_EQ(NimblyBaZhenTuTab::NimblyGetBaZhenTuDes(c.key), c.description);
  }
}

}  // namespace
