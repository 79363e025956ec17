// The best-of-three opponent choice window, opened from the real arena main window against the
// sample server's arena: what the opponent requests carry, the slots bound from the reply (the
// last one offered selected with its marker and effect, slots past the reply hidden), the two sides
// drawn (the opponent's formations hidden by rank), swaps here and where they go, the opponent's
// formation window with the same rows hidden, the series' start and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WangZheFixture.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "modes/arena/wangzheNimblyUIManager.h"
#include "modes/arena/wangzheoppNimblyUIManager.h"
#include "modes/arena/wangzheoppformationNimblyUIManager.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"
#include "ui/UI3DFX.h"

namespace {

using MainW = wangzheNimblyUIManager;
using W = wangzheoppNimblyUIManager;

class WangZheOppWindow : public WangZheTest {
 protected:
  void SetUp() override {
    WangZheTest::SetUp();
    formats["TongTianOppFormationTitle"] = "{0}'s line-ups";
  }
  // The opponent button, then the window current and idle with its opponents bound.
  bool OpenOpp() {
    const size_t asked = Sent("SelectWangZheOpp");
    Tap(MainPath("bottom/OppBtn"));
    return StepUntil([&] { return Current() == W::kWindowName && Settled() && Sent("SelectWangZheOpp") > asked && Win()->opp; });
  }
  W* Win() const { return Window<W>(); }
  static std::string MainPath(const std::string& rel) { return std::string("root/") + MainW::kWindowName + "/window/" + rel; }
  static std::string Path(const std::string& rel) { return std::string("root/") + W::kWindowName + "/" + rel; }
  std::shared_ptr<NimblyWangZheSelectOppReq> LastSelect() {
    return plat::proto::Decode<NimblyWangZheSelectOppReq>(game.CommandsNamed("SelectWangZheOpp").back().plaintext);
  }
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }
  // The opponent-side rows that show "???".
  static std::shared_ptr<NimblyWangZheOpp> Opp(const std::string& id, int32_t rank, const std::string& army,
                                               const std::shared_ptr<NimblyWangZheOpp>& like) {
    auto o = std::make_shared<NimblyWangZheOpp>(*like);
    o->playerId = id;
    o->nickName = "opp " + id;
    o->rank = rank;
    o->armyName = army;
    return o;
  }
};

// The first request carries the formations only when the main panel had changed; the reply clears
// the flag, so the refresh never carries them. Either way the last opponent is selected, with its
// marker and its effect.
TEST_F(WangZheOppWindow, TheFormationsTravelOnlyWithAChangedFirstRequest) {
  ASSERT_TRUE(OpenRealMain(2, 0));
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    if (changed) {
      NimblyWangZheBaseWindow* panel = Window<MainW>()->baseWindow.get();
      ASSERT_NE(panel, nullptr);
      TapSwap(*panel, 0);
      TapSwap(*panel, 1);
      ASSERT_TRUE(panel->NimblyFormationChanged());
    }
    ASSERT_TRUE(OpenOpp());
    auto first = LastSelect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->changeFormation, changed);
    EXPECT_EQ(first->formations.empty(), !changed);
    W* w = Win();
    EXPECT_FALSE(w->isChanged);
    ASSERT_EQ(w->opps.size(), 3u);
    EXPECT_EQ(w->opp, w->opps[2]->opp);
    EXPECT_EQ(w->opp->playerId, arena->opponents().at(2)->playerId);
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(w->opps[k]->checkedObj->activeSelf(), k == 2) << "marker " << k;
    UI3DFX* fx = w->opps[2]->fx.get();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(StepUntil([&] { return fx->IsPlaying() || fx->isPlayed; }, 120)) << "the selected slot's effect";
    EXPECT_FALSE(w->opps[0]->fx->IsPlaying());
    // The window's effects on show: fx, then vsFx2, then vsFx1 once vsFx2 has finished.
    ASSERT_TRUE(w->fx && w->vsFx1 && w->vsFx2);
    EXPECT_TRUE(w->fx->isPlayed || w->fx->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return w->vsFx1->isPlayed || w->vsFx1->IsPlaying(); }, 600)) << "vsFx1 after vsFx2";
    EXPECT_FALSE(w->vsFx2->IsPlaying()) << "vsFx2 had finished";
    // The refresh.
    const size_t asked = Sent("SelectWangZheOpp");
    Tap(Path("Research"));
    ASSERT_TRUE(StepUntil([&] { return Sent("SelectWangZheOpp") == asked + 1 && Settled(); }));
    EXPECT_FALSE(LastSelect()->changeFormation);
    EXPECT_TRUE(LastSelect()->formations.empty());
    Tap(Path("CloseBtn"));
    ASSERT_TRUE(StepUntil([&] { return Current() == MainW::kWindowName && Settled(); }));
  }
}

// Replies of three, two, one and no opponents: slots past the reply are hidden and the last one
// offered is selected; with none, the fight sends nothing. A selected opponent's rank hides the
// same rows here and in the formation window opened from here; the legion shows only when named.
TEST_F(WangZheOppWindow, TheSlotsFollowTheReplyAndTheRankHidesTheSameRows) {
  ASSERT_TRUE(OpenRealMain(2, 0));
  const auto like = arena->opponents().at(0);
  ASSERT_GE(like->formations.size(), 3u);
  auto empty = std::make_shared<NimblyWangZheOpp>();
  struct Case {
    std::vector<std::shared_ptr<NimblyWangZheOpp>> offered;
    size_t hidden;  // rows of the selected one
  };
  const Case cases[] = {
      {{Opp("a", 300, "", like), Opp("b", 40, "Wolves", like), Opp("c", 1, "", like)}, 3},
      {{Opp("a", 120, "Wolves", like), Opp("b", 40, "", like)}, 2},
      {{Opp("a", 120, "", like)}, 1},
      {{}, 0},
      // More than three: the fourth is not shown; the third slot is the last one bound.
      {{Opp("a", 1, "", like), Opp("b", 2, "", like), Opp("c", 400, "", like), Opp("d", 1, "", like)}, 0},
      // An opponent without formations: an empty side.
      {{Opp("a", 40, "", like), Opp("b", 40, "", like), Opp("e", 40, "", empty)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offered.size());
    arena->SetOpponents(c.offered);
    ASSERT_TRUE(c.offered.empty() ? (Tap(MainPath("bottom/OppBtn")),
                                     StepUntil([&] { return Current() == W::kWindowName && Settled(); }))
                                  : OpenOpp());
    W* w = Win();
    const size_t bound = std::min<size_t>(c.offered.size(), 3);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(w->opps[k]->sceneObject()->activeSelf(), k < bound) << "slot " << k;
      if (k >= bound) continue;
      EXPECT_EQ(w->opps[k]->checkedObj->activeSelf(), k + 1 == bound) << "marker " << k;
      EXPECT_EQ(Shown(Path("slot" + std::to_string(k) + "/army")), !c.offered[k]->armyName.empty()) << "legion " << k;
    }
    if (c.offered.empty()) {
      EXPECT_EQ(w->opp, nullptr);
      Tap(Path("FightBtn"));
      Step(10);
      EXPECT_EQ(Sent("WangZheBattle"), 0u);
      EXPECT_EQ(Current(), W::kWindowName);
    } else {
      EXPECT_EQ(w->opp->playerId, c.offered[bound - 1]->playerId);
      EXPECT_NE(ui->LabelText(Path("oppName")).find("opp " + c.offered[bound - 1]->playerId + "'s line-ups"),
                std::string::npos);
      EXPECT_EQ(HiddenRows(std::string("root/") + W::kWindowName, "opp"), c.hidden);
      EXPECT_EQ(HiddenRows(std::string("root/") + W::kWindowName, "mine"), 0u) << "the player's own side";
      Tap(Path("OppDetail"));
      ASSERT_TRUE(WaitFor(wangzheoppformationNimblyUIManager::kWindowName));
      EXPECT_EQ(HiddenRows(std::string("root/") + wangzheoppformationNimblyUIManager::kWindowName, "formations"), c.hidden)
          << "the formation window hides what the choice window hides";
      Tap(std::string("root/") + wangzheoppformationNimblyUIManager::kWindowName + "/CloseBtn");
      ASSERT_TRUE(WaitFor(W::kWindowName));
    }
    Tap(Path("CloseBtn"));
    ASSERT_TRUE(StepUntil([&] { return Current() == MainW::kWindowName && Settled(); }));
  }
}

// A swap here marks this window's panel changed and saves nothing on its own. Fought, it goes with
// the battle request (changed, with the formations) and the series starts one window back, from
// the main window; abandoned by closing, it stays in the main window's record (kept as the arena
// behaves: the main window then shows a line-up the server never received).
TEST_F(WangZheOppWindow, ASwapTravelsWithTheBattleOrStaysInTheRecordWhenAbandoned) {
  for (bool fight : {true, false}) {
    SCOPED_TRACE(fight ? "fought" : "abandoned");
    ASSERT_TRUE(OpenRealMain(2, 0));
    ASSERT_TRUE(OpenOpp());
    NimblyWangZheBaseWindow* mine = Win()->myWindow.get();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(Win()->info, Window<MainW>()->info) << "the main window's own record";
    std::map<std::string, std::vector<std::string>> before;
    for (const auto& f : Win()->info->formations) before[f->name.value_or("")] = f->wuJiangs;
    const std::string first = mine->oneFormations.at(0)->name.value_or(""), second = mine->oneFormations.at(1)->name.value_or("");
    const size_t saves = Sent("WangZheChangeFormation");
    TapSwap(*mine, 0);
    TapSwap(*mine, 1);
    ASSERT_TRUE(mine->NimblyFormationChanged());
    Step(10);
    EXPECT_EQ(Sent("WangZheChangeFormation"), saves) << "nothing saved from here";
    std::shared_ptr<NimblyWangZhePB> record = Win()->info;
    auto generalsOf = [&](const std::string& name) {
      for (const auto& f : record->formations)
        if (f->name.value_or("") == name) return f->wuJiangs;
      return std::vector<std::string>{};
    };
    EXPECT_EQ(generalsOf(first), before[second]);
    EXPECT_EQ(generalsOf(second), before[first]);
    if (fight) {
      const std::string oppId = Win()->opp->playerId;
      Tap(Path("FightBtn"));
      ASSERT_TRUE(StepUntil([&] { return arena->lastBattle().has_value() && Current() == "ui_win_BattleTemp" && Settled(); }))
          << Current();
      EXPECT_EQ(arena->lastBattle()->oppId, oppId);
      EXPECT_TRUE(arena->lastBattle()->changeFormation);
      EXPECT_EQ(arena->lastBattle()->formations.size(), record->formations.size());
      EXPECT_EQ(WindowObject(W::kWindowName), nullptr) << "one window back before the launcher";
      EXPECT_EQ(Sent("WangZheChangeFormation"), saves);
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      ASSERT_TRUE(WaitFor(kPlain));
    } else {
      Tap(Path("CloseBtn"));
      ASSERT_TRUE(StepUntil([&] { return Current() == MainW::kWindowName && Settled(); }));
      EXPECT_EQ(Window<MainW>()->info, record);
      NimblyWangZheBaseWindow* mainPanel = Window<MainW>()->baseWindow.get();
      ASSERT_NE(mainPanel, nullptr);
      EXPECT_EQ(mainPanel->oneFormations.at(0)->wuJiangs, before[second]) << "the main window redrew the swap";
      EXPECT_EQ(Sent("WangZheChangeFormation"), saves);
    }
  }
}

}  // namespace
