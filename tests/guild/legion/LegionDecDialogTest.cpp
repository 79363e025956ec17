// The declaration dialog over the legion window: its counter follows the input in UTF-16 code
// units against "/30", it sends 8 to 60 characters through the word filter with "ChangeDec", goes
// back one window and hands the reply's record to its caller, and after a refusal its status
// text's button goes back two windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/legiondecNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "resources/NimblyWordFilter.h"

namespace {

using W = legiondecNimblyUIManager;

class LegionDecDialog : public LegionTest {
 protected:
  bool OpenDialog() {
    if (!OpenLegion()) return false;
    warnings.clear();
    legionUpdates.clear();
    return Show(W::kWindowName, {plat::Value(records->legionInfo), UpdateLegion()});
  }
  W* Dialog() const { return Window<W>(); }
  std::string Input() const { return Path(W::kWindowName, "window/declaration"); }
  void Declare(const std::string& text) { Dialog()->decInput->SetValue(text); }
  // Presses the sure button and waits for a request it sends to be answered.
  void Sure() {
    const size_t before = Sent("ChangeDec");
    const size_t warned = warnings.size();
    Tap(Path(W::kWindowName, "window/SureBtn"));
    ASSERT_TRUE(StepUntil([&] { return Settled() && (Sent("ChangeDec") > before || warnings.size() > warned); }));
    ASSERT_TRUE(Idle());
  }
};

TEST_F(LegionDecDialog, TheCounterFollowsTheInputAndTheLengthDecidesWhatIsSent) {
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(Text(Dialog()->countLabel), "0/30");
  EXPECT_EQ(Dialog()->decInput->value(), "") << "not filled from the record";
  ASSERT_TRUE(ui->Type(Input(), "ab\xE7\xAC\xA8"));  // one CJK character: one unit
  EXPECT_EQ(Text(Dialog()->countLabel), "3/30");
  const std::string emoji = "\xF0\x9F\x98\x80";  // two units
  const struct {
    std::string text;
    const char* refusal;
  } cases[] = {
      {std::string(7, 'a'), "Legion_decMin"},
      {std::string(8, 'a'), ""},
      {std::string(60, 'a'), ""},  // more than the panel's 54, and past the counter's 30
      {std::string(61, 'a'), "Legion_decMax"},
      {std::string(59, 'a') + emoji, "Legion_decMax"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    if (Current() != W::kWindowName) {
      ASSERT_TRUE(OpenDialog());
    }
    Declare(c.text);
    Sure();
    if (*c.refusal) {
      EXPECT_EQ(warnings, std::vector<std::string>{"L(" + std::string(c.refusal) + ")"});
      EXPECT_EQ(Current(), W::kWindowName);
      warnings.clear();
      Confirm();
    } else {
      EXPECT_TRUE(warnings.empty());
      EXPECT_EQ(LastSent<NimblyChangeDecReq>("ChangeDec")->decalaration, c.text);
      EXPECT_EQ(Current(), kLegionWindow);
    }
  }
}

TEST_F(LegionDecDialog, ASavedDeclarationGoesBackOneWindowAndHandsTheRecordOver) {
  ASSERT_TRUE(OpenDialog());
  const std::string dirty = NimblyWordFilter::dirtyWords().front();
  const std::string text = "we " + dirty + " hold the river";
  Declare(text);
  EXPECT_EQ(Text(Dialog()->countLabel), std::to_string(text.size()) + "/30");
  Sure();
  auto req = LastSent<NimblyChangeDecReq>("ChangeDec");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->playerId, OwnId());
  EXPECT_EQ(req->armyId, sample::LegionContent::kLegionId);
  EXPECT_EQ(req->decalaration, NimblyWordFilter::FilterInvalid(text));
  EXPECT_EQ(req->decalaration.find(dirty), std::string::npos);
  EXPECT_EQ(Current(), kLegionWindow);
  ASSERT_EQ(legionUpdates.size(), 1u);
  EXPECT_EQ(legionUpdates[0]->declaration, req->decalaration);
  EXPECT_NE(legionUpdates[0], records->legionInfo) << "the reply's record, not the caller's";
}

TEST_F(LegionDecDialog, ARefusalGoesBackTwoWindowsAfterItsTextAndCloseGoesBackOne) {
  ASSERT_TRUE(OpenDialog());
  legion.RefuseNext("ChangeDec", NimblyLegionDecStatus::status_NoAuth);
  Declare("a declaration");
  Sure();
  ASSERT_EQ(warnings, std::vector<std::string>{"L(LegionDecStatus_2)"});
  EXPECT_EQ(Current(), W::kWindowName);
  Confirm();
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
  EXPECT_TRUE(legionUpdates.empty());

  // A success without the legion's record goes back with nothing to hand over.
  ASSERT_TRUE(OpenDialog());
  legion.RefuseNext("ChangeDec", NimblyLegionDecStatus::status_success);
  Declare("a declaration");
  Sure();
  EXPECT_EQ(Current(), kLegionWindow);
  EXPECT_TRUE(legionUpdates.empty());

  // The close button and the shadow go back one window.
  for (bool shadow : {false, true}) {
    ASSERT_TRUE(OpenDialog());
    if (shadow)
      TapShadow();
    else
      Tap(Path(W::kWindowName, "window/Close"));
    EXPECT_EQ(Current(), kLegionWindow);
  }
}

}  // namespace
