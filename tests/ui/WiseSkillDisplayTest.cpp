// The wise-skill display bases and the press tooltip through two small display windows of the
// packed sample content ("ui_win_wiseskilldisplaytest": one formation per side, three cells and a
// boss cell each; "ui_win_wiseskillsdisplaytest": three formations per side), opened on the window
// stack, with the tooltip view made from "WiseskillDesWindow" and the player's wise skills from
// the sample server.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OverlayServer.h"
#include "UiFixture.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/NimblyWiseskillUpgradeDesp.h"
#include "ui/UIController.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseSkillsDisplayNimblyUIManager.h"
#include "ui/WiseskillDesView.h"
#include "ui/WiseskillItemPressHelper.h"

namespace {

using Ids = std::vector<std::string>;
using Offsets = NimblyWiseskillDesPanelOffset;

// Each name serves twice: as the window name given to ShowWindow and as the object name under
// "root" that Cell puts into its path.
constexpr const char* kOne = "ui_win_wiseskilldisplaytest";
constexpr const char* kThree = "ui_win_wiseskillsdisplaytest";

// The group name is the window name without "ui_win_". SetUp registers the class under the group
// name followed by "NimblyUIManager", so a change to one of these strings needs the same change in
// the others.
class OneDisplay : public WiseSkillDisplayNimblyUIManager {
 public:
  std::string NimblygroupName() const override { return "wiseskilldisplaytest"; }
};
class ThreeDisplay : public WiseSkillsDisplayNimblyUIManager {
 public:
  std::string NimblygroupName() const override { return "wiseskillsdisplaytest"; }
};

// Builds one skill state. The tests use state 0 for a skill that is not activated and 1 or 2 for
// activated ones; the advance level matters only where a frame is chosen by it.
std::shared_ptr<NimblyWiseSkillData> State(const std::string& id, int32_t state, int32_t level, int32_t advance = 0) {
  auto d = std::make_shared<NimblyWiseSkillData>();
  d->skillId = id;
  d->state = state;
  d->intensifyLevel = level;
  d->advanceLevel = advance;
  return d;
}

// Sets up tables, server, window controller and tooltip view in the order they depend on each
// other. Much of what it touches is static, so SetUp clears it before use and TearDown clears it
// again for the next test.
class WiseSkillDisplayTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    NimblyWiseskillUpgradeDesp::Reset();
    auto& types = plat::TypeRegistry::Instance();
    types.Register<OneDisplay>("wiseskilldisplaytestNimblyUIManager");
    types.Register<ThreeDisplay>("wiseskillsdisplaytestNimblyUIManager");
    UIController::BindWidgetEvents();
    ServeSampleTables();
    // A fatal failure inside a helper returns from that helper alone, so SetUp has to look for it
    // after the calls that may fail, or it would go on with half a fixture.
    ASSERT_FALSE(HasFatalFailure());
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    // The icon and the type of a wise skill, as the start-up wiring gives them.
    PresentationDelegate::wiseSkillIcon = [](const std::string& id) {
      return PresentationDelegate::Icon{NimblyWiseSkillTbl::getAtlasName(id), NimblyWiseSkillTbl::getIcon(id)};
    };
    // Asks the holder for the skill's definition, and answers -1 while there is no holder
    // instance.
    PresentationDelegate::wiseSkillType = [](const std::string& id) {
      NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
      return h ? h->NimblyGetWiseSkill(id)->type : -1;
    };
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    // The player's wise skills as the server keeps them.
    server.game().Replace("InitWiseSkill", [](const sample::GameServer::Command&) {
      NimblyInitWiseSkillResp reply;
      // Tests depend on these values: wind is not activated, so its tooltip shows the inactive
      // text, and fire is activated at level 3, which the last tooltip check repeats.
      reply.wiseSkillDatas = {State("wiseskill_fire", 1, 3), State("wiseskill_wind", 0, 0), State("wiseskill_stone", 2, 5)};
      const char* ids[] = {"wiseskill_fire", "wiseskill_wind", "wiseskill_stone"};
      for (int32_t type = 0; type < 3; ++type) {
        auto def = std::make_shared<NimblyWiseSkill>();
        def->skillId = ids[type];
        // The type is the index in the list: fire 0, wind 1, stone 2.
        def->type = type;
        reply.wiseSkills.push_back(def);
      }
      return sample::GameServer::Answer::Ok(reply);
    });
    // The answer is replaced before the game is entered, so a request made on entering would
    // already get it.
    server.EnterGame();
    ASSERT_FALSE(HasFatalFailure());
    StartController();
    ASSERT_FALSE(HasFatalFailure());
    bool cached = false;
    // The prefab has to be cached before CreateObject can make the view from it; the callback sets
    // the flag that the next line waits for, for at most 100 frames.
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {"WiseskillDesWindow"});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    // Drops an instance left from before, so that the view made on the next line is the one the
    // press components reach.
    WiseskillDesView::ResetInstance();
    view = cache->CreateObject("WiseskillDesWindow", true)->AddComponent<WiseskillDesView>();
  }
  // Undoes the static changes of SetUp. The two type names go last, after the base fixture has
  // torn down its own part.
  void TearDown() override {
    PresentationDelegate::Reset();
    server.Stop();
    ResTableContainer::UnloadAll();
    NimblyWiseskillUpgradeDesp::Reset();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    WiseskillDesView::ResetInstance();
    UiTest::TearDown();
    plat::TypeRegistry::Instance().Unregister("wiseskilldisplaytestNimblyUIManager");
    plat::TypeRegistry::Instance().Unregister("wiseskillsdisplaytestNimblyUIManager");
  }
  // Polls the condition through the server helper, which is handed Step to advance the frames. The
  // result has to be checked by the caller, as a false return records no failure by itself.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    return OverlayServer::SettledStepUntil(pred, maxFrames, [this] { Step(); });
  }
  // Opens a window and waits until it is current and its opening has finished. Returns null after
  // recording a failure on timeout, and also when the window has no component W, so callers assert
  // the result before using it.
  template <class W>
  W* Open(const char* name) {
    ctrl->ShowWindow(nullptr, name, std::nullopt, false, nullptr);
    if (!StepUntil([&] { return ctrl->currentWindow == name && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the window is not current: " << ctrl->currentWindow;
      return nullptr;
    }
    return Window(name)->GetComponent<W>();
  }
  // Turns a path inside the window into a full one, for example "Mine0" into
  // "root/ui_win_wiseskilldisplaytest/Mine0". Hidden cells have to be found as well, since the
  // tests ask them for activeSelf.
  plat::SceneObject* Cell(const char* window, const std::string& path) {
    return ui->Find(std::string("root/") + window + "/" + path);
  }
  // Gives null both for a missing object and for one without a sprite. Drawn and most checks
  // dereference the result directly, so they may be given only cells that have an icon and a
  // frame.
  plat::ui::Sprite* Part(const char* window, const std::string& cell, const char* part) {
    plat::SceneObject* o = Cell(window, cell + "/" + part);
    return o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
  }
  // The cells of a side that are active, by name.
  std::vector<std::string> Shown(const char* window, const std::vector<std::string>& cells) {
    // Keeps the order of the given list, so a result can be compared with a literal list.
    // activeSelf is the cell's own flag; a hidden parent does not change it.
    std::vector<std::string> out;
    for (const std::string& c : cells)
      if (Cell(window, c)->activeSelf()) out.push_back(c);
    return out;
  }
  // Steps until every bound sprite of the cells has its sprite name.
  bool Drawn(const char* window, const std::vector<std::string>& cells) {
    // Looks only for names that are not empty. A cell bound earlier passes at once with its old
    // sprites, so a test that binds the same cell again must blank the names first.
    return StepUntil([&] {
      for (const std::string& c : cells)
        if (Part(window, c, "Sprite_icon")->spriteName().empty() || Part(window, c, "Sprite_frame")->spriteName().empty())
          return false;
      return true;
    });
  }
  // The press component sits on the frame sprite, not on the cell, and the result is null until a
  // binding has added it.
  WiseskillItemPressHelper* PressOf(const char* window, const std::string& cell) {
    return Cell(window, cell + "/Sprite_frame")->GetComponent<WiseskillItemPressHelper>();
  }

  OverlayServer server;
  // Not owned here: the component belongs to the object that SetUp made from the cached prefab.
  WiseskillDesView* view = nullptr;
};

using WiseSkillDisplay = WiseSkillDisplayTest;
using WiseskillPress = WiseSkillDisplayTest;

TEST_F(WiseSkillDisplay, CellsFromIdsShowOnePerIdAndAnEmptySideHidesAllWithoutAsking) {
  OneDisplay* w = Open<OneDisplay>(kOne);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> mine = {"Mine0", "Mine1", "Mine2"}, opp = {"Opp0", "Opp1", "Opp2"};
  // Nothing on either side: every cell hidden, nothing sent.
  const Ids none;
  // A null list and an empty one stand for the same thing, a side without skills. The call uses
  // the pointer overload so that both forms are covered at once.
  w->NimblyInitWiseSkillInfo(nullptr, &none, Offsets::PlayerDetail);
  Step();
  EXPECT_TRUE(Shown(kOne, mine).empty());
  EXPECT_TRUE(Shown(kOne, opp).empty());
  EXPECT_EQ(server.Sent("InitWiseSkill"), 0u);

  // One id: the first cell after the reply, with its icon, item frame and tooltip.
  w->NimblyInitWiseSkillInfo(Ids{"wiseskill_fire"}, Ids{"wiseskill_wind", "wiseskill_stone"}, Offsets::PlayerDetail);
  // Binding by ids waits for the server's reply, so the cells appear some frames later. Opp1 is
  // the last cell expected on its side, and waiting for one cell of each side covers both.
  ASSERT_TRUE(StepUntil([&] { return Cell(kOne, "Mine0")->activeSelf() && Cell(kOne, "Opp1")->activeSelf(); }));
  EXPECT_EQ(Shown(kOne, mine), (std::vector<std::string>{"Mine0"}));
  EXPECT_EQ(Shown(kOne, opp), (std::vector<std::string>{"Opp0", "Opp1"}));
  // Each side asked for the states while nothing was cached.
  const size_t asked = server.Sent("InitWiseSkill");
  EXPECT_GE(asked, 1u);
  ASSERT_TRUE(Drawn(kOne, {"Mine0", "Opp0", "Opp1"}));
  EXPECT_EQ(Part(kOne, "Mine0", "Sprite_icon")->spriteName(), "icon_wiseskill_fire");
  EXPECT_EQ(Part(kOne, "Mine0", "Sprite_icon")->atlasName(), "atlas_wiseskill");
  // Skills given by id take the item frame for the colour in the table; skills given by state take
  // the wise-skill frame instead, as the next test checks.
  EXPECT_EQ(Part(kOne, "Mine0", "Sprite_frame")->spriteName(),
            NimblyStarHelper::ItemFrameName(NimblyWiseSkillTbl::getFrameColor("wiseskill_fire")));
  EXPECT_EQ(Part(kOne, "Opp1", "Sprite_icon")->spriteName(), "icon_wiseskill_stone");
  ASSERT_NE(PressOf(kOne, "Mine0"), nullptr);
  EXPECT_EQ(PressOf(kOne, "Mine0")->_itemId, "wiseskill_fire");
  EXPECT_EQ(PressOf(kOne, "Mine0")->_offset, Offsets::PlayerDetail);
  EXPECT_EQ(PressOf(kOne, "Opp1")->_itemId, "wiseskill_stone");

  // Fewer ids later hide the cells past them at once; the cache answers without a request.
  w->NimblyInitWiseSkillInfo(Ids{}, Ids{"wiseskill_fire"}, Offsets::DontShow);
  EXPECT_TRUE(Shown(kOne, mine).empty());
  EXPECT_EQ(Shown(kOne, opp), (std::vector<std::string>{"Opp0"}));
  // Two more frames give a late request the chance to be sent before the count is compared.
  Step(2);
  EXPECT_EQ(server.Sent("InitWiseSkill"), asked);
  // DontShow: the cell gets no new tooltip (the old component keeps its old id) and says so.
  EXPECT_EQ(PressOf(kOne, "Opp0")->_itemId, "wiseskill_wind");
  EXPECT_GE(log().Count("tipsOffset is zero,do not show tips!"), 1u);
}

TEST_F(WiseSkillDisplay, CellsFromStatesBindAtOnceWithTheWiseSkillFrame) {
  OneDisplay* w = Open<OneDisplay>(kOne);
  ASSERT_NE(w, nullptr);
  const wise_skill_display::Datas mine = {State("wiseskill_stone", 2, 5), State("wiseskill_fire", 1, 1)};
  // The states carry all that a cell needs, so the cells can be checked without a wait and no
  // request is expected.
  w->NimblyInitWiseSkillData(&mine, nullptr, Offsets::Pvp);
  EXPECT_EQ(Shown(kOne, {"Mine0", "Mine1", "Mine2"}), (std::vector<std::string>{"Mine0", "Mine1"}));
  EXPECT_TRUE(Shown(kOne, {"Opp0", "Opp1", "Opp2"}).empty());
  EXPECT_EQ(server.Sent("InitWiseSkill"), 0u);
  ASSERT_TRUE(Drawn(kOne, {"Mine0", "Mine1"}));
  EXPECT_EQ(Part(kOne, "Mine0", "Sprite_frame")->spriteName(),
            NimblyStarHelper::WiseSkillFrameName(NimblyWiseSkillTbl::getFrameColor("wiseskill_stone")));
  // Compares shared pointers: the component must hold the very state that was passed in, not an
  // equal copy.
  EXPECT_EQ(PressOf(kOne, "Mine1")->_wiseskillData, mine[1]);
}

TEST_F(WiseSkillDisplay, BossCellsShowTheHeadGreyWhileTheFeedIsLowAndHideWithoutABoss) {
  OneDisplay* w = Open<OneDisplay>(kOne);
  ASSERT_NE(w, nullptr);
  // The boss head frame is expected to be the one for 5 in every case, whatever the feed.
  const std::string frame5 = NimblyStarHelper::NimblyGetHeadFrameName(5);
  struct Case {
    const char* what;
    // An absent feed leaves the holder's hint pointer null, which must count as a normal head and
    // not as a feed of 0.
    std::optional<int32_t> feed;  // none: no therion state
    std::optional<std::string> boss;
    bool shown;
    const char* atlas;
  } const cases[] = {
      {"a boss", std::nullopt, "liubei", true, "atlas_head"},
      {"enough feed", 1, "liubei", true, "atlas_head"},
      {"low feed", 0, "liubei", true, "atlas_headGray"},
      {"no boss", 0, std::string(), false, ""},
      {"a null boss", 0, std::nullopt, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so that the feed of the case before cannot decide this one.
    server.holder->therionBossHintInfo = nullptr;
    if (c.feed) {
      server.holder->therionBossHintInfo = std::make_shared<NimblyTherionBossHintInfo>();
      server.holder->therionBossHintInfo->feedNum = *c.feed;
    }
    // The shown cases end with the same sprite names, so without blanking them Drawn would accept
    // the result of the previous case.
    Part(kOne, "Boss", "Sprite_icon")->SetSpriteName("");
    Part(kOne, "Boss", "Sprite_frame")->SetSpriteName("");
    w->InitBossItemInfo(c.boss, std::string());
    // The opponent's boss is passed as an empty string each time, so its cell has to stay hidden
    // even while the player's is shown.
    EXPECT_FALSE(Cell(kOne, "OppBoss")->activeSelf());
    EXPECT_EQ(Cell(kOne, "Boss")->activeSelf(), c.shown);
    if (!c.shown) continue;
    ASSERT_TRUE(Drawn(kOne, {"Boss"}));
    EXPECT_EQ(Part(kOne, "Boss", "Sprite_icon")->spriteName(), "head_liubei");
    // Grey is a matter of the atlas alone: both atlases use the sprite name "head_liubei", and the
    // frame changes its atlas together with the icon.
    EXPECT_EQ(Part(kOne, "Boss", "Sprite_icon")->atlasName(), c.atlas);
    EXPECT_EQ(Part(kOne, "Boss", "Sprite_frame")->spriteName(), frame5);
    EXPECT_EQ(Part(kOne, "Boss", "Sprite_frame")->atlasName(), c.atlas);
  }
}

TEST_F(WiseSkillDisplay, AnOpponentsFormationsHideByRankAndEveryBossCellShowsItsSidesBoss) {
  ThreeDisplay* w = Open<ThreeDisplay>(kThree);
  ASSERT_NE(w, nullptr);
  // Formation k holds two states with advance level k. Two states for three cells leave C2 hidden,
  // and the level shows later which formation a cell was bound from.
  auto formations = [](int n) {
    WiseSkillsDisplayNimblyUIManager::Formations out;
    for (int k = 0; k < n; ++k) {
      auto f = std::make_shared<NimblyFormation>();
      f->wiseSkillDatas = {State("wiseskill_fire", 1, 1, k), State("wiseskill_wind", 1, 1, k)};
      out.push_back(f);
    }
    return out;
  };
  const auto mine = formations(3), theirs = formations(3);
  // Walks the nine cells of a side in order and collects the active ones as paths such as
  // "Opp1/C0", the form used in the case table.
  auto shownCells = [&](const char* side) {
    std::vector<std::string> out;
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) {
        const std::string c = std::string(side) + std::to_string(k) + "/C" + std::to_string(j);
        if (Cell(kThree, c)->activeSelf()) out.push_back(c);
      }
    return out;
  };
  // The ranks sit on both sides of each step: 1 shows none, 2 and 50 one formation, 51 and 300
  // two, 301 all three. Rank 0 hides nothing.
  struct Case {
    int32_t rank;
    std::vector<std::string> oppShown;
  } const cases[] = {
      {1, {}},
      {2, {"Opp0/C0", "Opp0/C1"}},
      {50, {"Opp0/C0", "Opp0/C1"}},
      {51, {"Opp0/C0", "Opp0/C1", "Opp1/C0", "Opp1/C1"}},
      {300, {"Opp0/C0", "Opp0/C1", "Opp1/C0", "Opp1/C1"}},
      {301, {"Opp0/C0", "Opp0/C1", "Opp1/C0", "Opp1/C1", "Opp2/C0", "Opp2/C1"}},
      {0, {"Opp0/C0", "Opp0/C1", "Opp1/C0", "Opp1/C1", "Opp2/C0", "Opp2/C1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    // Every cell shown first, so that a hidden one was hidden by the binding.
    for (const char* side : {"Mine", "Opp"})
      for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) Cell(kThree, side + std::to_string(k) + "/C" + std::to_string(j))->SetActive(true);
    w->NimblyInitWiseSkillInfo(&mine, &theirs, Offsets::CrossPvpOpp, c.rank);
    // Compares the whole list, so a cell too many fails as surely as a missing one. When the wait
    // runs out, the message prints the cells that were shown.
    ASSERT_TRUE(StepUntil([&] { return shownCells("Opp") == c.oppShown; })) << testing::PrintToString(shownCells("Opp"));
    // The player's own side always shows all three.
    EXPECT_EQ(shownCells("Mine").size(), 6u);
  }
  // The frames follow each state's advance level.
  ASSERT_TRUE(Drawn(kThree, {"Opp2/C0"}));
  // The last case, rank 0, left the third opponent formation visible. Its states were built with k
  // = 2, hence frame 2.
  EXPECT_EQ(Part(kThree, "Opp2/C0", "Sprite_frame")->spriteName(), NimblyStarHelper::WiseSkillFrameName(2));
  // An opponent with one formation: the parents past it show nothing.
  const auto one = formations(1);
  // Rank 0 hides no formation, so the drop from six cells to two comes from the missing formations
  // alone.
  w->NimblyInitWiseSkillInfo(&mine, &one, Offsets::CrossPvpOpp, 0);
  ASSERT_TRUE(StepUntil([&] { return shownCells("Opp").size() == 2u; })) << testing::PrintToString(shownCells("Opp"));

  // One boss name serves all three cells of a side; the empty name hides the three on the
  // opponent's side.
  w->InitBindBossItemsInfo(std::string("liubei"), std::string());
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(Cell(kThree, "Boss" + std::to_string(k))->activeSelf()) << k;
    EXPECT_FALSE(Cell(kThree, "OppBoss" + std::to_string(k))->activeSelf()) << k;
  }
}

TEST_F(WiseskillPress, HoldingACellShowsTheTooltipAtItsPlaceAndReleasingHidesIt) {
  OneDisplay* w = Open<OneDisplay>(kOne);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(view->sceneObject()->activeSelf());
  // The second id is the skill that is not activated, so the tooltip opened from Mine1 has to
  // choose the inactive text.
  w->NimblyInitWiseSkillInfo(Ids{"wiseskill_fire", "wiseskill_wind"}, Ids{}, Offsets::MeleePvp);
  ASSERT_TRUE(StepUntil([&] { return PressOf(kOne, "Mine1") != nullptr; }));
  plat::SceneObject* frame = Cell(kOne, "Mine1/Sprite_frame");
  // The press component made the frame a trigger box of the sprite's size.
  auto* box = frame->GetComponent<plat::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // The frame sprite is 64 by 64, and the box has no depth.
  EXPECT_EQ(box->size, plat::Vec3(64, 64, 0));

  // Goes through the real input path, so it needs the collider checked above; the next test calls
  // OnPress directly instead.
  ASSERT_TRUE(ui->Press(std::string("root/") + kOne + "/Mine1/Sprite_frame"));
  Step();
  ASSERT_TRUE(view->sceneObject()->activeSelf());
  // The offset is added to the position of the pressed frame, not to that of the cell or the
  // window.
  EXPECT_EQ(view->sceneObject()->position(), frame->position() + Offsets::MeleePvp);
  // The player's state of the id: not activated, so the description before activation.
  EXPECT_EQ(view->triggerContent->text(), NimblyWiseSkillTbl::getTrigger("wiseskill_wind"));
  EXPECT_EQ(view->effectContent->text(), NimblyWiseSkillTbl::getInactiveDes("wiseskill_wind"));
  const int32_t depth = view->panel->depth;
  EXPECT_EQ(depth, ctrl->CalcDepthOffset() + WiseskillDesView::kDepthAboveWindow);
  // The flag asks for a new depth at the next Show. It is down here because the tooltip has just
  // been shown and took its depth.
  EXPECT_FALSE(view->RecalDepth);
  ui->Release();
  Step();
  EXPECT_FALSE(view->sceneObject()->activeSelf());

  // Another display opened and the first one closed: the next tooltip takes a fresh depth.
  view->panel->depth = -1;
  // The depth was set to -1 just before, so a tooltip that kept its old depth would fail the
  // comparison below.
  ctrl->ShowWindow(nullptr, kThree, std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kThree && !ctrl->isShowingWindow; }));
  Window(kThree)->GetComponent<ThreeDisplay>()->NimblyReturnBack(Window(kThree), nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow != kThree && !ctrl->isShowingWindow; }));
  // Closing a display only raises the flag; the depth itself is worked out again at the next Show.
  EXPECT_TRUE(view->RecalDepth);
  // With a null state the tooltip looks up the player's own state by id, here fire at level 3 from
  // the server's answer, and the expected text is formed from an equal state.
  view->Show("wiseskill_fire", nullptr, Offsets::Pvp);
  EXPECT_EQ(view->panel->depth, ctrl->CalcDepthOffset() + WiseskillDesView::kDepthAboveWindow);
  EXPECT_EQ(view->effectContent->text(), WiseSkillNimblyUIManager::GetWiseSkillDes(*State("wiseskill_fire", 1, 3)));
  // Without a new deactivation the depth stays.
  view->panel->depth = 7;
  // The previous Show lowered the flag again, so the 7 set by hand must survive this call.
  view->Show("wiseskill_fire", nullptr, Offsets::Pvp);
  EXPECT_EQ(view->panel->depth, 7);
}

TEST_F(WiseskillPress, AddPressHelperKeepsOneComponentAndAStateGoesBeforeTheId) {
  plat::SceneObject* obj = ui->Build(
      R"({"name": "cell", "layer": "UILayer", "components": [{"type": "Sprite", "width": 40, "height": 30, "depth": 3}]})");
  ASSERT_NE(obj, nullptr);
  // The first call passes an id and the second a state. The second must reuse the component: it
  // replaces the offset and sets the state, but leaves the id of the first call in place.
  WiseSkillNimblyUIManager::AddPressHelper("wiseskill_wind", obj, 1, 2, 3);
  const auto state = State("wiseskill_stone", 2, 4);
  WiseSkillNimblyUIManager::AddPressHelper(state, obj, 4, 5, 6);
  ASSERT_EQ(obj->GetComponents<WiseskillItemPressHelper>().size(), 1u);
  auto* h = obj->GetComponent<WiseskillItemPressHelper>();
  EXPECT_EQ(h->_itemId, "wiseskill_wind");
  EXPECT_EQ(h->_wiseskillData, state);
  EXPECT_EQ(h->_offset, plat::Vec3(4, 5, 6));
  // The collider takes its size from the sprite, 40 by 30, without a child object or a window
  // around it.
  EXPECT_EQ(obj->GetComponent<plat::BoxCollider>()->size, plat::Vec3(40, 30, 0));
  h->OnPress(true);
  // The component now holds wind as its id and stone as its state; the stone text shows that the
  // state wins.
  EXPECT_EQ(view->effectContent->text(), WiseSkillNimblyUIManager::GetWiseSkillDes(*state));
  EXPECT_EQ(view->sceneObject()->position(), obj->position() + plat::Vec3(4, 5, 6));
  h->OnPress(false);
  EXPECT_FALSE(view->sceneObject()->activeSelf());
}

}  // namespace
