// The kill-level panel on the kill page of the general detail window against the sample server:
// the bonus lines of the current level beside those of the level chosen (ahead or below), the
// progress towards it (a level that needs no kills reads full), the kill item cells (only those
// the cache lists), and the replies of a kill item.
#include <gtest/gtest.h>

#include "DetailGrowthFixture.h"
#include "generals/wujiangkillNimblyUIManager.h"
#include "platform/widgets/Slider.h"
#include "ui/UI3DFX.h"

namespace {

using Detail = wujiangdetailNimblyUIManager;

// Sets just the level, the kills it needs and the four bonuses the panel prints; every other field
// keeps its default.
std::shared_ptr<NimblyKillDetail> Level(int32_t level, int32_t kills, int32_t life, int32_t hurt, int32_t def,
                                        int32_t hit) {
  auto d = std::make_shared<NimblyKillDetail>();
  d->level = level;
  d->killNum = kills;
  d->life = life;
  d->hurt = hurt;
  d->normalDefense = def;
  d->hitRate = hit;
  return d;
}

// One row of the current-value label. The line break belongs to the row, so expected texts are
// built by plain concatenation.
std::string Line(const std::string& key, int32_t value) {
  return "[e2c9b7]" + key + "     [dc8e6c]" + std::to_string(value) + "[-]\n";
}

// Each test calls OpenPage itself and then checks HasFatalFailure, because a failed ASSERT inside
// the helper only leaves the helper. After that, g is the general the window works on and k the
// panel of its kill page; tests change the general or the cache, act through clicks or direct
// calls, and read labels, arrows and slider back from the scene.
class KillPanel : public generals_test::DetailGrowthTest {
 protected:
  // The general at kill level 2 with 30 kills, four levels, just two kill items in the cache; the
  // kill page shown and its kill details opened.
  void OpenPage() {
    // Entering comes first: the limits, the player and the cache changed below belong to the
    // session it sets up.
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    Sys().unlockKillLevel = 1;
    Sys().unlockKillLevelId = 0;
    Sys().maxKillLevel = 10;
    Player().Level = 30;
    w = Open();
    ASSERT_NE(w, nullptr);
    g = w->Current();
    // The levels cover the cases of the progress bar: with 30 kills, level 2 is passed, level 3
    // needs 10 more, and level 4 needs none at all.
    g->killDetails = {Level(1, 10, 10, 0, 0, 0), Level(2, 20, 20, 5, 0, 0), Level(3, 40, 30, 8, 4, 2),
                      Level(4, 0, 40, 9, 5, 3)};
    g->killLevel = 2;
    g->killNum = 30;
    // Emptied first so that the cache holds exactly the two items added below; the test of the
    // hidden third cell depends on it.
    server.holder->wuJCache.wuJiangKillItems.clear();
    for (int32_t id : {1, 2}) {
      auto item = std::make_shared<NimblyYaoShuiItem>();
      item->id = id;
      item->exp = 100 * id;
      item->name = "item_xiaohao_zhanqian_" + std::to_string(id);
      server.holder->wuJCache.wuJiangKillItems.push_back(item);
      Bag(item->name, 2);
    }
    Click("Pages/Page3");
    ASSERT_TRUE(StepUntil([&] { return w->pageIndex == 3; }));
    k = w->wujiangkillUIManager.get();
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->killList.get(), nullptr);
    EXPECT_FALSE(Shown("killTblObj")) << "the page binds the panel and keeps the kill details closed";
    Click("KillPanel/KillUpDetailBtn");
    // The rows are awaited as well as the box, since tests index into the list right after this.
    ASSERT_TRUE(StepUntil([&] { return Shown("killTblObj") && k->killList->NimblyItems().size() == 4; }));
    // Drops whatever the opening may have shown, so a later Toast() belongs to the test's own
    // action.
    ClearToast();
  }
  std::string P(const std::string& p) const { return "killTblObj/" + p; }
  size_t ArrowsShown() {
    size_t n = 0;
    for (int i = 1; i <= 4; ++i) n += ui->Find(Path(P("arrows/arrow" + std::to_string(i))))->activeSelf() ? 1 : 0;
    return n;
  }
  float Fill() { return ui->Find(Path(P("slider")))->GetComponent<plat::ui::Slider>()->value(); }

  Detail* w = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
  wujiangkillNimblyUIManager* k = nullptr;
};

TEST_F(KillPanel, BonusLinesProgressAndArrowsByTheLevelChosen) {
  OpenPage();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    size_t level;  // index into killDetails; -1 for the level shown at opening
    std::string now, next, progress;
    size_t arrows;
    float fill;
  };
  // The levels compared decide which lines appear. Ahead of the current level, a line is shown for
  // each non-zero bonus of the chosen level: level 3 has four, so the current 0 of normalDefense
  // and hitRate is printed too. Below it, the current level's non-zero bonuses count: level 2 has
  // life and hurt, so level 1 shows two lines, including its own hurt of 0. There is one arrow per
  // line.
  const Case cases[] = {
      {"opening: the next level, ahead: its non-zero bonuses beside the current values", 9,
       Line("life", 20) + Line("hurt", 5) + Line("normalDefense", 0) + Line("hitRate", 0), "30\n8\n4\n2\n",
       "30 / 40", 4, 0.75f},
      {"a level below the current one: the current level's non-zero bonuses", 0, Line("life", 20) + Line("hurt", 5),
       "10\n0\n", "30 / 10", 2, 1.0f},
      {"a level that needs no kills reads full", 3,
       Line("life", 20) + Line("hurt", 5) + Line("normalDefense", 0) + Line("hitRate", 0), "40\n9\n5\n3\n", "30 / 0",
       4, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case has index 9, past the four levels, so nothing is chosen and the checks see
    // what the opening itself displayed.
    if (c.level < g->killDetails.size()) k->OnKillItemNimblyClick(g->killDetails[c.level]);
    EXPECT_EQ(Text(P("addVal")), c.now);
    EXPECT_EQ(Text(P("nextAddVal")), c.next);
    EXPECT_EQ(Text(P("killNum")), c.progress);
    EXPECT_EQ(ArrowsShown(), c.arrows);
    // 30 of 40 kills fill 0.75; 30 of 10 would be 3 and stops at 1; a need of 0 has no quotient
    // and counts as full.
    EXPECT_FLOAT_EQ(Fill(), c.fill);
  }
  // Choosing a row of the list shows its level.
  ui->Click(Path(P("KillList/Grid/") + k->killList->NimblyItems()[0]->name()));
  Step(2);
  EXPECT_EQ(Text(P("killNum")), "30 / 10");
}

TEST_F(KillPanel, OnlyTheListedKillItemsGetACell) {
  OpenPage();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(Shown(P("KillProps/prop0")));
  EXPECT_TRUE(Shown(P("KillProps/prop1")));
  EXPECT_FALSE(Shown(P("KillProps/prop2"))) << "two items: the third cell stays hidden";
  EXPECT_EQ(Text(P("KillProps/prop1/AddVal")), "KillneedMat");
  server.holder->wuJCache.wuJiangKillItems.clear();
  // The cells are bound again by hand, as the test changes the cache directly and no server reply
  // announces it.
  k->NimblyBindItems();
  EXPECT_FALSE(Shown(P("KillProps/prop0")));
}

TEST_F(KillPanel, KillItemRepliesRefreshAndPlayTheLevelEffectByStatus) {
  OpenPage();
  ASSERT_FALSE(HasFatalFailure());
  // Shared with the reply function, which outlives a single pass of the loop: writing a new status
  // here changes the next answer without registering another reply.
  auto status = std::make_shared<int32_t>(0);
  const std::string name = g->name;
  auto general = g;
  Reply<NimblyUseWuJiangKillItemResp>("UseWuJiangKillItem", [status, general](const sample::GameServer::Command&) {
    NimblyUseWuJiangKillItemResp r;
    r.status = *status;
    // Only status 4 carries a general, and it is a copy, so raising its level does not touch the
    // one the panel holds.
    if (*status == 4) {
      r.wuJiang = std::make_shared<NimblyWuJiang>(*general);
      r.wuJiang->killLevel = 3;
    }
    return r;
  });
  struct Case {
    int32_t status;
    bool refreshed, effect;
  };
  // Status 4 comes last because it moves the general to kill level 3, and the checks after the
  // loop rely on that state.
  for (const Case c : {Case{0, true, false}, Case{7, false, false}, Case{4, true, true}}) {
    SCOPED_TRACE(c.status);
    *status = c.status;
    // Without this, Sent() would count the requests of earlier cases too, and entry 0 below would
    // be an old one.
    server.game().ClearLog();
    ClearToast();
    // Lowered before each click so that finding it raised afterwards proves this reply refreshed
    // the window; status 7 has to leave it down.
    w->canShowCloth = false;
    Click(P("KillProps/prop0/Item"));
    // Sending alone is not enough: the toast and the refresh depend on the reply, so the wait also
    // covers the end of the request.
    ASSERT_TRUE(StepUntil([&] { return server.Sent("UseWuJiangKillItem") == 1 && !server.holder->isRequiring; }));
    Step(2);
    auto req = plat::proto::Decode<NimblyUseWuJiangKillItemReq>(server.game().CommandsNamed("UseWuJiangKillItem")[0].plaintext);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->wuJiangName, name);
    EXPECT_EQ(req->killItemID, 1);
    EXPECT_EQ(Toast(), "UseWuJiangKillItemStatus_" + std::to_string(c.status));
    EXPECT_EQ(w->canShowCloth, c.refreshed);
    std::vector<int32_t> played;
    // A row counts as played once its effect has a name. Collecting the levels shows both that the
    // effect ran and that it ran on the newly reached level 3 alone.
    for (plat::SceneObject* row : k->killList->NimblyItems()) {
      auto* item = row->GetComponent<WuJiangKillItem>();
      if (item && item->fx && !item->fx->fxName.empty()) played.push_back(item->NimblyValue()->level);
    }
    EXPECT_EQ(played, c.effect ? std::vector<int32_t>{3} : std::vector<int32_t>{});
  }
  // g was taken before the request and the reply held a separate object, so the new level must
  // have been carried over into the general already in use.
  EXPECT_EQ(g->killLevel, 3);
  EXPECT_EQ(Text(P("killNum")), "30 / 0") << "refreshed after the new level: the next one is level 4";
}

}  // namespace
