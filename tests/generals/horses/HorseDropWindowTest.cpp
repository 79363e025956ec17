// The horse where-to-get window, opened from the horse panel: the kinds of the horse table, the
// header and sources of the kind tapped ("DropGuide" against the sample server), the source rows'
// texts and the jump of each source type.
#include <memory>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "generals/horses/horseDropNimblyUIManager.h"
#include "records/Campaign.h"
#include "records/TimedModes.h"
#include "ui/NimblyDropHelper.h"

namespace horse_test {
namespace {

using Drop = horseDropNimblyUIManager;
namespace T = NimblyDropSourceType;

// The windows a source opens, stood in for by recording windows.
constexpr const char* kTargets[] = {"pveNimblyUIManager",      "liezhuanNimblyUIManager", "pvpNimblyUIManager",
                                    "alwaysattackNimblyUIManager", "hengsaoNimblyUIManager", "qunxiongNimblyUIManager",
                                    "hunthorseNimblyUIManager"};

std::shared_ptr<NimblyDropSourceItem> Source(int32_t type, int32_t status, int32_t id1 = 3, int32_t id2 = 5) {
  auto s = std::make_shared<NimblyDropSourceItem>();
  s->dropSource = std::make_shared<NimblyDropTableItem>();
  s->dropSource->type = type;
  s->dropSource->status = status;
  s->dropSource->id1 = std::to_string(id1);
  s->dropSource->id2 = std::to_string(id2);
  return s;
}

class HorseDropWindow : public HorsePanelTest {
 protected:
  void SetUp() override {
    HorsePanelTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* t : kTargets) plat::TypeRegistry::Instance().Register<RecordingWindow>(t);
    auto base = SysDelegate::getLocalStr.function();
    SysDelegate::getLocalStr = [base](const std::string& key) {
      if (key == "dropCount") return key + " {0}";
      if (key == "dropguideleavecount") return std::string("left {0} of {1}");
      return base(key);
    };
  }
  void TearDown() override {
    for (const char* t : kTargets) plat::TypeRegistry::Instance().Unregister(t);
    HorsePanelTest::TearDown();
  }
  // The panel open and the where-to-get window opened from it; the sources' remaining counts served.
  Drop* OpenDrop() {
    OpenWindow();
    if (HasFatalFailure()) return nullptr;
    Reply<NimblyPVPInfo>("GetPVPInfo", [](const sample::GameServer::Command&) {
      NimblyPVPInfo r;
      r.leaveCount = 4;
      r.totalCount = 5;
      return r;
    });
    Reply<NimblyDaGuanDetail>("LoadPVEDaGuanDetail", [](const sample::GameServer::Command&) {
      NimblyDaGuanDetail r;
      for (int32_t i = 1; i <= 5; ++i) {
        auto x = std::make_shared<NimblyXiaoGuan>();
        x->leaveCount = 2;
        x->totalCount = 3;
        r.xiaoGuans.push_back(x);
      }
      return r;
    });
    Reply<NimblyLieZhuanItem>("LieZhuanDetail", [](const sample::GameServer::Command&) { return NimblyLieZhuanItem(); });
    panel = OpenPanel();
    if (!panel || !InputFree()) return nullptr;
    server.game().ClearLog();
    PanelClick("Main/horseMain/CurHorsePanel/DropBtn");
    if (!StepUntil([&] { return ctrl->currentWindow == Drop::kAsset && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the where-to-get window is not current: " << ctrl->currentWindow;
      return nullptr;
    }
    Drop* d = Window(Drop::kAsset)->GetComponent<Drop>();
    return d && InputFree() ? d : nullptr;
  }
  template <class Row, class List>
  static std::vector<Row*> RowsOf(List* list) {
    std::vector<Row*> out;
    if (list)
      for (plat::SceneObject* o : list->NimblyItems())
        if (Row* r = o->GetComponent<Row>(); r && o->activeSelf() && r->NimblyValue()) out.push_back(r);
    return out;
  }
  // A real click on a row object.
  void Tap(plat::SceneObject* row) {
    ASSERT_TRUE(InputFree());
    const auto at = ui->ScreenCentreOf(row);
    ASSERT_TRUE(at.has_value());
    ui->ClickAt(*at);
    Step(4);
  }
  void ChooseHorse(Drop* d, size_t index) {
    auto rows = RowsOf<NimblyhorseDropItem>(d->dropHorseList.get());
    ASSERT_GT(rows.size(), index);
    const size_t before = server.game().CommandsNamed("DropGuide").size();
    Tap(rows[index]->sceneObject());
    ASSERT_TRUE(Answered("DropGuide", before + 1));
  }
  Panel* panel = nullptr;
};

TEST_F(HorseDropWindow, OpeningListsEveryKindInTableOrderTheFirstCheckedWithoutHeaderOrSources) {
  Drop* d = OpenDrop();
  ASSERT_NE(d, nullptr);
  auto rows = RowsOf<NimblyhorseDropItem>(d->dropHorseList.get());
  std::vector<std::string> kinds;
  for (auto* r : rows) kinds.push_back(r->NimblyValue()->horseName);
  EXPECT_EQ(kinds, (std::vector<std::string>{"horse_chitu", "horse_dilu", "horse_jueying", "horse_qingzong", "horse_0",
                                             "horse_1", "horse_2", "horse_3", "horse_4", "horse_5"}));
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_TRUE(rows[0]->NimblyChecked());
  EXPECT_FALSE(rows[1]->NimblyChecked());
  EXPECT_EQ(T(rows[1]->nameLabel), "Dilu");
  EXPECT_EQ(T(rows[1]->desc2Label), "Won in the campaign.");
  EXPECT_EQ(T(d->title), "");
  EXPECT_EQ(T(d->count), "");
  EXPECT_TRUE(RowsOf<NimblydropGuideItem>(d->itemList.get()).empty());
  EXPECT_TRUE(server.game().CommandsNamed("DropGuide").empty());
}

TEST_F(HorseDropWindow, ChoosingAKindShowsItsHeaderWithTheBagCountAndItsSources) {
  struct Case {
    size_t row;
    const char* kind;
    int32_t held;
    size_t sources;
  };
  const Case cases[] = {{2, "horse_jueying", 0, 1}, {1, "horse_dilu", 3, 10}, {3, "horse_qingzong", 0, 0}};
  Drop* d = OpenDrop();
  ASSERT_NE(d, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Bag(c.kind, c.held);
    ChooseHorse(d, c.row);
    auto sent = Requests<NimblyDropGuideReq>("DropGuide");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()->itemName, c.kind);
    EXPECT_EQ(T(d->count), "dropCount " + std::to_string(c.held));
    EXPECT_EQ(T(d->title), NimblyDropHelper::NimblyDropTitle(c.kind));
    ASSERT_TRUE(d->itemList->dataValues.has_value());
    EXPECT_EQ(d->itemList->dataValues->size(), c.sources);
  }
  // A reply naming another item is ignored: the header and sources stay.
  Reply<NimblyDropGuideResp>("DropGuide", [](const sample::GameServer::Command&) {
    NimblyDropGuideResp r;
    r.itemName = "horse_other";
    r.dropSourceItems = {Source(T::PVP, 2)};
    return r;
  });
  Bag("horse_dilu", 7);
  ChooseHorse(d, 1);
  EXPECT_EQ(T(d->count), "dropCount 0");
  EXPECT_TRUE(d->itemList->dataValues->empty());
}

// The source list's rows, inside the window.
using NimblyDropGuideListRows = HorseDropWindow;

TEST_F(NimblyDropGuideListRows, ShowTheirStatusTitlesAndRemainingCountsAndTakeTapsOnlyWhenReachable) {
  struct Case {
    std::shared_ptr<NimblyDropSourceItem> source;
    std::string title, stage, leave;
    bool statusShown;
    float statusY;
  };
  const Case cases[] = {
      {Source(T::PVP, 3), "[dc8e6c]【LeiTai】[-]", "[e2c9b7][-]", "left 4 of 5", false, 0},
      {Source(T::PVE, 4, 102, 5), "[dc8e6c]【ZhuXian】  dropGuidePveModel_1[-]", "[e2c9b7]2-  [-]", "left 2 of 3", false,
       0},
      {Source(T::JJCExchange, 2), "[dc8e6c]【JJCExchange】[-]", "", "", false, 0},
      {Source(T::HuntHorse, 1), "[b1a9a8]【HorseHunt_Get】[-]", "[b1a9a8]【main_hunt_xiaoguan】[-]", "", true, -23},
      {Source(T::PVEStarBox, 0, 250), "[b1a9a8]【ZhuXian】  dropGuidePveModel_2[-]", "[b1a9a8] [ffb68d]dropGuidePveStar[-]",
       "", true, 23},
      {Source(99, -1), "[b1a9a8] NoWayToGet[-]", "", "", false, 0},
  };
  Drop* d = OpenDrop();
  ASSERT_NE(d, nullptr);
  Reply<NimblyDropGuideResp>("DropGuide", [&cases](const sample::GameServer::Command&) {
    NimblyDropGuideResp r;
    r.itemName = "horse_dilu";
    for (const Case& c : cases) r.dropSourceItems.push_back(c.source);
    return r;
  });
  ChooseHorse(d, 1);
  ASSERT_TRUE(Settle());
  auto rows = RowsOf<NimblydropGuideItem>(d->itemList.get());
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.title);
    NimblydropGuideItem* row = rows[i];
    EXPECT_EQ(T(row->titleLabel), c.title);
    EXPECT_EQ(T(row->stageLabel), c.stage);
    EXPECT_EQ(T(row->leaveLabel), c.leave);
    EXPECT_EQ(row->statusLabel->sceneObject()->activeSelf(), c.statusShown);
    if (c.statusShown) {
      EXPECT_EQ(row->statusLabel->sceneObject()->localPosition().y, c.statusY);
    }
    const int32_t status = c.source->dropSource->status;
    EXPECT_EQ(row->NimblyCanClickDetail(), status >= 2 && status <= 4);
  }
  // A row out of reach takes no tap: no jump, the window stays.
  Tap(rows[3]->sceneObject());
  EXPECT_EQ(ctrl->currentWindow, Drop::kAsset);
}

TEST_F(HorseDropWindow, EachSourceTypeClosesTheWindowAndOpensItsPlace) {
  struct Case {
    int32_t type;
    const char* window;  // empty: nothing opens
    std::vector<std::string> pars;  // the recorded parameters' texts
  };
  const Case cases[] = {
      {T::PVE, "ui_win_pve", {"3", "5"}},        {T::LIEZHUAN, "ui_win_liezhuan", {"0", "5"}},
      {T::PVP, "ui_win_pvp", {}},                {T::AlwaysAttack, "ui_win_alwaysattack", {}},
      {T::JJCExchange, "", {}},                  {T::GCBZExchange, "", {}},
      {T::HengSao, "ui_win_hengsao", {"3", "5"}}, {T::QunXiong, "ui_win_qunxiong", {"3", "5"}},
      {T::HuntHorse, "ui_win_hunthorse", {"(action)"}},
  };
  // The eight-trigram array's window opens against its own sample server in its own suite: only its
  // name is checked here.
  EXPECT_EQ(Drop::JumpWindow(T::YYBG), "ui_win_bazhentu");
  EXPECT_EQ(Drop::JumpWindow(T::Special), "");
  Drop* d = OpenDrop();
  ASSERT_NE(d, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    if (!d) {
      PanelClick("Main/horseMain/CurHorsePanel/DropBtn");
      ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == Drop::kAsset && !ctrl->isShowingWindow; }));
      d = Window(Drop::kAsset)->GetComponent<Drop>();
      ASSERT_NE(d, nullptr);
    }
    ChooseHorse(d, 1);
    ASSERT_TRUE(Settle());
    NimblyDropSourceItemPtr source;
    for (const auto& s : *d->itemList->dataValues)
      if (s->dropSource->type == c.type) source = s;
    ASSERT_NE(source, nullptr);
    d->itemList->NimblyDoBeforeChecked(source);
    Step(2);
    plat::SceneObject* row = d->itemList->NimblyFindObjOfVal(source);
    ASSERT_NE(row, nullptr);
    Tap(row);
    const std::string expected = *c.window ? c.window : kWin;
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == expected && !ctrl->isShowingWindow; }))
        << ctrl->currentWindow;
    d = nullptr;
    if (!*c.window) continue;
    RecordingWindow* target = Recording(c.window);
    ASSERT_NE(target, nullptr);
    std::vector<std::string> pars;
    if (target->lastPars)
      for (const plat::Value& v : *target->lastPars)
        pars.push_back(v.AsObject() ? "(action)" : (v.IsText() ? v.AsText() : std::to_string(v.AsInt32())));
    EXPECT_EQ(pars, c.pars);
    ctrl->ReturnBack(target->sceneObject(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; }))
        << ctrl->currentWindow << " " << testing::PrintToString(Stack());
    ASSERT_TRUE(InputFree());
  }
}

}  // namespace
}  // namespace horse_test
