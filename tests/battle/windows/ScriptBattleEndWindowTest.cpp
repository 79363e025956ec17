// The script-driven end window on the client's real start-up with the real Lua view host: a small
// view script fills the window through "LoadValue"; a window without a view, or whose view has no
// "LoadValue", completes at once as a loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/windows/BattleEndLuaUI.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lua/Vm.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/CampaignRequests.h"
#include "script/LuaHelper.h"

namespace {

using V = plat::Value;
using LuaHelper = Client::Library::LuaHelper;

// Checks how a battle-end window gets its result, from a Lua view or from the fallback without
// one. SetUp writes three prefabs that differ only in name and scripts for two of them, so the
// bare window has no view at all. Ready opens the main window, binds a BattleEndLuaUI to each
// window name and starts recording level-up notices; Open then shows a window, so Ready has to
// come first. Results travel from C++ into the Lua global TEST_RESP, and what the view saw comes
// back through END_SEEN.
constexpr const char* kWindows[] = {"ui_win_scriptend", "ui_win_scriptnoload", "ui_win_scriptbare"};

// A view that records what it was given (in the global table: the view runs in an environment of
// its own) and answers with the result the test left in TEST_RESP.
constexpr const char* kView = R"(scriptend = {}
scriptend.__index = scriptend
function scriptend.new() return setmetatable({}, scriptend) end
function scriptend:LoadValue(args)
  _G.END_SEEN = { tostring(self.BattleEndUI ~= nil), tostring(args[1] ~= nil), type(args[2]),
               tostring(#self.BattleEndUI.allWuJiangNames > 0) }
  self.BattleEndUI:LoadValue(TEST_RESP, args[2])
  self.BattleEndUI:ShowHurtNumber(self.gameObject:Find("win/hurt"):GetComponent("Label"), 4321)
end
)";
// Has a table and a constructor but no LoadValue, which sets a view lacking the method apart from
// a missing view.
constexpr const char* kNoLoad = R"(scriptnoload = {}
scriptnoload.__index = scriptnoload
function scriptnoload.new() return setmetatable({}, scriptnoload) end
function scriptnoload:Other() end
)";

class ScriptBattleEndWindow : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    InstallChangedContent([](const fs::path& ui) {
      for (const char* w : kWindows)
        std::ofstream(ui / (std::string(w) + ".prefab")) << R"({"name": ")" << w << R"(", "layer": "UILayer",
            "components": [{"type": "Panel"}, {"type": "WidgetLists", "objects": ["win"], "objects3": ["lose"]}],
            "children": [
              {"name": "win", "active": false, "components": [], "children": [
                {"name": "hurt", "components": [{"type": "Label", "width": 100, "height": 20, "depth": 2}]}]},
              {"name": "lose", "active": false, "components": [], "children": [
                {"name": "btns", "components": [], "children": [
                  {"name": "Sure", "components": [{"type": "Sprite", "width": 100, "height": 50, "depth": 3},
                    {"type": "BoxCollider", "size": [100, 50, 0]}, {"type": "Button"}, {"type": "UIEvent"}]}]}]}]})";
      // Scripts go into the Lua folder beside the prefab folder, named after the window without
      // its "ui_win_" prefix.
      std::ofstream(ui.parent_path() / "Lua" / "scriptend.lua.txt") << kView;
      std::ofstream(ui.parent_path() / "Lua" / "scriptnoload.lua.txt") << kNoLoad;
    });
  }
  void TearDown() override {
    // The registry is a shared instance, so the names registered in Ready are removed here.
    // Dropping the first 7 characters turns "ui_win_scriptend" into "scriptend", giving
    // "scriptendNimblyUIManager"; both loops must build the same key.
    for (const char* w : kWindows) plat::TypeRegistry::Instance().Unregister(std::string(w).substr(7) + "NimblyUIManager");
    HubTest::TearDown();
  }
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    for (const char* w : kWindows)
      plat::TypeRegistry::Instance().Register<BattleEndLuaUI>(std::string(w).substr(7) + "NimblyUIManager");
    // The handler stores the engine time of each notice and captures this. Owner and name identify
    // it, which is why the tests can unsubscribe with a null callback.
    MsgCenter::instance()->Subscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(this, "levelup", [this](const V&) {
                                       levelUps.push_back(plat::Engine::Current().clock().timeD());
                                     }));
    return true;
  }
  bool Open(const std::string& window) {
    auto end = std::make_shared<BattleEndInfo>();
    // The battle itself is reported as won, so a loss shown later cannot have been copied from
    // here.
    end->isWin = true;
    auto record = std::make_shared<NimblyHurtRecord>();
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), window,
                       plat::ValueArray{V(end), V(int32_t{42}), V(plat::ValueArray{V(record)})}, false, nullptr);
    return StepUntil([&] { return Current() == window && Settled(); });
  }
  BattleEndLuaUI* Win() const { return Ctrl()->CurrentWindowObject()->GetComponent<BattleEndLuaUI>(); }
  // True only if the object exists and its parents are active too; a path that is not found also
  // reads as inactive.
  bool Active(const std::string& path) const {
    plat::SceneObject* o = Ctrl()->CurrentWindowObject()->Find(path);
    return o && o->activeInHierarchy();
  }
  size_t LogLines(const std::string& part) {
    auto texts = log->texts();
    return static_cast<size_t>(std::count_if(texts.begin(), texts.end(),
                                             [&](const std::string& t) { return t.find(part) != std::string::npos; }));
  }
  std::vector<double> levelUps;
};

TEST_F(ScriptBattleEndWindow, TheViewFillsTheWindowThroughLoadValue) {
  ASSERT_TRUE(Ready());
  auto resp = std::make_shared<NimblyBattleEndResp>();
  resp->isWin = true;
  // The step from level 10 to 11 is what gives the window a level-up to announce.
  resp->playerOldLevel = 10;
  resp->playerNewLevel = 11;
  // Must be set before Open, because the view reads TEST_RESP while the window is loading.
  LuaHelper::Env()->Global().Set("TEST_RESP", V(resp));
  ASSERT_TRUE(Open("ui_win_scriptend"));
  const double shownAt = plat::Engine::Current().clock().timeD();
  BattleEndLuaUI* w = Win();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->hasLuaScript);
  plat::lua::Result seen = LuaHelper::Env()->Run("return table.concat(END_SEEN, ' ')", "test");
  ASSERT_TRUE(seen.ok()) << seen.error();
  std::string text;
  seen.values.front().To(text);
  // In order: BattleEndUI was set, a first argument came, the second is a function rather than the
  // 42 passed to Open, and the generals' names were already filled.
  EXPECT_EQ(text, "true true function true");
  // Compares pointers: the very object handed to Lua must come back, not an equal copy.
  EXPECT_EQ(w->battleEndRespInfo, resp);
  EXPECT_FALSE(w->allWuJiangNames.empty()) << "the sample player's generals";
  EXPECT_TRUE(Active("win"));
  EXPECT_FALSE(Active("lose"));
  EXPECT_GT(LogLines("music_win"), 0u) << "the win music was asked for";
  // The count-up the view started, and the level-up notice two seconds after the window showed.
  ASSERT_TRUE(StepUntil([&] { return !levelUps.empty(); }, 200));
  // Open returns only once the window has settled, so shownAt may be slightly late; a difference
  // from 1.8 to 2.2 seconds passes.
  EXPECT_NEAR(levelUps[0] - shownAt, 2.0, 0.2);
  // Read after the two-second wait, when the count-up must have reached its final number.
  EXPECT_EQ(ui->LabelText("root/ui_win_scriptend/win/hurt"), "4321");
  MsgCenter::instance()->Unsubscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(this, "levelup", nullptr));
}

TEST_F(ScriptBattleEndWindow, WithoutAViewOrItsLoadValueTheWindowShowsALossAtOnce) {
  ASSERT_TRUE(Ready());
  for (const char* window : {"ui_win_scriptbare", "ui_win_scriptnoload"}) {
    SCOPED_TRACE(window);
    // The log keeps growing across both windows, so only the increase since this point is counted.
    const size_t before = LogLines("shown as a loss");
    ASSERT_TRUE(Open(window));
    BattleEndLuaUI* w = Win();
    ASSERT_TRUE(w && w->battleEndRespInfo);
    EXPECT_FALSE(w->battleEndRespInfo->isWin);
    EXPECT_TRUE(Active("lose/btns/Sure"));
    EXPECT_FALSE(Active("win"));
    // Thirty further steps leave room for a repeated completion or a stray level-up notice to
    // appear before the checks below.
    Step(30);
    EXPECT_EQ(LogLines("shown as a loss") - before, 1u) << "logged once";
    EXPECT_TRUE(levelUps.empty());
    // Returns to the main window so that the next pass opens its window from the same starting
    // point.
    ASSERT_TRUE(ShowMain());
  }
  MsgCenter::instance()->Unsubscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(this, "levelup", nullptr));
}

}  // namespace
