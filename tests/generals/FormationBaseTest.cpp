// The formation window base through a small mode window of its own ("ui_win_formationtest" of the
// packed sample content: five slots, the tabs, the candidate list of "ui_item_formationwujiang"
// cells), opened on the window stack and clicked through the real toolkit, over the sample
// player's generals from a main sync against the sample server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OverlayServer.h"
#include "UiFixture.h"
#include "core/CampaignDelegate.h"
#include "core/SysDelegate.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/GeneralsWiring.h"
#include "generals/NimblyFormationWuJiang.h"
#include "generals/NimblyFormationWuJiangItem.h"
#include "generals/NimblyFormationWuJiangList.h"
#include "generals/WuJiangFight.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"

namespace {

using Names = std::vector<std::string>;
using Entry = FormationEntry<FormationWuJiangEx>;

constexpr const char* kWindow = "ui_win_formationtest";
// SetUp registers the window class under this name and TearDown unregisters it, so both must use
// the same string.
constexpr const char* kWindowClass = "formationtestNimblyUIManager";

// A cell that counts how often each general's cell was drawn.
class CountingItem : public NimblyFormationWuJiangItem {
 public:
  // Static because the list creates its cells by class, which leaves a test no way to hand them a
  // counter. The map is shared by all cells and outlives a test, so SetUp and Open clear it.
  static inline std::map<std::string, int> binds;
  void NimblyDoBindValue(const Entry& e) override {
    NimblyFormationWuJiangItem::NimblyDoBindValue(e);
    // Placeholder cells carry a general with an empty name. They are left out of the count, so the
    // map holds real generals only.
    if (e && e->wuJiangEx && e->wuJiangEx->wuJiang && !e->wuJiangEx->wuJiang->name.empty())
      ++binds[e->wuJiangEx->wuJiang->name];
  }
};

class CountingList : public NimblyFormationWuJiangList {
 public:
  // Makes the list build its rows from the counting cell. ClickCell and the tab test look the rows
  // up as CountingItem and depend on it.
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<CountingItem>(); }
};

// The mode window: objects 0 to 4 are its slots, object 5 its list; it is opened with the test's
// formation through the catalogue's builder, and its fight button counts a fight once the
// formation check passes.
class FormationTestWindow : public FormationBaseNimblyUIManager<FormationWuJiangEx> {
 public:
  // The window is created from its registered class, so the test passes its input through statics.
  // The formation has to be set before ShowWindow, because NimblyDoInitShow reads it while the
  // window opens.
  static inline std::shared_ptr<NimblyFormation> opening;
  static inline int32_t maxCount = 5;
  static inline int fights = 0;

  // Adds the slot and list components to the prefab's objects, then runs the base initialisation.
  // LoadTemplateValues merely copies the two members, so they must be filled before it is called.
  void NimblyInitOther() override {
    auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
    for (size_t i = 0; i < 5; ++i) {
      auto* slot = lists->ObjectAt("objects", i)->AddComponent<NimblyFormationWuJiang>();
      // The position equals the object's index, and also the index in slots: object 3 becomes slot
      // 3. The check-mark test relies on this match.
      slot->formationPos = static_cast<int32_t>(i);
      slots.emplace_back(slot);
    }
    list = lists->ObjectAt("objects", 5)->AddComponent<CountingList>();
    FormationBaseNimblyUIManager::NimblyInitOther();
  }
  void LoadTemplateValues() override {
    formationWuJiangs = slots;
    wuJiangList = list.get();
  }
  int32_t MaxWuJiangCount() override { return maxCount; }
  std::string NimblygroupName() const override { return "formationtest"; }
  // Loads in three steps: the formation built from the opening names, then the row asset, then the
  // values into the window. The finish callback runs last, so a window reported as shown already
  // has its formation.
  void NimblyDoInitShow(const Pars&, InitShowDone onFinished) override {
    // The callback is moved once into shared storage, because two nested lambdas carry it on and
    // the argument itself is gone by the time they run.
    auto done = std::make_shared<InitShowDone>(std::move(onFinished));
    // The load may finish after the window is gone. The live reference then yields null and the
    // values are skipped, while the finish callback still runs so that the opening can end.
    plat::LiveRef<FormationTestWindow> self(this);
    NimblyHttpWrapper::instance()->NimblyLoadFormation(
        opening, nullptr,
        [self, done](std::shared_ptr<FormationResp<FormationWuJiangEx>> info) {
          ObjectCache::instance()->CacheAssets(false, "formationtest", nullptr,
                                               [self, done, info] {
                                                 if (FormationTestWindow* w = self.get()) {
                                                   w->formationInfo = info;
                                                   w->LoadValue(info);
                                                 }
                                                 (*done)();
                                               },
                                               {NimblyFormationWuJiangList::kRowAsset});
        },
        nullptr);
  }
  // Counts instead of starting a battle. The check comes first, so an empty formation leaves the
  // counter at 0 and one chosen general lets it rise to 1.
  void DoFightClick() override {
    if (CheckHasFormationWujiang()) ++fights;
  }

  std::vector<plat::LiveRef<Slot>> slots;
  plat::LiveRef<CountingList> list;
};

class FormationBaseTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // This state is static and would carry over from one test to the next, so it is reset here and
    // again in TearDown.
    NimblyStarHelper::state() = NimblyStarHelper::State();
    CountingItem::binds.clear();
    // The opening formation, the slot limit and the fight counter are statics of the window class;
    // each test starts from fresh values whatever the previous one left.
    FormationTestWindow::opening = std::make_shared<NimblyFormation>();
    FormationTestWindow::maxCount = 5;
    FormationTestWindow::fights = 0;
    plat::TypeRegistry::Instance().Register<FormationTestWindow>(kWindowClass);
    UIController::BindWidgetEvents();
    ServeSampleTables();
    ASSERT_FALSE(HasFatalFailure());
    // Wrapping the key shows in an assertion which text was asked for. LockOptimize alone keeps a
    // placeholder, so that the level put into it can be checked.
    SysDelegate::getLocalStr = [](const std::string& key) {
      if (key == "LockOptimize") return std::string("Optimize opens at level {0}");
      return "L(" + key + ")";
    };
    // No dialog is shown: the texts are recorded and the confirming action is kept, so a test
    // presses "sure" by calling lastSure.
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string& cancel,
                                        SysDelegate::Action, const std::string& sure, SysDelegate::Action onSure, bool,
                                        bool, bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c + "/" + cancel + "/" + sure);
      lastSure = std::move(onSure);
    };
    // Stands for the campaign's formation check and records the names of each call. It passes when
    // at least one name is not empty: five empty names fail, one general and four empty names
    // pass.
    CampaignDelegate::checkFormationWuJiang = [this](const std::vector<std::string>& names) {
      checked.push_back(names);
      return std::any_of(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
    };
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    server.EnterGame();
    ASSERT_FALSE(HasFatalFailure());
    generals::BindHolder(*server.holder);
    StartController();
    ASSERT_FALSE(HasFatalFailure());
    // The callback writes to this local by reference, so the wait below has to succeed before the
    // toast view is created from the cached asset.
    bool cached = false;
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {NimblyFloatView::kAssetName});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    NimblyFloatView::ResetInstance();
    toast = cache->CreateObject(NimblyFloatView::kAssetName, true, ctrl->UIRoot())->AddComponent<NimblyFloatView>();
    names = server.holder->GetAllWuJiangNames();
    // Tests index up to names[5], the sixth general that a full formation of five refuses.
    ASSERT_GE(names.size(), 6u);
  }
  void TearDown() override {
    // The formation check installed in SetUp captures this fixture, so it must not outlive the
    // test.
    CampaignDelegate::Reset();
    server.Stop();
    ResTableContainer::UnloadAll();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    UiTest::TearDown();
    plat::TypeRegistry::Instance().Unregister(kWindowClass);
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    return OverlayServer::SettledStepUntil(pred, maxFrames, [this] { Step(); });
  }

  // Opens the window with the slot names; null when it did not become current.
  FormationTestWindow* Open(const Names& slotNames) {
    // Changes the formation that the window reads while opening, so it has to come before
    // ShowWindow.
    FormationTestWindow::opening->wuJiangs = slotNames;
    ctrl->ShowWindow(nullptr, kWindow, std::nullopt, false, nullptr);
    if (!StepUntil([&] { return ctrl->currentWindow == kWindow && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the window is not current: " << ctrl->currentWindow << "\n"
                    << testing::PrintToString(log().texts());
      return nullptr;
    }
    auto* w = Window(kWindow)->GetComponent<FormationTestWindow>();
    // the cells are drawn once the row asset is cached
    if (!w || !StepUntil([&] { return w->list && !w->list->NimblyItems().empty(); })) {
      ADD_FAILURE() << "the list shows no cells";
      return nullptr;
    }
    // The first drawing of the list also counts. Clearing here means a test sees just the cells
    // redrawn by its own actions.
    CountingItem::binds.clear();
    return w;
  }
  // The list cell of the general, clicked as the player does.
  void ClickCell(FormationTestWindow* w, const std::string& name) {
    for (plat::SceneObject* o : w->list->NimblyItems()) {
      auto* row = o->GetComponent<CountingItem>();
      const Entry& e = row->NimblyValue();
      if (e && e->wuJiangEx->wuJiang->name != name) continue;
      // The click goes to a point on the screen rather than to the object, so the toolkit's own
      // hit test decides who receives it. The check below fails if another widget takes the click.
      std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
      ASSERT_TRUE(at);
      plat::SceneObject* got = ui->ClickAt(*at);
      EXPECT_EQ(got, o) << name << " at " << at->x << "," << at->y << " went to " << (got ? got->name() : "nothing");
      return;
    }
    ADD_FAILURE() << "no cell of " << name;
  }
  std::string Toast() {
    std::string t = toast->content ? toast->content->text() : std::string();
    // Reading empties the toast, so the next read cannot pass on an older message. Each refusal in
    // the optimize test must therefore raise its own text.
    if (toast->content) toast->content->SetText(std::string());
    return t;
  }
  std::string SlotTitle(int i) { return ui->LabelText(std::string("root/") + kWindow + "/Slot" + std::to_string(i) + "/Title"); }
  std::string FightLabel() { return ui->LabelText(std::string("root/") + kWindow + "/Fight"); }
  int64_t FightOf(const Names& ns) {
    int64_t sum = 0;
    // The lookup is dereferenced, so pass only names of generals the player has. No names give 0.
    for (const auto& n : ns) sum += generals::GetFight(*server.holder->NimblyGetWuJiang(n));
    return sum;
  }

  OverlayServer server;
  NimblyFloatView* toast = nullptr;
  Names names;
  std::vector<std::string> alerts;
  SysDelegate::Action lastSure;
  std::vector<Names> checked;
};

TEST_F(FormationBaseTest, PicksFillTheSlotsInOrderRebindingOnlyTheChosenCellUntilTheFormationIsFull) {
  FormationTestWindow* w = Open({});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(FightLabel(), "0");
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(names[i]);
    ClickCell(w, names[i]);
    EXPECT_EQ(w->formationInfo->formationWuJiangs, Names(names.begin(), names.begin() + i + 1));
    // Comparing the whole map proves two things: the chosen cell was drawn exactly once, and no
    // other general's cell was drawn at all.
    EXPECT_EQ(CountingItem::binds, (std::map<std::string, int>{{names[i], 1}}));
    CountingItem::binds.clear();
    EXPECT_NE(SlotTitle(i), "L(waitForBattle)");
    EXPECT_EQ(FightLabel(), std::to_string(FightOf(Names(names.begin(), names.begin() + i + 1))));
  }
  // The sixth is refused with the toast, and nothing changes.
  ClickCell(w, names[5]);
  EXPECT_EQ(Toast(), "L(formationwujiangfull)");
  EXPECT_EQ(w->formationInfo->formationWuJiangs.size(), 5u);
  EXPECT_TRUE(CountingItem::binds.empty());
}

TEST_F(FormationBaseTest, AWindowOfTenSlotsTakesASixthName) {
  // The limit comes from MaxWuJiangCount, not from the slot objects. The window still has five of
  // those, so the sixth name is seen in the formation alone.
  FormationTestWindow::maxCount = 10;
  FormationTestWindow* w = Open({names[0], names[1], names[2], names[3], names[4]});
  ASSERT_NE(w, nullptr);
  ClickCell(w, names[5]);
  EXPECT_EQ(w->formationInfo->formationWuJiangs.size(), 6u);
  EXPECT_EQ(Toast(), "");
}

TEST_F(FormationBaseTest, RemovingAGeneralMovesTheLaterOnesUpAndDropsItsFight) {
  struct Case {
    const char* what;
    bool bySlot;  // a click on the occupied slot instead of the selected cell
  };
  for (const Case c : {Case{"the selected cell", false}, Case{"the occupied slot", true}}) {
    SCOPED_TRACE(c.what);
    FormationTestWindow* w = Open({names[0], names[1], names[2]});
    ASSERT_NE(w, nullptr);
    // Taken before the removal, since this title must afterwards appear one slot further up, in
    // slot 1.
    const std::string third = SlotTitle(2);
    EXPECT_EQ(FightLabel(), std::to_string(FightOf({names[0], names[1], names[2]})));
    if (c.bySlot)
      ui->Click(std::string("root/") + kWindow + "/Slot1");
    else
      ClickCell(w, names[1]);
    EXPECT_EQ(w->formationInfo->formationWuJiangs, (Names{names[0], names[2]}));
    EXPECT_EQ(SlotTitle(1), third);
    EXPECT_EQ(SlotTitle(2), "L(waitForBattle)");
    EXPECT_EQ(FightLabel(), std::to_string(FightOf({names[0], names[2]})));
    EXPECT_EQ(CountingItem::binds, (std::map<std::string, int>{{names[1], 1}}));
    // A click on an empty slot does nothing.
    ui->Click(std::string("root/") + kWindow + "/Slot4");
    EXPECT_EQ(w->formationInfo->formationWuJiangs.size(), 2u);
    // The next round opens the same window. Without waiting for the main window here, Open could
    // find the old one still current and accept it.
    w->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_main" && !ctrl->isShowingWindow; }));
  }
}

TEST_F(FormationBaseTest, ASlotNameWithoutACandidateStaysAndAddsNoFight) {
  FormationTestWindow* w = Open({names[0], "wujiang_nobody", names[1]});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(SlotTitle(1), "L(waitForBattle)");
  // The unknown name is left out of the expected sum, because FightOf needs a general for each
  // name. The name itself still holds its place, so names[1] stays third.
  EXPECT_EQ(FightLabel(), std::to_string(FightOf({names[0], names[1]})));
  EXPECT_EQ(w->formationInfo->formationWuJiangs, (Names{names[0], "wujiang_nobody", names[1]}));
}

TEST_F(FormationBaseTest, TabsFilterByRowAndTheShownTabAgainDoesNothing) {
  // Two back-row generals among the candidates.
  server.holder->NimblyGetWuJiang(names[1])->posType = 1;
  // Set on the player's own records before Open, because the window builds its candidates from
  // them while it loads.
  server.holder->NimblyGetWuJiang(names[3])->posType = 1;
  FormationTestWindow* w = Open({});
  ASSERT_NE(w, nullptr);
  auto shown = [&] {
    Names out;
    // Reads the list's data instead of its cells, and skips the nameless placeholders.
    for (const Entry& e : *w->list->NimblyData())
      if (!e->wuJiangEx->wuJiang->name.empty()) out.push_back(e->wuJiangEx->wuJiang->name);
    return out;
  };
  // Taken before any tab is clicked. The All tab must later give the same names in the same order.
  const Names all = shown();
  ui->Click(std::string("root/") + kWindow + "/Tabs/Back");
  EXPECT_EQ(w->formationTab, FormationTab::Back);
  // in the builder's order (the displayed fight, highest first)
  EXPECT_THAT(shown(), testing::UnorderedElementsAre(names[1], names[3]));
  // The tutorial's question: a back-row general is still free, until both stand in the slots.
  EXPECT_TRUE(w->IsExistUnlockedWuJiang());
  ClickCell(w, names[1]);
  ClickCell(w, names[3]);
  EXPECT_FALSE(w->IsExistUnlockedWuJiang());
  // The tab already shown: the list is not rebuilt.
  const Entry first = w->list->NimblyData()->front();
  w->OnPageChanged(2, nullptr);
  EXPECT_EQ(w->list->NimblyData()->front(), first);
  ui->Click(std::string("root/") + kWindow + "/Tabs/Front");
  for (const std::string& n : shown()) { EXPECT_EQ(server.holder->NimblyGetWuJiang(n)->posType, 0) << n; }
  // Exactly the two generals moved to the back row are missing here.
  EXPECT_EQ(shown().size(), all.size() - 2);
  ui->Click(std::string("root/") + kWindow + "/Tabs/All");
  EXPECT_EQ(shown(), all);
  // Cells that showed placeholders under Back show their generals whole again.
  for (plat::SceneObject* o : w->list->NimblyItems()) {
    const Entry& e = o->GetComponent<CountingItem>()->NimblyValue();
    if (e->wuJiangEx->wuJiang->name.empty()) continue;
    for (const char* part : {"frame", "icon", "talent"}) EXPECT_TRUE(o->Find(part)->activeSelf()) << part;
  }
  // The placeholders pad the list to the end of its last row and cannot be chosen.
  EXPECT_EQ(w->list->NimblyData()->size() % 5, 0u);
  EXPECT_TRUE(w->list->NimblyData()->back()->isLock);
  EXPECT_TRUE(w->IsExistUnlockedWuJiang());
  // Calls the handler directly with a placeholder; the formation must keep its two names in the
  // order they were picked.
  w->OnWuJiangChecked(w->list->NimblyData()->back());
  EXPECT_EQ(w->formationInfo->formationWuJiangs, (Names{names[1], names[3]}));
  // The check mark goes to the one slot asked for.
  w->CheckFormationPos(1);
  for (int i = 0; i < 5; ++i) { EXPECT_EQ(w->slots[static_cast<size_t>(i)]->NimblyisChecked(), i == 1) << i; }
}

TEST_F(FormationBaseTest, FightTextTruncatesInSinglePrecisionAndAnEmptyFormationDisablesAndRefusesTheFight) {
  FormationTestWindow* w = Open({});
  ASSERT_NE(w, nullptr);
  plat::ui::Button* fightBtn = Window(kWindow)->Find("FightBtn")->GetComponent<plat::ui::Button>();
  EXPECT_FALSE(fightBtn->isEnabled());
  const struct {
    float coefficient;
    int64_t force;
    const char* shown;
  } cases[] = {
      {1.0f, (int64_t{1} << 24) + 1, "16777216"},
      {1.5f, 1001, "1501"},
      {0.5f, 3, "1"},
      {1.0f, -1, "0"},  // -1: the window's own fight value
      {1e30f, int64_t{1} << 40, "9223372036854775807"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    w->LoadFightText(c.coefficient, c.force);
    EXPECT_EQ(FightLabel(), c.shown);
  }
  // The disabled button takes no tap; its handler runs the formation check with every slot's name.
  w->OnFightBtnNimblyClick(nullptr);
  // The formation is empty, yet the check receives five names: each slot without a general
  // contributes an empty string.
  EXPECT_EQ(checked, (std::vector<Names>{Names(5, "")}));
  EXPECT_EQ(FormationTestWindow::fights, 0);
  ClickCell(w, names[0]);
  EXPECT_TRUE(fightBtn->isEnabled());
  ui->Click(std::string("root/") + kWindow + "/FightBtn");
  EXPECT_EQ(FormationTestWindow::fights, 1);
}

TEST_F(FormationBaseTest, OptimizeRefusesInOrderThenConfirmsAndReloadsFromTheReply) {
  FormationTestWindow* w = Open({});
  ASSERT_NE(w, nullptr);
  // The level is too low from the start, so all three refusals apply to the first click. The
  // toasts that follow thus prove the order: the window's own ban, then the empty formation, then
  // the level.
  server.holder->playerInfo->Level = 9;
  server.holder->sysInfo->unLockOptimize = 10;
  auto optimize = [&] {
    plat::SceneObject* got = ui->Click(std::string("root/") + kWindow + "/OptimizeBtn");
    EXPECT_EQ(got, Window(kWindow)->Find("OptimizeBtn")) << (got ? got->name() + " under " + (got->parent() ? got->parent()->name() : std::string("-")) : std::string("nothing"));
  };
  w->canNotOptimize = true;
  optimize();
  EXPECT_EQ(Toast(), "L(CanNotOptimize)");
  w->canNotOptimize = false;
  optimize();
  EXPECT_EQ(Toast(), "L(haveNoFormationTips)");
  ClickCell(w, names[0]);
  ClickCell(w, names[1]);
  optimize();
  EXPECT_EQ(Toast(), "Optimize opens at level 10");
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(server.Sent("optimize"), 0u);

  // Level 10 meets the requirement of 10 exactly, so the bound is inclusive.
  server.holder->playerInfo->Level = 10;
  // The server's optimize raises the first general's fight.
  std::vector<Names> sent;
  // The handler writes into the local list sent, so the test must wait for the reply before it
  // ends.
  server.game().Replace("optimize", [&](const sample::GameServer::Command& cmd) {
    auto req = plat::proto::Decode<NimblyOptimizeFormationReq>(cmd.plaintext);
    for (const auto& f : req->allFormation) sent.push_back(f->wuJiangs);
    auto resp = std::make_shared<NimblyOptimizeFormationResp>();
    resp->success = true;
    auto g = std::make_shared<NimblyWuJiang>();
    g->name = names[0];
    g->detail->level = 60;
    g->detail->fight = 90000;
    resp->allwuJiangs = {g};
    return sample::GameServer::Answer::Raw(plat::proto::Encode(*resp));
  });
  int updates = 0;
  // The update callback marks the point where the reply has been taken in; the checks on the
  // reloaded window wait for it.
  w->onUpdate = [&] { ++updates; };
  const std::string before = FightLabel();
  optimize();
  EXPECT_EQ(alerts, (std::vector<std::string>{"L(tip)/L(optimize_tips)/L(cancel)/L(sure)"}));
  ASSERT_TRUE(lastSure);
  lastSure();
  ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
  // Only the two chosen names travel in the request, without the empty strings that the fight
  // check receives for free slots.
  EXPECT_EQ(sent, (std::vector<Names>{{names[0], names[1]}}));
  EXPECT_EQ(w->formationInfo->formationWuJiangs, (Names{names[0], names[1]}));
  // FightOf reads the holder's generals, so this holds only if the reply was merged there as well
  // as drawn. The comparison with the earlier label rules out that both simply stayed at the old
  // value.
  EXPECT_EQ(FightLabel(), std::to_string(FightOf({names[0], names[1]})));
  EXPECT_NE(FightLabel(), before);
  EXPECT_EQ(ui->LabelText(std::string("root/") + kWindow + "/Slot0/Level"), "60");
}

}  // namespace
