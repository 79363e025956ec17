// The campaign window's rows over the sample content's campaign tables: chapter rows with their
// locks, unlock-level texts, red dots, icons by selection and taps; stage buttons with their
// icons and fallbacks, names, stars and the current stage's effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StagesFixture.h"
#include "modes/stages/NimblyPVEDaGuanList.h"
#include "modes/stages/NimblyPVEXiaoGuanItem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "resources/ObjectCache.h"
#include "ui/UI3DFX.h"

namespace {

// A vertical list of four rows of 90, over the main window.
constexpr const char* kChapterList = R"({"name": "chapters", "components": [{"type": "Panel", "depth": 60}],
 "children": [
  {"name": "List", "components": [{"type": "Panel", "depth": 61, "clipping": "SoftClip", "clipRegion": [0, 0, 240, 360]},
                                  {"type": "ScrollView", "movement": "Vertical"}],
   "children": [{"name": "Grid", "position": [0, 135, 0],
                 "components": [{"type": "Grid", "arrangement": "Vertical", "cellWidth": 240, "cellHeight": 90}]}]}]})";

// A stage button with its tap target, three stars, the name's holder and an effect slot.
constexpr const char* kStageButton = R"({"name": "stage", "position": [300, 0, 0],
 "components": [{"type": "Panel", "depth": 60},
  {"type": "WidgetLists", "labels": ["name/label"], "sprites": ["icon"], "objects": ["star1", "star2", "star3", "name"],
   "clicks": ["icon"]}],
 "children": [
  {"name": "icon", "components": [{"type": "Sprite", "width": 70, "height": 70, "depth": 62},
                                  {"type": "BoxCollider", "size": [70, 70, 0]}]},
  {"name": "name", "position": [0, 50, 0], "children": [
    {"name": "label", "components": [{"type": "Label", "width": 120, "height": 20, "depth": 63}]}]},
  {"name": "star1", "position": [5, -45, 0], "components": [{"type": "Sprite", "width": 12, "height": 12, "depth": 63}]},
  {"name": "star2", "position": [5, -45, 0], "components": [{"type": "Sprite", "width": 12, "height": 12, "depth": 63}]},
  {"name": "star3", "position": [5, -45, 0], "components": [{"type": "Sprite", "width": 12, "height": 12, "depth": 63}]},
  {"name": "fx", "components": [{"type": "UI3DFX", "fxName": "couplebackfx", "depth": 1}]}]})";

class ChapterListAndStageButtons : public StagesTest {
 protected:
  void SetUp() override {
    StagesTest::SetUp();
    formats["UnLockLevel"] = "Lv.{0}";
    formats["pve_xiaoguanTitleFormat"] = "{0}. {1}";
  }
  bool OpenWithRows() {
    if (!Open()) return false;
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, "stagesTest", nullptr, [&] { cached = true; },
                                         {NimblyPVEDaGuanList::kRowAsset});
    if (!StepUntil([&] { return cached; }, 300)) return false;
    level = Holder()->NimblyPlayerInfo()->Level;
    return true;
  }
  plat::SceneObject* Build(const char* json) {
    plat::SceneObject* o = ui->Build(json, Ctrl()->UIRoot());
    const int layer = Ctrl()->CurrentWindowObject()->layer();
    if (o) o->ForEachDescendant([layer](plat::SceneObject* d) { d->SetLayer(layer); });
    return o;
  }
  static std::shared_ptr<NimblyDaGuanIndex> Chapter(int32_t id, bool locked, int32_t unLockLevel,
                                                    std::vector<int32_t> boxes) {
    auto c = std::make_shared<NimblyDaGuanIndex>();
    c->id = id;
    c->locked = locked;
    c->unLockLevel = unLockLevel;
    c->boxStatusList = std::move(boxes);
    return c;
  }
  static std::shared_ptr<NimblyXiaoGuan> Stage(int32_t chapter, int32_t id, bool locked, int32_t level, int32_t star) {
    auto s = std::make_shared<NimblyXiaoGuan>();
    s->daguanID = chapter;
    s->id = id;
    s->locked = locked;
    s->level = level;
    s->star = star;
    return s;
  }
  void Click(plat::SceneObject* o) {
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
  }
  int32_t level = 0;
};

TEST_F(ChapterListAndStageButtons, ChapterRowsShowLocksLevelsRedDotsAndTakeOnlyOpenTaps) {
  ASSERT_TRUE(OpenWithRows());
  plat::SceneObject* holder = Build(kChapterList);
  ASSERT_TRUE(holder);
  auto* list = holder->Find("List")->AddComponent<NimblyPVEDaGuanList>();
  auto open = Chapter(1, false, 1, {2, 1, 0});
  auto aboveLevel = Chapter(2, false, level + 8, {});
  auto locked = Chapter(3, true, 1, {1});
  auto hard = Chapter(101, false, level, {0, 0});
  std::vector<NimblyDaGuanIndexPtr> rows{open, aboveLevel, locked, hard};
  list->UpdateList(rows, 0, false);
  list->Reposition();
  std::vector<int32_t> reported;
  list->OnDetailNimblyClick([&](const NimblyDaGuanIndexPtr& c) { reported.push_back(c->id); });

  struct Expect {
    NimblyDaGuanIndexPtr chapter;
    const char* name;
    bool lock;
    bool dot;
    const char* icon;
  } const expect[] = {
      {open, "The Peach Garden", false, true, "ui_pve_daguan1_off"},
      {aboveLevel, "Hulao Pass", true, false, "ui_pve_daguan2_off"},
      {locked, "Guandu", true, true, "ui_pve_daguan3_off"},
      {hard, "The Peach Garden (hard)", false, false, "ui_pve_daguan1_off"},
  };
  const std::string aboveText = "Lv." + std::to_string(level + 8);
  for (const Expect& e : expect) {
    SCOPED_TRACE(e.name);
    plat::SceneObject* o = list->NimblyFindObjOfVal(e.chapter);
    ASSERT_TRUE(o);
    auto* row = o->GetComponent<NimblyPVEDaGuanItem>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->btnLabel->text(), e.name);
    EXPECT_EQ(row->lockSprite->activeSelf(), e.lock);
    // The level needed shows only while the player is below it.
    const bool levelShown = e.chapter == aboveLevel;
    EXPECT_EQ(row->unLockLevelLb->sceneObject()->activeSelf(), levelShown);
    if (levelShown) { EXPECT_EQ(row->unLockLevelLb->text(), aboveText); }
    EXPECT_EQ(row->hint->activeSelf(), e.dot);
    EXPECT_EQ(row->icon->spriteName(), e.icon);
  }

  // Taps on the closed rows are ignored; an open one becomes the choice and takes its icon.
  Click(list->NimblyFindObjOfVal(aboveLevel));
  Click(list->NimblyFindObjOfVal(locked));
  EXPECT_TRUE(reported.empty());
  Click(list->NimblyFindObjOfVal(open));
  Click(list->NimblyFindObjOfVal(hard));
  EXPECT_EQ(reported, (std::vector<int32_t>{1, 101}));
  EXPECT_EQ(list->NimblyCheckedValue(), hard);
  auto icon = [&](const NimblyDaGuanIndexPtr& c) {
    return list->NimblyFindObjOfVal(c)->GetComponent<NimblyPVEDaGuanItem>()->icon->spriteName();
  };
  EXPECT_EQ(icon(hard), "ui_pve_daguan1");
  EXPECT_EQ(icon(open), "ui_pve_daguan1_off");
  // The red dot stays with its chapter whatever is chosen.
  EXPECT_TRUE(list->NimblyFindObjOfVal(open)->GetComponent<NimblyPVEDaGuanItem>()->hint->activeSelf());
}

TEST_F(ChapterListAndStageButtons, StageButtonsDrawIconsNamesStarsAndTheCurrentStagesEffect) {
  ASSERT_TRUE(OpenWithRows());
  plat::SceneObject* obj = Build(kStageButton);
  ASSERT_TRUE(obj);
  auto* button = obj->AddComponent<NimblyPVEXiaoGuanItem>();
  ASSERT_TRUE(button->uiFx);
  // The effect plays where the slot asks the effect player for it.
  int plays = 0;
  auto real = SysDelegate::playLocalFx.function();
  SysDelegate::playLocalFx = [&, real](const std::string& name, plat::SceneObject* parent, auto onStart, auto halt,
                                       auto onFinish) {
    if (parent == button->uiFx->sceneObject()) ++plays;
    return real(name, parent, std::move(onStart), std::move(halt), std::move(onFinish));
  };
  // Whether the effect plays: awaited within the fixture's generous bound, or, for a stage that
  // must show none, watched over two seconds of frames.
  auto played = [&] { return StepUntil([&] { return plays > 0; }); };
  auto playsWithin = [&] {
    for (int i = 0; i < 60 && plays == 0; ++i) Step();
    return plays > 0;
  };

  struct Case {
    const char* what;
    std::shared_ptr<NimblyXiaoGuan> stage;
    bool current;
    const char* icon;
    bool nameShown;
  } const cases[] = {
      {"locked, the row without an icon", Stage(1, 10, true, 1, 0), true, "ui_com_guanqia2", false},
      {"open, the row without an icon", Stage(1, 10, false, 1, 0), false, "ui_com_guanqia1", true},
      {"locked, the row with icons", Stage(1, 1, true, 1, 0), false, "ui_pve_village_off", false},
      {"above the player's level", Stage(1, 1, false, level + 1, 0), true, "ui_pve_village_off", false},
      {"open", Stage(1, 1, false, level, 0), false, "ui_pve_village", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plays = 0;
    button->NimblyBindValue(c.current, c.stage);
    EXPECT_EQ(button->icon->spriteName(), c.icon);
    EXPECT_EQ(button->nameObj->activeSelf(), c.nameShown);
    // A locked stage shows no effect, current or not.
    EXPECT_FALSE(playsWithin());
  }
  EXPECT_EQ(button->xiaoguanName->text(), "1. The Oath");

  // The current open stage plays its effect a frame after the binding, not during it.
  button->NimblyBindValue(true, Stage(2, 2, false, 1, 0));
  EXPECT_EQ(button->xiaoguanName->text(), "2. Sishui Gate");
  EXPECT_EQ(plays, 0);
  EXPECT_TRUE(played());
  // Bound again as a stage that is not current before that frame, it plays nothing.
  plays = 0;
  button->NimblyBindValue(true, Stage(1, 1, false, 1, 0));
  button->NimblyBindValue(false, Stage(1, 1, false, 1, 0));
  EXPECT_FALSE(playsWithin());

  // Stars: which show and where (x of star1, star2, star3).
  struct Stars {
    int32_t star;
    bool s1, s2, s3;
    float x1, x2, x3;
  } const stars[] = {
      {1, true, false, false, 0, 5, 5},   {2, true, true, false, -14, 14, 5},
      {3, true, true, true, 0, -28, 28},  {0, false, false, false, 0, -28, 28},  // none leaves them as they were
  };
  for (const Stars& s : stars) {
    SCOPED_TRACE(s.star);
    if (s.star == 1)  // from the asset's places
      for (plat::SceneObject* o : {button->star1.get(), button->star2.get(), button->star3.get()})
        o->SetLocalPosition({5, -45, 0});
    button->NimblyBindValue(false, Stage(1, 1, false, 1, s.star));
    EXPECT_EQ(button->star1->activeSelf(), s.s1);
    EXPECT_EQ(button->star2->activeSelf(), s.s2);
    EXPECT_EQ(button->star3->activeSelf(), s.s3);
    EXPECT_EQ(button->star1->localPosition().x, s.x1);
    EXPECT_EQ(button->star2->localPosition().x, s.x2);
    EXPECT_EQ(button->star3->localPosition().x, s.x3);
    if (s.star == 2) { EXPECT_EQ(button->star2->localPosition().y, 0); }
  }

  // A tap reports the bound stage to the window.
  std::vector<std::shared_ptr<NimblyXiaoGuan>> tapped;
  auto stage = Stage(2, 5, false, 1, 3);
  button->onDetailNimblyClick = [&](const std::shared_ptr<NimblyXiaoGuan>& s) { tapped.push_back(s); };
  button->NimblyBindValue(false, stage);
  Click(button->onClick.get());
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0], stage);
}

}  // namespace
