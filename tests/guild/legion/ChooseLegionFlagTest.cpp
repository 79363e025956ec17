// The flag chooser over the legion window: every flag of the table "skill", none checked; a tap on
// one goes back one window and then hands its sprite name to the caller; the close button and the
// shadow go back without a choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/ChooseLegionFlagNimblyUIManager.h"

namespace {

using W = ChooseLegionFlagNimblyUIManager;

class ChooseLegionFlag : public LegionTest {
 protected:
  bool OpenChooser() {
    if (!OpenLegion()) return false;
    chosen.clear();
    return Show(W::kWindowName, {BoxedTextAction::Make([this](const std::string& name) {
                  chosenOn.push_back(Current());
                  chosen.push_back(name);
                })});
  }
  W* Chooser() const { return Window<W>(); }

  std::vector<std::string> chosen, chosenOn;
};

TEST_F(ChooseLegionFlag, ATappedFlagIsHandedOverAfterGoingBack) {
  ASSERT_TRUE(OpenChooser());
  NimblyLegionFlagList* list = Chooser()->flagList.get();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->dataValues);
  EXPECT_EQ(list->dataValues->size(), NimblyLegionFlagHelper::NimblyBuildFlags().size());
  EXPECT_FALSE(list->NimblyCheckedValue()) << "no flag is chosen at first";
  const auto flag = (*list->dataValues)[4];
  plat::SceneObject* row = list->NimblyFindObjOfVal(flag);
  ASSERT_NE(row, nullptr);
  auto* item = row->GetComponent<NimblyLegionFlagItem>();
  ASSERT_TRUE(StepUntil([&] { return item->flag && !item->flag->atlasName().empty(); }, 300));
  EXPECT_EQ(SpriteOf(item->flag), flag->atlasName + "/" + flag->name);
  TapOn(item->onDetailNimblyClick->sceneObject());
  EXPECT_EQ(Current(), kLegionWindow);
  EXPECT_EQ(chosen, std::vector<std::string>{"ui_skill_sunjian0"});
  EXPECT_EQ(chosenOn, std::vector<std::string>{kLegionWindow}) << "handed over once the chooser is gone";
}

TEST_F(ChooseLegionFlag, CloseAndTheShadowGoBackWithoutAChoice) {
  ASSERT_TRUE(Ready());
  for (bool shadow : {false, true}) {
    SCOPED_TRACE(shadow ? "shadow" : "close");
    ASSERT_TRUE(OpenChooser());
    if (shadow)
      TapShadow();
    else
      Tap(Path(W::kWindowName, "window/Close"));
    EXPECT_EQ(Current(), kLegionWindow);
    EXPECT_TRUE(chosen.empty());
  }
}

}  // namespace
