// The player detail window over the main window: another player's summary, the general cells in
// the layout for their count (the first five of more), the legion line, and the window's own
// camera, which lives only while the window does, as do the head titles of its models.
#include <gtest/gtest.h>

#include "PlayerWindowsFixture.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/HudWuJiangTitle.h"
#include "core/Format.h"
#include "hub/playerdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyUI3DHelper.h"

namespace {

std::string L(const std::string& key) { return SysDelegate::getLocalStr(key); }

std::shared_ptr<NimblyPlayerBaseInfo> Player(int generals, const std::string& army,
                                             const std::string& prefix = "wujiang_") {
  auto p = std::make_shared<NimblyPlayerBaseInfo>();
  p->playerID = "2000001";
  p->playerName = "rival";
  p->level = 55;
  p->vipLevel = 7;
  p->fight = 1;  // the server's own figure; the window shows the generals' sum
  p->armyName = army;
  for (int i = 0; i < generals; ++i) {
    auto w = std::make_shared<NimblyPlayerWuJiangInfo>();
    w->wuJiangName = prefix + std::to_string(i);
    w->level = 40 + i;
    w->star = 3;
    w->fight = 2000000000;
    p->wuJiangs.push_back(w);
  }
  return p;
}

class PlayerDetailWindow : public PlayerWindowsTest {
 public:
  bool OpenDetail(std::shared_ptr<NimblyPlayerBaseInfo> p) {
    Main()->NimblyShowWindowWithOthersHide(Main()->sceneObject(), "ui_win_playerdetail", plat::ValueArray{plat::Value(p)},
                                           true, nullptr);
    return StepUntil([this] { return Current() == "ui_win_playerdetail" && Settled(); });
  }
  bool Close() {
    return Tap("CloseBtn") && StepUntil([this] { return Current() == "ui_win_main" && Settled(); });
  }
  plat::SceneObject* Camera() const {
    for (plat::SceneObject* r : engine->scene().roots())
      if (r->name() == playerdetailNimblyUIManager::kCameraName && !r->destroyPending()) return r;
    return nullptr;
  }
  // The generals' models under the 3D helper's root (the scene apart).
  std::vector<plat::SceneObject*> Models() const {
    std::vector<plat::SceneObject*> out;
    NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
    plat::SceneObject* root = h ? h->Root() : nullptr;
    if (!root) return out;
    for (plat::SceneObject* c : root->children())
      if (c->name().rfind("scene_", 0) != 0 && !c->destroyPending()) out.push_back(c);
    return out;
  }
  plat::SceneObject* Cell(int i) const { return ui->Find("root/ui_win_playerdetail/cells/cell" + std::to_string(i)); }
};

TEST_F(PlayerDetailWindow, ShowsTheSummaryAndTheLegionLine) {
  ASSERT_TRUE(OpenMain());
  for (const std::string army : {"", "Tigers"}) {
    SCOPED_TRACE(army.empty() ? "no legion" : "a legion");
    ASSERT_TRUE(OpenDetail(Player(2, army)));
    // Two generals of two thousand million each: the sum needs 64 bits.
    EXPECT_EQ(Text("top/fightObj/fight"), "4000000000");
    EXPECT_EQ(Text("top/level"), StringFormatArgs(L("level"), 55));
    EXPECT_EQ(Text("top/playerName"), "rival");
    EXPECT_EQ(Text("top/vipLabel"), "VIP7");
    EXPECT_EQ(Text("top/armyName"), army.empty() ? L("playerNoArmy") : army);
    EXPECT_EQ(Active("top/armyObj"), !army.empty());
    EXPECT_EQ(ui->Find("root/ui_win_playerdetail/top/fightObj")->localPosition(),
              (plat::Vec3{army.empty() ? -285.0f : -393.0f, -5, 0}));
    EXPECT_EQ(Text("cells/cell0/name"),
              StringFormatArgs("[3ad5fd]{0}[-]  {1}", StringFormatArgs(L("level"), 40),
                               NimblyPVPOpponentWuJiangItem::BreakColouredName(*Player(1, "")->wuJiangs[0])));
    ASSERT_TRUE(Close());
  }
}

TEST_F(PlayerDetailWindow, TheCellsFollowTheLayoutOfTheirCountAndShowAtMostFive) {
  ASSERT_TRUE(OpenMain());
  const std::vector<std::vector<float>> xs = {
      {}, {0}, {-160, 160}, {-320, 0, 320}, {-360, -120, 120, 360}, {-400, -200, 0, 200, 400}, {-400, -200, 0, 200, 400}};
  for (int n = 0; n <= 6; ++n) {
    SCOPED_TRACE(std::to_string(n) + " generals");
    ASSERT_TRUE(OpenDetail(Player(n, "")));
    for (int i = 0; i < 5; ++i) {
      const bool shown = i < static_cast<int>(xs[n].size());
      EXPECT_EQ(Cell(i)->activeSelf(), shown) << i;
      if (shown) {
        EXPECT_EQ(Cell(i)->localPosition(), (plat::Vec3{xs[n][i], 0, 0})) << i;
      }
    }
    ASSERT_TRUE(Close());
  }
  // One general stands at the centre facing the camera; the fourth of five leans.
  EXPECT_EQ(playerdetailNimblyUIManager::Layout(1)[0].rotate, (plat::Vec3{0, 180, 0}));
  EXPECT_EQ(playerdetailNimblyUIManager::Layout(5)[3].rotate, (plat::Vec3{-6.9f, 180, 0}));
  EXPECT_EQ(playerdetailNimblyUIManager::Layout(3)[2].rotate, (plat::Vec3{0, 170, 0}));
}

TEST_F(PlayerDetailWindow, ItsCameraLivesOnlyWhileTheWindowDoes) {
  ASSERT_TRUE(OpenMain());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round ? "reopened" : "first open");
    ASSERT_TRUE(OpenDetail(Player(3, "")));
    plat::SceneObject* cam = Camera();
    ASSERT_NE(cam, nullptr);
    auto* c = cam->GetComponent<plat::Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->orthographic);
    EXPECT_FLOAT_EQ(c->fieldOfView, 35);
    EXPECT_FLOAT_EQ(c->depth, 2);
    EXPECT_FLOAT_EQ(c->nearClipPlane, 0.01f);
    EXPECT_FLOAT_EQ(c->farClipPlane, 800);
    EXPECT_EQ(c->clearFlags, plat::Camera::ClearFlags::Depth);
    EXPECT_EQ(cam->localPosition(), (plat::Vec3{0, 4.2f, 19.5f}));
    ASSERT_TRUE(Close());
    EXPECT_EQ(Camera(), nullptr);
  }
}

// Without its player the window opens empty and can be closed.
TEST_F(PlayerDetailWindow, WithoutAPlayerNothingIsBound) {
  ASSERT_TRUE(OpenMain());
  Main()->NimblyShowWindowWithOthersHide(Main()->sceneObject(), "ui_win_playerdetail", std::nullopt, true, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_playerdetail" && Settled(); }));
  EXPECT_EQ(Text("top/fightObj/fight"), "");
  ASSERT_TRUE(Close());
}

// The models load with no head title of their own; a title put on a model goes with it when the
// window closes, so no holder is left bound to a destroyed model.
TEST_F(PlayerDetailWindow, TheHeadTitlesOfItsModelsGoWithTheWindow) {
  ASSERT_TRUE(OpenMain());
  HudTitleManager* titles = HudTitleManager::instance();
  ASSERT_NE(titles, nullptr);
  bool cached = false;
  ObjectCache::instance()->CacheAssets(false, "test", nullptr, [&] { cached = true; },
                                       {titles->templateName, "ui_item_hudwujiangtitle"});
  ASSERT_TRUE(StepUntil([&] { return cached; }));
  ASSERT_TRUE(OpenDetail(Player(2, "", "wujiang_sample_")));
  ASSERT_TRUE(StepUntil([this] { return Models().size() == 2; }));
  EXPECT_TRUE(titles->HudTextDict.empty()) << "a model loads without a title";
  auto* w = Ctrl()->CurrentWindowObject()->GetComponent<playerdetailNimblyUIManager>();
  ASSERT_NE(w, nullptr);
  for (plat::SceneObject* m : Models()) {
    SCOPED_TRACE(m->name());
    HudTitle* t = titles->CreateHudTitle(w->PlayerCamera.get(), m, "ui_item_hudwujiangtitle",
                                         {plat::Value(std::string("rival")), plat::Value(int32_t{40}), plat::Value(int32_t{3})},
                                         2.5f, NimblyHudTitleKind::Of<HudWuJiangTitle>());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(titles->Find(m), t);
  }
  ASSERT_EQ(titles->HudTextDict.size(), 2u);
  ASSERT_TRUE(Close());
  EXPECT_TRUE(titles->HudTextDict.empty());
}

}  // namespace
