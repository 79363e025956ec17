// The endless attack's chapter popup over the endless attack's window: its number out of the
// chapter count in the label's colours, its title and description from the table, the items it
// may reward (each shown item once, in descending ordinal order), and the fight button, which
// takes taps only where a fight is possible and hands the opener's callback to the formation
// window with the back level 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/BoxedAction.h"
#include "modes/challenge/alwaysAttackformationNimblyUIManager.h"
#include "modes/challenge/alwaysattackdaguandetailNimblyUIManager.h"
#include "modes/stages/NimblyDropItemList.h"
#include "records/Challenge.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using Detail = alwaysattackdaguandetailNimblyUIManager;
using Formation = alwaysAttackformationNimblyUIManager;

std::shared_ptr<NimblyAlwaysAttackDaGuanItem> Chapter(int32_t id, const Names& rewards) {
  auto d = std::make_shared<NimblyAlwaysAttackDaGuanItem>();
  d->id = id;
  for (const std::string& r : rewards) {
    auto drop = std::make_shared<BattleDropItem>();
    drop->name = r;
    drop->count = 1;
    d->rewards.push_back(std::move(drop));
  }
  return d;
}

class AlwaysAttackDetail : public ChallengeTest {
 protected:
  // The popup over the endless attack's window, as a chapter tap opens it, with a fight callback
  // that records its calls.
  Detail* OpenWith(plat::ValueArray pars) {
    if (Current() != Endless::kWindowName && !OpenEndless()) return nullptr;
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Detail::kWindowName, std::move(pars), false, nullptr);
    return WaitFor(Detail::kWindowName) ? Window<Detail>() : nullptr;
  }
  V Recorder() {
    return BoxedValuesAction::Make([this](const plat::ValueArray& a) { fights.push_back(a); });
  }
  // The shown item names (the list's padding left out).
  static Names Shown(Detail* d) {
    Names out;
    if (const auto& data = d->rewardList->NimblyData())
      for (const std::string& n : *data)
        if (!n.empty()) out.push_back(n);
    return out;
  }
  std::string Text(const std::string& rel) const { return Label(Detail::kWindowName, rel); }
  void Close() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Endless::kWindowName));
  }
  std::vector<plat::ValueArray> fights;
};

TEST_F(AlwaysAttackDetail, NumberTitleAndTheRewardsEachShownOnce) {
  struct Case {
    const char* what;
    plat::ValueArray pars;
    std::string number, title;
    Names shown;
  } const cases[] = {
      {"the first of twelve, random rewards shown as their generic items",
       {V(Chapter(0, {"item_a", "[cailiao_1]", "item_b", "[wujiang_blue]", "[cailiao_2]", "item_a"})), V(true), V(),
        V(int32_t{12})},
       "[ff5a00]1[-][ffe5d2]/12[-]",
       "The Yellow Turbans",
       {"item_tongyongcailiao1", "item_suijiwujiang1", "item_b", "item_a"}},
      {"a chapter without rewards", {V(Chapter(4, {})), V(false), V(), V(int32_t{5})}, "[ff5a00]5[-][ffe5d2]/5[-]",
       "Red Cliffs", {}},
      {"no chapter count: ten", {V(Chapter(2, {"item_x"})), V(true), V()}, "[ff5a00]3[-][ffe5d2]/10[-]", "Xuzhou",
       {"item_x"}},
      {"a chapter the table lacks", {V(Chapter(30, {})), V(true), V(), V(int32_t{5})}, "[ff5a00]31[-][ffe5d2]/5[-]", "",
       {}},
      {"parameters of other types", {V("chapter"), V(int32_t{1}), V(), V("five")}, "[ff5a00]1[-][ffe5d2]/10[-]", "",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Detail* d = OpenWith(c.pars);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text("number"), c.number);
    EXPECT_EQ(Text("title"), c.title);
    EXPECT_EQ(Shown(d), c.shown);
    Close();
  }
  EXPECT_EQ(Label(Endless::kWindowName, "leave"), "[ff3917]2[-][ffe5d2]/3[-]") << "the window under it unchanged";
}

TEST_F(AlwaysAttackDetail, TheFightLeadsToTheFormationWindowOnlyWhereAFightIsPossible) {
  ShapeAlwaysAttack([](sample::AlwaysAttackState& s) { s.info->status = 1; });
  // No fight: the button takes no tap, and a call from elsewhere opens nothing.
  Detail* d = OpenWith({V(Chapter(1, {})), V(false), Recorder(), V(int32_t{5})});
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Clickable(Path(Detail::kWindowName, "TiaoZhan")));
  d->OnTiaoZhanNimblyClick(nullptr);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Detail::kWindowName);
  Close();
  // A fight: the formation window hands the choice to the opener's callback with the back level 2.
  ASSERT_NE(OpenWith({V(Chapter(2, {})), V(true), Recorder(), V(int32_t{5})}), nullptr);
  ASSERT_TRUE(Clickable(Path(Detail::kWindowName, "TiaoZhan")));
  Tap(Path(Detail::kWindowName, "TiaoZhan"));
  ASSERT_TRUE(WaitFor(Formation::kWindowName));
  Tap(Path(Formation::kWindowName, "FightBtn"));
  ASSERT_EQ(fights.size(), 1u);
  ASSERT_EQ(fights[0].size(), 3u);
  EXPECT_EQ(fights[0][0].AsArray().size(), 5u);
  EXPECT_EQ(fights[0][1].AsInt32(), 2);
}

}  // namespace
