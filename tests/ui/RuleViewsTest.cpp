// The rule view and the once-per-player rule dialog over the window stack.
#include "RewardFixture.h"
#include "core/LocalPlayerData.h"
#include "core/PresentationDelegate.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"

class RuleViews : public RewardTest {
 protected:
  void TearDown() override {
    LocalPlayerData::Reset();
    RewardTest::TearDown();
  }
};

TEST_F(RuleViews, TheRuleViewShowsItsRowAboveTheWindowAndIsReusedAfterClosing) {
  int mapMoves = 0;
  PresentationDelegate::enableConquerMapMove = [&] { ++mapMoves; };
  // the depth offset the view finds: the window's panels (its own lie at 0) plus 3
  const int32_t offset = ctrl->CalcDepthOffset();
  plat::SceneObject* view = nullptr;
  int created = 0;
  NimblyRuleView::ShowRuleView(Parent(), nullptr, 1, [&](plat::SceneObject* o) {
    view = o;
    ++created;
  });
  ASSERT_TRUE(StepUntil([&] { return view != nullptr; }, 100));
  EXPECT_EQ(Text(view, "panel/title"), "Arena rules");
  EXPECT_EQ(Text(view, "panel/scroll/content"), "[e2c9b7]Win to climb.[-]");
  EXPECT_EQ(view->Find("panel")->GetComponent<plat::ui::Panel>()->depth, offset - 1);
  EXPECT_EQ(view->Find("panel/scroll")->GetComponent<plat::ui::Panel>()->depth, offset);
  // the drag collider covers the whole text from its top left corner
  auto* label = view->Find("panel/scroll/content")->GetComponent<plat::ui::Label>();
  auto* box = view->Find("panel/scroll/content/drag")->GetComponent<plat::BoxCollider>();
  EXPECT_EQ(box->size.x, static_cast<float>(label->width()));
  EXPECT_EQ(box->size.y, static_cast<float>(label->height()));
  EXPECT_EQ(box->center.x, label->width() / 2.0f);
  EXPECT_EQ(box->center.y, -label->height() / 2.0f);

  ui->Click(Under("ui_win_rule/panel/CloseBtn"));
  Step();
  EXPECT_FALSE(view->activeSelf());
  EXPECT_EQ(mapMoves, 1);

  // a kept view is only activated: it keeps its text and no new one is made
  NimblyRuleView::ShowRuleView(Parent(), view, 2, [&](plat::SceneObject*) { ++created; });
  Step(3);
  EXPECT_TRUE(view->activeSelf());
  EXPECT_EQ(Text(view, "panel/title"), "Arena rules");
  EXPECT_EQ(created, 1);
  ui->Click(Under("ui_win_rule/panel/stretch"));
  Step();
  EXPECT_FALSE(view->activeSelf());
  EXPECT_EQ(mapMoves, 2);
}

TEST_F(RuleViews, TheRuleDialogShowsOncePerPlayer) {
  // the preference store outlives the test: both players start from "not seen"
  for (const char* player : {"p2", "p1"}) {
    LocalPlayerData::SetCurrentUser(player);
    LocalPlayerData::DeleteKey(NimblyRuleDialogView::FlagKey(3));
  }
  const int32_t offset = ctrl->CalcDepthOffset();
  std::vector<std::string> calls;
  auto show = [&] {
    NimblyRuleDialogView::ShowRuleDialogView(
        Parent(), static_cast<int32_t>(NimblyERuleDialogType::HuBao), [&] { calls.push_back("finished"); },
        [&] { calls.push_back("init"); });
  };
  show();
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 100));
  EXPECT_EQ(calls, (std::vector<std::string>{"init"}));
  plat::SceneObject* dialog = ui->Find(Under("ui_win_ruledialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Text(dialog, "panel/title"), "Hu Bao");
  EXPECT_EQ(Text(dialog, "panel/content"), "[e2c9b7]Ride fast.[-]");
  EXPECT_EQ(dialog->Find("panel")->GetComponent<plat::ui::Panel>()->depth, offset + 3);
  EXPECT_FALSE(LocalPlayerData::GetBool("RuleDialog_3", true));

  ui->Click(Under("ui_win_ruledialog/panel/SureBtn"));
  Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"init", "finished"}));
  EXPECT_FALSE(ui->Find(Under("ui_win_ruledialog")));  // destroyed with its callback run

  // seen: both callbacks at once, nothing shown
  calls.clear();
  show();
  EXPECT_EQ(calls, (std::vector<std::string>{"finished", "init"}));
  Step(3);
  EXPECT_FALSE(ui->Find(Under("ui_win_ruledialog")));

  // another player on the device sees it again
  LocalPlayerData::SetCurrentUser("p2");
  calls.clear();
  show();
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 100));
  EXPECT_EQ(calls, (std::vector<std::string>{"init"}));
  EXPECT_TRUE(ui->Find(Under("ui_win_ruledialog")));
}

TEST_F(RuleViews, ADialogClosedWithoutACallbackStaysInactive) {
  plat::SceneObject* dialog = Make(NimblyRuleDialogView::kAssetName);
  ASSERT_TRUE(dialog);
  auto* view = dialog->AddComponent<NimblyRuleDialogView>();
  view->Show(99);  // no such row: empty texts
  EXPECT_EQ(Text(dialog, "panel/title"), "");
  plat::LiveRef<plat::SceneObject> kept(dialog);
  view->Hide();
  Step(2);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(dialog->activeSelf());
}
