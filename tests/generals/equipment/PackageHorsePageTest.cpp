// The bag window's horse page against the items content's horse state: the listing asked for once,
// soul cells then horse cells each in the page's own sort (a table and a property over random
// cells), the item panel of a soul and of a horse, compound, the decompose of one horse with the
// question from star 5 and its preview, the batch decompose of plain horses by star with its
// refusals and the fodder merged by name, and replies naming horses the page does not keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "BagActionFixture.h"
#include "platform/widgets/Toggle.h"
#include "records/Horses.h"
#include "ui/NimblyReceivedItemScrollList.h"

namespace {

using bag_test::Item;
using bag_test::Horse;
using bag_test::Names;
using bag_test::Souls;
using bag_test::W;
using HorseCells = NimblyHorsePackageItems;

NimblyHorsePackageItemPtr SoulCell(const std::string& kind, int32_t count, int32_t need) {
  return NimblyHorsePackageItem::transHorseSoul(std::make_shared<NimblyHorseSoul>(Souls(kind, count, need)));
}

// Non-empty cells as "kind count/need" for souls and "#id Llevel sstar" for horses.
std::vector<std::string> Describe(const HorseCells& cells) {
  std::vector<std::string> out;
  for (const auto& c : cells) {
    if (!c || c->IsEmpty()) continue;
    out.push_back(c->isHorse ? "#" + std::to_string(c->horseId) + " L" + std::to_string(c->level) + " s" +
                                   std::to_string(c->star)
                             : c->horseName + " " + std::to_string(c->count) + "/" + std::to_string(c->needCount));
  }
  return out;
}

class PackageHorsePage : public bag_test::BagActionTest {
 protected:
  // The bag open on its horse page, the listing answered.
  W* OpenHorsePage() {
    W* w = OpenWith({Item("item_2", 1, 3)});
    if (!w) return nullptr;
    Tab("Horse");
    if (!Answered("checkHorse")) {
      ADD_FAILURE() << "no horse listing";
      return nullptr;
    }
    return w;
  }
  void TapHorseCell(W* w, size_t k) { TapListCell(w->horsePackageContentList->NimblyItems(), k); }
  // Selects the cell of the horse with that id.
  void SelectHorse(W* w, int32_t id) {
    for (size_t k = 0; k < w->HorseItems.size(); ++k)
      if (w->HorseItems[k]->isHorse && w->HorseItems[k]->horseId == id) {
        TapHorseCell(w, k);
        ASSERT_EQ(w->currentHorseItem, w->HorseItems[k]);
        return;
      }
    FAIL() << "no cell of horse " << id;
  }
  Names Preview(W* w) { return Listed(w->horseRewardList.get()); }
  std::vector<int32_t> KeptIds(W* w) {
    std::vector<int32_t> ids;
    for (const auto& h : w->kept.horseList) ids.push_back(h->horseId);
    return ids;
  }
};

TEST_F(PackageHorsePage, ItListsSoulsThenHorsesOnceAndShowsTheChosenCellInTheItemPanel) {
  W* w = OpenHorsePage();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->initedHorse);
  EXPECT_FALSE(w->packageContentList->sceneObject()->activeSelf());
  EXPECT_TRUE(w->horsePackageContentList->sceneObject()->activeSelf());
  EXPECT_EQ(Describe(w->HorseItems), (std::vector<std::string>{"horse_chitu 12/10", "horse_dilu 3/10", "#1 L20 s5",
                                                               "#2 L5 s4", "#3 L1 s3", "#4 L1 s2"}));
  // The first cell, souls: the held count red, the needed beige; compound offered.
  ASSERT_EQ(w->currentHorseItem, w->HorseItems.front());
  EXPECT_EQ(w->horsePackageContentList->NimblyCheckedValue(), w->currentHorseItem);
  EXPECT_EQ(Text("left/name"), "Chitu");
  EXPECT_EQ(Text("left/desp"), "A red horse that runs a thousand li a day.");
  EXPECT_EQ(Text("left/count"), "[e52c2c]12[-][e2c9b7]/10[-]");
  EXPECT_EQ(Text("left/level"), "");
  EXPECT_TRUE(Shown("left/soul"));
  EXPECT_TRUE(Shown("left/compound"));
  EXPECT_FALSE(Shown("left/decompose"));
  EXPECT_FALSE(Shown("left/UseBtn"));
  EXPECT_FALSE(Shown("left/SellBtn"));
  // A horse: its level, decompose and batch decompose.
  SelectHorse(w, 2);
  EXPECT_EQ(Text("left/name"), "Dilu");
  EXPECT_EQ(Text("left/level"), "5");
  EXPECT_EQ(Text("left/count"), "");
  EXPECT_FALSE(Shown("left/soul"));
  EXPECT_TRUE(Shown("left/decompose"));
  EXPECT_TRUE(Shown("left/BatchDecompose"));
  EXPECT_FALSE(Shown("left/compound"));
  // Away and back: the kept lists serve, the first cell is chosen again.
  Tab("All");
  Step(4);
  EXPECT_TRUE(w->packageContentList->sceneObject()->activeSelf());
  Tab("Horse");
  Step(4);
  EXPECT_EQ(server.Sent("checkHorse"), 1u);
  EXPECT_EQ(w->currentHorseItem, w->HorseItems.front());
  // Too few souls: compound looks disabled and sends nothing.
  TapHorseCell(w, 1);
  ASSERT_EQ(w->currentHorseItem->horseName, "horse_dilu");
  EXPECT_EQ(Text("left/count"), "[e52c2c]3[-][e2c9b7]/10[-]");
  EXPECT_EQ(ui->Click(Path("left/compound")), nullptr) << "the disabled button takes no tap";
  w->OncompoundNimblyClick(nullptr);
  Step(10);
  EXPECT_EQ(server.Sent("horseCompound"), 0u);
}

TEST_F(PackageHorsePage, TheSortPutsTheLargerSurplusFirstAndTiesReadySoulsByStarAndCount) {
  // Horses of levels 20 and 5, and two of one level by star.
  items.SetHorses({Horse(1, "horse_jueying", 3, 5), Horse(2, "horse_dilu", 4, 5), Horse(3, "horse_jueying", 3, 20)});
  items.SetHorseSouls({});
  W* w = OpenHorsePage();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Describe(w->HorseItems), (std::vector<std::string>{"#3 L20 s3", "#2 L5 s4", "#1 L5 s3"}));
  // Soul cells (level 0) made with the kinds' colours of the table.
  struct Case {
    const char* what;
    HorseCells cells;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"surplus 2 before -7", {SoulCell("horse_dilu", 3, 10), SoulCell("horse_dilu", 12, 10)},
       {"horse_dilu 12/10", "horse_dilu 3/10"}},
      {"-2 before -7", {SoulCell("horse_dilu", 3, 10), SoulCell("horse_dilu", 8, 10)},
       {"horse_dilu 8/10", "horse_dilu 3/10"}},
      {"ready souls tie: star first", {SoulCell("horse_dilu", 15, 10), SoulCell("horse_chitu", 12, 10)},
       {"horse_chitu 12/10", "horse_dilu 15/10"}},
      {"ready souls tie: then count", {SoulCell("horse_dilu", 12, 10), SoulCell("horse_dilu", 15, 10)},
       {"horse_dilu 15/10", "horse_dilu 12/10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HorseCells cells = c.cells;
    W::NimblySortHorseList(cells);
    EXPECT_EQ(Describe(cells), c.order);
  }
}

TEST(PackageHorseSort, EveryNeighbourPairFollowsThePagesChain) {
  std::mt19937 rng(1650);
  std::uniform_int_distribution<int32_t> small(0, 5), counts(0, 14), stars(1, 6);
  // The page's shortfall key: 0 when both surpluses are at least 0, else the larger surplus first.
  auto ahead = [](const NimblyHorsePackageItem& a, const NimblyHorsePackageItem& b) {
    if (a.level != b.level) return a.level > b.level;
    const int64_t da = int64_t{a.count} - a.needCount, db = int64_t{b.count} - b.needCount;
    if (!(da >= 0 && db >= 0) && da != db) return da > db;
    if (a.star != b.star) return a.star > b.star;
    return a.count >= b.count;
  };
  for (int round = 0; round < 200; ++round) {
    HorseCells cells;
    const int n = 1 + small(rng) * 3;
    for (int i = 0; i < n; ++i) {
      auto c = std::make_shared<NimblyHorsePackageItem>();
      c->horseName = "k" + std::to_string(i);
      c->star = stars(rng);
      c->level = round % 3 ? 0 : small(rng);
      c->count = counts(rng);
      c->needCount = small(rng) * 2;
      cells.push_back(c);
    }
    HorseCells sorted = cells;
    W::NimblySortHorseList(sorted);
    ASSERT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), cells.begin())) << round;
    for (size_t i = 1; i < sorted.size(); ++i)
      ASSERT_TRUE(ahead(*sorted[i - 1], *sorted[i])) << "round " << round << " at " << i;
  }
}

TEST_F(PackageHorsePage, CompoundingTheLastSetDropsTheSoulsCellAndShowsTheNewHorse) {
  items.SetHorseSouls({Souls("horse_dilu", 10, 10), Souls("horse_chitu", 3, 10)});
  items.SetHorses({Horse(1, "horse_jueying", 3, 5)});
  W* w = OpenHorsePage();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->currentHorseItem->horseName, "horse_dilu");
  Click("left/compound");
  ASSERT_TRUE(Answered("horseCompound"));
  EXPECT_EQ(Toast(), "horsepackage_compoundsuccess");
  EXPECT_EQ(Describe(w->HorseItems), (std::vector<std::string>{"horse_chitu 3/10", "#1 L5 s3", "#2 L1 s4"}));
  EXPECT_EQ(w->currentHorseItem, w->HorseItems.front()) << "the first cell after a rebuild";
  // A refusal changes nothing and shows nothing.
  items.SetHorseSouls({Souls("horse_chitu", 10, 10)});
  w->kept.horseSoulList.front()->count = 10;
  w->NimblyUpdateHorseValue();
  ClearToast();
  items.ForceStatus("horseCompound", 1);
  Click("left/compound");
  ASSERT_TRUE(Answered("horseCompound", 2));
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Describe(w->HorseItems), (std::vector<std::string>{"horse_chitu 10/10", "#1 L5 s3", "#2 L1 s4"}));
}

TEST_F(PackageHorsePage, AHorseFromStarFiveAsksBeforeItsPreviewAndSureDecomposesIt) {
  items.SetHorses({Horse(1, "horse_chitu", 5, 3, true), Horse(2, "horse_dilu", 4, 2)});
  items.SetHorseSouls({});
  W* w = OpenHorsePage();
  ASSERT_NE(w, nullptr);
  // Star 4: the preview at once, the fodder of the horse.
  SelectHorse(w, 2);
  Click("left/decompose");
  EXPECT_TRUE(alerts.empty());
  EXPECT_TRUE(Shown("sureDecompose"));
  ASSERT_TRUE(Answered("horseDecomposeReward"));
  EXPECT_EQ(Preview(w), (Names{{"fodder_bean", 5}}));
  Click("sureDecompose/CloseDecomposeBtn");
  EXPECT_FALSE(Shown("sureDecompose"));
  // Star 5 asks first; nothing before the answer.
  SelectHorse(w, 1);
  Click("left/decompose");
  EXPECT_EQ(alerts, (std::vector<std::string>{"tip/orangeHorseDecompose_tips"}));
  EXPECT_FALSE(Shown("sureDecompose"));
  Step(10);
  EXPECT_EQ(server.Sent("horseDecomposeReward"), 1u);
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(Answered("horseDecomposeReward", 2));
  // An awakened horse gives a plain one back: it leads the preview.
  EXPECT_EQ(Preview(w), (Names{{"horse_chitu", 1}, {"fodder_bean", 7}}));
  EXPECT_EQ(items.Horses().size(), 2u) << "a preview decomposes nothing";
  Click("sureDecompose/SureDecomposeBtn");
  EXPECT_FALSE(Shown("sureDecompose"));
  ASSERT_TRUE(Answered("horseDecompose"));
  EXPECT_EQ(Toast(), "horsepackage_decomposesuccess");
  EXPECT_EQ(KeptIds(w), (std::vector<int32_t>{2, 3})) << "horse 1 gone, the plain horse given back kept";
  EXPECT_EQ(Describe(w->HorseItems), (std::vector<std::string>{"#2 L2 s4", "#3 L1 s5"}));
  // A refusal: nothing changes, no toast.
  ClearToast();
  items.ForceStatus("horseDecompose", 1);
  SelectHorse(w, 2);
  w->OnSureDecomposeBtnNimblyClick(nullptr);
  ASSERT_TRUE(Answered("horseDecompose", 2));
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(KeptIds(w), (std::vector<int32_t>{2, 3}));
}

TEST_F(PackageHorsePage, TheBatchDecomposeTakesPlainHorsesOfTheChosenStarsAndMergesTheirFodder) {
  // Plain: 1 (star 3), 2 (star 4), 4 (star 2); not plain: 3 (level 2), 5 (awakened), 6 (experience).
  auto fed = Horse(6, "horse_jueying", 3, 1);
  fed.curExp = 5;
  items.SetHorses({Horse(1, "horse_jueying", 3, 1), Horse(2, "horse_dilu", 4, 1), Horse(3, "horse_jueying", 4, 2),
                   Horse(4, "horse_qingzong", 2, 1), Horse(5, "horse_dilu", 4, 1, true), fed});
  items.SetHorseSouls({});
  W* w = OpenHorsePage();
  ASSERT_NE(w, nullptr);
  SelectHorse(w, 1);
  Click("left/BatchDecompose");
  ASSERT_TRUE(Shown("chooseDecompose"));
  for (auto* t : {w->greenHorseToggle.get(), w->blueHorseToggle.get(), w->purpleHorseToggle.get()})
    EXPECT_FALSE(t->value());
  // No toggle on.
  Click("chooseDecompose/SureBatchDecompose");
  EXPECT_EQ(Toast(), "horsepackage_choosehorsetips_1");
  // Purple on, but the only plain star-4 horse taken away first: no request.
  const auto two = w->kept.horseList[1];
  w->kept.RemoveHorses({2});
  Click("chooseDecompose/purple");
  ASSERT_TRUE(w->purpleHorseToggle->value());
  Click("chooseDecompose/SureBatchDecompose");
  EXPECT_EQ(Toast(), "horsepackage_nohorsedecompose");
  Step(10);
  EXPECT_EQ(server.Sent("horseDecomposeBatch"), 0u);
  w->kept.AddHorse(two);
  // Green, blue and purple: the stars of plain horses in that order.
  Click("chooseDecompose/green");
  Click("chooseDecompose/blue");
  Click("chooseDecompose/SureBatchDecompose");
  ASSERT_TRUE(Answered("horseDecomposeBatch"));
  auto sent = Requests<NimblyBatchHorseDecomposeReq>("horseDecomposeBatch");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->horseType, (std::vector<int32_t>{2, 3, 4}));
  // The server's entries hay 3 (#1), bean 4 (#2), hay 2 (#4): merged by name in first-seen order.
  EXPECT_EQ(Popup(w), (Names{{"fodder_hay", 5}, {"fodder_bean", 4}}));
  EXPECT_EQ(KeptIds(w), (std::vector<int32_t>{3, 5, 6}));
  EXPECT_TRUE(Shown("chooseDecompose")) << "the panel stays open";
  for (auto* t : {w->greenHorseToggle.get(), w->blueHorseToggle.get(), w->purpleHorseToggle.get()})
    EXPECT_FALSE(t->value());
  // Nothing left to take: the server refuses, the page says so and keeps its horses.
  w->kept.AddHorse(std::make_shared<NimblyHorseBase>(Horse(9, "horse_qingzong", 2, 1)));
  ClearToast();
  Click("chooseDecompose/green");
  Click("chooseDecompose/SureBatchDecompose");
  ASSERT_TRUE(Answered("horseDecomposeBatch", 2));
  EXPECT_EQ(Toast(), "horsepackage_nohorsedecompose");
  EXPECT_EQ(KeptIds(w), (std::vector<int32_t>{3, 5, 6, 9}));
  Click("chooseDecompose/CloseChooseBtn");
  EXPECT_FALSE(Shown("chooseDecompose"));
}

TEST_F(PackageHorsePage, RepliesNamingHorsesTheListingDidNotKeepAreSkipped) {
  // The listing repeats an id (the first kept) and names an unknown kind.
  items.SetHorses({Horse(1, "horse_jueying", 3, 1), Horse(1, "horse_chitu", 5, 1), Horse(2, "horse_unknown", 2, 1)});
  items.SetHorseSouls({Souls("horse_unknown", 40, 10)});
  W* w = OpenHorsePage();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(KeptIds(w), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(w->kept.horseList[0]->horseName, "horse_jueying");
  // Souls of an unknown kind: the empty look, compound sends nothing.
  ASSERT_EQ(w->currentHorseItem->horseName, "horse_unknown");
  EXPECT_EQ(Text("left/name"), "");
  EXPECT_EQ(Text("left/count"), "");
  EXPECT_FALSE(Shown("left/compound"));
  w->OncompoundNimblyClick(nullptr);
  Step(10);
  EXPECT_EQ(server.Sent("horseCompound"), 0u);
  // A batch reply listing an id the page does not keep, and one it does.
  server.game().Replace("horseDecomposeBatch", [](const sample::GameServer::Command&) {
    NimblyBatchHorseDecomposeResp r;
    r.horseId = {999, 1};
    return sample::GameServer::Answer::Ok(r);
  });
  SelectHorse(w, 1);
  Click("left/BatchDecompose");
  Click("chooseDecompose/blue");
  Click("chooseDecompose/SureBatchDecompose");
  ASSERT_TRUE(Answered("horseDecomposeBatch"));
  EXPECT_EQ(KeptIds(w), (std::vector<int32_t>{2}));
  EXPECT_TRUE(Popup(w).empty()) << "no fodder, nothing to show";
}

}  // namespace
