#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "ui/LuaUIUtility.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"
#include "ui/UIItem.h"

namespace {

// The window stack with the home window current, the widget hooks bound to it, and the sound
// and hint hooks writing into `calls` in the order they run.
class UIEventTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StartController();
    UIController::BindWidgetEvents();
    SysDelegate::playUISound = [this](const std::string& s) { calls.push_back("sound " + s); };
    SysDelegate::hideFloatHint = [this] { calls.push_back("hideFloatHint"); };
    SysDelegate::HideGoToEffect = [this] { calls.push_back("HideGoToEffect"); };
    TakeSteps();
  }
  UIEvent* EventOn(const std::string& path, UIEvent::Trigger trigger, const std::string& sound = "click") {
    plat::SceneObject* o = ui->Find(path);
    EXPECT_NE(o, nullptr) << path;
    auto* e = o->AddComponent<UIEvent>();
    e->trigger = trigger;
    e->soundName = sound;
    return e;
  }
  // Steps past the click guard of the last click.
  void PastGuard() { Step(4); }
  std::vector<std::string> calls;
};

TEST_F(UIEventTest, AClickReachesTheCurrentWindowOnlyAfterTheSoundAndTheHints) {
  EventOn("root/ui_win_main/CloseBtn", UIEvent::Trigger::OnClick);
  ui->Click("root/ui_win_main/CloseBtn");
  EXPECT_EQ(TakeSteps(), std::vector<std::string>{"main.click CloseBtn"});
  EXPECT_EQ(calls, (std::vector<std::string>{"sound click", "hideFloatHint", "HideGoToEffect"}));

  // once a is shown over main, main's widget reaches nobody, a's reaches a
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  TakeSteps();
  // the two buttons lie on one spot and the toolkit hands the click to main's: it reaches nobody
  plat::SceneObject* mainBtn = ui->Find("root/ui_win_main/CloseBtn");
  EXPECT_EQ(ui->Click("root/ui_win_main/CloseBtn"), mainBtn);
  EXPECT_TRUE(TakeSteps().empty());
  // a sender outside every window is dropped as well
  plat::SceneObject* loose = plat::SceneObject::Create("CloseBtn");
  ctrl->OnClick(loose, "OnCloseBtnNimblyClick");
  ctrl->OnClick(nullptr, "OnCloseBtnNimblyClick");
  EXPECT_TRUE(TakeSteps().empty());

  mainBtn->SetActive(false);
  EventOn("root/ui_win_a/CloseBtn", UIEvent::Trigger::OnClick);
  plat::SceneObject* hit = ui->Click("root/ui_win_a/CloseBtn");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->parent()->name(), "ui_win_a");
  EXPECT_EQ(TakeSteps(), std::vector<std::string>{"a.click CloseBtn"});
}

// Two clicks 0.05 s apart: one event and one sound with the guard, two of each without it; a
// double click raises the click name; a disabled component raises nothing.
TEST_F(UIEventTest, TheClickGuardAndTheTriggers) {
  struct Case {
    const char* name;
    UIEvent::Trigger trigger;
    bool enabled;
    bool doubleClick;
    size_t events;
  };
  const Case cases[] = {
      {"OnClick", UIEvent::Trigger::OnClick, true, false, 1},
      {"OnNoWaitClick", UIEvent::Trigger::OnNoWaitClick, true, false, 2},
      {"OnDoubleClick", UIEvent::Trigger::OnDoubleClick, true, true, 1},
      {"disabled", UIEvent::Trigger::OnNoWaitClick, false, false, 0},
  };
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(0.025);
  UIEvent* e = EventOn("root/ui_win_main/CloseBtn", UIEvent::Trigger::OnClick);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e->trigger = c.trigger;
    e->SetEnabled(c.enabled);
    PastGuard();
    calls.clear();
    TakeSteps();
    if (c.doubleClick) {
      ui->DoubleClick("root/ui_win_main/CloseBtn");
    } else {
      ui->Click("root/ui_win_main/CloseBtn");  // press and release: 0.05 s with the release of the next
      ui->Click("root/ui_win_main/CloseBtn");
    }
    std::vector<std::string> steps = TakeSteps();
    EXPECT_EQ(steps.size(), c.events);
    for (const std::string& s : steps) { EXPECT_EQ(s, "main.click CloseBtn"); }
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound click"), static_cast<long>(c.events));
  }
  // after the guard time a guarded click goes through again
  e->SetEnabled(true);
  e->trigger = UIEvent::Trigger::OnClick;
  PastGuard();
  ui->Click("root/ui_win_main/CloseBtn");
  PastGuard();
  ui->Click("root/ui_win_main/CloseBtn");
  EXPECT_EQ(TakeSteps().size(), 2u);
}

TEST_F(UIEventTest, EventNamesByTrigger) {
  using T = UIEvent::Trigger;
  const std::pair<T, const char*> cases[] = {
      {T::OnReturnHome, "Close Btn"},          {T::OnSubmit, "OnClose BtnNimblySubmit"},
      {T::OnSelect, "OnClose BtnNimblySelect"}, {T::OnClick, "OnClose BtnNimblyClick"},
      {T::OnDoubleClick, "OnClose BtnNimblyClick"}, {T::OnNoWaitClick, "OnClose BtnNimblyClick"},
      {T::OnHover, "OnClose BtnNimblyHover"},   {T::OnLeave, "OnClose BtnNimblyLeave"},
      {T::OnPress, "OnClose BtnNimblyPress"},   {T::OnRelease, "OnClose BtnNimblyRelease"},
      {T::OnInput, "OnClose BtnNimblyInput"},   {T::OnKey, "OnClose BtnNimblyKey"},
  };
  for (const auto& [t, name] : cases) { EXPECT_EQ(UIEvent::EventNameOf(t, "Close Btn"), name); }
  // an unmapped name passes the name map unchanged, also with markup and non-ASCII text
  plat::SceneObject* o = plat::SceneObject::Create("[ff0000]关闭[-]");
  auto* e = o->AddComponent<UIEvent>();
  EXPECT_EQ(e->EventName(), "On[ff0000]关闭[-]NimblyClick");
  EXPECT_EQ(e->CheckWindowName(), "[ff0000]关闭[-]");
}

TEST_F(UIEventTest, TheClickWrapperRunsGuardHintsActionThenSound) {
  plat::SceneObject* o = ui->Find("root/ui_win_main/CloseBtn");
  auto* w = o->AddComponent<OnClickWrapper>();
  w->soundName = "tap";
  w->OnClick();  // nothing bound: nothing happens
  EXPECT_TRUE(calls.empty());
  w->onClick = [this](plat::SceneObject* s) { calls.push_back("action " + s->name()); };
  PastGuard();
  ui->Click("root/ui_win_main/CloseBtn");
  ui->Click("root/ui_win_main/CloseBtn");
  EXPECT_EQ(calls, (std::vector<std::string>{"hideFloatHint", "HideGoToEffect", "action CloseBtn", "sound tap"}));
}

TEST_F(UIEventTest, AnItemViewDrivesItsScriptAndTakesButtonsByName) {
  auto none = [](RecordedScriptView&, ScriptCall&) { return plat::Value(); };
  scripts->Define("shop_row", {{"Start", none}, {"OnEnable", none}, {"OnDisable", none}, {"OnDestroy", none},
                               {"OnClick_Buy", none}});
  scripts->log.clear();
  plat::SceneObject* row = plat::SceneObject::Create("shop_row");
  auto* item = row->AddComponent<UIItem>();
  EXPECT_TRUE(item->hasLuaScript);
  Step();
  item->BtnClick("Buy");
  item->BtnClick("Close");  // no such function: nothing
  row->SetActive(false);
  row->SetActive(true);
  plat::Destroy(row);
  Step();
  EXPECT_EQ(scripts->log, (std::vector<std::string>{"load shop_row as shop_row", "shop_row fields shop_row",
                                                    "shop_row.OnEnable", "shop_row.Start", "shop_row.OnClick_Buy",
                                                    "shop_row.OnDisable", "shop_row.OnEnable", "shop_row.OnDisable",
                                                    "shop_row.OnDestroy", "dispose shop_row"}));

  // a row without a script takes button clicks without effect
  auto* bare = plat::SceneObject::Create("bare_row")->AddComponent<UIItem>();
  EXPECT_FALSE(bare->hasLuaScript);
  bare->BtnClick("Buy");
}

TEST_F(UIEventTest, ScriptMadeViews) {
  // an asset that is not cached: logged, no view
  EXPECT_EQ(LuaUIUtility::CreateView("no_such_view", nullptr), nullptr);
  EXPECT_TRUE(log().Contains("无法创建视图no_such_view"));

  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  scripts->Define("Logic.ui_win_a", {});
  scripts->log.clear();
  plat::SceneObject* parent = ui->Find("root/ui_win_main");
  std::shared_ptr<ScriptView> view = LuaUIUtility::CreateView("ui_win_a", parent);
  ASSERT_NE(view, nullptr);
  plat::SceneObject* made = parent->Find("ui_win_a");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->activeInHierarchy());
  plat::LiveRef<plat::SceneObject> ref(made);
  EXPECT_FALSE(LuaUIUtility::IsNull(ref));
  plat::Destroy(made);
  Step();
  EXPECT_TRUE(LuaUIUtility::IsNull(ref));
  EXPECT_EQ(scripts->log, (std::vector<std::string>{"load Logic.ui_win_a as ui_win_a", "Logic.ui_win_a fields ui_win_a",
                                                    "dispose Logic.ui_win_a"}));
}

}  // namespace
