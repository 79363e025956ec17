// The window operations a tutorial step names: found in the class's handler table whatever their
// case, in a base class's table too, each of the three kinds only under its own shape; a name the
// class did not register is a missing operation. And the landed windows' operations are there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/windows/BattleBaseNimblyUIManager.h"
#include "battle/windows/BattleEndManager.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "login/prologueNimblyUIManager.h"
#include "modes/stages/hengsaoNimblyUIManager.h"
#include "modes/stages/liezhuanNimblyUIManager.h"
#include "modes/stages/pveNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "modes/stages/qunxiongNimblyUIManager.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineFixture.h"
#include "ui/UIManager.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

// Log shared by the handlers of Base and Derived. It outlives a single test, so SetUp empties it.
// Tests compare it whole, so a handler run by mistake shows up as an extra entry.
std::vector<std::string> calls;

// A window with operations of each kind. NIMBLY_GUIDE is given just the class and the member, so
// an operation's kind follows from its signature: returning an object makes a locator, bool on an
// object a condition, void on an object an action.
class Base : public UIManager {
 public:
  bool ready = false;
  plat::SceneObject* CheckTargetObj() { return sceneObject()->Find("Target"); }
  // Logs before it searches, so a search that finds nothing still proves that the locator ran.
  plat::SceneObject* CheckNamedObj(const std::string& name) const {
    calls.push_back("named " + name);
    return sceneObject()->Find(name);
  }
  // Holds only with `ready` set and a non-null object named "Target"; it logs nothing, so its
  // result is the only trace.
  bool ShowHint(plat::SceneObject* o) const { return ready && o && o->name() == "Target"; }
  static bool Always(plat::SceneObject*) { return true; }
  // Takes no object and so lacks a condition's signature; the table adapts it with a lambda that
  // drops the target.
  bool Ready() const { return ready; }
  void Press(plat::SceneObject* o) { calls.push_back("press " + (o ? o->name() : std::string("-"))); }
  // Registered with NIMBLY_ON, unlike Press, which makes it reachable both through Invoke and as a
  // tutorial action.
  void OnTargetNimblyClick(plat::SceneObject* o) { calls.push_back("click " + (o ? o->name() : std::string("-"))); }
  const UIHandlers& Handlers() const override {
    // Built once, on the first call, starting from the parent's table. It has to be static because
    // a reference to it is returned.
    static const UIHandlers table =
        UIHandlers::Of<Base>(UIManager::Handlers())
            .NIMBLY_ON(Base, OnTargetNimblyClick)
            .NIMBLY_GUIDE(Base, CheckTargetObj)
            .NIMBLY_GUIDE(Base, CheckNamedObj)
            .NIMBLY_GUIDE(Base, ShowHint)
            .NIMBLY_GUIDE(Base, Always)
            .NIMBLY_GUIDE_VIA(Base, Ready, [](const Base& w, plat::SceneObject*) { return w.Ready(); })
            .NIMBLY_GUIDE(Base, Press);
    return table;
  }
};

class Derived : public Base {
 public:
  void Own(plat::SceneObject*) { calls.push_back("own"); }
  const UIHandlers& Handlers() const override {
    // Starts from Base's table, so a lookup here finds Press or ShowHint as well as Own.
    static const UIHandlers table = UIHandlers::Of<Derived>(Base::Handlers()).NIMBLY_GUIDE(Derived, Own);
    return table;
  }
};

class GuideOperationsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
    plat::SceneObject* o = plat::SceneObject::Create("ui_win_ops");
    // Must be a child of the window's object, since both locators search from there.
    target = plat::SceneObject::Create("Target", o);
    // Derived rather than Base, so each lookup of a Base operation also tests inheritance.
    w = o->AddComponent<Derived>();
  }
  Derived* w = nullptr;
  plat::SceneObject* target = nullptr;
};

TEST_F(GuideOperationsTest, EachKindIsFoundByNameWhateverItsCaseAndAMissingOneDoesNothing) {
  const UIHandlers& ops = w->Handlers();
  // locators, with and without the step's data name
  const struct {
    const char* name;
    const char* dataName;
    // Null both for a search without result and for a name that is no locator; the log checked
    // after the loop tells the two apart.
    plat::SceneObject* found;
  } locators[] = {
      {"CheckTargetObj", "", target}, {"checktargetobj", "ignored", target}, {"CHECKNAMEDOBJ", "Target", target},
      {"CheckNamedObj", "Nothing", nullptr}, {"NoSuchLocator", "Target", nullptr},
      // an operation of another kind is no locator
      {"ShowHint", "Target", nullptr}, {"OnTargetNimblyClick", "", nullptr},
  };
  for (const auto& c : locators) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ops.Locate(*w, c.name, c.dataName), c.found);
  }
  // Seven lookups leave two entries: CheckTargetObj logs nothing, and OnTargetNimblyClick, asked
  // for as a locator, would have added a "click" entry had it run.
  EXPECT_EQ(calls, (std::vector<std::string>{"named Target", "named Nothing"}));
  calls.clear();

  // conditions: a member, a static member, an adapted one; false when missing or of another kind
  w->ready = true;
  const struct {
    const char* name;
    bool holds;
  } conditions[] = {
      {"showhint", true}, {"ALWAYS", true}, {"Ready", true}, {"NoSuchCondition", false}, {"CheckTargetObj", false},
      {"Press", false},
  };
  for (const auto& c : conditions) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ops.Holds(*w, c.name, target), c.holds);
  }
  // The same names held a moment ago, so false now comes from the members' own answer and not from
  // a failed lookup.
  w->ready = false;
  EXPECT_FALSE(ops.Holds(*w, "ShowHint", target));
  EXPECT_FALSE(ops.Holds(*w, "Ready", target));
  // Press was asked for as a condition above; an empty log shows it was refused without being run.
  EXPECT_TRUE(calls.empty());

  // actions, and an event handler taking the target as its sender; the derived class's own and the
  // inherited ones
  EXPECT_TRUE(ops.Act(*w, "press", target));
  EXPECT_TRUE(ops.Act(*w, "ontargetnimblyclick", target));
  EXPECT_TRUE(ops.Act(*w, "OWN", target));
  EXPECT_FALSE(ops.Act(*w, "NoSuchAction", target));
  EXPECT_FALSE(ops.Act(*w, "ShowHint", target));
  EXPECT_EQ(calls, (std::vector<std::string>{"press Target", "click Target", "own"}));
}

TEST_F(GuideOperationsTest, TheTutorialsOperationsAreNoEventHandlers) {
  // a widget event named like an operation reaches nothing; the click handler still does
  EXPECT_FALSE(w->Invoke(target, "Press"));
  EXPECT_FALSE(w->Invoke(target, "ShowHint"));
  EXPECT_TRUE(w->Invoke(target, "OnTargetNimblyClick"));
  // A single entry: Press would have logged "press Target" had the event reached it.
  EXPECT_EQ(calls, std::vector<std::string>{"click Target"});
}

// The landed windows' operations that tutorial tables name, each under its shape.
TEST_F(GuideOperationsTest, TheLandedWindowsRegisterTheirOperations) {
  using Shape = UIHandlers::Shape;
  struct Row {
    const char* window;
    // Created without a scene object, which is enough because only the handler table is read.
    std::unique_ptr<UIManager> instance;
    std::vector<std::pair<const char*, Shape>> ops;
  };
  Row rows[] = {
      {"main", std::make_unique<mainNimblyUIManager>(), {{"ShowHint", Shape::Condition}}},
      {"wujiangdetail", std::make_unique<wujiangdetailNimblyUIManager>(),
       {{"ShowHint", Shape::Condition},
        {"ShowHintKill", Shape::Condition},
        {"NimblyShowSkillHint", Shape::Condition},
        {"ShowHintWeaponUp", Shape::Condition},
        {"NimblyShowBreakHint", Shape::Condition}}},
      {"WiseSkill", std::make_unique<WiseSkillNimblyUIManager>(), {{"CheckWiseSkillObj", Shape::Locator}}},
      {"pveformation", std::make_unique<pveformationNimblyUIManager>(), {{"CheckWuJiangObj", Shape::LocatorText}}},
      {"pve", std::make_unique<pveNimblyUIManager>(), {{"ShowHint", Shape::Condition}}},
      {"hengsao", std::make_unique<hengsaoNimblyUIManager>(),
       {{"ShowHint", Shape::Condition}, {"CheckGuanQiaObj", Shape::Locator}}},
      {"qunxiong", std::make_unique<qunxiongNimblyUIManager>(),
       {{"ShowHint", Shape::Condition}, {"NimblyCheckGuanQiaObj", Shape::Locator}}},
      {"liezhuan", std::make_unique<liezhuanNimblyUIManager>(), {{"ShowHint", Shape::Condition}}},
      {"BattleBase", std::make_unique<BattleBaseNimblyUIManager>(),
       {{"ShowHint", Shape::Condition}, {"ShowZhangfei", Shape::Condition}}},
      {"BattleEnd", std::make_unique<BattleEndManager>(), {{"ShowHint", Shape::Condition}}},
      {"prologue", std::make_unique<prologueNimblyUIManager>(), {{"ShowZhangfei", Shape::Condition}}},
  };
  for (const Row& r : rows)
    for (const auto& [name, shape] : r.ops) {
      // Names the window too, as ShowHint recurs in many rows.
      SCOPED_TRACE(std::string(r.window) + " " + name);
      const UIHandlers::Handler* h = r.instance->Handlers().Find(name);
      // Ends the whole test at the first missing operation, because the next line dereferences the
      // handler; later rows then go unchecked. A wrong shape lets the loop go on.
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->shape, shape);
    }
}

}  // namespace
