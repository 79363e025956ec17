// The spar dialog over a plain window on the client's real start-up: both line-ups from the two
// summaries (five cells a side, empty past the list, no sixth general), the caption and fight sums,
// the player's own boss from his main formation, the count line only with five parameters, and the
// fight's hand-over through the battle loading screen, which runs nothing once the dialog is gone.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "generals/WuJiangItem.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/EscapeMarkup.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

namespace {

using Spar = friendbattleNimblyUIManager;
using Player = std::shared_ptr<NimblyPlayerBaseInfo>;
using wise_skill_display::BossHead;

// Builds one side's summary with predictable figures: general i gets level 30 + i and fight 1000 *
// (i + 1), so three generals sum to 6000 and six to 21000. The names repeat after the sixth.
Player Summary(const std::string& id, const std::string& name, size_t generals, const std::string& boss) {
  auto p = std::make_shared<NimblyPlayerBaseInfo>();
  p->playerID = id;
  p->playerName = name;
  p->bossID = boss;
  const char* names[] = {"guanyu", "zhangfei", "liubei", "caocao", "sunquan", "zhaoyun"};
  for (size_t i = 0; i < generals; ++i) {
    auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
    g->wuJiangName = names[i % 6];
    g->star = 2;
    g->level = static_cast<int32_t>(30 + i);
    g->fight = static_cast<int32_t>(1000 * (i + 1));
    p->wuJiangs.push_back(g);
  }
  return p;
}

// Fixture that opens the dialog with a recording battle operation and reads its cells back. The
// operation captures the fixture and appends to battles, so a test can tell both whether it ran
// and with which summaries.
class SparDialog : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    formats["LegionBattleCount"] = "{0}/{1}";
    formats["TongTianOppFormationTitle"] = "Against {0}";
  }
  // Opens the dialog with the two summaries, a battle operation that records its calls and the
  // extra parameters.
  bool OpenSpar(const Player& own, const Player& opp, std::vector<plat::Value> extra = {}) {
    // The first three parameters are fixed in order: own summary, opponent's summary, boxed
    // operation. The extras follow them, so two extras make the five-parameter form.
    plat::ValueArray pars{plat::Value(own), plat::Value(opp), Spar::BoxedBattle::Make([this](const Player& a, const Player& b) {
                            battles.push_back({a, b});
                          })};
    for (auto& v : extra) pars.push_back(std::move(v));
    return ShowOverPlain(Spar::kWindowName, std::move(pars));
  }
  Spar* Dialog() const { return Window<Spar>(); }
  // How many of the side's cells show a general (a level), and whether the others show as empty.
  static size_t Filled(const std::array<plat::LiveRef<WuJiangItem>, Spar::kCells>& cells, bool& restEmpty) {
    // A cell counts as filled by its level text alone. restEmpty is reset on each call and turns
    // false at the first unfilled cell that does not look empty. A null cell is skipped and
    // affects neither result.
    size_t filled = 0;
    restEmpty = true;
    for (const auto& c : cells) {
      if (!c) continue;
      const bool has = c->wujiangLevel && !c->wujiangLevel->text().empty();
      if (has) {
        // An empty cell must show its add object and carry no name; a cell without an add object
        // does not pass as empty.
        ++filled;
      } else if (!(c->add && c->add->activeSelf()) || (c->wujiangName && !c->wujiangName->text().empty())) {
        restEmpty = false;
      }
    }
    return filled;
  }
  // Returns "(none)" when the cell, its icon child or the sprite is missing, so a broken lookup
  // fails the comparison with a readable value instead of crashing.
  static std::string IconOf(const plat::LiveRef<plat::SceneObject>& cell) {
    plat::SceneObject* icon = cell ? cell->Find("Sprite_icon") : nullptr;
    auto* s = icon ? icon->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "(none)";
  }

  // Keeps the shared pointers as received, which lets a test compare object identity and not just
  // contents.
  struct Battle {
    Player own, opp;
  };
  std::vector<Battle> battles;
};

TEST_F(SparDialog, ShowsBothLineUpsWithEmptyCellsPastTheListAndTheOwnBossOfTheMainFormation) {
  ASSERT_TRUE(Open());
  const std::shared_ptr<NimblyFormation>& main = Holder()->BattleFormation();
  ASSERT_TRUE(main);
  // The main formation gets a different boss from the own summary's "caocao", so the icon shows
  // which of the two sources was used.
  main->bossID = "liubei";
  const Player own = Summary("me", "Me", 6, "caocao");
  // The name carries a colour tag so that the title check covers escaping; a plain name could pass
  // without it.
  const Player opp = Summary("2000002", "Gan [ff0000]Ning", 3, "caocao");
  ASSERT_TRUE(OpenSpar(own, opp));
  Spar* d = Dialog();
  ASSERT_NE(d, nullptr);
  bool restEmpty = false;
  EXPECT_EQ(Filled(d->oppWuJiangs, restEmpty), 3u);
  EXPECT_TRUE(restEmpty) << "the two cells past the opponent's list are empty";
  EXPECT_EQ(Filled(d->myWuJiangs, restEmpty), 5u) << "no sixth general";
  EXPECT_EQ(d->title->text(), "Against " + EscapeMarkup("Gan [ff0000]Ning"));
  EXPECT_EQ(d->oppFight->text(), "6000");
  // 1000 + 2000 + ... + 6000 = 21000; the five visible cells alone would give 15000.
  EXPECT_EQ(d->myFight->text(), "21000") << "the first five of six and the sixth";
  // If both bosses shared one head sprite, the two icon checks below could not tell them apart.
  ASSERT_NE(BossHead("liubei"), BossHead("caocao"));
  EXPECT_EQ(IconOf(d->bossItem), BossHead("liubei")) << "the main formation's boss, not the summary's";
  EXPECT_EQ(IconOf(d->enemyBossItem), BossHead("caocao"));
}

TEST_F(SparDialog, TheCountLineShowsWithExactlyFiveParameters) {
  ASSERT_TRUE(Open());
  const struct {
    const char* name;
    std::vector<plat::Value> extra;
    bool shown;
  } cases[] = {
      {"three parameters", {}, false},
      {"five parameters", {plat::Value(1), plat::Value(3)}, true},
      {"four parameters", {plat::Value(1)}, false},
  };
  // Each round opens a fresh dialog and closes it again, so every case starts from the settled
  // plain window.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenSpar(Summary("me", "Me", 2, ""), Summary("x", "X", 1, ""), c.extra));
    Spar* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->countLabel->sceneObject()->activeInHierarchy(), c.shown);
    EXPECT_EQ(d->hint->activeInHierarchy(), c.shown);
    if (c.shown) {
      // The extras 1 and 3 fill the "{0}/{1}" format in that order.
      EXPECT_EQ(d->countLabel->text(), "1/3");
    }
    d->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Current() == kPlain && Settled(); }));
  }
}

TEST_F(SparDialog, TheFightHandsBothSummariesOverOnceTheLoadingScreenIsUpAndTheDialogHasGone) {
  ASSERT_TRUE(Open());
  const Player own = Summary("me", "Me", 2, "");
  const Player opp = Summary("x", "X", 1, "");
  ASSERT_TRUE(OpenSpar(own, opp, {plat::Value(0), plat::Value(3)}));
  Tap(std::string("root/") + Spar::kWindowName + "/window/Battle");
  ASSERT_TRUE(StepUntil([&] { return !battles.empty(); }));
  // The wait above ends at the first call, so this makes sure the operation did not run twice in
  // that time.
  ASSERT_EQ(battles.size(), 1u);
  // Shared pointers compare by address: the operation must receive the very objects the dialog was
  // opened with.
  EXPECT_EQ(battles[0].own, own);
  EXPECT_EQ(battles[0].opp, opp);
  EXPECT_EQ(Current(), kPlain) << "the dialog went back before the operation ran";
  EXPECT_EQ(WindowObject(Spar::kWindowName), nullptr);
  NimblyBattleLoading* loading = NimblyBattleLoading::instance();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->NimblyisShowing()) << "the operation's caller hides it";
  // The recording operation leaves the loading screen up, so the test plays the caller's part and
  // waits until it is down.
  loading->NimblyHide();
  ASSERT_TRUE(StepUntil([&] { return !loading->NimblyisShowing(); }));
}

TEST_F(SparDialog, ADialogGoneByTheTimeTheLoadingScreenIsUpHidesItAndRunsNothing) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenSpar(Summary("me", "Me", 2, ""), Summary("x", "X", 1, "")));
  Spar* d = Dialog();
  ASSERT_NE(d, nullptr);
  NimblyBattleLoading* loading = NimblyBattleLoading::instance();
  ASSERT_NE(loading, nullptr);
  // The handler is called directly, and the wait that follows stops as soon as the screen reports
  // showing, while the hand-over is still pending.
  d->OnBattleNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return loading->NimblyisShowing(); }));
  // The dialog's class goes before the screen's fade-in ends.
  plat::Destroy(d);
  Step(1);
  ASSERT_TRUE(StepUntil([&] { return !loading->NimblyisShowing(); })) << "the screen is hidden again";
  // Thirty more steps give a late hand-over time to arrive; checking at once could miss it.
  Step(30);
  EXPECT_TRUE(battles.empty());
}

}  // namespace
