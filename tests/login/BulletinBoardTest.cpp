// The bulletin board "ui_win_BulletinBoard" over the packed sample content: made under the hub's
// panel area with its component added by name, showing the activity's description with the drag
// area fitted vertically to the text, the hub's cached panel re-activated instead of a second
// one, and a board without a record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "login/BulletinBoardUIManager.h"
#include "login/LoginWiring.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Particles.h"
#include "platform/media/layout/MediaLayouts.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "records/Activities.h"
#include "ui/UiFixture.h"

namespace {

const char* const kLabel = "board/Scroll View/content";

std::shared_ptr<SixthActivity> Activity(const std::string& text) {
  auto a = std::make_shared<SixthActivity>();
  a->activityID = 6;
  a->activityDescption = text;
  return a;
}

class BulletinBoard : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (HasFatalFailure()) return;
    BulletinBoardUIManager::Reset();
    plat::RegisterMediaLayouts();  // the template's effect
    login::RegisterWindowTypes(plat::TypeRegistry::Instance());
    area = plat::SceneObject::Create("Panels");
  }
  void TearDown() override {
    BulletinBoardUIManager::Reset();
    for (const char* c : {"startNimblyUIManager", "ChangeLanguageNimblyUIManager", "unhunterNimblyUIManager",
                          "noticeNimblyUIManager", "bindNimblyUIManager", BulletinBoardUIManager::kTypeName})
      plat::TypeRegistry::Instance().Unregister(c);
    UiTest::TearDown();
  }
  // Shows the board as the hub does and steps until cacheObj has reported the panel.
  plat::SceneObject* ShowBoard(std::shared_ptr<SixthActivity> data, plat::SceneObject* obj = nullptr) {
    const size_t before = reported.size();
    plat::LogCapture cap;
    BulletinBoardUIManager::Show(area, obj, [this] { ++updates; },
                                 [this](plat::SceneObject* p) { reported.push_back(p); }, std::move(data));
    for (int i = 0; i < 300 && reported.size() == before; ++i) Step();
    EXPECT_EQ(reported.size(), before + 1) << ::testing::PrintToString(cap.texts());
    return reported.size() > before ? reported.back() : nullptr;
  }
  plat::ui::Label* Label(plat::SceneObject* panel) const {
    plat::SceneObject* o = panel ? panel->Find(kLabel) : nullptr;
    return o ? o->GetComponent<plat::ui::Label>() : nullptr;
  }
  plat::BoxCollider* Area(plat::SceneObject* panel) const {
    plat::SceneObject* o = panel ? panel->Find(kLabel) : nullptr;
    return o ? o->GetComponent<plat::BoxCollider>() : nullptr;
  }
  // The boards under the panel area.
  std::vector<plat::SceneObject*> Boards() const {
    std::vector<plat::SceneObject*> out;
    for (plat::SceneObject* c : area->children())
      if (!c->destroyPending() && c->GetComponent<BulletinBoardUIManager>()) out.push_back(c);
    return out;
  }
  // The drag area spans the label's height from its top edge; width, depth and the horizontal
  // centre stay as the template lays them out (700 wide, centred at 350).
  void ExpectAreaFitsHeight(plat::SceneObject* panel) {
    plat::ui::Label* label = Label(panel);
    plat::BoxCollider* box = Area(panel);
    ASSERT_TRUE(label && box);
    const int h = label->height();
    EXPECT_EQ(box->size.x, 700);
    EXPECT_EQ(box->size.y, static_cast<float>(h));
    EXPECT_EQ(box->size.z, 0);
    EXPECT_EQ(box->center.x, 350);
    EXPECT_EQ(box->center.y, static_cast<float>(-(h / 2)));  // truncated toward zero
    EXPECT_EQ(box->center.z, 0);
  }

  plat::SceneObject* area = nullptr;
  std::vector<plat::SceneObject*> reported;
  int updates = 0;
};

TEST_F(BulletinBoard, ShownUnderTheHubsAreaWithTheActivitysDescription) {
  plat::SceneObject* panel = ShowBoard(Activity("Double rewards this weekend"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), area);
  EXPECT_TRUE(panel->activeInHierarchy());
  ASSERT_EQ(Boards(), std::vector<plat::SceneObject*>{panel});
  // the component was added by its registered name, once
  EXPECT_EQ(panel->GetComponents<BulletinBoardUIManager>().size(), 1u);
  auto* board = panel->GetComponent<BulletinBoardUIManager>();
  EXPECT_EQ(board->content.get(), Label(panel));
  EXPECT_EQ(Label(panel)->text(), "Double rewards this weekend");
  ExpectAreaFitsHeight(panel);
  // the panel's effect plays, and the hub's refresh is the panel's
  auto* fx = panel->Find("board/fx")->GetComponent<plat::ParticleSystem>();
  EXPECT_TRUE(fx->isPlaying());
  ASSERT_TRUE(board->onUpdate);
  board->onUpdate();
  EXPECT_EQ(updates, 1);
}

TEST_F(BulletinBoard, TheDragAreaFollowsTheLaidOutHeightOfEachText) {
  std::string longText;
  for (int i = 1; i <= 30; ++i) longText += "Rule " + std::to_string(i) + " of the weekend event\n";
  // One line is the font size (22) high; every further line adds 5 of spacing, so two lines give
  // an odd height (49) whose half is truncated.
  struct Case {
    const char* name;
    std::string text;
    int height;  // 0: only taller than the clipped view
  };
  const std::vector<Case> cases = {
      {"one line", "Short", 22},
      {"two lines", "First\nSecond", 49},
      {"a long text", longText, 0},
      {"one line again", "Short", 22},
  };
  plat::SceneObject* panel = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel = ShowBoard(Activity(c.text), panel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Label(panel)->text(), c.text);
    if (c.height) EXPECT_EQ(Label(panel)->height(), c.height);
    else EXPECT_GT(Label(panel)->height(), 440);  // the text scrolls
    ExpectAreaFitsHeight(panel);
  }
  EXPECT_EQ(Area(panel)->center.y, -11);
  ShowBoard(Activity("First\nSecond"), panel);
  EXPECT_EQ(Area(panel)->center.y, -24);
}

TEST_F(BulletinBoard, TheHubsCachedPanelIsReactivatedNotMadeAgain) {
  plat::SceneObject* first = ShowBoard(Activity("First activity"));
  ASSERT_TRUE(first);
  // the hub hides the panel when another page is chosen, and hands it back on return
  first->SetActive(false);
  Step();
  ASSERT_FALSE(first->activeSelf());
  plat::SceneObject* again = ShowBoard(Activity("Second activity"), first);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(Boards(), std::vector<plat::SceneObject*>{first});
  EXPECT_EQ(first->GetComponents<BulletinBoardUIManager>().size(), 1u);
  EXPECT_EQ(Label(first)->text(), "Second activity");
  ExpectAreaFitsHeight(first);
  // every show reported the panel object to the hub
  EXPECT_EQ(reported, (std::vector<plat::SceneObject*>{first, first}));
}

TEST_F(BulletinBoard, WithoutARecordTheBoardShowsAnEmptyText) {
  plat::LogCapture cap;
  plat::SceneObject* panel = ShowBoard(nullptr);
  ASSERT_TRUE(panel);
  EXPECT_EQ(Label(panel)->text(), "");
  ExpectAreaFitsHeight(panel);
  // a record that the account's reset drops leaves the next load empty too
  ShowBoard(Activity("Kept until the reset"), panel);
  EXPECT_EQ(Label(panel)->text(), "Kept until the reset");
  BulletinBoardUIManager::Reset();
  EXPECT_FALSE(BulletinBoardUIManager::state().contentData);
  panel->GetComponent<BulletinBoardUIManager>()->LoadValue();
  EXPECT_EQ(Label(panel)->text(), "");
  ExpectAreaFitsHeight(panel);
  for (const plat::LogLine& line : cap.lines()) { EXPECT_NE(line.severity, plat::LogSeverity::Error) << line.text; }
}

}  // namespace
