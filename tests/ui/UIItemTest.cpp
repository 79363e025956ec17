// An item view with a script and effects over real effect assets: the view's "InitOther" follows
// its fields at set-up, and on the first frame the row's effects play before the view's "Start".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model3DFixture.h"
#include "platform/engine/SceneObject.h"
#include "ui/RecordedScriptView.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DFxContainer.h"
#include "ui/UIItem.h"

namespace {

class UIItemTest : public Model3DTest {
 protected:
  void SetUp() override {
    Model3DTest::SetUp();
    UiScriptViews::Current().host = scripts;
  }
  void TearDown() override {
    UiScriptViews::Current().host = nullptr;
    Model3DTest::TearDown();
  }
  // A row named `name` whose effect container lists one slot of "fx_ui_glow" on a child.
  plat::SceneObject* RowWithEffect(const std::string& name) {
    plat::SceneObject* row = plat::SceneObject::Create(name);
    slot = plat::SceneObject::Create("glow", row)->AddComponent<UI3DFX>();
    slot->fxName = "fx_ui_glow";
    row->AddComponent<UI3DFxContainer>()->ui3dFx.emplace_back(slot);
    return row;
  }

  std::shared_ptr<RecordedScriptHost> scripts = std::make_shared<RecordedScriptHost>();
  plat::LiveRef<UI3DFX> slot;
};

TEST_F(UIItemTest, InitOtherFollowsTheFieldsAndTheEffectsPlayOnTheFirstFrame) {
  auto none = [](RecordedScriptView&, ScriptCall&) { return plat::Value(); };
  scripts->Define("reward_row", {{"InitOther", none}, {"Start", none}});
  plat::SceneObject* row = RowWithEffect("reward_row");
  auto* item = row->AddComponent<UIItem>();
  EXPECT_EQ(scripts->log, (std::vector<std::string>{"load reward_row as reward_row", "reward_row fields reward_row",
                                                    "reward_row.InitOther"}));
  ASSERT_EQ(item->fxs.size(), 1u);
  EXPECT_FALSE(slot->IsPlaying());
  ASSERT_TRUE(StepUntil([&] { return slot->IsPlaying(); }));
  EXPECT_EQ(scripts->log.back(), "reward_row.Start");

  // A row without a script plays its effects all the same.
  plat::SceneObject* bare = RowWithEffect("bare_row");
  bare->AddComponent<UIItem>();
  ASSERT_TRUE(StepUntil([&] { return slot->IsPlaying(); }));
}

}  // namespace
