// The store's rows and item detail for every kind of good the sample stores sell: cells, marks,
// counts held, the layouts, the padded grid, and a horse-soul count that comes back too late.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "records/Horses.h"

namespace {

// Both suites add nothing to StoreTest; the names only group the cases. StoreItemRow reads the
// grid's rows as the store draws them, while StoreDetail runs a row's click receiver and reads the
// panel it opens.
class StoreItemRow : public StoreTest {};
class StoreDetail : public StoreTest {};

// A null root counts as 0 stars, the same as a root without children.
size_t StarsUnder(plat::SceneObject* root) { return root ? root->childCount() : 0; }

TEST_F(StoreItemRow, EveryKindOfGoodDrawsItsCellMarksAndTexts) {
  ASSERT_TRUE(OpenStore());
  // item and fightSoul tell which of the row's two cells is on. piece, pos and token are the marks
  // at children 2, 3 and 4 of the item cell. price is for the whole stack, not for one piece: the
  // plain good costs 10 and comes five at a time, so its row reads "x5" and "50".
  struct Case {
    S::Good good;
    bool item, fightSoul;
    const char* count;
    bool piece, pos, token, soldOut, discount, locked;
    const char* price;
  };
  const Case cases[] = {
      {S::kPlain, true, false, "x5", false, false, false, false, false, false, "50"},
      {S::kSoul, true, false, "x10", true, true, false, false, false, false, "200"},
      {S::kGeneral, true, false, "", false, false, false, false, false, false, "300"},
      {S::kToken, true, false, "x2", false, false, true, false, false, false, "30"},
      {S::kHorseSoul, true, false, "x3", true, false, false, false, false, false, "90"},
      {S::kWiseChip, true, false, "x1", true, false, false, false, false, false, "40"},
      {S::kFightSoul, false, true, "", false, false, false, false, false, false, "60"},
      // bought: the sold-out mark, never the lock
      {S::kBought, true, false, "x1", false, false, false, true, false, false, "10"},
      {S::kDiscount, true, false, "x2", false, false, false, false, true, false, "16"},
      {S::kLockedAt, true, false, "x1", false, false, false, false, false, true, "10"},
      {S::kLockedAbove, true, false, "x1", false, false, false, false, false, true, "10"},
      // no table knows it: the drop lookups' defaults
      {S::kUnknown, true, false, "x1", false, false, false, false, false, false, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.good);
    NimblyStoreItemProp* r = Row(S::Id("yuanbao", c.good));
    ASSERT_NE(r, nullptr);
    plat::SceneObject* cell = r->itemObj.get();
    EXPECT_EQ(Shown(cell), c.item);
    EXPECT_EQ(Shown(r->fightSoulObj.get()), c.fightSoul);
    EXPECT_EQ(TextOf(r->countLabel), c.count);
    EXPECT_EQ(TextOf(r->priceLabel), c.price);
    // Shown reads an object's own active flag, not its parents', so the marks of a switched-off
    // item cell would say nothing about what is seen. The fight soul's row is therefore not asked
    // for them.
    if (c.item) {
      EXPECT_EQ(Shown(store_rows::Child(cell, 2)), c.piece);
      EXPECT_EQ(Shown(store_rows::Child(cell, 3)), c.pos);
      EXPECT_EQ(Shown(store_rows::Child(cell, 4)), c.token);
    }
    EXPECT_EQ(Shown(r->soldOut.get()), c.soldOut);
    EXPECT_EQ(Shown(r->discountIcon.get()), c.discount);
    EXPECT_EQ(Shown(r->locked.get()), c.locked);
    EXPECT_TRUE(Shown(r->typeIcon.get()));
    EXPECT_EQ(SpriteOf(r->typeIcon.get()), "ui_com_yuanbao");
  }
  // The soul shows the general's row place; the unknown id draws an empty name.
  NimblyStoreItemProp* soul = Row(S::Id("yuanbao", S::kSoul));
  // Child 3 is the mark checked as pos above; here its sprite matters as well as its being on.
  EXPECT_EQ(SpriteOf(store_rows::ChildSprite(soul->itemObj.get(), 3)), "ui_com_qian1");
  EXPECT_EQ(TextOf(Row(S::Id("yuanbao", S::kUnknown))->nameLabel), "");
  EXPECT_EQ(StarsUnder(Row(S::Id("yuanbao", S::kSoul))->starRoot.get()), 0u);
}

// The goods are replaced before the store opens, because the window draws what its InitStore
// request brings back.
TEST_F(StoreItemRow, OneGoodIsPaddedWithEmptyRowsWhoseClicksOpenNothing) {
  auto good = std::make_shared<StoreItem>();
  good->id = S::Id("yuanbao", S::kPlain);
  good->typeId = "yuanbao";
  good->itemId = "item_2";
  good->price = 7;
  good->count = 3;
  good->levelId = S::kOpenLevel;
  store.SetGoods("yuanbao", {good});
  ASSERT_TRUE(OpenStore());
  const std::vector<NimblyStoreItemProp*> rows = Rows();
  // Without a second row the loop below would check nothing and still pass.
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(TextOf(rows[0]->priceLabel), "21");
  for (size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    NimblyStoreItemProp* r = rows[i];
    EXPECT_EQ(r->val, nullptr);
    EXPECT_FALSE(Shown(r->itemObj.get()));
    EXPECT_FALSE(Shown(r->fightSoulObj.get()));
    // The joined text is empty only when each of the three is. A missing label reads "(none)" and
    // so fails here too.
    EXPECT_EQ(TextOf(r->nameLabel) + TextOf(r->priceLabel) + TextOf(r->countLabel), "");
    EXPECT_FALSE(Shown(r->typeIcon.get()) || Shown(r->soldOut.get()) || Shown(r->discountIcon.get()) ||
                 Shown(r->locked.get()));
    ClearToast();
    // The result is ignored on purpose: whether an empty row has no receiver or one that does
    // nothing, the detail must stay closed and no toast may float.
    TapRow(r);
    EXPECT_FALSE(DetailShown());
    EXPECT_EQ(Toast(), "");
  }
}

TEST_F(StoreDetail, EveryKindShowsItsCountHeldAndItsLayout) {
  ASSERT_TRUE(OpenStore());
  NimblyHttpWrapper* h = Holder();
  auto general = h->NimblyGetWuJiang(store.general);
  ASSERT_NE(general, nullptr) << "the sample player owns the general the stores sell";
  // Written after the store has opened and before any tap, so the expected 6 and 4 appear only if
  // the panel reads the general's record when it is bound to a good.
  general->soulCount = 6;
  general->jianglingCount = 4;
  auto bagged = h->NimblyGetPackageItem("item_2");
  // An item missing from the bag counts as 0 held.
  const int32_t inBag = bagged ? bagged->count : 0;
  const int32_t souls = h->NimblyNimblyFightSoulCount(1, 3, 0);
  // content and close are local x positions, and they come in two layouts: -50 and 330 when the
  // skills are shown, 30 and 145 when they are not. The skill object itself stays at 193 in both.
  struct Case {
    S::Good good;
    std::string have;
    float content, close;
    bool skills;
    bool fightSoul;
  };
  const Case cases[] = {
      {S::kPlain, "Held: " + std::to_string(inBag), 30, 145, false, false},
      {S::kSoul, "Held: 6", -50, 330, true, false},
      {S::kGeneral, "", -50, 330, true, false},
      {S::kToken, "Held: 4", 30, 145, false, false},
      {S::kFightSoul, "Held: " + std::to_string(souls), 30, 145, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.good);
    const int32_t id = S::Id("yuanbao", c.good);
    // The panel is not closed between cases, so each tap must undo the layout before it. The token
    // after the general, for example, has to move the content from -50 back to 30 and hide the
    // skills.
    ASSERT_TRUE(TapGood(id));
    ASSERT_TRUE(DetailShown());
    NimblyStoreDetailProp* d = Detail();
    EXPECT_EQ(TextOf(d->haveCount), c.have);
    EXPECT_FLOAT_EQ(d->contentObj->localPosition().x, c.content);
    EXPECT_FLOAT_EQ(d->closeObj->localPosition().x, c.close);
    EXPECT_FLOAT_EQ(d->skillObj->localPosition().x, 193);
    EXPECT_EQ(Shown(d->skillObj.get()), c.skills);
    EXPECT_EQ(Shown(d->fightSoulObj.get()), c.fightSoul);
    EXPECT_EQ(Shown(d->itemObj.get()), !c.fightSoul);
    const StoreItem& g = *Win()->currentItem;
    // Widened before multiplying, since price times count can pass the int32 range. For the plain
    // good, price reads 50, buyCount 5 and buyPrice 10.
    EXPECT_EQ(TextOf(d->price), std::to_string(static_cast<int64_t>(g.price) * g.count));
    EXPECT_EQ(TextOf(d->buyCount), std::to_string(g.count));
    EXPECT_EQ(TextOf(d->buyPrice), std::to_string(g.price));
    EXPECT_EQ(SpriteOf(d->priceIcon.get()), "ui_com_yuanbao");
    if (c.fightSoul) {
      // the description from the table row "1_3_0": addVal 30, addVal_1 0, eatAddVal 150
      EXPECT_NE(TextOf(d->desc).find("feeds 150"), std::string::npos) << TextOf(d->desc);
    }
  }
}

// The prefix of the item id picks the kind of good, and the rest names a general the player lacks.
// The count lookups must then give 0 instead of reading a record that is not there.
TEST_F(StoreDetail, AGeneralThePlayerDoesNotOwnHoldsNoSoulsAndNoTokens) {
  auto good = [](int32_t id, std::string itemId) {
    auto g = std::make_shared<StoreItem>();
    g->id = id;
    g->typeId = "yuanbao";
    g->itemId = std::move(itemId);
    g->price = 1;
    g->count = 1;
    return g;
  };
  store.SetGoods("yuanbao", {good(1, "soul_wujiang_nobody"), good(2, "jiangling_wujiang_nobody"),
                             good(3, "wujiang_nobody"), good(4, "fightsoul_x_y")});
  ASSERT_TRUE(OpenStore());
  for (int32_t id : {1, 2}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(TapGood(id));
    EXPECT_EQ(TextOf(Detail()->haveCount), "Held: 0");
  }
  // Skills missing for a general and a fight-soul id that does not parse draw empty texts.
  ASSERT_TRUE(TapGood(3));
  EXPECT_TRUE(DetailShown());
  ASSERT_TRUE(TapGood(4));
  EXPECT_TRUE(Shown(Detail()->fightSoulObj.get()));
}

TEST_F(StoreDetail, AHorseSoulCountArrivingAfterTheDetailMovedOnWritesNothing) {
  store.horseSouls = 7;
  ASSERT_TRUE(OpenStore());
  // Answered while the horse soul is still shown: the count is written.
  const size_t asked = Sent("checkHorseSoulCount");
  ASSERT_TRUE(TapGood(S::Id("yuanbao", S::kHorseSoul)));
  ASSERT_TRUE(StepUntil([&] { return TextOf(Detail()->haveCount) == "Held: 7"; }));
  EXPECT_EQ(LastSent<NimblyHorseSoulCountReq>("checkHorseSoulCount")->horseName, "horse_chitu");
  EXPECT_EQ(Sent("checkHorseSoulCount"), asked + 1);
  // The first exchange is finished before the next one is delayed, so the two cannot mix.
  ASSERT_TRUE(Drain());

  // A slow reply: the panel shows the token meanwhile, and keeps showing its count.
  store.horseSouls = 9;
  game.InjectFault("checkHorseSoulCount", sample::PostFault::Delay(800));
  // 4 differs from both 7 and 9, so a late horse-soul reply written over the token's count would
  // show.
  Holder()->NimblyGetWuJiang(store.general)->jianglingCount = 4;
  const size_t answered = Sent("checkHorseSoulCount");
  ASSERT_TRUE(TapGood(S::Id("yuanbao", S::kHorseSoul)));
  // No frame is stepped between the two taps, so the panel has moved to the token before the
  // delayed reply can come in.
  ASSERT_TRUE(TapGood(S::Id("yuanbao", S::kToken)));
  EXPECT_EQ(TextOf(Detail()->haveCount), "Held: 4");
  ASSERT_TRUE(StepUntil([&] { return Sent("checkHorseSoulCount") > answered && !Holder()->isRequiring; }));
  // Some frames after the reply, to give a late write the time to land.
  Step(5);
  EXPECT_EQ(TextOf(Detail()->haveCount), "Held: 4");
  // The field is checked beside the label, as either could be overwritten without the other.
  EXPECT_EQ(Detail()->iHaveCount, 4);
}

}  // namespace
