// The item tooltip: what it draws per kind, the owned count, the screen clamps and the background
// that follows the description.
#include "RewardFixture.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "ui/DescProp.h"
#include "ui/NimblyItemBase.h"
#include "ui/ScaleManager.h"

// Checks the item tooltip through the objects it draws: a press fills the children under
// "detail/", a release hides them, and the tests read labels, sprites and active flags back from
// there. SetUp gives the holder known amounts, which the expected owned counts repeat, and then
// adds the tooltip to its window. The tooltip and the holder are both reached through a shared
// instance, so TearDown resets them before the base fixture goes down. Placement is tested apart
// from drawing, by calling the static SetPosition directly.
class DescPropTest : public RewardTest {
 protected:
  using Tip = ::DescProp;
  void SetUp() override {
    RewardTest::SetUp();
    SysDelegate::getLocalStr = [](const std::string& key) {
      return key == "package_haveCount" ? std::string("have {0}") : key;
    };
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo->gold = 50;
    // Chosen above the 32-bit range, whose unsigned maximum is 4294967295, so that a narrowing
    // anywhere on the way to the label changes the printed number.
    holder->playerInfo->silver = int64_t{5000000000};
    holder->playerInfo->popularity = 7;
    auto peach = std::make_shared<NimblyPackageItemInfo>();
    peach->itemId = "peach";
    peach->count = 12;
    holder->wuJCache.NimblyUpdatePackageItems({peach});
    auto liubei = std::make_shared<WuJiangBase>();
    liubei->name = "liubei";
    liubei->soulCount = 9;
    liubei->jianglingCount = 4;
    holder->wuJCache.NimblyUpdateWuJiangs({liubei});
    // Cleared before the component is added, so that an instance left by an earlier test cannot
    // take the place of the one created below.
    Tip::ResetInstance();
    obj = Make("descWindow");
    ASSERT_TRUE(obj);
    tip = obj->AddComponent<Tip>();
    anchor = plat::SceneObject::Create("anchor", ctrl->UIRoot());
  }
  void TearDown() override {
    Tip::ResetInstance();
    NimblyHttpWrapper::ResetInstance();
    RewardTest::TearDown();
  }
  std::string T(const char* path) { return Text(obj, std::string("detail/") + path); }
  bool Active(const char* path) { return obj->Find(std::string("detail/") + path)->activeSelf(); }
  std::string Sprite(const char* path) {
    return obj->Find(std::string("detail/") + path)->GetComponent<plat::ui::Sprite>()->spriteName();
  }
  // Moves the anchor before the call, because the tooltip takes its place from the anchor at that
  // moment. The depth is fixed at 40, the value the panel checks expect; down set to false stands
  // for the release.
  void Press(const std::string& name, bool down = true, plat::Vec3 at = {}) {
    anchor->SetPosition(at);
    tip->ShowDetail(anchor, name, down, 40);
  }

  NimblyHttpWrapper* holder = nullptr;
  plat::SceneObject* obj = nullptr;
  plat::SceneObject* anchor = nullptr;
  Tip* tip = nullptr;
};

TEST_F(DescPropTest, DrawsEachKindWithItsFrameMarksAndOwnedCount) {
  struct Case {
    const char* name;
    std::string title, desc, frame;
    bool soul, jiangling, countShown;
    std::string count;
  };
  // The counts trace back to SetUp: 12 from the package item, 9 and 4 from the soul and jiangling
  // counts of liubei, 7 from popularity. No general named guanyu was stored, so that row shows
  // "have 0" and keeps its label, while the rows with countShown false hide the label and their
  // count text is not compared.
  const Case cases[] = {
      {"peach", "Peach", "Heals", "ui_com_wupinlv1", false, false, true, "have 12"},
      {"soul_liubei", "Liu Beijianghun_name", "A lord", "ui_com_touxiangnew9", true, false, true, "have 9"},
      {"jiangling_liubei", "Liu BeiJiangling", "conquerUse_Jiangling", "ui_com_touxiangnew15", false, true, true, "have 4"},
      {"wujiang_guanyu", "Guan Yu", "A blade", "ui_com_touxiangnew1", false, false, true, "have 0"},
      {"chip_horse_red", "Red Harehorsesoul", "Fast", "ui_com_wupincheng1", true, false, false, ""},
      {"money_gcbz", "Fame", "", "ui_com_wupinlan1", false, false, true, "have 7"},
      {"gift_jade", "Jade Seal", "A seal\nOf the empire", "ui_com_wupinlan1", false, false, false, ""},
      {"foragebag", "", "", "ui_com_wupinhong1", false, false, false, ""},
      {"monthvip", "", "", "ui_com_wupinhong1", false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(c.name);
    EXPECT_TRUE(obj->Find("detail")->activeSelf());
    EXPECT_EQ(T("name"), c.title);
    EXPECT_EQ(T("desc"), c.desc);
    EXPECT_EQ(Sprite("frame"), c.frame);
    EXPECT_EQ(Active("soul"), c.soul);
    EXPECT_EQ(Active("jiangling"), c.jiangling);
    EXPECT_EQ(Active("haveCount"), c.countShown);
    if (c.countShown) { EXPECT_EQ(T("haveCount"), c.count); }
    EXPECT_EQ(obj->Find("detail")->GetComponent<plat::ui::Panel>()->depth, 40);
    Press(c.name, false);
    EXPECT_FALSE(obj->Find("detail")->activeSelf());
  }
  // 64-bit silver is shown whole
  tip->_itemName = "money_silver";
  // The name is set directly, so this tests the count text without a redraw. Cut to 32 bits, the
  // amount would read 705032704.
  EXPECT_EQ(tip->BindHaveCount(), "5000000000");
}

TEST_F(DescPropTest, TheSameOrAnEmptyNameRedrawsNothingButUpdatesCountAndPlace) {
  Press("peach");
  // A marker no table holds: if it survives the next press, the name label was not written again,
  // while the count going from 12 to 13 shows that this part was refreshed.
  obj->Find("detail/name")->GetComponent<plat::ui::Label>()->SetText("scribbled");
  auto more = std::make_shared<NimblyPackageItemInfo>();
  more->itemId = "peach";
  more->count = 13;
  holder->wuJCache.NimblyUpdatePackageItems({more});
  Press("peach", true, {100, 0, 0});
  EXPECT_EQ(T("name"), "scribbled");
  EXPECT_EQ(T("haveCount"), "have 13");
  EXPECT_EQ(obj->localPosition().x, 100);
  // An empty name keeps the current item, so the count still belongs to "peach" and the tooltip
  // stays open.
  Press("", true, {0, 0, 0});
  EXPECT_EQ(T("name"), "scribbled");
  EXPECT_TRUE(obj->Find("detail")->activeSelf());
  EXPECT_EQ(T("haveCount"), "have 13");

  // equipment: its own table, the given break level's frame, no owned count
  tip->ShowEuqipDetail(anchor, "sword_double", true, 41, 2);
  // The marker text is gone here, so switching to equipment does redraw the labels on the same
  // window.
  EXPECT_EQ(T("name"), "Twin Swords");
  EXPECT_EQ(T("desc"), "Two blades");
  EXPECT_EQ(Sprite("frame"), "ui_com_touxiangnew3");
  EXPECT_FALSE(Active("haveCount"));
  tip->ShowEuqipDetail(anchor, "sword_double", false, 41, 2);
  EXPECT_FALSE(obj->Find("detail")->activeSelf());
}

TEST_F(DescPropTest, KeepsItselfOnScreenWithAtMostOneRule) {
  ScaleManager* sm = ScaleManager::instance();
  // Without a scale manager both factors fall back to 1, and the expected values below are built
  // from the same factors, so the cases hold for either setup.
  const float s = sm ? sm->Scale() : 1.0f;
  const float xo = sm ? sm->XOffset() : 1.0f;
  struct Case {
    plat::Vec3 in, out;
  };
  // With both factors at 1, x 500 is pinned to 445, x -500 becomes -400, and y 200 drops to 100.
  // The last row starts exactly at x 445: the right-hand rule does not fire there, so the height
  // rule still applies and y goes from 300 to 200.
  const Case cases[] = {
      {{500, 300, 0}, {xo * 445, 300, 0}},             // pinned on the right; the height rule is not applied
      {{-500, 300, 0}, {-500 + s * 100, 300, 0}},      // moved right; not also moved down
      {{0, 200, 0}, {0, 200 - s * 100, 0}},            // moved down
      {{0, 100, 0}, {0, 100, 0}},                      // left alone
      {{xo * 445, 300, 0}, {xo * 445, 300 - s * 100, 0}},  // on the edge counts as inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.x);
    const plat::Vec3 p = Tip::SetPosition(c.in);
    EXPECT_FLOAT_EQ(p.x, c.out.x);
    EXPECT_FLOAT_EQ(p.y, c.out.y);
  }
}

TEST_F(DescPropTest, TheBackgroundFollowsTheDescriptionWithinTheScreen) {
  auto* bg = obj->Find("detail/bg")->GetComponent<plat::ui::Sprite>();
  Press("money_gcbz");  // no description
  Step(2);
  EXPECT_EQ(bg->height(), 120);
  Press("peach");
  Step(2);
  const int one = obj->Find("detail/desc")->GetComponent<plat::ui::Label>()->height();
  EXPECT_GT(one, 0);
  // 120 is the height measured above with an empty description, so the background grows by exactly
  // the label's height.
  EXPECT_EQ(bg->height(), 120 + one);

  // a description of 10,000 characters is cut to the tallest the screen takes
  std::string longText;
  while (longText.size() < 10000) longText += "word ";
  auto root = pack::BuildRoot({{"item", {"itemName", "name", "color", "desc1"}, {{"tome", "Tome", "2", longText}}}});
  // Drops the tables already loaded, so that the next lookup goes through the loader set below,
  // whose root holds the single row "tome".
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
  Press("tome");
  Step(2);
  EXPECT_EQ(obj->Find("detail/desc")->GetComponent<plat::ui::Label>()->height(), Tip::kMaxLbHeight);
  EXPECT_EQ(bg->height(), 120 + Tip::kMaxLbHeight);
  EXPECT_LT(bg->height(), 720);
}

// A plain item cell shows its item's tooltip while pressed, at its depth, as an item (its owned
// count shown, not the general's biography); a cell showing nothing ignores the press.
TEST_F(DescPropTest, APlainItemCellShowsItsItemWhilePressed) {
  plat::SceneObject* o = plat::SceneObject::Create("cell", ctrl->UIRoot());
  auto* cell = o->AddComponent<NimblyItemBase>();
  cell->itemName = "wujiang_guanyu";
  cell->depth = 40;
  cell->OnUiPress(true);
  EXPECT_TRUE(obj->Find("detail")->activeSelf());
  EXPECT_EQ(T("name"), "Guan Yu");
  EXPECT_EQ(T("desc"), "A blade");
  EXPECT_TRUE(Active("haveCount"));
  EXPECT_EQ(T("haveCount"), "have 0");
  EXPECT_EQ(obj->Find("detail")->GetComponent<plat::ui::Panel>()->depth, 40);
  cell->OnUiPress(false);
  EXPECT_FALSE(obj->Find("detail")->activeSelf());
  // The name set next is a valid item that other tests display, so the flag alone must be what
  // stops the tooltip from opening.
  cell->isNull = true;
  cell->itemName = "peach";
  cell->OnUiPress(true);
  EXPECT_FALSE(obj->Find("detail")->activeSelf());
}
