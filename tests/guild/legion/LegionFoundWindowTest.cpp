// The founding window for a player without a legion: a name's weight (an ASCII letter 1, a CJK
// character 2), the checks in their order ending with the gold and the confirmation, what
// "CreateLegion" carries, and the replies: a name in use clears the name and stays, a founding
// goes back to the main window, which then opens the new legion's window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/NimblyLegionFlagItem.h"
#include "guild/legion/createLegionNimblyUIManager.h"
#include "guild/legion/detail/LegionSteps.h"
#include "hub/mainNimblyUIManager.h"
#include "resources/NimblyWordFilter.h"

namespace {

using W = createLegionNimblyUIManager;
const std::string kCjk = "\xE5\xAD\x99";  // one CJK character: one unit, weight 2

std::string Cjk(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kCjk;
  return s;
}

TEST(LegionNameWeight, CountsEachUnitAboveTwoHundredFiftyFiveTwice) {
  const struct {
    std::string name;
    int32_t weight;
  } cases[] = {
      {"", 0},
      {"abcd", 4},
      {Cjk(2), 4},
      {Cjk(8) + "a", 17},
      {"\xC3\xA9", 1},                // U+00E9: one unit, below 256
      {"\xC4\x80", 2},                // U+0100
      {"\xF0\x9F\x98\x80", 4},        // outside the basic plane: two units
      {"a\xFF" "b", 4},               // a stray byte reads as U+FFFD
      {std::string(10000, 'x'), 10000},
  };
  for (const auto& c : cases) EXPECT_EQ(legion_steps::NameWeight(c.name), c.weight) << c.name.size();
}

class LegionFoundWindow : public LegionTest {
 protected:
  static constexpr int32_t kPrice = 500;

  // The founding window over a window of its own over the main window (as it opens over the join
  // window), for a player without a legion holding the gold given.
  bool OpenFounding(int32_t gold) {
    legion.SetMember(false);
    if (!Ready()) return false;
    if (Current() != mainNimblyUIManager::kWindowName) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), mainNimblyUIManager::kWindowName, std::nullopt, false, nullptr);
      if (!WaitFor(mainNimblyUIManager::kWindowName)) return false;
    }
    Holder()->NimblyPlayerInfo()->gold = gold;
    if (!Show("ui_win_bare", {})) return false;
    alerts.clear();
    warnings.clear();
    return Show(W::kWindowName, {plat::Value(kPrice), plat::Value()});
  }
  W* Founding() const { return Window<W>(); }
  void Fill(const std::string& name, const std::string& declaration) {
    Founding()->nameInput->SetValue(name);
    Founding()->decInput->SetValue(declaration);
  }
  void Found() {
    Tap(Path(W::kWindowName, "window/createlegion"));
    ASSERT_TRUE(Idle());
  }
};

TEST_F(LegionFoundWindow, TheChecksComeInOrderAndTheRequestCarriesTheNameAsTyped) {
  ASSERT_TRUE(Ready());  // the word filter's table comes with the start-up
  const std::string dec8(8, 'd');
  const std::string dirty = NimblyWordFilter::dirtyWords().front();
  const struct {
    const char* what;
    std::string name, declaration;
    int32_t gold;
    const char* refusal;  // a warning's key, "buy_gold" for the purchase alert, "" for the request
  } cases[] = {
      {"four letters", "abcd", dec8, kPrice, ""},
      {"three letters", "abc", dec8, kPrice, "warning_LegionNameTooShort"},
      {"two CJK", Cjk(2), dec8, kPrice, ""},
      {"eight CJK", Cjk(8), dec8, kPrice, ""},
      {"eight CJK and a letter", Cjk(8) + "a", dec8, kPrice, "warning_LegionNameTooLong"},
      {"a blank", "ab cd", dec8, kPrice, "warning_LegionName_no_blank"},
      {"a tab", "ab\tcd", dec8, kPrice, "warning_LegionName_no_blank"},
      {"seventeen with a blank", "abcdefgh ijklmnop", dec8, kPrice, "warning_LegionNameTooLong"},
      {"a comma", "ab,cd", dec8, kPrice, "warning_legionName_invalid"},
      {"empty", "", dec8, kPrice, "warning_LegionNameTooShort"},
      {"declaration of 7", "abcd", std::string(7, 'd'), kPrice, "Legion_decMin"},
      {"declaration of 54", "abcd", std::string(54, 'd'), kPrice, ""},
      {"declaration of 55", "abcd", std::string(55, 'd'), kPrice, "Legion_decMax"},
      {"forbidden declaration", "abcd", "we " + dirty + " hold the river", kPrice, ""},
      {"gold one short", "abcd", dec8, kPrice - 1, "buy_gold"},
      {"ill-formed name", "ab\xFF" "cd", dec8, kPrice, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenFounding(c.gold));
    EXPECT_EQ(Text(Founding()->gold), "500");
    const size_t before = Sent("CreateLegion");
    Fill(c.name, c.declaration);
    Found();
    const std::string refusal = c.refusal;
    if (refusal == "buy_gold") {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].content, "L(buy_gold)");
      Confirm();
      EXPECT_EQ(Current(), "ui_win_pay");
      continue;
    }
    if (!refusal.empty()) {
      EXPECT_EQ(warnings, std::vector<std::string>{"L(" + refusal + ")"});
      EXPECT_TRUE(alerts.empty());
      Confirm();
      EXPECT_EQ(Sent("CreateLegion"), before);
      continue;
    }
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "L(Create_hint)");
    legion.RefuseNext("CreateLegion", 2);  // answered as a name in use: the window stays
    Confirm();
    ASSERT_EQ(Sent("CreateLegion"), before + 1);
    auto req = LastSent<NimblyCreateLegionReq>("CreateLegion");
    EXPECT_EQ(req->name, legion_steps::Sendable(c.name)) << "untrimmed, as valid UTF-8";
    EXPECT_EQ(req->flag, "ui_skill_sunjian0");
    EXPECT_EQ(req->decalaration, NimblyWordFilter::FilterInvalid(c.declaration));
    EXPECT_EQ(warnings, std::vector<std::string>{"L(warning_samelegionName)"});
    EXPECT_EQ(Founding()->nameInput->value(), "") << "the name is cleared";
    Confirm();
    EXPECT_EQ(Current(), W::kWindowName);
  }
}

TEST_F(LegionFoundWindow, APickedFlagAndTheDeclarationPresetGoOut) {
  ASSERT_TRUE(OpenFounding(kPrice));
  EXPECT_EQ(Founding()->decInput->value(), "L(declaration_legion)");
  ASSERT_TRUE(StepUntil([&] { return Founding()->legionList && Founding()->legionList->items.size() > 1; }));
  const auto flags = Founding()->flags;
  ASSERT_GT(flags.size(), 1u);
  // A flag row tapped as the player does.
  auto tapFlag = [&](size_t i) {
    plat::SceneObject* o = Founding()->legionList->NimblyFindObjOfVal(flags[i]);
    ASSERT_NE(o, nullptr);
    auto* row = o->GetComponent<NimblyLegionFlagItem>();
    ASSERT_TRUE(row && row->onDetailNimblyClick);
    TapOn(row->onDetailNimblyClick->sceneObject());
  };
  tapFlag(1);
  EXPECT_EQ(Founding()->flagName, flags[1]->name);
  Founding()->OnSelectFlagNimblyClick(nullptr);
  EXPECT_EQ(Founding()->flagName, "ui_skill_sunjian0") << "no flag given";
  tapFlag(0);
  tapFlag(1);
  Founding()->nameInput->SetValue("WuGate");
  Found();
  legion.RefuseNext("CreateLegion", 2);
  Confirm();
  EXPECT_EQ(LastSent<NimblyCreateLegionReq>("CreateLegion")->flag, flags[1]->name);
  EXPECT_EQ(LastSent<NimblyCreateLegionReq>("CreateLegion")->decalaration, "L(declaration_legion)");
}

TEST_F(LegionFoundWindow, AFoundedLegionOpensFromTheMainWindowAndOtherRepliesGoBackToIt) {
  // Refused first: back two windows to the main window, with the status floated.
  ASSERT_TRUE(OpenFounding(kPrice));
  Fill("WuGate", std::string(10, 'd'));
  Found();
  legion.RefuseNext("CreateLegion", 1);
  ClearToast();
  Confirm();
  EXPECT_EQ(Toast(), "L(createLegionStatus_1)");
  ASSERT_TRUE(WaitFor(mainNimblyUIManager::kWindowName));
  EXPECT_TRUE(legionChanges.empty());
  // Founded: the chat moves to the legion, the player's record and the legion window follow.
  ASSERT_TRUE(OpenFounding(777));
  const size_t inits = Sent("InitLegion");
  Fill("WuGate", std::string(10, 'd'));
  Found();
  ClearToast();
  Confirm();
  EXPECT_EQ(Toast(), "L(createLegionStatus_0)");
  ASSERT_TRUE(WaitFor(kLegionWindow));
  EXPECT_GT(Sent("InitLegion"), inits);
  ASSERT_EQ(legionChanges.size(), 1u);
  EXPECT_EQ(legionChanges[0], std::to_string(sample::LegionContent::kLegionId));
  EXPECT_NE(Holder()->NimblyPlayerInfo()->gold, 777) << "the reply's player record";
  EXPECT_EQ(legion.Legion()->legionInfo->name, "WuGate");
}

}  // namespace
