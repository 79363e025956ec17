// The tower's floor detail window over the tower window: the floor's guard and guard generals
// with the marks of those fallen earlier in the run, the run's own generals (a fallen one as an
// empty cell) and their fight value counting the fallen too, both bosses, the challenge with the
// saved line-up as it stands, the formation window it opens, and a floor the list lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/BoxedAction.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/WuJiangItem.h"
#include "modes/challenge/tongtiandetailNimblyUIManager.h"
#include "modes/challenge/tongtianformationNimblyUIManager.h"
#include "records/Generals.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using Detail = tongtiandetailNimblyUIManager;

class TongTianDetail : public ChallengeTest {
 protected:
  std::string Text(const std::string& rel) const { return Label(Detail::kWindowName, rel); }
  // The detail window over the tower window, as the tower's fight button opens it.
  Detail* OpenFromTower() {
    if (!OpenTower()) return nullptr;
    Tap(Path(Tower::kWindowName, "Fight"));
    return WaitFor(Detail::kWindowName) ? Window<Detail>() : nullptr;
  }
  // The detail window opened over the current window with a fight callback that records its calls.
  Detail* OpenRecording() {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Detail::kWindowName,
                       plat::ValueArray{BoxedValuesAction::Make([this](const plat::ValueArray& a) { fights.push_back(a); }),
                                        V(int32_t{1})},
                       true, nullptr);
    return WaitFor(Detail::kWindowName) ? Window<Detail>() : nullptr;
  }
  static std::string CellName(const plat::LiveRef<WuJiangItem>& c) {
    return c && c->wujiangName ? c->wujiangName->text() : std::string("(none)");
  }
  static Names Texts(const V& v) {
    Names out;
    for (const V& e : v.AsArray()) out.push_back(e.AsText());
    return out;
  }
  std::vector<plat::ValueArray> fights;
};

TEST_F(TongTianDetail, TheFloorAgainstTheRunWithTheMarksOfTheFallen) {
  formats["TongTianOppFormationTitle"] = "{0}'s team";
  ShapeTower([](NimblyTongTianInitResp& t) { t.floorItems[2]->guarderNickName = "[00ff00]Warden[-]"; });
  Detail* d = OpenFromTower();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text("floor"), "L(TongTianFloor_3)");
  EXPECT_EQ(Text("guardName"), "[\u200B00ff00]Warden[\u200B-]");
  EXPECT_EQ(Text("guardTitle"), "[\u200B00ff00]Warden[\u200B-]'s team");
  EXPECT_EQ(Text("guardFight"), "30000");
  // The guards in slot order; the fifth fell in an earlier fight of the run.
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(CellName(d->guardCells[i]), "");
    EXPECT_EQ(d->deadMarks[i]->activeSelf(), i == 4);
  }
  // The own generals: the fallen fifth shows as an empty cell, yet its fight still counts.
  int64_t fight = 0;
  for (const std::string& n : Run().formation->wuJiangs) fight += formation_base::DisplayedFight(*Holder()->NimblyGetWuJiang(n));
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CellName(d->myCells[i]).empty(), i == 4);
  }
  EXPECT_EQ(Text("myFight"), std::to_string(fight));
  EXPECT_TRUE(Shown(Path(Detail::kWindowName, "wise/myBoss")));
  EXPECT_TRUE(Shown(Path(Detail::kWindowName, "wise/oppBoss")));

  // The formation button (and the own team's area) opens the formation window, two levels above
  // the tower window.
  for (const char* control : {"Formation", "myTeam"}) {
    SCOPED_TRACE(control);
    Tap(Path(Detail::kWindowName, control));
    ASSERT_TRUE(WaitFor(tongtianformationNimblyUIManager::kWindowName));
    EXPECT_EQ(Window<tongtianformationNimblyUIManager>()->backLevel, 2);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Detail::kWindowName));
  }
}

TEST_F(TongTianDetail, TheChallengeFightsWithTheSavedLineUpAsItStands) {
  ASSERT_TRUE(OpenTower());
  ASSERT_NE(OpenRecording(), nullptr);
  Tap(Path(Detail::kWindowName, "TiaoZhan"));
  ASSERT_EQ(fights.size(), 1u);
  const plat::ValueArray& f = fights[0];
  ASSERT_EQ(f.size(), 3u);
  // The fallen fifth general goes too: the server receives the saved line-up so.
  EXPECT_EQ(Texts(f[0]), Run().formation->wuJiangs);
  EXPECT_EQ(Texts(f[0]).size(), 5u);
  EXPECT_EQ(f[1].AsInt32(), 1);
  EXPECT_EQ(Texts(f[2]), Names{"wiseskill_1"});
}

TEST_F(TongTianDetail, SevenGuardsShowTheirFirstFiveAndAFloorTheListLacksShowsNoGuard) {
  ShapeTower([](NimblyTongTianInitResp& t) {
    auto& guards = t.floorItems[2]->wuJiangs;
    for (int k = 0; k < 2; ++k) guards.push_back(plat::proto::Clone(*guards[0]));
    guards[5]->isDead = true;
    guards[4]->isDead = false;
  });
  ASSERT_TRUE(OpenTower());
  Detail* d = OpenRecording();
  ASSERT_NE(d, nullptr);
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(d->deadMarks[i]->activeSelf()) << i;
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Tower::kWindowName));

  Run().currentFloor = 99;
  d = OpenRecording();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text("floor"), "");
  EXPECT_EQ(Text("guardName"), "");
  EXPECT_EQ(Text("guardTitle"), "");
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CellName(d->guardCells[i]), "");
    EXPECT_FALSE(d->deadMarks[i]->activeSelf());
  }
  EXPECT_FALSE(Shown(Path(Detail::kWindowName, "wise/oppBoss")));
}

}  // namespace
