// The general formation window opened by name over the main window with the parameters its
// callers pass: the fight button's state under a caller's rule and without one, a script table
// standing for the scripts' formation, a script function called with the line-up, and the save of
// the main formation when there is neither, which goes back whether it succeeded or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "core/BoxedAction.h"
#include "platform/lua/ClassBinder.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"

namespace {

using Names = std::vector<std::string>;

class PveFormationWindow : public StageTest {
 protected:
  // The first n owned generals of the sample player as a formation.
  std::shared_ptr<NimblyFormation> FormationOf(size_t n) {
    auto f = std::make_shared<NimblyFormation>();
    const Names owned = Holder()->GetAllWuJiangNames();
    for (size_t i = 0; i < n && i < owned.size(); ++i) f->wuJiangs.push_back(owned[i]);
    return f;
  }
  // Opens the window over the current one with the parameters; the window once current.
  FormationWindow* OpenWindow(plat::ValueArray pars) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), FormationWindow::kWindowName, std::move(pars), false, nullptr);
    if (!WaitFor(FormationWindow::kWindowName)) {
      ADD_FAILURE() << "the formation window did not show: current " << Current();
      return nullptr;
    }
    return Formation();
  }
  bool Close() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    return WaitFor(mainNimblyUIManager::kWindowName);
  }
  bool FightEnabled() const { return Clickable(FormationPath("FightBtn")); }
  static plat::Value Script(const plat::lua::Handle& h) {
    return plat::Value(std::shared_ptr<plat::Boxed>(std::make_shared<plat::lua::HandleValue>(h)));
  }
};

TEST_F(PveFormationWindow, TheFightButtonFollowsTheCallersRuleOrTheFightValue) {
  ASSERT_TRUE(Open());
  ASSERT_GE(Holder()->GetAllWuJiangNames().size(), 5u);
  auto rule = BoxedNamesCheck::Make([](const Names&) { return true; });
  auto action = BoxedValuesAction::Make([](const plat::ValueArray&) {});
  struct Case {
    size_t generals;
    bool withRule, canUnloadAll, enabled;
  } const cases[] = {
      {5, true, true, true},  {0, true, true, true},   {1, true, true, false}, {2, true, true, false},
      {3, true, true, false}, {4, true, true, false},  {0, true, false, false}, {5, true, false, true},
      {0, false, false, false}, {2, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.generals) + " generals" + (c.withRule ? ", a rule" : ", no rule") +
                 (c.canUnloadAll ? ", all may leave" : ""));
    FormationWindow* w = OpenWindow({plat::Value(FormationOf(c.generals)), action, plat::Value("ok"), plat::Value(),
                                     c.withRule ? rule : plat::Value(), plat::Value(), plat::Value(false),
                                     plat::Value(c.canUnloadAll)});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->formationInfo->formationWuJiangs.size(), c.generals);
    EXPECT_EQ(FightEnabled(), c.enabled);
    ASSERT_TRUE(Close());
  }
}

TEST_F(PveFormationWindow, AScriptTableStandsForTheScriptsFormationAndAScriptFunctionGetsTheLineUp) {
  ASSERT_TRUE(Open());
  plat::lua::Vm* vm = Client::Library::LuaHelper::Env();
  ASSERT_NE(vm, nullptr);
  auto* facade = Client::Library::HttpAdapter::instance();
  ASSERT_NE(facade, nullptr);
  facade->formation = FormationOf(2);
  std::vector<plat::Value> got;
  plat::lua::Handle fn = vm->Function("onFight", [&got](plat::Value lineUp) { got.push_back(std::move(lineUp)); });
  FormationWindow* w = OpenWindow({Script(vm->NewTable()), Script(fn), plat::Value("go")});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->formation, facade->formation);
  EXPECT_EQ(w->formationInfo->formationWuJiangs, facade->formation->wuJiangs);
  EXPECT_FALSE(w->onFight);
  TapOn(FormationPath("FightBtn"));
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(got[0].IsArray());
  const plat::ValueArray& lineUp = got[0].AsArray();
  ASSERT_EQ(lineUp.size(), 3u);
  ASSERT_TRUE(lineUp[0].IsArray());
  Names names;
  for (const plat::Value& v : lineUp[0].AsArray()) names.push_back(v.AsText());
  EXPECT_EQ(names, facade->formation->wuJiangs);
  // The window stays: the caller decides.
  EXPECT_EQ(Current(), FormationWindow::kWindowName);
  ASSERT_TRUE(Close());

  // With a fourth parameter the script function is not taken: the button saves instead.
  game.Handle("ChangeFormation", [](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyChangeFormationReq>();
    NimblyFormation f;
    if (req) f.wuJiangs = req->wuJiangs;
    return sample::GameServer::Answer::Ok(f);
  });
  w = OpenWindow({Script(vm->NewTable()), Script(fn), plat::Value("go"), plat::Value()});
  ASSERT_NE(w, nullptr);
  TapOn(FormationPath("FightBtn"));
  ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(Sent("ChangeFormation"), 1u);
  facade->formation.reset();
}

TEST_F(PveFormationWindow, WithoutAFightActionTheButtonSavesTheMainFormationAndGoesBackEitherWay) {
  ASSERT_TRUE(Open());
  bool fail = false;
  game.Handle("ChangeFormation", [&fail](const sample::GameServer::Command& cmd) {
    if (fail) return sample::GameServer::Answer::Code(5);
    auto req = cmd.Decode<NimblyChangeFormationReq>();
    NimblyFormation f;
    if (req) {
      f.wuJiangs = req->wuJiangs;
      f.wiseSkillIds = req->wiseSkillIds;
    }
    return sample::GameServer::Answer::Ok(f);
  });
  ASSERT_GE(Holder()->BattleFormation()->wuJiangs.size(), 2u);
  // The request path's error dialog, recorded; its button is run by the test.
  std::vector<std::string> warnings;
  SysDelegate::Action onWarningClosed;
  SysDelegate::showWarning = [&](const std::string&, const std::string& content, const std::string&,
                                 SysDelegate::Action onBack, bool) {
    warnings.push_back(content);
    onWarningClosed = std::move(onBack);
  };
  struct Case {
    const char* what;
    bool fail;
    std::string toast;
  } const cases[] = {{"a save that succeeds", false, ""}, {"a save that fails", true, "L(changeformation_fail)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fail = c.fail;
    const size_t sent = Sent("ChangeFormation");
    const Names cached = Holder()->BattleFormation()->wuJiangs;
    FormationWindow* w = OpenWindow({plat::Value(Holder()->BattleFormation())});
    ASSERT_NE(w, nullptr);
    // The player takes the first general out, then saves.
    TapOn(FormationPath("Slot0"));
    const Names edited = w->formationInfo->formationWuJiangs;
    ASSERT_EQ(edited.size(), cached.size() - 1);
    warnings.clear();
    ClearToast();
    TapOn(FormationPath("FightBtn"));
    ASSERT_TRUE(StepUntil([&] { return Sent("ChangeFormation") == sent + 1; }));
    if (c.fail) {
      // The request path's error dialog; once closed, the window's own word on the save.
      ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
      EXPECT_EQ(Current(), FormationWindow::kWindowName);
      ASSERT_TRUE(onWarningClosed);
      onWarningClosed();
      EXPECT_EQ(NextToast(), c.toast);
    } else {
      EXPECT_TRUE(warnings.empty());
    }
    ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
    auto req = plat::proto::Decode<NimblyChangeFormationReq>(game.CommandsNamed("ChangeFormation").back().plaintext);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->wuJiangs, edited);
    EXPECT_EQ(Holder()->BattleFormation()->wuJiangs, c.fail ? cached : edited);
  }
}

}  // namespace
