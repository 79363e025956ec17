// The UI services of script windows that forward to a service and those with their own steps,
// and the facade's look-ups, checks and window services, through the real VM over the holder
// filled by a main sync from the sample server. Services of subsystems outside this client are
// the recorded slots of ScriptServices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScriptSessionFixture.h"
#include "core/CampaignDelegate.h"
#include "core/SysDelegate.h"
#include "pack/PackTables.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "generals/WuJiangDetailWuJiangList.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyDropItemList.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Campaign.h"
#include "records/Bag.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/NameMapHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "script/ScriptServices.h"
#include "ui/NimblySpinWithMouse.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "support/TestPaths.h"

namespace {

using Client::Library::ScriptServices;

std::string Join(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "" : ",") + s;
  return out;
}

class FuncAdapterRows : public ScriptSessionTest {
 protected:
  void SetUp() override {
    ScriptSessionTest::SetUp();
    if (HasFatalFailure()) return;
    ScriptServices::Reset();
    auto& s = ScriptServices::Get();
    s.battleLoadingResetShow = [this](std::function<void()> onShown) {
      calls.push_back("loading.show");
      onShown();
    };
    s.battleLoadingHide = [this] { calls.push_back("loading.hide"); };
    s.checkFormationWuJiang = [this](const std::vector<std::string>& names) {
      calls.push_back("checkFormation " + Join(names));
      return true;
    };
    s.checkSaodanglingEnough = [this](int32_t n) {
      calls.push_back("saodanglingEnough " + std::to_string(n));
      return n < 5;
    };
    s.checkSaodangling = [this](std::function<void()> onUpdate, int32_t n) {
      calls.push_back("saodangling " + std::to_string(n));
      onUpdate();
      return false;
    };
    s.levelTitle = [this](int32_t id) {
      calls.push_back("levelTitle " + std::to_string(id));
      return std::string("stage ") + std::to_string(id);
    };
    s.checkSkillDesp = [this](const std::string& skill, int32_t level) {
      calls.push_back("skillDesp " + skill + " " + std::to_string(level));
      return std::string("desp");
    };
    s.currentSelectDaGuan = [] { return 7; };
    s.showDrops = [this](plat::SceneObject* o, const std::vector<std::string>& items) {
      calls.push_back("drops " + o->name() + " " + Join(items));
    };
    s.bindHeadCell = [this](plat::SceneObject* head, const ScriptServices::HeadCell& c) {
      calls.push_back("head " + head->name() + " " + c.name + " " + std::to_string(c.star) + " " +
                      std::to_string(c.level) + " " + std::to_string(c.breakLevel) + " " + (c.isAwake ? "awake" : "-") +
                      " " + (c.display ? "1" : "0") + " " + std::to_string(c.displayA) + " " +
                      std::to_string(c.displayB));
    };
    s.wiseSkillPress = [this](plat::SceneObject* frame, const std::string& id, const std::vector<double>& offset) {
      calls.push_back("press " + frame->name() + " " + id + " " + std::to_string(offset.size()));
    };
    Lua("F = Types['Client.Library.FuncAdapter']; A = Types['Client.Library.HttpAdapter'].Instance()");
  }
  void TearDown() override {
    // The start-up wiring registers the client's classes by name for the whole process; a later
    // suite of this program must find the classes it registers itself (its home window a plain
    // window, not the main window's class that asks the server for the activity list).
    if (wired) {
      auto& types = plat::TypeRegistry::Instance();
      for (const std::string& name : types.Names())
        if (!typesBefore.count(name)) types.Unregister(name);
      CampaignDelegate::Reset();
    }
    ScriptServices::Reset();
    ScriptSessionTest::TearDown();
  }
  // game::WireStartUp, undone at the end of the test as far as later suites of this program see it.
  void WireStartUp() {
    if (!wired)
      for (const std::string& name : plat::TypeRegistry::Instance().Names()) typesBefore.insert(name);
    wired = true;
    game::WireStartUp();
  }
  void SetGlobal(const std::string& name, plat::SceneObject* o) { LuaHelper::Env()->Global().Set(name, o); }
  void SetGlobal(const std::string& name, const std::vector<plat::SceneObject*>& v) {
    LuaHelper::Env()->Global().Set(name, v);
  }
  // A row item with the icon and frame children of the wise-skill rows.
  plat::SceneObject* WiseSkillItem(const std::string& name) {
    plat::SceneObject* item = plat::SceneObject::Create(name);
    for (const char* child : {"Sprite_icon", "Sprite_frame"}) {
      plat::SceneObject* c = plat::SceneObject::Create(child);
      c->SetParent(item);
      c->AddComponent<plat::ui::Sprite>();
    }
    return item;
  }

  std::vector<std::string> calls;
  bool wired = false;
  std::set<std::string> typesBefore;
};

TEST_F(FuncAdapterRows, ForwardingRowsReachTheirServiceOnceWithTheirArguments) {
  plat::SceneObject* obj = plat::SceneObject::Create("dropsRow");
  plat::SceneObject* child = plat::SceneObject::Create("child");
  child->SetParent(obj);
  SetGlobal("obj", obj);
  std::vector<std::string> shown;
  SysDelegate::hasTopWindow = [] { return true; };
  UIDelegate::CalcDepthOffset = [](plat::SceneObject*) { return 7; };
  SysDelegate::ShowTopWindowContent = [&](bool before3D, int32_t depth) {
    calls.push_back(std::string("topWindow ") + (before3D ? "3d " : "2d ") + std::to_string(depth));
  };

  struct Row {
    const char* call;
    const char* recorded;
    const char* result;  // a Lua condition over `r`
  };
  const Row rows[] = {
      {"F.BattleLoadingResetShow(function() shown = true end)", "loading.show", "shown == true"},
      {"F.BattleLoadingHide()", "loading.hide", "true"},
      {"r = F.CheckStatusHelper({'GuanYu', 'ZhangFei'})", "checkFormation GuanYu,ZhangFei", "r == true"},
      {"F.InitShowDrops(obj, {'item_a', 'item_c'})", "drops dropsRow item_a,item_c", "true"},
      {"F.ShowTopWindow(true)", "topWindow 3d 7", "true"},
      {"r = A:CheckSaodanglingEnough(3)", "saodanglingEnough 3", "r == true"},
      {"r = A:CheckSaodangling(function() updated = true end, 8)", "saodangling 8", "r == false and updated == true"},
      {"r = A:LevelIdTitle(101)", "levelTitle 101", "r == 'stage 101'"},
      {"r = A:CheckSkillDesp('skill_fire', 2)", "skillDesp skill_fire 2", "r == 'desp'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    calls.clear();
    Lua(row.call);
    EXPECT_EQ(calls, std::vector<std::string>{row.recorded});
    EXPECT_TRUE(Get<bool>(row.result)) << row.result;
  }

  // Without a currency bar hook the bar is not shown.
  calls.clear();
  SysDelegate::hasTopWindow = [] { return false; };
  Lua("F.ShowTopWindow(false)");
  EXPECT_TRUE(calls.empty());
  // The layer of the object and all its children.
  Lua("F.SetLayer(obj, 5)");
  EXPECT_EQ(obj->layer(), 5);
  EXPECT_EQ(child->layer(), 5);
  // Star rows under the object: of the small kind (its template made before) and of the script's
  // own template, each counting only its own stars; then the removal of every child.
  plat::SceneObject* small = plat::SceneObject::Create(NimblyStarHelper::SMALLSTARPREFAB_NAME);
  small->AddComponent<plat::ui::Sprite>()->SetDimensions(40, 40);
  small->SetActive(false);
  NimblyStarHelper::state().smallStarPrefab = small;
  plat::SceneObject* own = plat::SceneObject::Create("own_star");
  own->AddComponent<plat::ui::Sprite>()->SetDimensions(10, 10);
  SetGlobal("own", own);
  Lua("F.ShowStar(obj, 3, 10, {0, 0, 0}, {30, 0, 0}, 24, true, true)");
  Lua("F.ShowStar(obj, own, 2, 12, {5, 0, 0}, {30, 0, 0}, 24, false)");
  const auto smallStars = NimblyStarHelper::NimblyCheckStars(obj, small);
  const auto ownStars = NimblyStarHelper::NimblyCheckStars(obj, own);
  ASSERT_EQ(smallStars.size(), 3u);
  ASSERT_EQ(ownStars.size(), 2u);
  EXPECT_EQ(smallStars[0]->localPosition().x, -30);
  EXPECT_EQ(smallStars[0]->GetComponent<plat::ui::Sprite>()->width(), 24) << "shrunk to the size";
  EXPECT_EQ(ownStars[1]->localPosition().x, 35);
  EXPECT_EQ(ownStars[1]->GetComponent<plat::ui::Sprite>()->width(), 10) << "never enlarged";
  EXPECT_EQ(ownStars[1]->GetComponent<plat::ui::Sprite>()->depth, 12);
  Lua("F.ClearStar(obj)");
  EXPECT_EQ(obj->childCount(), 0u);
  // Class look-up: only types registered with the binding, by the name the name map gives (its
  // names compare without regard to case); a name the map does not hold stands as it is.
  EXPECT_TRUE(Get<bool>("F.GetClassType('Client.Library.HttpAdapter') ~= nil"));
  EXPECT_TRUE(Get<bool>("F.GetClassType('os.execute') == nil and F.GetClassType('Nope') == nil"));
  EXPECT_FALSE(Run("F.GetClassType(nil)").ok());
  NameMapHelper::instance()->config["Client.Library.Http"] = "Client.Library.HttpAdapter";
  EXPECT_TRUE(Get<bool>("F.GetClassType('client.library.HTTP') == F.GetClassType('Client.Library.HttpAdapter')"));
  NameMapHelper::instance()->config.erase("Client.Library.Http");
  // The campaign window's cursor chapter.
  EXPECT_TRUE(Get<bool>("A.currentSelectDaGuan == 7"));
  // Empty slots do nothing and answer false, 0 or an empty text.
  ScriptServices::Reset();
  EXPECT_TRUE(Get<bool>("F.CheckStatusHelper({'x'}) == false and A:LevelIdTitle(1) == ''"));
  EXPECT_TRUE(Get<bool>("A.currentSelectDaGuan == 0"));
}

TEST_F(FuncAdapterRows, WiseSkillItemsHideFromTheLastDownToTheIdsAndFramesFollowTheAdvanceLevel) {
  auto resp = std::make_shared<NimblyInitWiseSkillResp>();
  auto state = std::make_shared<NimblyWiseSkillData>();
  state->skillId = "ws1";
  state->advanceLevel = 2;
  resp->wiseSkillDatas.push_back(state);
  wrapper->wiseSkillResp = resp;
  std::vector<plat::SceneObject*> items = {WiseSkillItem("i1"), WiseSkillItem("i2"), WiseSkillItem("i3")};
  SetGlobal("items", items);
  // Frames bind through the atlas manager (no bundle holds the atlas here: the name still binds).
  plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
  game.ClearLog();

  struct Case {
    const char* call;
    std::vector<bool> active;
    std::vector<std::string> recorded;
    size_t zeroLogs;
  };
  const Case cases[] = {
      {"F.BindWiseSkillItemsSprite(items, {'ws1'}, {0, 0, 0})", {true, false, false}, {}, 1},
      {"F.BindWiseSkillItemsSprite(items, {'ws1', 'ws9'}, {0, 40, 0})", {true, true, false},
       {"press Sprite_frame ws1 3", "press Sprite_frame ws9 3"}, 0},
      {"F.BindWiseSkillItemsSprite(items, {}, {0, 0, 0})", {false, false, false}, {}, 0},
      {"F.BindWiseSkillItemsSprite(items, nil, nil)", {false, false, false}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    for (auto* i : items) i->SetActive(true);
    items[0]->Find("Sprite_frame")->GetComponent<plat::ui::Sprite>()->SetSpriteName("");
    calls.clear();
    log().Clear();
    Lua(c.call);
    for (size_t i = 0; i < items.size(); ++i) { EXPECT_EQ(items[i]->activeSelf(), c.active[i]) << i; }
    EXPECT_EQ(calls, c.recorded);
    EXPECT_EQ(log().Count("tipsOffset is zero,do not show tips!"), c.zeroLogs);
    if (c.active[0]) {
      auto* frame = items[0]->Find("Sprite_frame")->GetComponent<plat::ui::Sprite>();
      EXPECT_TRUE(StepUntil([&] { return !frame->spriteName().empty(); }));
      EXPECT_EQ(frame->spriteName(), NimblyStarHelper::WiseSkillFrameName(2));
    }
  }
  // The cached states answer: nothing is sent.
  EXPECT_TRUE(SentCommands().empty());
}

TEST_F(FuncAdapterRows, FormationHeadsBindCachedGeneralsAndEmptyCells) {
  auto names = wrapper->GetAllWuJiangNames();
  ASSERT_GE(names.size(), 3u);
  auto formation = std::make_shared<NimblyFormation>();
  formation->wuJiangs = {names[0], "", names[1], names[2]};
  LuaHelper::Env()->Global().Set("formation", formation);
  std::vector<plat::SceneObject*> heads;
  for (int i = 0; i < 5; ++i) heads.push_back(plat::SceneObject::Create("h" + std::to_string(i)));
  SetGlobal("heads", heads);
  Lua("F.SetHeroShow(heads, formation)");
  ASSERT_EQ(calls.size(), 5u);
  auto bound = [&](const std::string& head, const std::string& name) {
    auto g = wrapper->NimblyGetWuJiang(name);
    return "head " + head + " " + g->name + " " + std::to_string(g->star) + " " + std::to_string(g->level) + " " +
           std::to_string(g->breakLevel) + " " + (g->isAwake ? "awake" : "-") + " 1 10 15";
  };
  EXPECT_EQ(calls[0], bound("h0", names[0]));
  EXPECT_EQ(calls[1], "head h1  0 0 -1 - 1 10 15");
  EXPECT_EQ(calls[2], bound("h2", names[1]));
  EXPECT_EQ(calls[3], bound("h3", names[2]));
  EXPECT_EQ(calls[4], "head h4  0 0 -1 - 1 10 15");
  EXPECT_FALSE(Run("F.SetHeroShow(nil, formation)").ok());
}

// After the start-up wiring the heads get the general head cell: a cached general's name and level
// where the formation names one, the add marker elsewhere.
TEST_F(FuncAdapterRows, AfterTheStartUpWiringFormationHeadsGetRealHeadCells) {
  const std::string root = testing_support::SourceDir();
  pack::TablesResult tables = pack::PackTables(root + "/content/tables");
  ASSERT_TRUE(tables.ok) << tables.error;
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [r = tables.root](const std::string&, bool) { return r; };
  WireStartUp();
  auto names = wrapper->GetAllWuJiangNames();
  ASSERT_GE(names.size(), 3u);
  auto formation = std::make_shared<NimblyFormation>();
  formation->wuJiangs = {names[0], "", names[1], names[2]};
  LuaHelper::Env()->Global().Set("formation", formation);
  std::vector<plat::SceneObject*> heads;
  for (int i = 0; i < 5; ++i) {
    plat::SceneObject* head = plat::SceneObject::Create("h" + std::to_string(i));
    plat::ui::WidgetLists::List sprites, objects, labels;
    for (const char* n : {"frame", "logo"}) {
      plat::SceneObject* c = plat::SceneObject::Create(n, head);
      c->AddComponent<plat::ui::Sprite>();
      sprites.emplace_back(c);
    }
    for (const char* n : {"stars", "add"}) objects.emplace_back(plat::SceneObject::Create(n, head));
    for (const char* n : {"name", "level"}) {
      plat::SceneObject* c = plat::SceneObject::Create(n, head);
      c->AddComponent<plat::ui::Label>();
      labels.emplace_back(c);
    }
    auto* lists = head->AddComponent<plat::ui::WidgetLists>();
    lists->Set("sprites", sprites);
    lists->Set("objects", objects);
    lists->Set("labels", labels);
    heads.push_back(head);
  }
  SetGlobal("heads", heads);
  Lua("F.SetHeroShow(heads, formation)");
  EXPECT_TRUE(calls.empty()) << Join(calls);
  const std::string shown[] = {names[0], "", names[1], names[2], ""};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    auto* cell = heads[i]->GetComponent<WuJiangItem>();
    ASSERT_NE(cell, nullptr);
    const std::string level = shown[i].empty() ? "" : std::to_string(wrapper->NimblyGetWuJiang(shown[i])->level);
    EXPECT_EQ(heads[i]->Find("level")->GetComponent<plat::ui::Label>()->text(), level);
    EXPECT_EQ(heads[i]->Find("add")->activeSelf(), shown[i].empty());
  }
  ResTableContainer::UnloadAll();
}

TEST_F(FuncAdapterRows, CampaignStartChecksThePowerFirst) {
  plat::SceneObject* barObj = plat::SceneObject::Create("topwindow");
  barObj->AddComponent<NimblyTopWindowContent>();
  std::vector<std::string> offers;
  SysDelegate::showAlertView = [&](const std::string&, const std::string& content, const std::string&,
                                   std::function<void()>, const std::string&, std::function<void()>, bool, bool, bool,
                                   std::function<void()>) { offers.push_back(content); };
  auto stage = std::make_shared<NimblyXiaoGuan>();
  stage->power = 6;
  auto formation = std::make_shared<NimblyFormation>();
  formation->wuJiangs = {"a"};
  LuaHelper::Env()->Global().Set("stage", stage);
  LuaHelper::Env()->Global().Set("formation", formation);

  // Too little power: the purchase offer, no loading screen.
  wrapper->playerInfo->power = 5;
  Lua("F.PveRequestBegin(nil, stage, formation)");
  EXPECT_EQ(offers.size(), 1u);
  EXPECT_TRUE(calls.empty());
  // Enough power, the window gone: the loading screen shows and is hidden again.
  wrapper->playerInfo->power = 6;
  Lua("F.PveRequestBegin(nil, stage, formation)");
  EXPECT_EQ(offers.size(), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"loading.show", "loading.hide"}));
  EXPECT_FALSE(Run("F.PveRequestBegin(nil, nil, formation)").ok());

  // The facade's currency checks: true when the holding covers the need, else the offer.
  wrapper->playerInfo->silver = 100;
  EXPECT_TRUE(Get<bool>("A:CheckSilver(100)"));
  EXPECT_FALSE(Get<bool>("A:CheckSilver(101)"));
  EXPECT_EQ(offers.size(), 2u);
  EXPECT_TRUE(Get<bool>("A:GetSilverEnough(0) and A.TopWindowContent ~= nil and A.UIDialog == nil"));
}

TEST_F(FuncAdapterRows, SessionLookUpsAnswerFromTheCaches) {
  ASSERT_FALSE(wrapper->pveCache.daGuanDetails.empty());
  int32_t d = wrapper->pveCache.daGuanDetails.front()->info->id;
  Lua("c = A:getDaGuanDetail(" + std::to_string(d) + "); x = A:NimblyGetXiaoGuan(" + std::to_string(d) +
      ", 1); x11 = A:NimblyGetXiaoGuan(" + std::to_string(d) + ", 11)");
  EXPECT_TRUE(Get<bool>("c.info.id == " + std::to_string(d) + " and x.id == 1 and x11 == nil"));
  EXPECT_TRUE(Get<bool>("A:getDaGuanDetail(-1) == nil and A:getPveChapterRewardResps({1, 2}) == nil"));
  EXPECT_TRUE(Get<bool>("A:getPveChapterRewardResps(nil) == nil"));
  auto names = wrapper->GetAllWuJiangNames();
  ASSERT_FALSE(names.empty());
  Lua("g = A:GetWuJiang('" + names[0] + "'); s = A:transSoulToPackageItem(g); j = A:transJianglingToPackageItem(g)");
  EXPECT_TRUE(Get<bool>("s ~= nil and j ~= nil and s.itemId ~= j.itemId"));
  EXPECT_FALSE(Run("A:transSoulToPackageItem(nil)").ok());
  // Without a currency bar the checks are script errors, not answers.
  EXPECT_FALSE(Run("A:CheckPower(1)").ok());
}

// A stage's title is the "title" cell of its row in the sample content's stage table.
TEST_F(FuncAdapterRows, StageTitlesComeFromTheStageTableByTheStageKey) {
  const std::string root = testing_support::SourceDir();
  pack::TablesResult tables = pack::PackTables(root + "/content/tables");
  ASSERT_TRUE(tables.ok) << tables.error;
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [r = tables.root](const std::string&, bool) { return r; };
  EXPECT_EQ(Get<std::string>("F.GetGuanItemName(1, 10)"), "The Yellow Turbans");
  EXPECT_EQ(Get<std::string>("F.GetGuanItemName(2, 5)"), "The River Ford");
  EXPECT_TRUE(Get<bool>("F.GetGuanItemName(7, 1) == nil and F.GetGuanItemName(20, 5) == nil"));
  ResTableContainer::UnloadAll();
}

// After the start-up wiring the campaign's rows reach the precondition checks, the stage title
// and the drop list instead of the recorded services.
TEST_F(FuncAdapterRows, AfterTheStartUpWiringTheCampaignRowsReachTheChecksTitlesAndDropList) {
  const std::string root = testing_support::SourceDir();
  pack::TablesResult tables = pack::PackTables(root + "/content/tables");
  ASSERT_TRUE(tables.ok) << tables.error;
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [r = tables.root](const std::string&, bool) { return r; };
  WireStartUp();
  EXPECT_EQ(Get<std::string>("A:LevelIdTitle(12)"), "2-2  Sishui Gate");
  EXPECT_TRUE(Get<bool>("F.CheckStatusHelper({'', 'wujiang_guanyu'})"));
  EXPECT_FALSE(Get<bool>("F.CheckStatusHelper({'', ''})"));
  // The sample player holds no sweep token; with three, three sweeps pass and four do not.
  EXPECT_FALSE(Get<bool>("A:CheckSaodanglingEnough(1)"));
  auto tokens = std::make_shared<NimblyPackageItemInfo>();
  tokens->itemId = "item_xiaohao_saodangling";
  tokens->count = 3;
  wrapper->wuJCache.packageItems.push_back(tokens);
  EXPECT_TRUE(Get<bool>("A:CheckSaodanglingEnough(3) and A:CheckSaodangling(nil, 3)"));
  EXPECT_FALSE(Get<bool>("A:CheckSaodanglingEnough(4)"));
  plat::SceneObject* drops = plat::SceneObject::Create("drops");
  SetGlobal("D", drops);
  Lua("F.InitShowDrops(D, {'peach'})");
  EXPECT_NE(drops->GetComponent<NimblyDropItemList>(), nullptr);
  EXPECT_TRUE(calls.empty()) << Join(calls);
  ResTableContainer::UnloadAll();
}

TEST_F(FuncAdapterRows, WindowRowsAskTheWindowStackOnce) {
  // Without a window stack the window rows are script errors.
  EXPECT_FALSE(Run("F.ShowWindow(nil, 'ui_win_a', false, nil, {})").ok());
  EXPECT_FALSE(Run("F.ChangeToLegionWin()").ok());
  auto* ui = plat::SceneObject::Create(UIController::kRootName)->AddComponent<UIController>();
  LuaHelper::Env()->Global().Set("info", std::make_shared<NimblyPlayerBaseInfo>());
  for (const char* call : {"F.ShowWindow(nil, 'ui_win_a', false, function() end, {1, 'x'})",
                           "F.TransToWindow(nil, 'ui_win_a', true, nil, nil)",
                           "F.ChangeToBattle(nil, 'bytes', {1})", "F.ChangeToPlayerdetail(nil, info)",
                           "A:DropSingleGuide('item_a', 3, function() end, false)"}) {
    SCOPED_TRACE(call);
    StepUntil([&] { return !ui->IsShowingWindow(); });
    const uint64_t before = ui->generation();
    Lua(call);
    EXPECT_GT(ui->generation(), before);
  }
  EXPECT_FALSE(Run("F.ChangeToPlayerdetail(nil, nil)").ok());
  // With no window to return from, the legion shortcut does nothing more.
  StepUntil([&] { return !ui->IsShowingWindow(); });
  Lua("F.ChangeToLegionWin(); F.HideTopWindow()");
}

TEST_F(FuncAdapterRows, GlobalStageOpensItsPopupOnAReplyOnly) {
  auto* ui = plat::SceneObject::Create(UIController::kRootName)->AddComponent<UIController>();
  NimblyGlobalPVEInfoResp resp;
  resp.levelID = 9;
  resp.levelName = "stage";
  Reply("initGeneralBattle", resp);
  StepUntil([&] { return !ui->IsShowingWindow(); });
  uint64_t before = ui->generation();
  Lua("A:ReqGlobalPveInfo(4)");
  ASSERT_TRUE(StepUntil([&] { return SentCount("initGeneralBattle") == 1 && !wrapper->isRequiring; }));
  auto sent = SentCommands();
  ASSERT_FALSE(sent.empty());
  EXPECT_TRUE(sent.back().deciphered);
  ASSERT_NE(sent.back().Decode<NimblyGlobalPVEInfoReq>(), nullptr);
  EXPECT_EQ(sent.back().Decode<NimblyGlobalPVEInfoReq>()->activityID, 4);
  EXPECT_GT(ui->generation(), before);
  // A refusal opens nothing.
  game.Replace("initGeneralBattle", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
  StepUntil([&] { return !ui->IsShowingWindow(); });
  before = ui->generation();
  Lua("A:ReqGlobalPveInfo(4)");
  ASSERT_TRUE(StepUntil([&] { return SentCount("initGeneralBattle") == 2 && !wrapper->isRequiring; }));
  EXPECT_EQ(ui->generation(), before);
}

// The spin component always, and the capsule only when asked, with the script's sizes and centre.
TEST_F(FuncAdapterRows, SpinComponentTakesACapsuleOnlyWhenAsked) {
  plat::SceneObject* plain = plat::SceneObject::Create("plain");
  plat::SceneObject* boxed = plat::SceneObject::Create("boxed");
  SetGlobal("plain", plain);
  SetGlobal("boxed", boxed);
  Lua("F.AddCompomentOfSpinWithMouse(plain, false, {0, 1, 0}, 3, 0.6)");
  Lua("F.AddCompomentOfSpinWithMouse(boxed, true, {0, 1.2, 0.5}, 3.5, 0.8)");
  Lua("F.AddCompomentOfSpinWithMouse(nil, true, {0, 0, 0}, 1, 1)");
  EXPECT_NE(plain->GetComponent<NimblySpinWithMouse>(), nullptr);
  EXPECT_EQ(plain->GetComponent<plat::CapsuleCollider>(), nullptr);
  EXPECT_NE(boxed->GetComponent<NimblySpinWithMouse>(), nullptr);
  auto* capsule = boxed->GetComponent<plat::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->height, 3.5f);
  EXPECT_FLOAT_EQ(capsule->radius, 0.8f);
  EXPECT_EQ(capsule->center, (plat::Vec3{0, 1.2f, 0.5f}));
}

// A checked general in the list reaches the script's action with that general; a nil action
// unbinds it, and a nil list is left be.
TEST_F(FuncAdapterRows, GeneralListDetailClicksReachTheScriptWithTheGeneral) {
  auto* list = plat::SceneObject::Create("list")->AddComponent<WuJiangDetailWuJiangList>();
  LuaHelper::Env()->Global().Set("list", list);
  Lua("F.BindWuJiangClick(list, function(g) PICKED = g.name end)");
  ASSERT_TRUE(list->NimblyonDetailClick);
  auto g = std::make_shared<WuJiangBase>();
  g->name = "guanyu";
  list->NimblySetChecked(g);
  EXPECT_TRUE(Get<bool>("PICKED == 'guanyu'"));
  Lua("F.BindWuJiangClick(list, nil)");
  EXPECT_FALSE(list->NimblyonDetailClick);
  Lua("F.BindWuJiangClick(nil, function(g) end)");
}

}  // namespace
