// The gift window on the real start-up against the sample server's bond state: over the sworn
// window after the bond, over the main window before it; the counts and the number pad, the sort,
// giving and the result bar, the visit to the tavern and the close handing the last reply back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BondsFixture.h"
#include "core/BoxedAction.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/ConquestTavern.h"
#include "social/bonds/GiftGivingNimblyUIManager.h"

namespace {

using bonds_test::BondsTest;
using G = GiftGivingNimblyUIManager;
using Gift = sample::SampleBonds::Gift;

constexpr const char* kBrother = "wujiang_sample_0";

class GiftGivingWindow : public BondsTest {
 protected:
  std::vector<std::shared_ptr<UseGiftResp>> handedBack;
  int handedBackCalls = 0;

  // The first bond made unbonded: favour `degree` of 100, `used` of 5 gifts given today.
  void BeforeTheBond(int32_t degree, int32_t used) {
    Shape([&](sample::SampleBonds& b) {
      b.bonds[0].sworn = false;
      b.bonds[0].degree = degree;
      b.bonds[0].giftsUsed = used;
    });
  }

  // Opens the gift window over the main window, as the general detail window does, with a
  // callback that records what it is handed.
  G* OpenOverMain(const std::string& name) {
    if (!Ready()) return nullptr;
    auto onClose = BoxedValuesAction::Make([this](const plat::ValueArray& pars) {
      ++handedBackCalls;
      handedBack.push_back(pars.empty() ? nullptr : pars[0].As<UseGiftResp>());
    });
    Ctrl()->ShowWindow(nullptr, G::kWindowName, plat::ValueArray{plat::Value(name), onClose}, true, nullptr);
    return AwaitGifts();
  }
  // Opens the sworn window and its gift button.
  G* OpenOverSworn(const std::string& name) {
    if (!OpenSworn(name)) return nullptr;
    Click("Gift");
    return AwaitGifts();
  }
  G* AwaitGifts() {
    G* g = nullptr;
    const bool drawn = Wall([&] {
      g = Current() == G::kWindowName ? Window<G>() : nullptr;
      return g && g->initResp && Settled();
    });
    EXPECT_TRUE(drawn) << Current();
    if (!drawn) return nullptr;
    Calm();
    return g;
  }

  std::string Text(G* g, G::Label i) const {
    plat::ui::Label* l = i < g->labels.size() ? g->labels[i].get() : nullptr;
    return l ? l->text() : std::string("(no label)");
  }
  // The gift ids in list order (padding cells as "").
  static std::vector<std::string> Order(G* g) {
    std::vector<std::string> ids;
    for (const auto& x : g->initResp->gifts) ids.push_back(x ? x->giftId : "(null)");
    return ids;
  }
  // The cell that shows the gift.
  static GiftItemProp* Cell(G* g, const std::string& id) {
    GiftList* l = g->giftList.get();
    if (!l) return nullptr;
    for (GiftItemProp* c : l->sceneObject()->GetComponentsInChildren<GiftItemProp>(false))
      if (c->NimblyValue() && c->NimblyValue()->giftId == id) return c;
    return nullptr;
  }
  // Taps the cell of the gift on the screen.
  void Select(G* g, const std::string& id) {
    GiftItemProp* c = Cell(g, id);
    ASSERT_NE(c, nullptr) << id;
    auto at = ui->ScreenCentreOf(c->sceneObject());
    ASSERT_TRUE(at.has_value()) << id;
    Step(4);
    plat::SceneObject* hit = ui->ClickAt(*at);
    ASSERT_NE(hit, nullptr) << id;
    ASSERT_TRUE(g->currentItem && g->currentItem->giftId == id) << hit->name() << " " << at->x << "," << at->y;
  }
  // A click that closes the window (the toolkit then reports no object it went to).
  void ClickToClose(const std::string& path) {
    Step(4);
    ui->Click("root/" + Current() + "/" + path);
  }
  void Clicks(const std::string& path, int n) {
    for (int i = 0; i < n; ++i) Click(path);
  }
  std::string Sprite(const plat::LiveRef<plat::ui::Sprite>& s) const { return s.get() ? s.get()->spriteName() : "(none)"; }
  float Bar(G* g) const { return g->resultBar.get() ? g->resultBar.get()->value() : -1.0f; }
  // Gives what the count says and waits for the reply.
  void Give(size_t answered) {
    Click("Detail/confirmUse");
    ASSERT_TRUE(Answered("useJieYiGift", answered));
    Calm();
  }
};

// The allowed count: before the bond the gifts left today cap the owned count, after it only the
// owned count does; plus, max and the pad all stop at it, minus at 0.
struct CountCase {
  bool sworn;
  int32_t allowed;
};
class GiftCounts : public GiftGivingWindow, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GiftCounts, TheCountStopsAtTheAllowedCountWhateverEditsIt) {
  const CountCase c = GetParam();
  if (!c.sworn) BeforeTheBond(40, 2);
  G* g = c.sworn ? OpenOverSworn(kBrother) : OpenOverMain(kBrother);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Shown(g->dailyCountObj.get()), !c.sworn);
  if (!c.sworn) {
    EXPECT_EQ(Text(g, G::kDailyCountLabel), "Gifts left today: 3/5");
  }
  Select(g, "gift_jade");  // 7 owned, addNum 40, liked (rate 1.5)
  EXPECT_EQ(Text(g, G::kCountLabel), "1");
  EXPECT_EQ(Text(g, G::kGainAfterLabel), "40x150%");
  Clicks("Detail/UseAdd", 9);
  EXPECT_EQ(g->useCount, c.allowed);
  EXPECT_EQ(Text(g, G::kGainLabel), std::to_string(40 * c.allowed));
  Clicks("Detail/UseReduce", 9);
  EXPECT_EQ(g->useCount, 0);
  Click("Detail/MaxCount");
  EXPECT_EQ(g->useCount, c.allowed);
  Click("Detail/NumCount");
  ASSERT_TRUE(Shown(g->numberPad.get()));
  for (const char* key : {"cehui", "9"}) Click(std::string("NumberPad/") + key);
  EXPECT_EQ(g->useCount, c.allowed);
  Click("NumberPad/cehui");
  Click("NumberPad/1");
  EXPECT_EQ(g->useCount, 1);
  Click("NumberPad/close");
  EXPECT_FALSE(Shown(g->numberPad.get()));
  EXPECT_EQ(g->useCount, 1);
}

INSTANTIATE_TEST_SUITE_P(GiftGivingWindow, GiftCounts, ::testing::Values(CountCase{false, 3}, CountCase{true, 7}),
                         [](const auto& info) { return info.param.sworn ? "AfterTheBond" : "BeforeTheBond"; });

// Status, then quality, then the table id decide, each higher first; the padding comes last.
TEST_F(GiftGivingWindow, TheListSortsByPreferenceQualityAndIdWithThePaddingLast) {
  Shape([](sample::SampleBonds& b) {
    b.gifts = {{"gift_wine", 1, "2", "2", 10}, {"gift_book", 1, "-1", "4", 150}, {"gift_jade", 1, "2", "2", 40},
               {"gift_tea", 1, "0", "0", 20},  {"gift_sword", 1, "4", "4", 80},  {"gift_lute", 1, "2", "2", 30},
               {"gift_fan", 1, "3", "3", 40},  {"gift_plain", 1, "1", "1", 0}};
  });
  G* g = OpenOverSworn(kBrother);
  ASSERT_NE(g, nullptr);
  const std::vector<std::string> expected = {"gift_sword", "gift_fan",   "gift_lute", "gift_jade", "gift_wine",
                                             "gift_plain", "gift_tea",   "gift_book", "",          "",
                                             "",           ""};
  EXPECT_EQ(Order(g), expected);
  // the first gift is selected; a cell shows the preference of its status, a padding cell none
  EXPECT_EQ(g->currentItem->giftId, "gift_sword");
  EXPECT_EQ(Sprite(g->preferenceIcon), "ui_com_hgd05");
  EXPECT_EQ(Text(g, G::kGainAfterLabel), "80");
  EXPECT_EQ(Sprite(Cell(g, "gift_book")->preferenceIcon), "ui_com_hgd00");
  EXPECT_EQ(Sprite(Cell(g, "gift_tea")->preferenceIcon), "ui_com_hgd01");
  Select(g, "gift_book");
  EXPECT_EQ(Text(g, G::kGainAfterLabel), "150x[e52c2c]???[-]");
  EXPECT_EQ(Sprite(g->preferenceCopy), "ui_com_hgd00");
}

// A count of 0 sends nothing; an unrevealed gift is revealed by the reply; the last piece leaves
// the list and the first gift is selected; with none left nothing is and the button is disabled.
TEST_F(GiftGivingWindow, GivingRevealsThePreferenceAndTheLastPieceLeavesTheList) {
  Shape([](sample::SampleBonds& b) { b.gifts = {{"gift_fan", 2, "-1", "3", 40}, {"gift_wine", 1, "0", "0", 10}}; });
  G* g = OpenOverSworn(kBrother);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->currentItem->giftId, "gift_wine");
  Select(g, "gift_fan");
  Click("Detail/UseReduce");
  Click("Detail/UseReduce");
  EXPECT_EQ(g->useCount, 0);
  Click("Detail/confirmUse");
  Calm();
  EXPECT_EQ(Sent("useJieYiGift"), 0u);

  Click("Detail/UseAdd");
  ClearToast();
  Give(1);
  // revealed as 3 (rate 2): the cell and the detail show it; after the bond a toast tells the gain
  EXPECT_EQ(Cell(g, "gift_fan")->NimblyValue()->status, "3");
  EXPECT_EQ(Sprite(Cell(g, "gift_fan")->preferenceIcon), "ui_com_hgd04");
  EXPECT_EQ(Text(g, G::kGainAfterLabel), "40x200%");
  EXPECT_EQ(AwaitToast(), "Sample general 1: favour +80");
  EXPECT_FALSE(Shown(g->resultPanel.get()));

  Give(2);  // the fan's last piece
  EXPECT_EQ(Cell(g, "gift_fan"), nullptr);
  ASSERT_NE(g->currentItem, nullptr);
  EXPECT_EQ(g->currentItem->giftId, "gift_wine");
  Give(3);  // the wine's only piece
  EXPECT_EQ(g->currentItem, nullptr);
  EXPECT_EQ(Text(g, G::kNameLabel), "");
  plat::SceneObject* use = g->useBtn.get();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->GetComponent<plat::ui::Sprite>()->spriteName(), "ui_com_anniu2");
  Click("Detail/confirmUse");
  Calm();
  EXPECT_EQ(Sent("useJieYiGift"), 3u);
}

// Before the bond the result bar runs from the fraction last drawn to the new one over the frames,
// also for the first gift; the background hides the result, or closes the window once the favour
// is full and hands the opener the last reply.
TEST_F(GiftGivingWindow, TheResultBarRunsFromThePreviousFavourAndAFullFavourCloses) {
  BeforeTheBond(20, 0);
  G* g = OpenOverMain(kBrother);
  ASSERT_NE(g, nullptr);
  Select(g, "gift_wine");  // addNum 10, rate 0.5: 5 favour a piece
  Click("Detail/confirmUse");
  std::vector<float> bar;
  ASSERT_TRUE(FramesUntil([&] {
    bar.push_back(Bar(g));
    return Sent("useJieYiGift") == 1 && !Holder()->isRequiring && std::abs(Bar(g) - 0.25f) < 1e-4f;
  }));
  ASSERT_TRUE(Shown(g->resultPanel.get()));
  EXPECT_EQ(Text(g, G::kResultTitleLabel), "Gift given");
  std::vector<float> moving;
  for (float v : bar)
    if (v > 0.2f + 1e-4f && v < 0.25f - 1e-4f) moving.push_back(v);
  EXPECT_GE(moving.size(), 10u) << "the bar moves over the frames from 0.2";
  Click("ResultPanel/background");
  EXPECT_FALSE(Shown(g->resultPanel.get()));
  EXPECT_EQ(Current(), G::kWindowName);

  Select(g, "gift_sword");  // 80 x 2 fills the favour
  Give(2);
  ASSERT_TRUE(FramesUntil([&] { return Bar(g) == 1.0f; }));
  ClickToClose("ResultPanel/background");
  ASSERT_TRUE(Wall([&] { return Current() != G::kWindowName && Settled(); }));
  ASSERT_EQ(handedBackCalls, 1);
  ASSERT_NE(handedBack[0], nullptr);
  EXPECT_EQ(handedBack[0]->detail->favorInfo->curDegree, 100);
}

// Toasts refuse a gift while no gift is left today or the favour is full; nothing is sent.
struct RefusalCase {
  const char* name;
  int32_t degree, used;
  const char* toast;
};
class GiftRefusals : public GiftGivingWindow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GiftRefusals, GivingIsRefusedWithAToastAndNothingSent) {
  const RefusalCase c = GetParam();
  BeforeTheBond(c.degree, c.used);
  G* g = OpenOverMain(kBrother);
  ASSERT_NE(g, nullptr);
  ClearToast();
  Click("Detail/confirmUse");
  EXPECT_EQ(AwaitToast(), c.toast);
  Calm();
  EXPECT_EQ(Sent("useJieYiGift"), 0u);
}

INSTANTIATE_TEST_SUITE_P(GiftGivingWindow, GiftRefusals,
                         ::testing::Values(RefusalCase{"NoGiftsLeftToday", 40, 5, "BeforeSwornGift_NoCount"},
                                           RefusalCase{"FullFavour", 100, 0, "The bond is at its top level."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tavern hides the window; on return the gifts are fetched again, the selection is kept by id
// and the pad's keys edit the count again. Closing hands the sworn window the last reply.
TEST_F(GiftGivingWindow, AfterTheTavernThePadWorksAndTheSelectionIsKeptThenTheCloseRedrawsTheOpener) {
  G* g = OpenOverSworn(kBrother);
  ASSERT_NE(g, nullptr);
  Select(g, "gift_jade");
  const GiftItemPtr before = g->currentItem;
  Click("Tavern");
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_tavernInvite" && Settled(); })) << Current();
  Calm();
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Wall([&] { return Current() == G::kWindowName && Settled(); })) << Current();
  ASSERT_TRUE(Answered("initPackageInfo", 2));
  Calm();
  ASSERT_NE(g->currentItem, nullptr);
  EXPECT_EQ(g->currentItem->giftId, "gift_jade");
  EXPECT_NE(g->currentItem, before) << "the gift of the new list";
  Click("Detail/NumCount");
  Click("NumberPad/cehui");
  Click("NumberPad/2");
  EXPECT_EQ(g->useCount, 2);
  EXPECT_EQ(Text(g, G::kGainLabel), "80");

  Give(1);
  ClickToClose("CloseBtn");
  ASSERT_TRUE(Wall([&] { return Current() == SwornNimblyUIManager::kWindowName && Settled(); })) << Current();
  auto* w = Window<SwornNimblyUIManager>();
  ASSERT_NE(w, nullptr);
  // 2 x 40 x 1.5 = 120 on 40 of 100 at level 9: level 10 with 60
  EXPECT_TRUE(Wall([&] { return bonds_test::BondsTest::Text(w, SwornNimblyUIManager::kExpLabel) == "60/100"; }));
}

// Rates the reply does not hold count as 1 (one log line); the gain is truncated towards zero.
TEST_F(GiftGivingWindow, ARateTheReplyLacksCountsAsOne) {
  Shape([](sample::SampleBonds& b) {
    b.gifts = {{"gift_fan", 3, "3", "3", 40}};
    b.rates = {0.5f};
  });
  plat::LogCapture log;
  G* g = OpenOverSworn(kBrother);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(Text(g, G::kGainAfterLabel), "40x100%");
  Click("Detail/UseAdd");
  ClearToast();
  Give(1);
  // the sample server counts the missing rate as 1 too: 2 x 40
  EXPECT_EQ(AwaitToast(), "Sample general 1: favour +80");
  EXPECT_EQ(log.Count("no rate for preference 3"), 1u) << "one line however often the rate is read";
}

// A reply with gaps: an empty id, a status that is no number, a gift without a "giftItem" row, a
// negative count and an addNum that is no number are drawn with defaults; the window goes on.
TEST_F(GiftGivingWindow, RepliesWithGapsDrawWithDefaults) {
  game.Replace("initPackageInfo", [](const sample::GameServer::Command&) {
    InitGiftResp r;
    r.success = true;
    auto gift = [](const char* id, int32_t count, const char* status) {
      auto g = std::make_shared<GiftItem>();
      g->giftId = id;
      g->count = count;
      g->status = status;
      return g;
    };
    r.gifts = {gift("", 4, "4"), gift("gift_plain", 2, "abc"), gift("gift_nothing", 3, "1"), gift("gift_wine", -2, "0")};
    return sample::GameServer::Answer::Ok(r);
  });
  plat::LogCapture log;
  G* g = OpenOverSworn(kBrother);
  ASSERT_NE(g, nullptr);
  const std::vector<std::string> firstFour = {"gift_nothing", "gift_wine", "gift_plain", ""};
  const std::vector<std::string> order = Order(g);
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4), firstFour);
  // the first gift has no row: logged, the detail left empty
  EXPECT_TRUE(log.Contains("not exist id:gift_nothingingiftItem"));
  EXPECT_EQ(Text(g, G::kNameLabel), "");
  Select(g, "gift_plain");
  EXPECT_EQ(Text(g, G::kNameLabel), "Plain box");
  EXPECT_EQ(Text(g, G::kGainLabel), "0");
  EXPECT_EQ(Sprite(g->preferenceIcon), "ui_com_hgd00");
  Select(g, "gift_wine");  // none owned: the count cannot rise and the pad stays shut
  Click("Detail/UseAdd");
  EXPECT_EQ(g->useCount, 1);
  Click("Detail/NumCount");
  EXPECT_FALSE(Shown(g->numberPad.get()));
  ClickToClose("CloseBtn");
  EXPECT_TRUE(Wall([&] { return Current() == SwornNimblyUIManager::kWindowName && Settled(); })) << Current();
}

}  // namespace
