// The gift table's look-ups from the packed sample tables, the wiring that hands them to the drop
// icons and the tavern, and the gift cells: fillers, rows without a table entry, the preference
// sprite only once the general is known, and a general set twice drawn once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BondsFixture.h"
#include "core/PresentationDelegate.h"
#include "platform/widgets/Sprite.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "social/bonds/GiftList.h"
#include "social/bonds/GiftTable.h"

namespace {

using GiftTableTest = bonds_test::BondsTest;

TEST_F(GiftTableTest, LookUpsReadTheGiftRowsAndTheWiringHandsThemOn) {
  ASSERT_TRUE(Boot());
  EXPECT_EQ(GiftTable::GetSwornGiftDesc("gift_wine"), "A jar of rice wine.");  // no second line
  EXPECT_EQ(GiftTable::GetSwornGiftDesc("gift_jade"), "A carved jade pendant.\nWorn by the old kings.");
  EXPECT_EQ(GiftTable::GetSwornGiftAtlas("gift_tea"), "atlas_general");
  EXPECT_EQ(GiftTable::GetSwornIconName("gift_tea"), "icon_gift_tea");
  EXPECT_EQ(GiftTable::GetSwornGiftName("gift_sword"), "Fine sword");
  EXPECT_EQ(GiftTable::GetSwornGiftColor("gift_book"), 5);
  EXPECT_EQ(GiftTable::GetSwornGiftName("gift_missing"), "");
  EXPECT_EQ(GiftTable::GetSwornGiftDesc("gift_missing"), "");
  // the start-up wiring's slots
  ASSERT_TRUE(PresentationDelegate::swornGiftIcon);
  EXPECT_EQ(PresentationDelegate::swornGiftIcon("gift_jade"), (PresentationDelegate::Icon{"atlas_general", "icon_gift_jade"}));
  EXPECT_EQ(PresentationDelegate::swornGiftName("gift_wine"), "Rice wine");
}

class GiftListCells : public bonds_test::BondsTest {
 protected:
  // A cell of the gift asset under the parent, cached first.
  GiftItemProp* Cell(plat::SceneObject* parent) {
    ObjectCache* cache = ObjectCache::instance();
    if (!cache) return nullptr;
    bool cached = false;
    cache->CacheAssets(false, "gifttest", nullptr, [&] { cached = true; }, {::GiftList::kRowAsset});
    if (!Wall([&] { return cached; })) return nullptr;
    plat::SceneObject* o = cache->CreateObject(::GiftList::kRowAsset, true, parent);
    return o ? o->GetOrAddComponent<GiftItemProp>() : nullptr;
  }
  static GiftItemPtr Gift(const std::string& id, int32_t count, const std::string& status) {
    auto g = std::make_shared<GiftItem>();
    g->giftId = id;
    g->count = count;
    g->status = status;
    return g;
  }
  static std::string SpriteOf(const plat::LiveRef<plat::ui::Sprite>& s) {
    return s.get() ? s.get()->spriteName() : std::string("(none)");
  }
};

TEST_F(GiftListCells, CellsDrawFillersGiftsAndThePreferenceOnlyWithAGeneral) {
  ASSERT_TRUE(Boot());
  plat::SceneObject* listObj = plat::SceneObject::Create("gifts");
  auto* list = listObj->AddComponent<::GiftList>();
  GiftItemProp* cell = Cell(listObj);
  ASSERT_NE(cell, nullptr);
  // a filler from the list: no gift, count 0, status "-1"; drawn empty
  GiftItemPtr filler = list->CreateEmptyItem();
  EXPECT_EQ(filler->giftId, "");
  EXPECT_EQ(filler->status, "-1");
  cell->NimblyValue(filler);
  EXPECT_EQ(SpriteOf(cell->frame), "ui_com_wupinbai2");
  EXPECT_EQ(SpriteOf(cell->logo), "");
  EXPECT_EQ(cell->count.get()->text(), "");
  // a gift before the general is known: icon, frame and count, no preference
  cell->NimblyValue(Gift("gift_jade", 7, "2"));
  // the icon and the frame come once their atlas has loaded
  EXPECT_TRUE(Wall([&] { return SpriteOf(cell->logo) == "icon_gift_jade"; })) << SpriteOf(cell->logo);
  EXPECT_TRUE(Wall([&] { return SpriteOf(cell->frame) != "ui_com_wupinbai2"; }));
  EXPECT_EQ(cell->count.get()->text(), "7");
  EXPECT_EQ(SpriteOf(cell->preferenceIcon), "");
  // the list gives its general to the cells; the same one again draws nothing
  auto general = std::make_shared<NimblyWuJiang>();
  list->Detail(general);
  EXPECT_EQ(SpriteOf(cell->preferenceIcon), "ui_com_hgd03");
  cell->preferenceIcon.get()->SetSpriteName("marker");
  list->Detail(general);
  EXPECT_EQ(SpriteOf(cell->preferenceIcon), "marker");
  // statuses: unknown, a number, empty, and text that is no number
  const struct {
    const char* status;
    const char* sprite;
  } cases[] = {{"-1", "ui_com_hgd00"}, {"4", "ui_com_hgd05"}, {"", ""}, {"x", "ui_com_hgd00"}};
  for (const auto& c : cases) {
    cell->NimblyValue(Gift("gift_tea", 1, c.status));
    EXPECT_EQ(SpriteOf(cell->preferenceIcon), c.sprite) << c.status;
  }
  ASSERT_TRUE(Wall([&] { return SpriteOf(cell->logo) == "icon_gift_tea"; }));
  // a gift without a table row keeps what the cell showed
  cell->NimblyValue(Gift("gift_missing", 3, "1"));
  EXPECT_EQ(SpriteOf(cell->logo), "icon_gift_tea");
  EXPECT_EQ(cell->count.get()->text(), "1");
  plat::Destroy(listObj);
}

}  // namespace
