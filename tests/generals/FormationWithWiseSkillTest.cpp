// The formation window with wise skills through a small mode window of its own
// ("ui_win_formationwisetest" of the packed sample content: the base's five slots, tabs and
// candidate list, and a wise-skill panel with its list of "ui_item_WiseSkillFormation" cells, its
// tabs, three wise-skill slots and the boss slot), opened on the window stack over the sample
// player's generals, with the player's wise skills from the sample server.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OverlayServer.h"
#include "UiFixture.h"
#include "core/CampaignDelegate.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "generals/FormationTherionItem.h"
#include "generals/FormationWiseSkillItem.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/GeneralsWiring.h"
#include "generals/NimblyFormationWuJiang.h"
#include "generals/NimblyFormationWuJiangList.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Campaign.h"
#include "records/ConquestTavern.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/WiseskillDesView.h"
#include "ui/WiseskillItemPressHelper.h"

namespace {

using Names = std::vector<std::string>;
using WiseWindow = FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>;

// Both constants carry the stem that NimblygroupName returns. SetUp registers WiseTestWindow under
// the class name and Open shows the window by the other, so a rename has to change all three
// together.
constexpr const char* kWindow = "ui_win_formationwisetest";
constexpr const char* kWindowClass = "formationwisetestNimblyUIManager";

// Builds the player's side of one skill. The server handler in SetUp pairs it with a definition
// record that holds the type, and the two are joined by skillId.
std::shared_ptr<NimblyWiseSkillData> State(const std::string& id, int32_t state, int32_t level) {
  auto d = std::make_shared<NimblyWiseSkillData>();
  d->skillId = id;
  d->state = state;
  d->intensifyLevel = level;
  return d;
}

// The player's wise skills as the sample server answers them: id, type, state, level.
struct Skill {
  const char* id;
  int32_t type;
  int32_t state;
  int32_t level;
};

// The mode window: objects 0 to 4 its slots, object 5 its list; opened with the test's
// formation, it loads the wise skills of the formation's ids after its values.
class WiseTestWindow : public WiseWindow {
 public:
  // The window is created by its registered class name, so a test has no instance to hand its
  // formation to beforehand. Open fills this shared object first and NimblyDoInitShow reads it;
  // SetUp puts a fresh one here for each test.
  static inline std::shared_ptr<NimblyFormation> opening;

  // Attaches the slot and list components to the bare objects of the layout, in the order of the
  // "objects" list. The base's NimblyInitOther is called last, when slots and list are already
  // filled.
  void NimblyInitOther() override {
    auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
    for (size_t i = 0; i < 5; ++i) {
      auto* slot = lists->ObjectAt("objects", i)->AddComponent<NimblyFormationWuJiang>();
      // The position is the index in the widget list, so object 0 becomes position 0 and object 4
      // position 4. Reordering the layout's list would move the generals to other slots.
      slot->formationPos = static_cast<int32_t>(i);
      slots.emplace_back(slot);
    }
    list = lists->ObjectAt("objects", 5)->AddComponent<NimblyFormationWuJiangList>();
    WiseWindow::NimblyInitOther();
  }
  // Hands the components made in NimblyInitOther to the members the base works with. The tests
  // read the list back through wuJiangList, not through the list field.
  void LoadTemplateValues() override {
    formationWuJiangs = slots;
    wuJiangList = list.get();
  }
  std::string NimblygroupName() const override { return "formationwisetest"; }
  // Opening is a chain of callbacks: load the formation, cache the row asset, fill in the values,
  // request the wise skills, then report done. The completion callback is kept behind a shared
  // pointer so that the nested lambdas can all hold the same one.
  void NimblyDoInitShow(const Pars&, InitShowDone onFinished) override {
    auto done = std::make_shared<InitShowDone>(std::move(onFinished));
    // The answers arrive later, when the window may already be gone. The live reference then
    // yields null and the loading is skipped, while the completion callback still runs.
    plat::LiveRef<WiseTestWindow> self(this);
    NimblyHttpWrapper::instance()->NimblyLoadFormation(
        opening, nullptr,
        [self, done](std::shared_ptr<FormationResp<FormationWuJiangEx>> info) {
          // The general list's row asset is cached before LoadValue runs, so the asset is
          // requested ahead of the values that fill the list.
          ObjectCache::instance()->CacheAssets(false, "formationwisetest", nullptr,
                                               [self, done, info] {
                                                 if (WiseTestWindow* w = self.get()) {
                                                   w->formationInfo = info;
                                                   w->LoadValue(info);
                                                   // The ids come from the test's formation, not from
                                                   // the loaded info. Nothing here waits for the wise
                                                   // skills before done is called, which is why Open
                                                   // waits for them separately after the window is
                                                   // current.
                                                   w->NimblyInitWiseSkill(opening->wiseSkillIds);
                                                 }
                                                 (*done)();
                                               },
                                               {NimblyFormationWuJiangList::kRowAsset});
        },
        nullptr);
  }

  std::vector<plat::LiveRef<Slot>> slots;
  plat::LiveRef<NimblyFormationWuJiangList> list;
};

// Each test runs against a sample server with the controller started and a toast view in place.
// Tests change skills, openLevels or the holder's records and then call Open.
class FormationWithWiseSkillTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The star helper's state is static and outlives a single test, so it is reset here and again
    // in TearDown. The same holds for the list of other formations' skills below.
    NimblyStarHelper::state() = NimblyStarHelper::State();
    WiseTestWindow::opening = std::make_shared<NimblyFormation>();
    WiseWindow::OtherFormationWiseSkillId.clear();
    plat::TypeRegistry::Instance().Register<WiseTestWindow>(kWindowClass);
    UIController::BindWidgetEvents();
    ServeSampleTables();
    // A fatal assertion inside a helper returns from that helper alone. SetUp has to check for it
    // after each such step, or it would go on with a half-built fixture.
    ASSERT_FALSE(HasFatalFailure());
    // Two keys get a template with a placeholder, so a toast shows which level was filled in: 10
    // gives "opens at level 10". Any other key comes back wrapped, as in "L(wiseSkill_lock)", so
    // an expectation names the key itself.
    SysDelegate::getLocalStr = [](const std::string& key) {
      if (key == "wiseSkill_openLevel") return std::string("opens at level {0}");
      if (key == "TherionBoss_openLevel") return std::string("the boss opens at level {0}");
      return "L(" + key + ")";
    };
    // Accepts any set of generals, so the checks on a formation's generals do not get in the way
    // of the wise-skill tests.
    CampaignDelegate::checkFormationWuJiang = [](const std::vector<std::string>&) { return true; };
    PresentationDelegate::wiseSkillIcon = [](const std::string& id) {
      return PresentationDelegate::Icon{NimblyWiseSkillTbl::getAtlasName(id), NimblyWiseSkillTbl::getIcon(id)};
    };
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    // The answer is built from the fixture's fields when the command arrives, not now. A test can
    // therefore replace skills or openLevels in its body, as long as it does so before Open.
    server.game().Replace("InitWiseSkill", [this](const sample::GameServer::Command&) {
      NimblyInitWiseSkillResp reply;
      reply.openLevels = openLevels;
      // One Skill row becomes two records under the same id: the player's data with state and
      // level, and the definition with the type that the tabs filter by.
      for (const Skill& s : skills) {
        reply.wiseSkillDatas.push_back(State(s.id, s.state, s.level));
        auto def = std::make_shared<NimblyWiseSkill>();
        def->skillId = s.id;
        def->type = s.type;
        reply.wiseSkills.push_back(def);
      }
      return sample::GameServer::Answer::Ok(reply);
    });
    server.EnterGame();
    ASSERT_FALSE(HasFatalFailure());
    generals::BindHolder(*server.holder);
    StartController();
    ASSERT_FALSE(HasFatalFailure());
    // The callback writes to this local by reference, so SetUp waits here until the asset is
    // cached; CreateObject below needs it.
    bool cached = false;
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {NimblyFloatView::kAssetName});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    // The static instance is cleared before this test's own view is created, so that messages
    // reach the view that Toast reads.
    NimblyFloatView::ResetInstance();
    toast = cache->CreateObject(NimblyFloatView::kAssetName, true, ctrl->UIRoot())->AddComponent<NimblyFloatView>();
    names = server.holder->GetAllWuJiangNames();
    // The formation tests put names[0] and names[1] into slots, so two generals are the least the
    // sample player must have.
    ASSERT_GE(names.size(), 2u);
  }
  // The window class is unregistered last, after the base's teardown, so the name stays known
  // while the UI is being taken down.
  void TearDown() override {
    WiseWindow::OtherFormationWiseSkillId.clear();
    CampaignDelegate::Reset();
    PresentationDelegate::Reset();
    server.Stop();
    ResTableContainer::UnloadAll();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    UiTest::TearDown();
    plat::TypeRegistry::Instance().Unregister(kWindowClass);
  }
  // Returns false when the condition is still unmet after maxFrames, without failing the test.
  // Callers have to assert on the result.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    return OverlayServer::SettledStepUntil(pred, maxFrames, [this] { Step(); });
  }
  // Opens the window at the player's level with the formation's generals and wise skills; null
  // when its wise skills did not load.
  WiseTestWindow* Open(int32_t level, const Names& slotNames = {}, const Names& wiseSkillIds = {}) {
    // Level and formation are written before ShowWindow, because the load that it starts reads
    // them. The opening object is shared and overwritten on each call, so omitted arguments clear
    // the earlier generals and skills.
    server.holder->playerInfo->Level = level;
    WiseTestWindow::opening->wuJiangs = slotNames;
    WiseTestWindow::opening->wiseSkillIds = wiseSkillIds;
    ctrl->ShowWindow(nullptr, kWindow, std::nullopt, false, nullptr);
    // The name alone is not enough: the controller may still be in the middle of showing the
    // window, so both conditions must hold before it is used.
    if (!StepUntil([&] { return ctrl->currentWindow == kWindow && !ctrl->isShowingWindow; })) {
      // Assertions that return from the function need a void one. Open instead records a failure
      // and returns null, and each test then stops with its own ASSERT_NE.
      ADD_FAILURE() << "the window is not current: " << ctrl->currentWindow;
      return nullptr;
    }
    auto* w = Window(kWindow)->GetComponent<WiseTestWindow>();
    // Waits for the skill data first and for the first slot's UI second; the order keeps the slot
    // array from being read before the data is there. An empty skills list would run into the
    // frame limit and give null.
    if (!w || !StepUntil([&] { return !w->_wiseSkillDatas.empty() && w->_addWiseSkillItems[0]->_hasInitUi; })) {
      ADD_FAILURE() << "the wise skills did not load";
      return nullptr;
    }
    return w;
  }
  // Reads the message and clears it, so a second call gives an empty string. This lets a test
  // prove that a click raised no message, since an older one cannot linger.
  std::string Toast() {
    std::string t = toast->content ? toast->content->text() : std::string();
    if (toast->content) toast->content->SetText(std::string());
    return t;
  }
  plat::SceneObject* Find(const std::string& path) { return ui->Find(std::string("root/") + kWindow + "/" + path); }
  void Click(const std::string& path) {
    // Past the click guard of the last click.
    Step(4);
    plat::SceneObject* want = Find(path);
    // The click goes through the UI's hit test and returns the object that received it. Comparing
    // it with the wanted object catches a widget that covers the target.
    plat::SceneObject* got = ui->Click(std::string("root/") + kWindow + "/" + path);
    EXPECT_EQ(got, want) << path << " went to " << (got ? got->Path() : "nothing");
  }
  std::string FightLabel() { return ui->LabelText(std::string("root/") + kWindow + "/Fight"); }
  // The skill ids the wise-skill list shows, placeholders left out.
  Names Listed(WiseWindow* w) {
    Names out;
    for (const auto& d : *w->_wiseSkillFormationItemList->NimblyData())
      if (d && !d->skillId.empty()) out.push_back(d->skillId);
    return out;
  }
  // The cell of the skill, clicked as the player does.
  void ClickSkill(WiseWindow* w, const std::string& id) {
    // Cells are looked up by the value they hold, since their order changes with the sorting and
    // the tab. The click goes to the cell's screen centre, and the hit is compared with the cell.
    for (plat::SceneObject* o : w->_wiseSkillFormationItemList->NimblyItems()) {
      const auto& v = o->GetComponent<NimblyWiseSkillFormationItem>()->NimblyValue();
      if (!v || v->skillId != id) continue;
      std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
      ASSERT_TRUE(at);
      Step(4);
      plat::SceneObject* got = ui->ClickAt(*at);
      EXPECT_EQ(got, o) << id << " went to " << (got ? got->name() : "nothing");
      return;
    }
    ADD_FAILURE() << "no cell of " << id;
  }
  Names Chosen(WiseWindow* w) { return w->NimblyGetFormationWiseSkillIds(); }

  OverlayServer server;
  NimblyFloatView* toast = nullptr;
  Names names;
  // Entry i is the player level that opens wise-skill slot i; the toast of a closed slot must
  // quote the same entry.
  std::vector<int32_t> openLevels = {10, 20, 30};
  // Each row gives id, type, state and level. State 0 is the one the list refuses as locked. The
  // levels differ so that the sort order can be told from the order of the rows.
  std::vector<Skill> skills = {{"wiseskill_fire", 0, 1, 3}, {"wiseskill_wind", 1, 1, 5}, {"wiseskill_stone", 2, 2, 5},
                               {"wiseskill_locked", 2, 0, 0}};
};

TEST_F(FormationWithWiseSkillTest, SlotsOpenByPlayerLevelAndALockedSlotNamesItsOwnLevel) {
  // openNum does not drop below 1: at level 5 no slot is open, yet the count is 1, the same as at
  // level 10. At level 25 the thresholds 10 and 20 are met, which gives 2.
  struct Case {
    int32_t level;
    int32_t openNum;
    std::vector<bool> open;
  } const cases[] = {{5, 1, {false, false, false}}, {10, 1, {true, false, false}}, {25, 2, {true, true, false}},
                     {30, 3, {true, true, true}}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    if (!first) {
      // From the second case on, the window of the previous case is still open. It is closed and
      // the main window awaited, so that Open loads everything again at the new level.
      Window(kWindow)->GetComponent<WiseTestWindow>()->OnCloseBtnNimblyClick(nullptr);
      ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_main" && !ctrl->isShowingWindow; }));
    }
    first = false;
    WiseTestWindow* w = Open(c.level);
    ASSERT_NE(w, nullptr);
    // Cleared after the load, so the count below covers just the one direct call to
    // NimblyGetOpenAddBtnNum.
    log().Clear();
    EXPECT_EQ(w->NimblyGetOpenAddBtnNum(), c.openNum);
    EXPECT_EQ(log().Count("openNum = " + std::to_string(c.openNum)), 1u);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const std::string slot = "WisePanel/Add" + std::to_string(i);
      EXPECT_EQ(w->NimblyCheckIsOpen(i), c.open[static_cast<size_t>(i)]);
      EXPECT_EQ(Find(slot + "/NotOpen")->activeSelf(), !c.open[static_cast<size_t>(i)]);
      EXPECT_EQ(Find(slot + "/Open")->activeSelf(), c.open[static_cast<size_t>(i)]);
      // Only closed slots are clicked. An open one would switch the window to the wise-skill state
      // and spoil the state check of the slots after it.
      if (c.open[static_cast<size_t>(i)]) continue;
      Click(slot);
      EXPECT_EQ(Toast(), "opens at level " + std::to_string(openLevels[static_cast<size_t>(i)]));
      EXPECT_EQ(w->_formationState, NimblyFormationState::Formation);
    }
  }
  // Without open levels the answer is 1 and no slot opens.
  server.holder->wiseSkillResp->openLevels.clear();
  // The window is still the one opened at level 30, where all three slots were open. Emptying the
  // holder's answer changes the result at once, so the levels are read on each call and not kept
  // from the load.
  auto* w = Window(kWindow)->GetComponent<WiseTestWindow>();
  EXPECT_EQ(w->NimblyGetOpenAddBtnNum(), 1);
  EXPECT_FALSE(w->NimblyCheckIsOpen(0));
}

TEST_F(FormationWithWiseSkillTest, ChoosingStopsAtTheOpenSlotsRefusesLockedSkillsAndNeverChangesTheFight) {
  // Level 25 meets the thresholds 10 and 20 but not 30, so two skills fit and the third choice
  // must be refused.
  WiseTestWindow* w = Open(25, {names[0], names[1]});
  ASSERT_NE(w, nullptr);
  // Kept for comparison after skills are chosen and dropped. The check against "0" makes sure that
  // the generals were counted, as otherwise an unchanged label would prove little.
  const std::string fight = FightLabel();
  EXPECT_NE(fight, "0");
  // An open slot in the formation state opens the wise skills in place of the generals.
  Click("WisePanel/Add0");
  EXPECT_EQ(w->_formationState, NimblyFormationState::WiseSkill);
  EXPECT_FALSE(w->wuJiangList->sceneObject()->activeSelf());
  EXPECT_TRUE(w->_wiseSkillFormationItemList->sceneObject()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !w->_wiseSkillFormationItemList->NimblyItems().empty(); }));

  ClickSkill(w, "wiseskill_locked");
  EXPECT_EQ(Toast(), "L(wiseSkill_lock)");
  EXPECT_TRUE(Chosen(w).empty());
  ClickSkill(w, "wiseskill_wind");
  ClickSkill(w, "wiseskill_fire");
  // The ids come back in the order of choosing, not in the order of the list.
  EXPECT_EQ(Chosen(w), (Names{"wiseskill_wind", "wiseskill_fire"}));
  // Two slots are open: a third is refused.
  ClickSkill(w, "wiseskill_stone");
  EXPECT_EQ(Toast(), "L(wiseSkill_maxNum)!");
  EXPECT_EQ(Chosen(w).size(), 2u);
  // The slots show the chosen skills and the cells their check marks.
  EXPECT_TRUE(Find("WisePanel/Add1/Icon")->activeSelf());
  EXPECT_FALSE(Find("WisePanel/Add1/Open")->activeSelf());
  for (plat::SceneObject* o : w->_wiseSkillFormationItemList->NimblyItems()) {
    auto* cell = o->GetComponent<NimblyWiseSkillFormationItem>();
    const auto& v = cell->NimblyValue();
    const bool chosen = v && (v->skillId == "wiseskill_wind" || v->skillId == "wiseskill_fire");
    EXPECT_EQ(cell->NimblyChecked(), chosen) << (v ? v->skillId : "-");
    EXPECT_EQ(o->Find("check")->activeSelf(), chosen);
  }
  EXPECT_EQ(FightLabel(), fight);
  // A chosen skill clicked again leaves; a slot click in this state drops its skill.
  ClickSkill(w, "wiseskill_wind");
  // Fire was chosen second, behind wind. Once wind leaves, fire moves up to the first slot, which
  // is why the click on Add0 below removes it.
  EXPECT_EQ(Chosen(w), (Names{"wiseskill_fire"}));
  Click("WisePanel/Add0");
  EXPECT_TRUE(Chosen(w).empty());
  Click("WisePanel/Add0");  // an empty slot: only the log
  EXPECT_EQ(log().Count("item.Data is null!!!"), 1u);
  EXPECT_EQ(FightLabel(), fight);

  // A general slot click returns to the formation state and keeps the general.
  Click("Slot0");
  // The first click on a general's slot just leaves the wise-skill state; both generals remain.
  // The second click reaches the base's handling and removes names[0], leaving names[1].
  EXPECT_EQ(w->_formationState, NimblyFormationState::Formation);
  EXPECT_EQ(w->formationInfo->formationWuJiangs, (Names{names[0], names[1]}));
  EXPECT_TRUE(w->wuJiangList->sceneObject()->activeSelf());
  // In the formation state the slot click is the base's.
  Click("Slot0");
  EXPECT_EQ(w->formationInfo->formationWuJiangs, (Names{names[1]}));
  // The confirm button returns from the wise skills too.
  Click("WisePanel/Add0");
  ASSERT_EQ(w->_formationState, NimblyFormationState::WiseSkill);
  Click("WisePanel/Btns/Sure");
  EXPECT_EQ(w->_formationState, NimblyFormationState::Formation);
}

TEST_F(FormationWithWiseSkillTest, OtherFormationsSkillsAreHiddenTabsFilterByTypeAndEqualLevelsGoByIdOrder) {
  // Rows b and a stand in reverse order at equal type, state and level, so their place in the
  // result must come from the sort by id and not from the server's order.
  skills = {{"wiseskill_fire", 0, 1, 3}, {"wiseskill_wind", 1, 1, 5}, {"wiseskill_stone", 2, 2, 5},
            {"wiseskill_b", 2, 1, 5}, {"wiseskill_a", 2, 1, 5}, {"wiseskill_low", 2, 1, 1}};
  // Set before Open, because the chosen ids are already filtered against this list while the
  // window loads.
  WiseWindow::OtherFormationWiseSkillId = {"wiseskill_stone"};
  // The formation chose a skill another formation uses: it is not chosen here.
  WiseTestWindow* w = Open(30, {}, {"wiseskill_fire", "wiseskill_stone"});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Chosen(w), (Names{"wiseskill_fire"}));
  w->NimblyShowWiseSkillWindowAndLoadData(true);
  ASSERT_TRUE(StepUntil([&] { return !w->_wiseSkillFormationItemList->NimblyItems().empty(); }));
  // Higher levels come first and equal levels go by id: a, b and wind at 5, then fire at 3, then
  // low at 1. Stone is also at 5 but is left out as used elsewhere.
  EXPECT_EQ(Listed(w), (Names{"wiseskill_a", "wiseskill_b", "wiseskill_wind", "wiseskill_fire", "wiseskill_low"}));
  struct Case {
    const char* tab;
    NimblyWiseSkillFormationTab want;
    Names listed;
  } const cases[] = {
      {"Damage", NimblyWiseSkillFormationTab::Damage, {"wiseskill_a", "wiseskill_b", "wiseskill_low"}},
      {"Start", NimblyWiseSkillFormationTab::Start, {"wiseskill_fire"}},
      {"Middle", NimblyWiseSkillFormationTab::Middle, {"wiseskill_wind"}},
      {"All", NimblyWiseSkillFormationTab::All, {"wiseskill_a", "wiseskill_b", "wiseskill_wind", "wiseskill_fire", "wiseskill_low"}},
  };
  // With the rows above, type 2 is listed under Damage, type 0 under Start and type 1 under
  // Middle. All comes last so that it is the current tab when the bad index is tried below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Click(std::string("WisePanel/Tabs/") + c.tab);
    EXPECT_EQ(w->_wiseSkillFormationTab, c.want);
    EXPECT_EQ(Listed(w), c.listed);
  }
  // An index past the tabs logs and reloads the current tab.
  w->NimblyOnWiseSkillPageChanged(7, nullptr);
  EXPECT_EQ(log().Count("error index !!!"), 1u);
  EXPECT_EQ(w->_wiseSkillFormationTab, NimblyWiseSkillFormationTab::All);
  // The chosen skill keeps its check mark across the tabs.
  for (plat::SceneObject* o : w->_wiseSkillFormationItemList->NimblyItems()) {
    auto* cell = o->GetComponent<NimblyWiseSkillFormationItem>();
    if (cell->NimblyValue() && cell->NimblyValue()->skillId == "wiseskill_fire") {
      EXPECT_TRUE(cell->NimblyChecked());
    }
  }
  // Closing the window empties the exclusion list.
  w->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_main" && !ctrl->isShowingWindow; }));
  // The list is static, so without this clearing the next window to open would hide the same
  // skills.
  EXPECT_TRUE(WiseWindow::OtherFormationWiseSkillId.empty());
}

TEST_F(FormationWithWiseSkillTest, TheBossSlotOpensByLevelAndExplainsItselfAndMarksALowFeed) {
  // Set before Open so that the slot loads as closed: the player's level 10 is below 20, and the
  // toast must quote 20.
  server.holder->sysInfo->unlockTherionBossLevel = 20;
  WiseTestWindow* w = Open(10);
  ASSERT_NE(w, nullptr);
  NimblyFormationAddBossItem* boss = w->bossItem.get();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(Find("WisePanel/Boss/NotOpen")->activeSelf());
  Click("WisePanel/Boss");
  EXPECT_EQ(Toast(), "the boss opens at level 20");

  // The level is raised on the open window. The slot follows when NimblyLoadAddBtnData runs in the
  // loop, without reopening.
  server.holder->playerInfo->Level = 20;
  // An empty icon means that the case does not check the icon, and an empty toast means that the
  // click must raise no message.
  struct Case {
    const char* what;
    std::optional<std::string> boss;
    int32_t feed;
    const char* toast;
    const char* iconAtlas;
    const char* icon;
    bool marker;
  } const cases[] = {
      {"no boss", std::nullopt, 5, "L(TherionBoss_Goto)", "atlas_general", "ui_com_jiahao", false},
      {"low feed", std::string("liubei"), 0, "L(TherionBoss_FeedLow)", "atlas_headGray", "head_liubei", true},
      {"enough feed", std::string("liubei"), 3, "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.holder->BattleFormation()->bossID = c.boss;
    server.holder->therionBossHintInfo = std::make_shared<NimblyTherionBossHintInfo>();
    server.holder->therionBossHintInfo->feedNum = c.feed;
    // The icon is emptied first so that the wait below ends on the name set by this case and not
    // on one left by the case before.
    boss->_icon->SetSpriteName("");
    w->NimblyLoadAddBtnData();
    EXPECT_FALSE(Find("WisePanel/Boss/NotOpen")->activeSelf());
    EXPECT_EQ(boss->boss, c.boss.value_or(""));
    plat::SceneObject* marker = Find("WisePanel/Boss/hgd");
    // The marker object may not exist until it is first needed, so a missing one counts as hidden.
    EXPECT_EQ(marker && marker->activeSelf(), c.marker);
    if (c.marker) {
      EXPECT_EQ(marker->localPosition(), plat::Vec3(-38, 38, 0));
      // One depth above the frame draws the marker over it; an equal depth would leave the order
      // of the two open.
      EXPECT_EQ(marker->GetComponent<plat::ui::Sprite>()->depth, boss->_frame->depth + 1);
    }
    if (*c.icon) {
      ASSERT_TRUE(StepUntil([&] { return !boss->_icon->spriteName().empty(); }));
      EXPECT_EQ(boss->_icon->spriteName(), c.icon);
      EXPECT_EQ(boss->_icon->atlasName(), c.iconAtlas);
    }
    Click("WisePanel/Boss");
    EXPECT_EQ(Toast(), c.toast);
  }
}

TEST_F(FormationWithWiseSkillTest, TheSmallViewsHideWithoutAValueAndTheWiseSkillViewCarriesItsTooltip) {
  ASSERT_NE(Open(10), nullptr);
  // Builds a bare object with the frame and icon sprites that both small views are attached to.
  // The icon lies at depth 3, under the frame at 4.
  auto build = [&](const char* name) {
    return ui->Build(std::string(R"({"name": ")") + name + R"(", "layer": "UILayer",
      "components": [{"type": "WidgetLists", "sprites": ["frame", "icon"]}],
      "children": [{"name": "frame", "components": [{"type": "Sprite", "width": 50, "height": 50, "depth": 4}]},
                   {"name": "icon", "components": [{"type": "Sprite", "width": 44, "height": 44, "depth": 3}]}]})");
  };
  plat::SceneObject* skillObj = build("skill");
  plat::SceneObject* therionObj = build("therion");
  ASSERT_TRUE(skillObj && therionObj);
  auto* skill = skillObj->AddComponent<FormationWiseSkillItem>();
  auto* therion = therionObj->AddComponent<FormationTherionItem>();

  // The argument types are spelled out because BindValue takes an optional id as well as a data
  // pointer. Each kind of missing value has to hide the object.
  skill->BindValue(std::optional<std::string>());
  EXPECT_FALSE(skillObj->activeSelf());
  skill->BindValue(std::optional<std::string>("wiseskill_fire"));
  EXPECT_TRUE(skillObj->activeSelf());
  // The layout gives the frame nothing but a sprite, so finding the press helper there shows that
  // the view added it itself.
  auto* press = skillObj->Find("frame")->GetComponent<WiseskillItemPressHelper>();
  ASSERT_NE(press, nullptr);
  EXPECT_EQ(press->_itemId, "wiseskill_fire");
  EXPECT_EQ(press->_offset, NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem);
  // The view was visible just before, so a null data pointer must actively hide it again.
  skill->BindValue(WiseSkillDataPtr());
  EXPECT_FALSE(skillObj->activeSelf());

  therion->BindValue(std::string());
  EXPECT_FALSE(therionObj->activeSelf());
  // The sprite name stays the same for both values and the atlas alone differs: 3 takes the normal
  // heads and 0 the gray ones.
  for (int32_t feed : {3, 0}) {
    SCOPED_TRACE(feed);
    server.holder->therionBossHintInfo = std::make_shared<NimblyTherionBossHintInfo>();
    server.holder->therionBossHintInfo->feedNum = feed;
    // Cleared in each round; otherwise the second wait would end at once on the first round's
    // name, before the gray atlas is set.
    therion->m_TherionIcon->SetSpriteName("");
    therion->BindValue(std::string("liubei"));
    EXPECT_TRUE(therionObj->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !therion->m_TherionIcon->spriteName().empty(); }));
    EXPECT_EQ(therion->m_TherionIcon->spriteName(), "head_liubei");
    EXPECT_EQ(therion->m_TherionIcon->atlasName(), feed ? "atlas_head" : "atlas_headGray");
  }
}

}  // namespace
