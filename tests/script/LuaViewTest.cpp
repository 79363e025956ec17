// Script views end to end: windows, script buttons, free views, script lists and activity panels
// bound from the packed test bundle's scripts, real widgets clicked by path, the frame driver in
// simulated time, and the sample server answering the panels' and the hub's requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LuaViewFixture.h"
#include "core/QualityManager.h"
#include "core/ResDelegate.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "records/Activities.h"
#include "resources/LocalizationHelper.h"
#include "script/JiaNianHuaLuaUI.h"
#include "script/ListItemForLua.h"
#include "script/ListUIForLua.h"
#include "script/LuaViewBinder.h"
#include "script/UIEventForLua.h"
#include "script/UILuaBehaviour.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIManager.h"

namespace {

using Client::Library::JiaNianHuaLuaUI;
using Client::Library::ListItemForLua;
using Client::Library::ListUIForLua;
using Client::Library::LuaViewNames;
using Client::Library::UIEventForLua;
using Client::Library::UILuaBehaviour;
using Strings = std::vector<std::string>;

bool Has(const Strings& lines, const std::string& fragment) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// The entries that start with prefix.
Strings Only(const Strings& lines, const std::string& prefix) {
  Strings out;
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

class LuaWindowView : public LuaViewTest {};
class UIEventForLuaTest : public LuaViewTest {
 protected:
  void SetUp() override {
    LuaViewTest::SetUp();
    if (HasFatalFailure()) return;
    Show("ui_win_luawin");
    TakeLog();
    log().Clear();  // BadBtn's binding error (its own test looks at it)
  }
  UIEventForLua* Button(const std::string& name) {
    return Window("ui_win_luawin")->Find(name)->GetComponent<UIEventForLua>();
  }
  void Click(const std::string& name) { ui->Click("root/ui_win_luawin/" + name); }
};
class UILuaBehaviourTest : public LuaViewTest {};
class ListUIForLuaTest : public LuaViewTest {
 protected:
  void SetUp() override {
    LuaViewTest::SetUp();
    if (HasFatalFailure()) return;
    bool cached = false;
    cache->CacheAssets(false, "lualist", nullptr, [&] { cached = true; }, {"ui_item_luarow", "luarow2"});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    Show("ui_win_lualist");
    list = Window("ui_win_lualist")->Find("List")->GetComponent<ListUIForLua>();
    ASSERT_NE(list, nullptr);
    Lua(R"(
      L = Types["Engine.SceneObject"].Find("root/ui_win_lualist/List"):GetComponent("ListUIForLua")
      L:SetPrefabName("ui_item_luarow")
      CLICKS = {}
      L.btnClick = function(v) CLICKS[#CLICKS + 1] = "btn " .. tostring(v.id) end
      L.detailClick = function(v) CLICKS[#CLICKS + 1] = "detail " .. tostring(v.id) end
      ROWS = {}
      for i = 1, 5 do ROWS[i] = {id = i} end
    )");
    TakeLog();
  }
  std::string LabelOf(size_t k) const {
    auto* l = list->items[k]->Find("Label")->GetComponent<plat::ui::Label>();
    return l ? l->text() : std::string("-");
  }
  ListItemForLua* Row(size_t k) const { return list->items[k]->GetComponent<ListItemForLua>(); }
  void ClickRow(size_t k, bool btn) {
    plat::SceneObject* o = list->items[k];
    if (btn) o = o->Find("Btn");
    auto at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at.has_value());
    ui->ClickAt(*at);
    ui->Step(4);
  }
  ListUIForLua* list = nullptr;
};
class JiaNianHuaLuaUITest : public LuaViewTest {
 protected:
  // Answers "getSigleActivity" with the Base64 of "data<type>" (none for type 8).
  void SetUp() override {
    LuaViewTest::SetUp();
    if (HasFatalFailure()) return;
    ReplyWith<SigleActivityReq>("getSigleActivity", [](const SigleActivityReq& req) {
      SigleActivityResp r;
      r.type = req.type;
      if (req.type != 8) {
        const std::string text = "data" + std::to_string(req.type);
        r.datas = plat::crypto::Base64Encode(plat::Bytes(text.begin(), text.end()));
      }
      return Answer::Ok(r);
    });
    parent = plat::SceneObject::Create("Panels");
  }
  plat::SceneObject* ShowPanel(int32_t type, plat::SceneObject* cached = nullptr) {
    plat::SceneObject* got = nullptr;
    bool reported = false;
    const size_t before = Asked().size();
    JiaNianHuaLuaUI::Show(parent, cached, [] {}, [&](plat::SceneObject* p) {
      got = p;
      reported = true;
    }, type);
    // until the reply has been handled: the server saw the request and the loading indicator went
    EXPECT_TRUE(StepUntil([&] { return reported && Asked().size() > before && loadingHidden >= loadingShown; }));
    Step();
    return got;
  }
  // The types asked for, as the server recorded the requests (under its own lock: the handler
  // runs on the server's thread).
  std::vector<int32_t> Asked() const {
    std::vector<int32_t> out;
    for (const auto& seen : game.CommandsNamed("getSigleActivity")) {
      auto req = plat::proto::Decode<SigleActivityReq>(seen.plaintext);
      out.push_back(req ? req->type : -1);
    }
    return out;
  }
  plat::SceneObject* parent = nullptr;
};

// ---- naming rules ----

TEST(LuaViewNames, ScriptNamesOfObjectNames) {
  struct Case {
    std::string object, window, item, panel;
  };
  const std::vector<Case> cases{
      {"ui_win_main", "main", "ui_win_main", "main"},
      {"ui_win_main (Clone)", "main", "ui_win_main (Clone)", "main (Clone)"},
      {"ui_win_a(b(c", "a", "ui_win_a(b(c", "a(b(c"},
      {"   ", "   ", "   ", "   "},
      {" ui_win_b (1)", "b", " ui_win_b (1)", " b (1)"},
      {"", "", "", ""},
      {"ui_item_row", "ui_item_row", "row", "ui_item_row"},
      {"row", "row", "row", "row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.object + "'");
    EXPECT_EQ(LuaViewNames::Window(c.object), c.window);
    EXPECT_EQ(LuaViewNames::Item(c.object), c.item);
    EXPECT_EQ(LuaViewNames::Panel(c.object), c.panel);
  }
  EXPECT_EQ(LuaViewNames::Free("shop"), "Logic.shop");
}

TEST(LuaViewNames, ActivityTypeAfterTheWordActivity) {
  const std::vector<std::pair<std::string, int32_t>> cases{
      {"activity7", 7},   {"activity22", 22}, {"activity", 0},          {"activityx", 0},         {"activity7b", 0},
      {"activity-3", -3}, {"activity 12", 12}, {"activity2147483647", 2147483647},
      {"activity2147483648", 0}, {"activity99999999999999999999", 0}, {"bulletin", 0}};
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(JiaNianHuaLuaUI::ActivityTypeOf(name), type);
  }
}

// ---- windows ----

TEST_F(LuaWindowView, WindowBindsItsScriptAndTheViewTakesItsEvents) {
  Show("ui_win_luawin");
  const Strings got = TakeLog();
  EXPECT_TRUE(Has(got, "luawin.InitOther ui_win_luawin true")) << testing::PrintToString(got);
  EXPECT_TRUE(Has(got, "luawin.DoEnable"));
  auto* win = Window("ui_win_luawin")->GetComponent<UIManager>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->hasLuaScript);
  // the close button's event reaches the view's function of that name with the sender
  ui->Click("root/ui_win_luawin/Close");
  EXPECT_EQ(TakeLog(), Strings{"luawin.close Close"});
  // the home window has no script: no view, nothing logged for it (the script bundle's map is
  // asked first, so no missing asset is reported either)
  EXPECT_FALSE(Window("ui_win_main")->GetComponent<UIManager>()->hasLuaScript);
  EXPECT_FALSE(log().Contains("main.lua"));
}

TEST_F(LuaWindowView, ScriptWithoutItsTableLeavesTheWindowWithoutAView) {
  Show("ui_win_luabad");
  auto* win = Window("ui_win_luabad")->GetComponent<UIManager>();
  EXPECT_FALSE(win->hasLuaScript);
  EXPECT_EQ(win->viewTable, nullptr);
  const Strings errors = ScriptErrors();
  EXPECT_TRUE(Has(errors, "luabad.lua")) << testing::PrintToString(errors);
  EXPECT_TRUE(Has(errors, "no table luabad"));
  // the window works natively: it returns, and the home window is current again
  ctrl->ReturnBack(Window("ui_win_luabad"), nullptr);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
}

TEST_F(LuaWindowView, OpenParametersAndCompletionReachTheView) {
  // the hub window's view records its parameters and completes the open itself
  ctrl->ShowWindow(ctrl->CurrentWindowObject(), "ui_win_jianianhua",
                   plat::ValueArray{plat::Value("reply"), plat::Value(int32_t{7})}, false, nullptr);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_jianianhua");
  EXPECT_EQ(TakeLog(), Strings{"jianianhua.DoInitShow 2 7"});
}

// ---- script buttons ----

TEST_F(UIEventForLuaTest, BindingSetsTheKeysAndCallsInitButton) {
  // the bindings ran when the window was built; a reopened window binds again
  ctrl->ReturnBack(Window("ui_win_luawin"), nullptr);
  ASSERT_TRUE(StepUntilIdle());
  TakeLog();
  Show("ui_win_luawin");
  const Strings got = TakeLog();
  EXPECT_TRUE(Has(got, "LuaBtn.InitButton -1")) << testing::PrintToString(got);
  EXPECT_TRUE(Has(got, "LuaBtn.DoEnable"));
  EXPECT_TRUE(Button("LuaBtn")->hasLuaScript);
  EXPECT_FALSE(Button("PlainBtn")->hasLuaScript);
  // BadBtn's table has no "new": logged with its chunk, the button has no view
  EXPECT_TRUE(Has(ScriptErrors(), "BadBtn.lua")) << testing::PrintToString(ScriptErrors());
  EXPECT_TRUE(Button("BadBtn")->hasLuaScript);
  EXPECT_FALSE(Button("BadBtn")->view.HasView());
}

TEST_F(UIEventForLuaTest, ClicksInsideTheGuardCountOnce) {
  // one frame between the two clicks (about 0.067 s): one call; then five frames apart: another
  Click("LuaBtn");
  Click("LuaBtn");
  Strings got = TakeLog();
  EXPECT_EQ(Only(got, "LuaBtn.click"), Strings{"LuaBtn.click 0"});
  // presses go to the script without the guard (down and up of each click), with the view only
  EXPECT_EQ(Only(got, "LuaBtn.press"), Strings(4, "LuaBtn.press 0"));
  ui->Step(3);
  Click("LuaBtn");
  EXPECT_EQ(Only(TakeLog(), "LuaBtn.click"), Strings{"LuaBtn.click 0"});
  EXPECT_EQ(sounds, (Strings{"click", "click"}));
  EXPECT_EQ(floatHides, 2);
  EXPECT_EQ(goToHides, 2);
  EXPECT_TRUE(ScriptErrors().empty()) << testing::PrintToString(ScriptErrors());
}

TEST_F(UIEventForLuaTest, PressTriggerForwardsPressesButNeverClicks) {
  Click("PressBtn");
  ui->Step(5);
  Click("PressBtn");
  // each click is a press and a release; the press function receives only the view
  EXPECT_EQ(TakeLog(), (Strings{"PressBtn.press 0", "PressBtn.press 0", "PressBtn.press 0", "PressBtn.press 0"}));
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(floatHides, 0);
}

TEST_F(UIEventForLuaTest, NativeOnClickReplacesTheScriptButNotTheSoundAndHooks) {
  std::vector<std::string> senders;
  Button("LuaBtn")->onClick = [&](plat::SceneObject* o) { senders.push_back(o->name()); };
  Click("LuaBtn");
  EXPECT_EQ(senders, Strings{"LuaBtn"});
  EXPECT_FALSE(Has(TakeLog(), "LuaBtn.click"));
  EXPECT_EQ(sounds, Strings{"click"});
  EXPECT_EQ(floatHides, 1);
  EXPECT_EQ(goToHides, 1);
  // a native press handler takes the presses the same way
  std::vector<bool> presses;
  Button("LuaBtn")->onPress = [&](plat::SceneObject*, bool down) { presses.push_back(down); };
  ui->Step(5);
  Click("LuaBtn");
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Has(TakeLog(), "LuaBtn.press"));
}

TEST_F(UIEventForLuaTest, FaultyHandlerIsLoggedAndTheFrameGoesOn) {
  Click("ErrBtn");
  EXPECT_EQ(TakeLog(), Strings{"ErrBtn.click"});
  const Strings errors = ScriptErrors();
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_TRUE(Has(errors, "ErrBtn.lua ErrBtnOnClick"));
  EXPECT_TRUE(Has(errors, "broken handler"));
  // the other buttons and the window go on
  Click("LuaBtn");
  ui->Step(4);
  ui->Click("root/ui_win_luawin/Close");
  const Strings got = TakeLog();
  EXPECT_EQ(Only(got, "LuaBtn.click"), Strings{"LuaBtn.click 0"});
  EXPECT_EQ(Only(got, "luawin"), Strings{"luawin.close Close"});
}

TEST_F(UIEventForLuaTest, SpecialValueAndDestruction) {
  Button("LuaBtn")->SetSpecialValue(plat::Value(int32_t{5}));
  EXPECT_EQ(TakeLog(), Strings{"LuaBtn.DoShowBtn 5"});
  EXPECT_EQ(Button("LuaBtn")->constValue, plat::Value(int32_t{5}));
  // without a script the value is only stored
  Button("PlainBtn")->SetSpecialValue(plat::Value("t"));
  EXPECT_EQ(Button("PlainBtn")->constValue, plat::Value("t"));
  EXPECT_TRUE(TakeLog().empty());
  // a disabled button ignores clicks and presses
  Button("LuaBtn")->SetEnabled(false);
  Click("LuaBtn");
  EXPECT_TRUE(TakeLog().empty());
  Button("LuaBtn")->SetEnabled(true);
  // the window goes: "OnDestroy" once
  ctrl->ReturnBack(Window("ui_win_luawin"), nullptr);
  ASSERT_TRUE(StepUntilIdle());
  Step(2);
  const Strings got = TakeLog();
  EXPECT_EQ(std::count(got.begin(), got.end(), "LuaBtn.OnDestroy"), 1) << testing::PrintToString(got);
}

// ---- free views ----

TEST_F(UILuaBehaviourTest, CreateViewBindsAndDisposeThenDestroyCallsEachOnce) {
  bool cached = false;
  cache->CacheAssets(false, "free", nullptr, [&] { cached = true; }, {"luafree"});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  const size_t registered = LuaHelper::state()._aliveBehaviours.size();
  Lua(R"(FREE = Types.LuaUIUtility.CreateView("luafree", nil))");
  EXPECT_EQ(TakeLog(), (Strings{"luafree.new self=true", "luafree.awake true", "luafree.onenable"}));
  EXPECT_EQ(LuaValue<std::string>("FREE.gameObject.name"), "luafree");
  // the text ran in the global table first: the view table is global too
  EXPECT_TRUE(LuaValue<bool>("type(luafree) == 'table' and type(luafree.new) == 'function'"));
  EXPECT_EQ(LuaHelper::state()._aliveBehaviours.size(), registered + 1);
  Step();
  EXPECT_EQ(TakeLog(), Strings{"luafree.start"});
  plat::SceneObject* obj = plat::Engine::Current().scene().FindObject("luafree");
  ASSERT_NE(obj, nullptr);
  auto* behaviour = obj->GetComponent<UILuaBehaviour>();
  ASSERT_NE(behaviour, nullptr);
  // activation changes reach the view
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_EQ(TakeLog(), (Strings{"luafree.ondisable", "luafree.onenable"}));
  // the host disposes it, then it is destroyed: each once
  for (auto& b : LuaHelper::state()._aliveBehaviours) b->Dispose();
  plat::Destroy(obj);
  Step(2);
  EXPECT_EQ(TakeLog(), (Strings{"luafree.ondisable", "luafree.ondestroy"}));
}

TEST_F(UILuaBehaviourTest, ViewThatCannotBeCreatedIsLogged) {
  Lua(R"(NONE = Types.LuaUIUtility.CreateView("no_such_view", nil))");
  EXPECT_TRUE(LuaValue<bool>("NONE == nil"));
  EXPECT_TRUE(log().Contains("无法创建视图no_such_view"));
}

// ---- script lists ----

TEST_F(ListUIForLuaTest, RowsAreDrawnByTheirScriptAndClicksReachTheScript) {
  Lua("L:InitUpdateList(ROWS, 0)");
  Step();
  ASSERT_EQ(list->items.size(), 5u);
  for (size_t k = 0; k < 5; ++k) { EXPECT_EQ(LabelOf(k), std::to_string(k + 1)); }
  const Strings got = TakeLog();
  EXPECT_EQ(std::count(got.begin(), got.end(), "luarow.InitOther"), 5);
  ClickRow(1, false);
  ClickRow(2, true);
  EXPECT_EQ(LuaValue<std::vector<std::string>>("CLICKS"), (Strings{"detail 2", "btn 3"}));
  EXPECT_EQ(LuaValue<int>("L.CurCheckCheckedValue.id"), 2);
  // a redraw after the data changed in the script
  Lua("ROWS[1].id = 10; L:UpdateValue(ROWS[1])");
  EXPECT_EQ(LabelOf(0), "10");
  Lua("ROWS[2].id = 20; ROWS[3].id = 30; L:Refresh()");
  EXPECT_EQ(LabelOf(1), "20");
  EXPECT_EQ(LabelOf(2), "30");
  // a row that refuses button clicks, and a cleared callback
  Lua("CLICKS = {}");
  Row(3)->CanClickBtn = false;
  ClickRow(3, true);
  Lua("L.btnClick = nil");
  ClickRow(4, true);
  EXPECT_TRUE(LuaValue<std::vector<std::string>>("CLICKS").empty());
}

TEST_F(ListUIForLuaTest, EmptyArraysAndFillerRows) {
  Lua("L:InitUpdateList({}, 0)");
  EXPECT_TRUE(list->items.empty());
  Lua("L:SetEmptyIfNotFull(true); L:InitUpdateList({}, 0)");
  ASSERT_FALSE(list->items.empty());
  for (size_t k = 0; k < list->items.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Row(k)->NimblyValue().IsTable());
    EXPECT_EQ(LabelOf(k), "nil");  // a plain empty object
  }
  // a row asset without "ui_item_" uses its whole name as the script name
  list->Clear();
  Lua("L:SetEmptyIfNotFull(false); L:SetPrefabName('luarow2'); L:InitUpdateList({{id = 4}}, 0)");
  EXPECT_TRUE(Has(TakeLog(), "luarow2 4"));
}

TEST_F(ListUIForLuaTest, ActionsAndIndexesPastTheRows) {
  Lua("L:InitUpdateList(ROWS, 0)");
  ASSERT_EQ(list->items.size(), 5u);
  Lua(R"(
    RAN = {}
    function Act(row, i) return function() RAN[#RAN + 1] = row .. ":" .. i end end
  )");
  auto actions = [&](const std::string& row, int n) {
    std::vector<plat::lua::Handle> out;
    for (int i = 0; i < n; ++i)
      out.push_back(LuaValue<plat::lua::Handle>("Act('" + row + "', " + std::to_string(i) + ")"));
    return out;
  };
  Row(0)->SetActions(actions("a", 3));
  Row(1)->SetActions(actions("b", 1));
  struct Case {
    std::string call;
    Strings ran;
  };
  const std::vector<Case> cases{
      {"L:DoAction(2)", {"a:2"}},
      {"L:DoAction(0)", {"a:0", "b:0"}},
      {"L:DoActions({2, 7, 0})", {"a:2", "a:0", "b:0"}},
      {"L:DoActionForItem(1, 0)", {"b:0"}},
      {"L:DoActionForItem(1, 1)", {}},
      {"L:DoActionForItem(9, 0)", {}},
      {"L:DoActionForItem(-1, 0)", {}},
      {"L:DoAction(5)", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Lua("RAN = {}; " + c.call);
    EXPECT_EQ(LuaValue<std::vector<std::string>>("RAN"), c.ran);
  }
  // SetChecked past the rows changes nothing; inside them it checks that row's value
  Lua("L:SetChecked(9)");
  EXPECT_TRUE(LuaValue<bool>("L.CurCheckCheckedValue == nil"));
  Lua("L:SetChecked(3)");
  EXPECT_EQ(LuaValue<int>("L.CurCheckCheckedValue.id"), 4);
  EXPECT_TRUE(Row(3)->NimblyChecked());
}

// ---- activity panels ----

TEST_F(JiaNianHuaLuaUITest, ScriptPanelLoadsItsDataThroughTheServer) {
  plat::SceneObject* panel = ShowPanel(7);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "ui_win_activity7");
  EXPECT_EQ(panel->parent(), parent);
  auto* ui7 = panel->GetComponent<JiaNianHuaLuaUI>();
  ASSERT_NE(ui7, nullptr);
  EXPECT_EQ(ui7->luaName, "activity7");
  EXPECT_EQ(ui7->curActivityType, 7);
  EXPECT_TRUE(ui7->hasLuaScript);
  EXPECT_EQ(Asked(), std::vector<int32_t>{7});
  ASSERT_TRUE(StepUntil([&] { return LuaValue<int>("#LOG") >= 2; }));
  EXPECT_EQ(TakeLog(), (Strings{"activity7.InitOther ui_win_activity7", "activity7.LoadValue data7"}));
  // the hub's cached panel is shown again and loads again
  EXPECT_EQ(ShowPanel(7, panel), panel);
  ASSERT_TRUE(StepUntil([&] { return LuaValue<int>("#LOG") >= 1; }));
  EXPECT_EQ(TakeLog(), Strings{"activity7.LoadValue data7"});
  plat::Destroy(panel);
  Step(2);
  EXPECT_EQ(TakeLog(), Strings{"activity7.OnDestroy"});
}

TEST_F(JiaNianHuaLuaUITest, PanelsWithoutScriptOrDataCallNothing) {
  // a panel asset without a script still asks for its type; the reply is dropped
  plat::SceneObject* panel = ShowPanel(9);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetComponent<JiaNianHuaLuaUI>()->hasLuaScript);
  EXPECT_EQ(Asked(), std::vector<int32_t>{9});
  // an empty datas calls nothing in the script
  auto* obj = plat::SceneObject::Create("ui_win_activity8", parent);
  auto* p8 = obj->AddComponent<JiaNianHuaLuaUI>();
  EXPECT_EQ(p8->curActivityType, 8);
  p8->LoadValue();
  ASSERT_TRUE(StepUntil([&] { return Asked().size() == 2 && loadingHidden >= loadingShown; }));
  Step();
  // a name without a number after "activity" asks for type 0
  auto* p0 = plat::SceneObject::Create("ui_win_activityx", parent)->AddComponent<JiaNianHuaLuaUI>();
  p0->LoadValue();
  ASSERT_TRUE(StepUntil([&] { return Asked().size() == 3 && loadingHidden >= loadingShown; }));
  EXPECT_EQ(Asked(), (std::vector<int32_t>{9, 8, 0}));
  Step();
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(ScriptErrors().empty()) << testing::PrintToString(ScriptErrors());
}

TEST_F(JiaNianHuaLuaUITest, ChangeToJiaNianHuaOpensTheHubOnlyForAListedType) {
  ReplyWith<firstJiaNianHuaReq>("getActivityList", [](const firstJiaNianHuaReq& req) {
    TotalDataResp r;
    r.leftdata = std::make_shared<LeftData>();
    for (int32_t t : {3, 7}) {
      auto e = std::make_shared<LeftSingledata>();
      e->activityType = t;
      r.leftdata->leftsingledata.push_back(e);
    }
    return req.timesup ? Answer::Code(908) : Answer::Ok(r);
  });
  // the floating hint view
  plat::SceneObject* fv = plat::SceneObject::Create("floatView");
  auto* view = fv->AddComponent<NimblyFloatView>();
  plat::SceneObject* win = plat::SceneObject::Create("window", fv);
  view->window = win->AddComponent<plat::ui::Panel>();
  view->content = plat::SceneObject::Create("content", win)->AddComponent<plat::ui::Label>();
  Show("ui_win_luabad");
  // not listed: the hint, and the current window stays
  adapter->ChangeToJiaNianHua(5);
  // the server logs the command before the client has its reply: wait for the hint itself
  LocalizationHelper* loc = LocalizationHelper::instance();
  const std::string hint = loc ? loc->getStr("huodongNotOpen") : std::string("huodongNotOpen");
  ASSERT_TRUE(StepUntil([&] { return view->content->text() == hint && loadingHidden >= loadingShown; }));
  EXPECT_EQ(SentCount("getActivityList"), 1);
  EXPECT_EQ(view->moveTime, 2.0f);
  EXPECT_EQ(view->waitTime, 0.5f);
  EXPECT_EQ(ctrl->currentWindow, "ui_win_luabad");
  // listed: the hub replaces the current window, with (the reply, the type)
  Lua(R"(Types["Client.Library.HttpAdapter"].Instance():ChangeToJiaNianHua(7))");
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_jianianhua" && !ctrl->isShowingWindow; }));
  EXPECT_EQ(TakeLog(), Strings{"jianianhua.DoInitShow 2 7"});
  EXPECT_EQ(Window("ui_win_luabad"), nullptr);
}

TEST_F(JiaNianHuaLuaUITest, ActivityDecodersForScripts) {
  auto give = [](const plat::proto::Record& r) {
    LuaHelper::Global().Set("BYTES", plat::proto::Encode(r));
  };
  Lua(R"(A = Types["Client.Library.HttpAdapter"].Instance())");
  struct Case {
    const char* member;
    std::function<void()> make;
    const char* check;
  };
  const std::vector<Case> cases{
      {"GetFirstSingleActivity", [&] { FirstActivity r; r.activityID = 1; r.firstsinglelist.push_back(std::make_shared<FirstSingleActivity>()); r.firstsinglelist[0]->giftID = 9; give(r); }, "R.activityID == 1 and R.firstsinglelist[1].giftID == 9"},
      {"GetSecondSingleActivity", [&] { SecondActivity r; r.activityID = 2; r.myRank = 5000000000; give(r); }, "R.activityID == 2 and R.myRank == 5000000000"},
      {"GetThirdSingleActivity", [&] { ThirdActivity r; r.activityID = 3; give(r); }, "R.activityID == 3"},
      {"GetFourthSingleActivity", [&] { FourthActivity r; r.activityID = 4; give(r); }, "R.activityID == 4"},
      {"GetFifthSingleActivity", [&] { FifthActivity r; r.activityID = 5; give(r); }, "R.activityID == 5"},
      {"GetSixthActivity", [&] { SixthActivity r; r.activityDescption = "board"; give(r); }, "R.activityDescption == 'board'"},
      {"GetDuiHuanHorse", [&] { DuiHuanHorse r; r.name = "horse_1"; r.count = 2; give(r); }, "R.name == 'horse_1' and R.count == 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    c.make();
    Lua(std::string("R = A:") + c.member + "(BYTES)");
    EXPECT_TRUE(LuaValue<bool>(c.check));
    // bytes that do not decode are the calling script's error
    Lua(std::string("OK = pcall(function() return A:") + c.member + "('\\255\\255\\255') end)");
    EXPECT_FALSE(LuaValue<bool>("OK"));
  }
}

// A script's scene caching asks for the scene's asset and, while the graphics level keeps
// lightmaps, the scene's lightmap of the asked time, all in the script's group.
TEST_F(LuaWindowView, ScriptSceneCachingTakesTheSceneAndItsLightmapOfTheTime) {
  bool lightmaps = true;
  auto rows = ResDelegate::getRowAll.function();
  ResDelegate::getRowAll = [&](const std::string& table, const std::string& key) -> ResDelegate::Cells {
    if (table != QualityManager::MatrixTable) return rows ? rows(table, key) : std::nullopt;
    return std::vector<std::string>(12, lightmaps ? "1" : "0");
  };
  struct Case {
    bool lightmaps;
    const char* scene;
    int time;
    std::vector<std::string> cached, notCached;
  };
  const Case cases[] = {
      {true, "pvpnew", 0, {"scene_pvpnew", "lm_day_scene_pvpnew"}, {"pvpnew"}},
      {true, "cs_chat_night", 1, {"scene_cs_chat_night", "lm_night_scene_cs_chat_night"}, {}},
      {false, "dl", 0, {"scene_dl"}, {"lm_day_scene_dl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    lightmaps = c.lightmaps;
    QualityManager::ReloadQualityVars(2);
    ASSERT_EQ(QualityManager::NoLightmap(), !c.lightmaps);
    Lua("DONE = false");
    Lua(std::string("Types['Client.Library.FuncAdapter'].LuaCacheAssetsForScene('scriptScene', {'ui_win_main'}, '") +
        c.scene + "', " + std::to_string(c.time) + ", function() DONE = true end)");
    ASSERT_TRUE(StepUntil([&] { return LuaValue<bool>("DONE"); }));
    EXPECT_TRUE(cache->IsCached("ui_win_main"));
    for (const std::string& name : c.cached) EXPECT_TRUE(cache->IsCached(name)) << name;
    for (const std::string& name : c.notCached) EXPECT_FALSE(cache->IsCached(name)) << name;
  }
  ResDelegate::getRowAll = rows;
  QualityManager::Reset();
}

}  // namespace
