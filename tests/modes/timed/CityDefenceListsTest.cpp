// The city-defence lists over the packed sample rows: a general row's texts, head frame and level
// step codes as its three buttons send them through the list (a red button too), the affordability
// colours around the silver, the key kept from the first binding, and the ranking row's medal,
// marker and colours by place; and the short number format.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CityDefenceFixture.h"
#include "modes/timed/ShouchengLists.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"

namespace {

// Builds the two scroll lists outside their window, on a small hand-written panel under the UI
// root, and feeds them records made here. MakeList loads the row asset and attaches the list
// component, UpdateList then creates the rows, and RowAt fetches a row's component for the checks.
// Texts, colours and sprites are read straight from the row's widgets, while presses go through
// screen positions and come back through the list's onIconEvent. The number format is tested by
// itself, without the fixture.
class CityDefenceLists : public CityDefenceTest {
 protected:
  template <class List>
  List* MakeList(const char* rowAsset, int cellHeight) {
    // The asset arrives through a callback during later steps, so the list is built after the
    // callback has run; a timeout gives null, which the tests assert against.
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, "shouchengTest", nullptr, [&] { cached = true; }, {rowAsset});
    if (!StepUntil([&] { return cached; }, 300)) return nullptr;
    plat::SceneObject* list = ui->Build(std::string(R"({"name": "rows", "layer": "UILayer", "components": [
        {"type": "Panel", "depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 1200, 700]},
        {"type": "ScrollView", "movement": "Vertical"}],
      "children": [{"name": "Grid", "position": [-250, 100, 0],
        "components": [{"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 1, "cellWidth": 700,
                        "cellHeight": )" + std::to_string(cellHeight) + R"(}]}]})"),
                                        Ctrl()->UIRoot());
    if (!list) return nullptr;
    // The whole subtree moves to the layer of the window on show, replacing the one named in the
    // description. The layer is set object by object, hence the walk over the descendants; the
    // rows don't exist yet and come with UpdateList.
    const int layer = Ctrl()->CurrentWindowObject()->layer();
    list->ForEachDescendant([layer](plat::SceneObject* d) { d->SetLayer(layer); });
    return list->AddComponent<List>();
  }
  // Null for a missing list, an index past the end or an empty slot, so callers assert on the
  // result before using it. Row is named by the caller and List is deduced.
  template <class Row, class List>
  static Row* RowAt(List* list, size_t i) {
    return list && i < list->items.size() && list->items[i] ? list->items[i]->template GetComponent<Row>() : nullptr;
  }
  // Takes an object instead of a window path, since these lists belong to no window. A failed
  // ASSERT leaves this helper but not the calling test; the count of sent events catches a press
  // that was lost.
  void Tap(plat::SceneObject* o) {
    std::optional<plat::Vec2> at = o ? ui->ScreenCentreOf(o) : std::nullopt;
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
  }
  // A label that isn't bound reads as "?", which no check expects, so it fails a comparison
  // instead of dereferencing null.
  static std::string TextOf(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l.get()->text() : "?"; }
};

// Attack and health are fixed at values that the short format turns into 1.5K and 2.5M; the last
// three arguments are the prices of the three buttons.
std::shared_ptr<ShouChengwujiangInfo> General(const std::string& key, int32_t lv, int32_t p1, int32_t p10, int32_t p100) {
  auto g = std::make_shared<ShouChengwujiangInfo>();
  g->nickName = key;
  g->Lv = lv;
  g->ATK = 1500;
  g->HP = 2500000;
  g->level1 = p1;
  g->level10 = p10;
  g->level100 = p100;
  return g;
}

TEST(ShortNumberX, ThousandsAndMillions) {
  const struct {
    int32_t value;
    // One decimal, rounded: 1060 is 1.06 thousand and gives 1.1K, and 2147483647 gives 2147.5M, so
    // the largest int32 passes through intact. Values under 1000 stay plain, and so do negative
    // ones of any size, as -100000 shows.
    const char* text;
  } cases[] = {{0, "0"},           {999, "999"},           {1000, "1.0K"},        {1060, "1.1K"},
               {12345, "12.3K"},   {1000000, "1.0M"},      {2500000, "2.5M"},     {-5, "-5"},
               {-100000, "-100000"}, {2147483647, "2147.5M"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShouchengAddWujiangItem::x(c.value), c.text);
  }
  // The value sits just under the switch to millions, so the suffix must still be K. The digits
  // are left open because 999.999 rounds up at one decimal.
  const std::string top = ShouchengAddWujiangItem::x(999999);
  ASSERT_FALSE(top.empty());
  EXPECT_EQ(top.back(), 'K');
}

TEST_F(CityDefenceLists, AGeneralRowShowsItsPricesAndSendsTheStepCodeOfEachButton) {
  ASSERT_TRUE(Ready());
  auto* list = MakeList<ShouchengAddWujiangList>(ShouchengAddWujiangList::kRowAsset, 130);
  ASSERT_NE(list, nullptr);
  std::vector<std::pair<std::shared_ptr<ShouchengLevelData>, int32_t>> sent;
  // Stores a copy of the record. The row keeps a sendVal of its own, and if that object were
  // handed over again at each press, the stored pointers would all show the last step code.
  list->onIconEvent = [&](std::shared_ptr<ShouchengLevelData> d, int32_t price) {
    sent.emplace_back(std::make_shared<ShouchengLevelData>(*d), price);
  };
  list->UpdateList(std::vector<ShouChengwujiangInfoPtr>{General("wujiang_zhaoyun", 25, 500, 1000, 5000),
                                                         General("unknown_key", -3, -1, 0, 1)},
                   0, false);
  auto* row = RowAt<ShouchengAddWujiangItem>(list, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf(row->nickName), "Zhao Yun");
  EXPECT_EQ(TextOf(row->ATK), "ATK:1.5K");
  EXPECT_EQ(TextOf(row->HP), "HP:2.5M");
  EXPECT_EQ(TextOf(row->xiaohao1), "消耗500");
  EXPECT_EQ(TextOf(row->xiaohao10), "消耗1.0K");
  EXPECT_EQ(TextOf(row->xiaohao100), "消耗5.0K");
  EXPECT_EQ(TextOf(row->Lv), NimblyStarHelper::NimblyLevelFormat(25));
  // The row holds on to the raw key beside the display name, because the key is what travels in
  // wujiangming when a button is pressed.
  EXPECT_EQ(row->name, "wujiang_zhaoyun");
  EXPECT_EQ(row->sendVal->LevelUp, 1);

  // Silver at, between and below the prices: equal stays black; a red button still calls through.
  const struct {
    // Against prices of 500, 1000 and 5000: with 1000 silver only the third is too dear, with 499
    // all three are, with 5000 none is.
    int32_t silver;
    bool dear1, dear10, dear100;
  } looks[] = {{1000, false, false, true}, {499, true, true, true}, {5000, false, false, false}};
  for (const auto& c : looks) {
    SCOPED_TRACE(c.silver);
    row->ChangeColor(c.silver);
    const bool dear[] = {c.dear1, c.dear10, c.dear100};
    // The labels are named by their number of levels and the backgrounds by position, so the
    // arrays pair xiaohao10 with background2 and xiaohao100 with background3.
    const plat::LiveRef<plat::ui::Label>* labels[] = {&row->xiaohao1, &row->xiaohao10, &row->xiaohao100};
    const plat::LiveRef<plat::ui::Sprite>* bgs[] = {&row->background1, &row->background2, &row->background3};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(labels[i]->get()->color, dear[i] ? ShouchengAddWujiangItem::kRed : plat::Color::Black()) << i;
      EXPECT_EQ(bgs[i]->get()->spriteName(),
                dear[i] ? ShouchengAddWujiangItem::kTooDear : ShouchengAddWujiangItem::kAffordable)
          << i;
    }
  }
  // Zero silver turns all three buttons red, so the presses below are made on red ones.
  row->ChangeColor(0);
  ASSERT_TRUE(Idle()) << "no loading indicator over the rows";
  const char* buttons[] = {"add1", "add10", "add100"};
  for (const char* b : buttons) {
    Tap(row->sceneObject()->Find(b));
    ui->Step(3);
  }
  ASSERT_EQ(sent.size(), 3u);
  const int32_t prices[] = {500, 1000, 5000};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i].first->LevelUp, i + 1) << "the step code, not the number of levels";
    EXPECT_EQ(sent[i].first->wujiangming, "wujiang_zhaoyun");
    EXPECT_EQ(sent[i].second, prices[i]);
  }

  // A key the general table lacks and negative values: an empty name, plain numbers.
  auto* odd = RowAt<ShouchengAddWujiangItem>(list, 1);
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(TextOf(odd->nickName), "");
  EXPECT_EQ(TextOf(odd->xiaohao1), "消耗-1");
}

TEST_F(CityDefenceLists, ARankingRowByPlace) {
  ASSERT_TRUE(Ready());
  auto* list = MakeList<ShouchengRankItemScrollList>(ShouchengRankItemScrollList::kRowAsset, 40);
  ASSERT_NE(list, nullptr);
  const struct {
    int32_t place;
    bool medal;
    const char* sprite;
    // A medal goes to each place below four, zero and negatives included, with the place appended
    // to the sprite name: -2 gives ui_com_paiming-2. The colours differ for places one to three,
    // and the others share 333333.
    const char* colour;
  } cases[] = {{1, true, "ui_com_paiming1", "f27c12"}, {2, true, "ui_com_paiming2", "e864fa"},
               {3, true, "ui_com_paiming3", "26ad3c"}, {0, true, "ui_com_paiming0", "333333"},
               {4, false, "", "333333"},              {-2, true, "ui_com_paiming-2", "333333"},
               {120, false, "", "333333"}};
  std::vector<ShouChengPlayersInfoPtr> rows;
  for (const auto& c : cases) {
    auto r = std::make_shared<ShouChengPlayersInfo>();
    r->rank = c.place;
    // The name carries markup of its own, so the check shows that it is escaped before the colour
    // of the place is wrapped around it.
    r->nickName = "[ff0000]P" + std::to_string(c.place);
    r->Guanqia = c.place * 2;
    rows.push_back(r);
  }
  list->UpdateList(rows, 0, false);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.place);
    // The rows keep the order they were given, and a row's look follows its rank field, not its
    // index: the fourth row here has place 0.
    auto* row = RowAt<ShouchengRankItem>(list, i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->background.get()->sceneObject()->activeSelf(), c.medal);
    EXPECT_EQ(row->yuanqiu.get()->activeSelf(), !c.medal);
    EXPECT_EQ(row->rank.get()->sceneObject()->activeSelf(), !c.medal);
    if (c.medal) {
      EXPECT_EQ(row->background.get()->spriteName(), c.sprite);
    } else {
      EXPECT_EQ(TextOf(row->rank), std::to_string(c.place));
    }
    EXPECT_EQ(TextOf(row->playerName),
              std::string("[") + c.colour + "]" + EscapeMarkup("[ff0000]P" + std::to_string(c.place)) + "[-]");
    // The stage is twice the place, so mixing up the two fields would show: place 120 must read
    // 240.
    EXPECT_EQ(TextOf(row->guanqia), std::string("[") + c.colour + "]" + std::to_string(c.place * 2) + "关[-]");
  }
}

}  // namespace
