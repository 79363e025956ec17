// The melee arena's end window over the sample server: the outcome reported with
// "MeleePvpBattleEnd", the base's win or loss panel with the score and power gained (power below 1
// written "0"), the generals on a win only, the player's record taken from the reply, and a result
// the server did not take (status 2) or a failed report leaving three windows back without a click.
// The windows between (the launcher and the PVP battle window) stand in as plain windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "battle/windows/NimblyBattleEndWuJiangList.h"
#include "modes/arena/meleepvpbattleendNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/SessionCore.h"
#include "GameServer.h"

namespace {

using End = meleepvpbattleendNimblyUIManager;
using V = plat::Value;

class StandIn : public UIManager {};

constexpr const char* kMain = "ui_win_meleepvp";
constexpr const char* kBetween[] = {"ui_win_BattleTemp", "ui_win_pvpbattle"};

class MeleeBattleEnd : public MeleeTest {
 protected:
  static std::shared_ptr<BattleEndInfo> EndOf(bool win) {
    auto e = std::make_shared<BattleEndInfo>();
    e->info = V(std::make_shared<NimblyMeleeStartBattleReq>());
    e->isWin = win;
    for (const char* n : {"wujiang_sample_0", "wujiang_sample_1", "nobody"}) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->name = n;
      e->playerInfo.push_back(p);
    }
    return e;
  }
  // Boots, with the two battle windows standing in as plain windows.
  void SetUpStack() {
    ASSERT_TRUE(Open());
    auto& types = plat::TypeRegistry::Instance();
    types.Register<StandIn>("BattleTempNimblyUIManager");
    types.Register<StandIn>("pvpbattleNimblyUIManager");
  }
  // The main window (its placeholder) over the plain one, the two battle windows, then the end
  // window opened with a fight's end record.
  bool OpenEnd(bool win) {
    if (!ShowOverPlain(kMain)) return false;
    for (const char* w : kBetween) {
      Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), w, std::nullopt, false, nullptr);
      if (!WaitFor(w)) return false;
    }
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), End::kWindowName, plat::ValueArray{V(EndOf(win)), V(plat::ValueArray{})},
                       false, nullptr);
    return true;
  }
  static std::string Path(const std::string& rel) { return std::string("root/") + End::kWindowName + "/" + rel; }
  bool Shown(const std::string& rel) const {
    plat::SceneObject* o = ui->Find(Path(rel));
    return o && o->activeInHierarchy();
  }
  size_t Rows() const {
    End* w = Window<End>();
    NimblyBattleEndWuJiangList* l = w ? w->wujiangList.get() : nullptr;
    return l && l->dataValues ? l->dataValues->size() : 0;
  }
  // Back to the main window's placeholder: the stack is the plain window and it.
  bool BackAtMain() {
    return StepUntil([this] { return Current() == kMain && Settled() && !WindowObject(End::kWindowName); });
  }
};

TEST_F(MeleeBattleEnd, TheRecordedFightShowsItsScoreAndPowerAndAWinItsGenerals) {
  struct Case {
    const char* what;
    bool win;
    int32_t power;
    std::string powerText;
    size_t rows;
  } const cases[] = {
      {"a win without power", true, 0, "0", 2},  // the unknown general is left out
      {"a win with power below 0", true, -3, "0", 2},
      {"a win with power", true, 25, "25", 2},
      {"a loss", false, 4, "4", 0},
  };
  ASSERT_NO_FATAL_FAILURE(SetUpStack());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    melee->SetBattleEnd({12, c.power, 0});
    const size_t sent = melee->battleEnds().size();
    Holder()->playerInfo->honor = 0;
    ASSERT_TRUE(OpenEnd(c.win));
    ASSERT_TRUE(StepUntil([&] { return Current() == End::kWindowName && Settled() && Shown(c.win ? "win" : "lose"); }));
    ASSERT_EQ(melee->battleEnds().size(), sent + 1);
    EXPECT_EQ(melee->battleEnds().back(), c.win);
    EXPECT_EQ(ui->LabelText(Path("win/result/score")), "12");
    EXPECT_EQ(ui->LabelText(Path("win/result/power")), c.powerText);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(Holder()->playerInfo->honor, sample::MeleeContent::kEndHonor) << "the reply's player record";
    EXPECT_FLOAT_EQ(Window<End>()->FromPos().y, 50);
    // "sure" goes back three windows, to the main window.
    Step(4);
    // (the click's object is gone with the window by the time the click ends)
    plat::SceneObject* hit = ui->Click(Path(std::string(c.win ? "win" : "lose") + "/btns/Sure"));
    (void)hit;
    ASSERT_TRUE(BackAtMain());
    for (const char* w : kBetween) EXPECT_EQ(WindowObject(w), nullptr) << w;
  }
}

// A result the server did not take, and a report that failed: a loss panel without score or power
// that leaves by itself; the player's record stays.
TEST_F(MeleeBattleEnd, ANotAcceptedOrFailedReportShowsALossAndLeavesWithoutAClick) {
  ASSERT_NO_FATAL_FAILURE(SetUpStack());
  std::vector<std::string> errors;
  SysDelegate::Action confirm;
  SysDelegate::showWarning = [&](const std::string& title, const std::string& content, const std::string&,
                                 SysDelegate::Action onSure, bool) {
    errors.push_back(title + "/" + content);
    confirm = std::move(onSure);
  };
  for (bool failed : {true, false}) {
    SCOPED_TRACE(failed ? "failed" : "not accepted");
    melee->SetBattleEnd({12, 5, failed ? 0 : End::kRefused});
    if (failed) game.InjectFault("MeleePvpBattleEnd", sample::PostFault::Code(930));
    Holder()->playerInfo->honor = 0;
    const size_t sent = melee->battleEnds().size();
    ASSERT_TRUE(OpenEnd(true));
    if (failed) {
      ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
      EXPECT_EQ(errors.back(), "L(error)/L(930)");
      ASSERT_TRUE(confirm);
      confirm();
    }
    ASSERT_TRUE(BackAtMain());
    EXPECT_EQ(melee->battleEnds().size(), sent + 1) << "reported once";
    End* gone = Window<End>();
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(Holder()->playerInfo->honor, 0) << "no player record from it";
    EXPECT_EQ(errors.size(), 1u) << "the failed report's error only";
    game.ClearFaults();
  }
}

}  // namespace
