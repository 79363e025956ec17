// The horse bag window against the items content's horse state: the opening on the horse tab with
// the bag tab bar, the soul tab listed once, the two tabs' sorts (a table and a property over
// random cells), the detail pane of horses, souls and empty or unknown cells, compound, the
// decompose preview and the decompose, refusals ignored silently, and bad listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "BagActionFixture.h"
#include "generals/equipment/NimblyPackageBottomView.h"
#include "generals/equipment/horsepackageNimblyUIManager.h"
#include "records/Horses.h"
#include "ui/NimblyReceivedItemScrollList.h"

namespace {

using HW = horsepackageNimblyUIManager;
using bag_test::Horse;
using bag_test::Names;
using bag_test::Souls;
using HorseCells = NimblyHorsePackageItems;

// The cells in order, as "kind count/need" for souls and "kind Llevel sstar" for horses.
std::vector<std::string> Describe(const HorseCells& cells) {
  std::vector<std::string> out;
  for (const auto& c : cells) {
    if (!c || c->IsEmpty()) continue;
    out.push_back(c->isHorse ? c->horseName + " L" + std::to_string(c->level) + " s" + std::to_string(c->star)
                             : c->horseName + " " + std::to_string(c->count) + "/" + std::to_string(c->needCount));
  }
  return out;
}

class HorsePackageWindow : public bag_test::BagActionTest {
 protected:
  // The sample player in the game with the horse bag open in place of the current window.
  HW* OpenHorseBag() {
    BagTest::Enter(true);
    if (HasFatalFailure()) return nullptr;
    ctrl->ChangeWindow(nullptr, HW::kWindowName, std::nullopt, true, nullptr);
    if (!StepUntil([&] { return ctrl->currentWindow == HW::kWindowName && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the horse bag is not current: " << ctrl->currentWindow;
      return nullptr;
    }
    Settle();
    return Window(HW::kWindowName)->GetComponent<HW>();
  }
  std::string HPath(const std::string& p) const { return std::string("root/") + HW::kWindowName + "/" + p; }
  std::string HText(const std::string& p) { return ui->LabelText(HPath(p)); }
  bool HShown(const std::string& p) {
    plat::SceneObject* o = ui->Find(HPath(p));
    return o && o->activeInHierarchy();
  }
  void HClick(const std::string& p) {
    ASSERT_NE(ui->Click(HPath(p)), nullptr) << p;
    Step(4);
  }
  void SoulTab() {
    HClick("pages/HorseSoul");
    Settle();
    Step(2);
  }
  void HorseTab() {
    HClick("pages/Horse");
    Step(2);
  }
  // Taps the grid cell k.
  void TapHorseCell(HW* w, size_t k) { TapListCell(w->packageContentList->NimblyItems(), k); }
  Names Preview(HW* w) { return Listed(w->horseRewardList.get()); }
};

TEST_F(HorsePackageWindow, ItOpensOnTheHorseTabWithTheBagTabBarAndTheFirstHorseChosen) {
  HW* w = OpenHorseBag();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(server.Sent("checkHorse"), 1u);
  EXPECT_EQ(server.Sent("checkHorseSoul"), 0u);
  EXPECT_EQ(w->currentType, HW::Horse);
  NimblyPackageBottomView* bar = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (bar = w->sceneObject()->GetComponentInChildren<NimblyPackageBottomView>()); }))
      << "the bag tab bar";
  EXPECT_EQ(bar->sceneObject()->parent()->name(), "panel") << "under the first panel";
  // Horses by level, then star: 20, 5, then the two level-1 horses by star.
  EXPECT_EQ(Describe(w->currentItems),
            (std::vector<std::string>{"horse_chitu L20 s5", "horse_dilu L5 s4", "horse_jueying L1 s3",
                                      "horse_jueying L1 s2"}));
  auto grid = w->packageContentList->NimblyData();
  ASSERT_TRUE(grid);
  EXPECT_GT(grid->size(), 4u) << "padded with empty cells";
  EXPECT_EQ(grid->size() % 5, 0u) << "to whole rows";
  ASSERT_EQ(w->currentItem, w->currentItems.front());
  EXPECT_EQ(w->packageContentList->NimblyCheckedValue(), w->currentItem);
  EXPECT_EQ(HText("detail/title"), "Chitu");
  EXPECT_EQ(HText("detail/level"), "20");
  EXPECT_EQ(HText("detail/count"), "");
  EXPECT_EQ(HText("detail/desc"), "A red horse that runs a thousand li a day.");
  EXPECT_EQ(w->icon->spriteName(), "icon_horse_chitu");
  EXPECT_TRUE(HShown("decompose"));
  EXPECT_FALSE(HShown("compound"));
  EXPECT_FALSE(HShown("soul"));
  // The grid cell of a horse shows its level and no soul mark.
  auto* cell = w->packageContentList->NimblyItems()[0]->GetComponent<NimblyHorsePackageProp>();
  EXPECT_EQ(cell->countLabel->text(), "20");
  EXPECT_FALSE(cell->soulMark->activeSelf());
  // A tap chooses another horse.
  TapHorseCell(w, 2);
  EXPECT_EQ(w->currentItem, w->currentItems[2]);
  EXPECT_EQ(HText("detail/title"), "Jueying");
  EXPECT_EQ(HText("detail/level"), "1");
  // A tap on an empty cell takes nothing.
  TapHorseCell(w, 7);
  EXPECT_EQ(w->currentItem, w->currentItems[2]);
}

TEST_F(HorsePackageWindow, TheSoulTabIsListedOnceAndShowsTheHeldAndNeededSouls) {
  HW* w = OpenHorseBag();
  ASSERT_NE(w, nullptr);
  SoulTab();
  EXPECT_EQ(server.Sent("checkHorseSoul"), 1u);
  EXPECT_TRUE(w->initedSoul);
  EXPECT_EQ(w->currentType, HW::HorseSoul);
  EXPECT_EQ(Describe(w->currentItems), (std::vector<std::string>{"horse_chitu 12/10", "horse_dilu 3/10"}));
  EXPECT_EQ(HText("detail/count"), "[ff0000]12[-][333333]/10[-]");
  EXPECT_EQ(HText("detail/level"), "");
  EXPECT_TRUE(HShown("compound"));
  EXPECT_FALSE(HShown("decompose"));
  EXPECT_TRUE(HShown("soul"));
  auto* cell = w->packageContentList->NimblyItems()[0]->GetComponent<NimblyHorsePackageProp>();
  EXPECT_EQ(cell->countLabel->text(), "x12");
  EXPECT_TRUE(cell->soulMark->activeSelf());
  // Back and forth: the souls are not asked for again.
  HorseTab();
  EXPECT_EQ(w->currentType, HW::Horse);
  EXPECT_EQ(Describe(w->currentItems).size(), 4u);
  SoulTab();
  SoulTab();
  EXPECT_EQ(server.Sent("checkHorseSoul"), 1u);
  EXPECT_EQ(Describe(w->currentItems).size(), 2u);
  // Too few souls: compound looks disabled and sends nothing.
  TapHorseCell(w, 1);
  EXPECT_EQ(HText("detail/count"), "[ff0000]3[-][333333]/10[-]");
  EXPECT_EQ(ui->Click(HPath("compound")), nullptr) << "the disabled button takes no tap";
  w->OncompoundNimblyClick(nullptr);
  Step(10);
  EXPECT_EQ(server.Sent("horseCompound"), 0u);
}

TEST_F(HorsePackageWindow, EachTabSortsByItsOwnChain) {
  // Souls A 10 of 10 (star 3), B 3 of 5 (star 4), C 12 of 10 (star 5), D 1 of 5 (star 2): A and C can
  // both make their horse and go by star; then B (short by 2), then D (short by 4).
  items.SetHorseSouls({Souls("horse_jueying", 10, 10), Souls("horse_dilu", 3, 5), Souls("horse_chitu", 12, 10),
                       Souls("horse_qingzong", 1, 5)});
  items.SetHorses({Horse(1, "horse_jueying", 3, 5), Horse(2, "horse_chitu", 5, 20), Horse(3, "horse_dilu", 4, 5)});
  HW* w = OpenHorseBag();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Describe(w->currentItems),
            (std::vector<std::string>{"horse_chitu L20 s5", "horse_dilu L5 s4", "horse_jueying L5 s3"}));
  SoulTab();
  EXPECT_EQ(Describe(w->currentItems), (std::vector<std::string>{"horse_chitu 12/10", "horse_jueying 10/10",
                                                                 "horse_dilu 3/5", "horse_qingzong 1/5"}));
  // The same star among ready souls: the higher count first.
  auto soulCell = [](int32_t count) {
    return NimblyHorsePackageItem::transHorseSoul(std::make_shared<NimblyHorseSoul>(Souls("horse_dilu", count, 10)));
  };
  HorseCells same = {soulCell(10), soulCell(30)};
  HW::NimblySortList(same, HW::HorseSoul);
  EXPECT_EQ(Describe(same), (std::vector<std::string>{"horse_dilu 30/10", "horse_dilu 10/10"}));
}

TEST(HorsePackageSort, EveryNeighbourPairFollowsTheTabsChain) {
  std::mt19937 rng(165);
  std::uniform_int_distribution<int32_t> small(0, 6), counts(0, 14), stars(1, 6);
  // The chain a sorted neighbour pair must follow: the first key that tells them apart puts the
  // first cell ahead.
  auto readiness = [](const NimblyHorsePackageItem& c) {
    const int64_t d = int64_t{c.count} - c.needCount;
    return d >= 0 ? std::numeric_limits<int64_t>::max() : d;
  };
  auto ahead = [&](const NimblyHorsePackageItem& a, const NimblyHorsePackageItem& b, HW::NimblyETABTYPE tab) {
    if (tab == HW::Horse) {
      if (a.level != b.level) return a.level > b.level;
      return a.star >= b.star;
    }
    if (readiness(a) != readiness(b)) return readiness(a) > readiness(b);
    if (a.star != b.star) return a.star > b.star;
    return a.count >= b.count;
  };
  for (int round = 0; round < 200; ++round) {
    const auto tab = round % 2 ? HW::Horse : HW::HorseSoul;
    HorseCells cells;
    const int n = 1 + small(rng) * 3;
    for (int i = 0; i < n; ++i) {
      auto c = std::make_shared<NimblyHorsePackageItem>();
      c->horseName = "k" + std::to_string(i);
      c->isHorse = tab == HW::Horse;
      c->star = stars(rng);
      if (c->isHorse) c->level = small(rng);
      else {
        c->count = counts(rng);
        c->needCount = small(rng) * 2;
      }
      cells.push_back(c);
    }
    HorseCells sorted = cells;
    HW::NimblySortList(sorted, tab);
    ASSERT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), cells.begin())) << round;
    for (size_t i = 1; i < sorted.size(); ++i)
      ASSERT_TRUE(ahead(*sorted[i - 1], *sorted[i], tab)) << "round " << round << " at " << i;
  }
}

TEST_F(HorsePackageWindow, CompoundMakesAHorseAndTheLastSoulsLeaveTheSoulTab) {
  items.SetHorseSouls({Souls("horse_chitu", 20, 10), Souls("horse_dilu", 10, 10)});
  HW* w = OpenHorseBag();
  ASSERT_NE(w, nullptr);
  SoulTab();
  ASSERT_EQ(Describe(w->currentItems), (std::vector<std::string>{"horse_chitu 20/10", "horse_dilu 10/10"}));
  // The first: 10 of 20 spent, the entry stays with 10, a horse joins.
  HClick("compound");
  ASSERT_TRUE(Answered("horseCompound"));
  EXPECT_EQ(Toast(), "horsepackage_compoundsuccess");
  EXPECT_EQ(Describe(w->currentItems), (std::vector<std::string>{"horse_chitu 10/10", "horse_dilu 10/10"}));
  EXPECT_EQ(w->currentItem, w->currentItems.front()) << "the first cell is chosen after a rebuild";
  EXPECT_EQ(w->kept.horseList.size(), 5u);
  // The last set of a kind: its entry goes.
  TapHorseCell(w, 1);
  ASSERT_EQ(w->currentItem->horseName, "horse_dilu");
  HClick("compound");
  ASSERT_TRUE(Answered("horseCompound", 2));
  EXPECT_EQ(Describe(w->currentItems), (std::vector<std::string>{"horse_chitu 10/10"}));
  HorseTab();
  EXPECT_EQ(std::count_if(w->currentItems.begin(), w->currentItems.end(),
                          [](const auto& c) { return c->horseName == "horse_dilu"; }),
            2);
  // A refusal changes nothing and shows nothing.
  SoulTab();
  ClearToast();
  items.ForceStatus("horseCompound", 1);
  HClick("compound");
  ASSERT_TRUE(Answered("horseCompound", 3));
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Describe(w->currentItems), (std::vector<std::string>{"horse_chitu 10/10"}));
  EXPECT_EQ(w->kept.horseList.size(), 6u);
}

TEST_F(HorsePackageWindow, DecomposeShowsItsPreviewFirstAndSureDecomposes) {
  items.SetHorses({Horse(1, "horse_jueying", 3, 2), Horse(2, "horse_chitu", 5, 1, true)});
  HW* w = OpenHorseBag();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->currentItem->horseId, 1);
  HClick("decompose");
  EXPECT_TRUE(HShown("sureDecompose"));
  ASSERT_TRUE(Answered("horseDecomposeReward"));
  EXPECT_EQ(Preview(w), (Names{{"fodder_hay", 4}}));
  // Cancel, close and the stretch area only hide the panel.
  for (const char* away : {"sureDecompose/CancelBtn", "sureDecompose/close", "sureDecompose/stretch"}) {
    SCOPED_TRACE(away);
    if (!HShown("sureDecompose")) {
      w->sureDecompose->SetActive(true);
      Step(2);
    }
    if (std::string(away).ends_with("stretch")) {
      // The stretch area is what the panel's window leaves uncovered.
      auto at = ui->ScreenCentreOf(ui->Find(HPath(away)));
      ASSERT_TRUE(at);
      ui->ClickAt({at->x + 500, at->y});
      Step(4);
    } else {
      HClick(away);
    }
    EXPECT_FALSE(HShown("sureDecompose"));
  }
  EXPECT_EQ(server.Sent("horseDecompose"), 0u);
  // An awakened horse: its fodder first, then the plain horse it gives back.
  TapHorseCell(w, 1);
  ASSERT_EQ(w->currentItem->horseId, 2);
  HClick("decompose");
  ASSERT_TRUE(Answered("horseDecomposeReward", 2));
  EXPECT_EQ(Preview(w), (Names{{"fodder_bean", 5}, {"horse_chitu", 1}}));
  EXPECT_EQ(items.Horses().size(), 2u) << "a preview decomposes nothing";
  HClick("sureDecompose/SureBtn");
  EXPECT_FALSE(HShown("sureDecompose"));
  ASSERT_TRUE(Answered("horseDecompose"));
  EXPECT_EQ(Toast(), "horsepackage_decomposesuccess");
  EXPECT_EQ(Describe(w->currentItems), (std::vector<std::string>{"horse_jueying L2 s3", "horse_chitu L1 s5"}));
  EXPECT_EQ(std::count_if(w->kept.horseList.begin(), w->kept.horseList.end(),
                          [](const auto& h) { return h->horseId == 2; }),
            0);
  // A refused decompose changes nothing; a refused preview leaves the list empty.
  ClearToast();
  items.ForceStatus("horseDecomposeReward", 1);
  items.ForceStatus("horseDecompose", 1);
  HClick("decompose");
  ASSERT_TRUE(Answered("horseDecomposeReward", 3));
  EXPECT_TRUE(Preview(w).empty());
  HClick("sureDecompose/SureBtn");
  ASSERT_TRUE(Answered("horseDecompose", 2));
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(Describe(w->currentItems).size(), 2u);
  // Souls are never decomposed.
  SoulTab();
  EXPECT_FALSE(HShown("decompose"));
  w->OndecomposeNimblyClick(nullptr);
  Step(10);
  EXPECT_EQ(server.Sent("horseDecomposeReward"), 3u);
}

TEST_F(HorsePackageWindow, BadListingsKeepTheFirstOfAnIdAndShowUnknownKindsAsEmpty) {
  // Duplicate ids and a kind the table does not know.
  items.SetHorses({Horse(7, "horse_dilu", 4, 9), Horse(7, "horse_chitu", 5, 30), Horse(8, "horse_unknown", 3, 40)});
  HW* w = OpenHorseBag();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->kept.horseList.size(), 2u);
  EXPECT_EQ(w->kept.horseList[0]->horseName, "horse_dilu");
  // The unknown kind sorts first (level 40) and shows the empty pane; it sends nothing.
  ASSERT_EQ(w->currentItem->horseName, "horse_unknown");
  EXPECT_EQ(HText("detail/title"), "");
  EXPECT_EQ(HText("detail/level"), "");
  EXPECT_EQ(w->frame->spriteName(), NimblyStarHelper::EMPTY_ITEM);
  EXPECT_FALSE(HShown("decompose"));
  EXPECT_FALSE(HShown("compound"));
  w->OndecomposeNimblyClick(nullptr);
  w->OnSureDecomposeBtnNimblyClick(nullptr);
  Step(10);
  EXPECT_EQ(server.Sent("horseDecomposeReward") + server.Sent("horseDecompose"), 0u);
  // A decompose reply for a horse the window does not keep removes nothing.
  NimblyHorseDecomposeResp r;
  auto given = std::make_shared<NimblyHorseBase>(Horse(9, "horse_dilu", 4, 1));
  r.horse.push_back(given);
  EXPECT_FALSE(w->kept.ApplyDecompose(42, r));
  EXPECT_EQ(w->kept.horseList.size(), 2u) << "nothing given back for a horse not kept";
}

TEST_F(HorsePackageWindow, APlayerWithoutHorsesSeesEmptyCellsAndAnEmptyPane) {
  items.SetHorses({});
  items.SetHorseSouls({});
  HW* w = OpenHorseBag();
  ASSERT_NE(w, nullptr);
  // The shown cells are the grid's padding alone, the chosen one empty.
  EXPECT_TRUE(Describe(w->currentItems).empty());
  EXPECT_TRUE(!w->currentItem || w->currentItem->IsEmpty());
  auto grid = w->packageContentList->NimblyData();
  ASSERT_TRUE(grid);
  EXPECT_FALSE(grid->empty());
  EXPECT_TRUE(std::all_of(grid->begin(), grid->end(), [](const auto& c) { return c && c->IsEmpty(); }));
  auto* cell = w->packageContentList->NimblyItems()[0]->GetComponent<NimblyHorsePackageProp>();
  EXPECT_EQ(cell->frame->spriteName(), NimblyStarHelper::EMPTY_ITEM);
  EXPECT_EQ(cell->countLabel->text(), "");
  EXPECT_EQ(HText("detail/title"), "");
  EXPECT_FALSE(HShown("decompose"));
  EXPECT_FALSE(HShown("compound"));
  SoulTab();
  EXPECT_TRUE(Describe(w->currentItems).empty());
  EXPECT_FALSE(HShown("compound"));
}

}  // namespace
