// The bag item row in a plain list over the packed sample content: no empty rows, the name and the
// "x" count, and the marks, badges and frames of each kind of id, like the bag grid's cell.
#include <gtest/gtest.h>

#include "BagFixture.h"
#include "generals/equipment/NimblyPackageItemProp.h"

namespace {

using bag_test::Item;
using bag_test::ItemPtr;

class PackageItemRow : public bag_test::BagTest {
 protected:
  // A list of bag item rows on screen, its row asset cached.
  NimblyPackageItemScrollList* MakeList() {
    bool cached = false;
    cache->CacheAssets(false, "rows", nullptr, [&] { cached = true; }, {NimblyPackageItemScrollList::kRowAsset});
    if (!engine().driver().RunUntil([&] { return cached; }, 100)) return nullptr;
    plat::SceneObject* list = ui->Build(R"({"name": "rows", "layer": "UILayer", "components": [
        {"type": "Panel", "depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 300, 450]},
        {"type": "ScrollView", "movement": "Vertical"}],
      "children": [{"name": "Grid", "position": [0, 180, 0],
        "components": [{"type": "Grid", "arrangement": "Vertical", "cellWidth": 300, "cellHeight": 90}]}]})");
    return list ? list->AddComponent<NimblyPackageItemScrollList>() : nullptr;
  }
};

TEST_F(PackageItemRow, EachRowDrawsItsIdLikeTheBagGridAndTheListAddsNoEmptyRows) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  NimblyPackageItemScrollList* list = MakeList();
  ASSERT_NE(list, nullptr);
  const std::string general = Holder().wuJCache.wuJiangs.front()->name;
  struct Case {
    ItemPtr item;
    const char* frame;
    bool soul, skill, token;
  } const cases[] = {
      {Item("jiangling_" + general, 7, 2), "ui_com_touxiangnew15", false, false, true},
      {Item("soul_" + general, 5, 12), "ui_com_touxiangnew9", true, false, false},
      {Item("skill_book_wusheng", 4, 1), "ui_com_wupinzi1", false, true, false},
      {Item("item_5", 1, 5), "ui_com_wupincheng1", false, false, false},
  };
  std::vector<ItemPtr> values;
  for (const Case& c : cases) values.push_back(c.item);
  list->UpdateList(values, 0, false);
  ASSERT_EQ(values.size(), std::size(cases)) << "no empty rows are added";
  auto rows = list->NimblyItems();
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t k = 0; k < rows.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.item->itemId);
    auto* row = rows[k]->GetComponent<NimblyPackageItemProp>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NimblyValue(), c.item);
    EXPECT_EQ(row->nameLabel->text(), NimblyDropHelper::NimblyDropTitle(c.item->itemId));
    EXPECT_EQ(row->countLabel->text(), "x" + std::to_string(c.item->count));
    EXPECT_EQ(row->frame->spriteName(), c.frame);
    EXPECT_EQ(row->soulMark->sceneObject()->activeSelf(), c.soul);
    EXPECT_EQ(row->skillBadge->sceneObject()->activeSelf(), c.skill);
    if (c.skill) {
      EXPECT_EQ(row->skillBadge->spriteName(), "ui_com_jinengshu3");
    }
    EXPECT_EQ(row->tokenBadge->sceneObject()->activeSelf(), c.token);
  }
  EXPECT_EQ(rows[3]->GetComponent<NimblyPackageItemProp>()->nameLabel->text(), "Sample item 5");
  // A row drawn again for another kind drops the marks of the last one.
  auto* first = rows[0]->GetComponent<NimblyPackageItemProp>();
  first->NimblyValue(Item("item_2", 1, 1));
  EXPECT_FALSE(first->tokenBadge->sceneObject()->activeSelf());
  EXPECT_EQ(first->frame->spriteName(), "ui_com_wupinlv1");
}

}  // namespace
