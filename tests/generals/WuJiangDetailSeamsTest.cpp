// The general detail window's table of the sub-panels that live above it, on the window stack
// against the sample server: an empty entry opens nothing and logs once; a filled one is handed the
// window's arguments (the parent, the kept object, the record, the callbacks) and is given the new
// record when the general changes; the destiny page lists the general's destinies and opens the
// destiny entry from a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DetailGrowthFixture.h"
#include "generals/NimblyDestinyList.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "ui/UIEvent.h"

namespace {

using Seams = WuJiangDetailSeams;

class WuJiangDetailSeamsTest : public generals_test::DetailGrowthTest {
 protected:
  void TearDown() override {
    Seams::Reset();
    DetailGrowthTest::TearDown();
  }
  // A click on the window's widget once its click guard has passed since its last accepted click.
  void Tap(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(p));
    ASSERT_NE(o, nullptr) << p;
    auto* event = o->GetComponent<UIEvent>();
    const float last = event ? event->clickStartTime : 0;
    ASSERT_TRUE(StepUntil([&] {
      return plat::Engine::Current().clock().realtimeSinceStartup() - last >= UIEvent::kClickGuard;
    }));
    Click(p);
  }
  size_t Logged(const std::string& part) {
    size_t n = 0;
    for (const auto& line : log().texts()) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(WuJiangDetailSeamsTest, AnEmptyEntryLogsOnceAndAFilledOneGetsTheWindowsArgumentsAndLaterGenerals) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  const size_t children = w->sceneObject()->childCount();
  for (int i = 0; i < 2; ++i) Tap("btnWindow/Starup");
  EXPECT_EQ(Logged("no sub-panel of kind"), 1u);
  EXPECT_EQ(w->sceneObject()->childCount(), children);
  EXPECT_TRUE(Shown("starUpWindows")) << "the gate passed";

  int shows = 0;
  Seams::ShowArgs got;
  plat::SceneObject* changedObj = nullptr;
  std::shared_ptr<NimblyWuJiang> changedTo;
  Seams::Current().panels[Seams::Panel::Starup] = {
      [&](const Seams::ShowArgs& a) {
        ++shows;
        got = a;
      },
      [&](plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> g) {
        changedObj = obj;
        changedTo = std::move(g);
      }};
  Tap("btnWindow/Starup");
  ASSERT_EQ(shows, 1);
  EXPECT_EQ(got.parent, w->sceneObject());
  EXPECT_EQ(got.obj, nullptr);
  EXPECT_EQ(got.wuJ, w->Current());
  ASSERT_TRUE(got.cacheObj && got.update && got.onPanelActive);
  // The kept object comes back at the next opening, also from the star-up page.
  plat::SceneObject* kept = plat::SceneObject::Create("kept panel");
  got.cacheObj(kept);
  Tap("Pages/Page2");
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(got.obj, kept);
  // The panel's calls reach the window: its value panel hides and shows.
  got.onPanelActive(false);
  EXPECT_FALSE(Shown("detailObj"));
  got.onPanelActive(true);
  EXPECT_TRUE(Shown("detailObj"));
  sounds.clear();
  got.update();
  ASSERT_TRUE(StepUntil([&] { return !sounds.empty(); }));
  EXPECT_EQ(sounds.front(), "sound_gongxi_shengxing");
  // Another general while the kept panel is active: the entry gets it.
  ASSERT_TRUE(ui->Drag(Path("SwipeArea"), {-60, 0}));
  ASSERT_TRUE(StepUntil([&] { return changedTo != nullptr; }));
  EXPECT_EQ(changedObj, kept);
  EXPECT_EQ(changedTo, w->Current());
  EXPECT_EQ(Logged("no sub-panel of kind"), 1u);
}

TEST_F(WuJiangDetailSeamsTest, TheDestinyPageListsTheGeneralsDestiniesAndARowOpensTheDestinyEntry) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  auto* w = Open();
  ASSERT_NE(w, nullptr);
  // The sample settings give the first general one destiny below the top level.
  Tap("Pages/Page4");
  ASSERT_TRUE(StepUntil([&] { return w->destinyList && !w->destinyList->items.empty(); }));
  const auto& shown = *w->destinyList->dataValues;
  ASSERT_EQ(shown.size(), 1u);
  const auto destiny = shown.at(0);
  EXPECT_EQ(destiny, Sys().destinyItems.at(0)) << "the settings entry itself";
  Seams::ShowArgs got;
  Seams::Current().panels[Seams::Panel::DestinyUpGrade].show = [&](const Seams::ShowArgs& a) { got = a; };
  plat::SceneObject* row = w->destinyList->items.at(0);
  auto at = ui->ScreenCentreOf(row);
  ASSERT_TRUE(at.has_value());
  ASSERT_NE(ui->ClickAt(*at), nullptr);
  EXPECT_EQ(got.parent, w->windows.get());
  EXPECT_EQ(got.destiny, destiny);
  EXPECT_EQ(got.wuJ, w->Current());
  ASSERT_TRUE(got.refresh && got.update && got.cacheObj);
  // The panel's refresh after a raise draws that row again.
  destiny->currentdestinyLv->name = "raised";
  got.refresh(destiny);
  EXPECT_EQ(row->GetComponent<NimblyDestinyItem>()->destinyName->text(), "raised");
}

}  // namespace
