// The new-general showcase on the real window stack over the main window: opened by the
// received-items view or by name with entries whose isNew rule runs on the general cache of the
// sample player's main sync (the owned names taken before the "request", then the new general
// merged into the cache as its reply would); the sample content's tables with the actor's display
// columns added in a copy. What it shows per entry, the taps that advance and close it, the destiny
// offer, the camera while covered, and the generals it cannot fully show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "core/BoxedAction.h"
#include "core/LayerManager.h"
#include "net/NimblyWuJiangCache.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "records/Draws.h"
#include "records/SessionCore.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/UI3DFX.h"

namespace {

using Window = ShowWujiangNimblyUIManager;
constexpr const char* kDestinyWindow = "ui_win_destinyunlock";
constexpr const char* kNew = "wujiang_sample_8";  // not owned at the main sync

// The destiny-unlock window, stood in here (its own suite opens the real one): it keeps what it was opened with.
class KeptDestinyWindow : public UIManager {
 public:
  static inline std::vector<plat::ValueArray> opened;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    opened.push_back(pars.value_or(plat::ValueArray{}));
    onFinished();
  }
};

class ShowWujiangWindowTest : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    KeptDestinyWindow::opened.clear();
    formats["showwujiang_wujiang"] = "[{0}]";
    formats["showwujiang_trade"] = "trade {0}";
    formats["showskill_detail"] = "Role: ";
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("destinyunlockNimblyUIManager");
    KeptDestinyWindow::opened.clear();
    GrowthTest::TearDown();
  }
  // The sample content with the actor's display columns for three sample generals and a skill row
  // of Zhao Yun naming a skill the table "skill" does not have; boots to the main window, keeps the
  // destiny offers and counts the UI sounds.
  bool Ready() {
    ChangeTables(
        [](const std::string& table, nlohmann::json& t) {
          if (table == "wujiangskill") {
            t["rows"].push_back({"wujiang_zhaoyun", "no_such_skill", "", "", ""});
            return;
          }
          AddColumns(t, {"quality", "qualityIcon", "orientation", "biographies", "tradecount"},
                     {{"wujiang_sample_0", {"Excellent", "ui_com_pinzhi4", "Vanguard", "A sworn guard.", "30"}},
                      {"wujiang_sample_2", {"Fine", "ui_com_pinzhi3", "Archer", "A marksman.", "20"}},
                      {kNew, {"Excellent", "ui_com_pinzhi4", "Strategist", "A wandering strategist.", "30"}}});
        },
        {"actor", "wujiangskill"});
    if (HasFatalFailure() || !Open()) return false;
    plat::TypeRegistry::Instance().Register<KeptDestinyWindow>("destinyunlockNimblyUIManager");
    SysDelegate::playUISound = [this](const std::string& s) { sounds.push_back(s); };
    ownedBefore = Holder()->GetAllWuJiangNames();
    return true;
  }
  // The reply of the "request": the new general is owned from now on.
  void Gain() {
    auto g = Holder()->wuJCache.NimblyFindWuJiangInfo(kNew);
    ASSERT_TRUE(g);
    g->isWuJiang = true;
  }
  static std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count = 1) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = name;
    r->count = count;
    return r;
  }
  // Opens the showcase by name over the current window with the entries and an after-close action.
  bool Show(const std::vector<std::shared_ptr<NimblyShowWuJiangItem>>& entries) {
    plat::ValueArray list;
    for (const auto& e : entries) list.emplace_back(e);
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Window::kWindowName,
                       plat::ValueArray{plat::Value(std::move(list)), BoxedAction::Make([this] { ++afterClose; })}, true,
                       nullptr);
    return StepUntil([this] { return Current() == Window::kWindowName && Settled(); });
  }
  static std::shared_ptr<NimblyShowWuJiangItem> Entry(const std::string& name, bool isNew) {
    return std::make_shared<NimblyShowWuJiangItem>(name, 3, isNew);
  }
  Window* Showcase() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<Window>() : nullptr;
  }
  bool EntryReady() { return StepUntil([this] { return Showcase() && Showcase()->loadEnd; }, 600); }
  // A tap as the player makes it, on the background or the close button, once the last tap is
  // more than the click guard (0.1 s of real time) ago; a tap that closes the window takes its
  // object with it, so the click is checked only for the others.
  void Tap(const char* widget, bool closes = false) {
    Step(4);
    plat::SceneObject* got = ui->Click(std::string("root/") + Window::kWindowName + "/" + widget);
    if (!closes) {
      ASSERT_TRUE(got) << widget;
    }
    Step();
  }
  std::string Text(const char* path) const { return ui->LabelText(std::string("root/") + Window::kWindowName + "/" + path); }
  float Y(const char* path) const {
    plat::SceneObject* o = ui->Find(std::string("root/") + Window::kWindowName + "/" + path);
    return o ? o->localPosition().y : -999;
  }
  plat::SceneObject* Camera() const {
    const std::vector<plat::SceneObject*> found = Roots("cfwShowWuJiangCam");
    return found.empty() ? nullptr : found.back();
  }

  std::vector<std::string> ownedBefore, sounds;
  int afterClose = 0;
};

TEST_F(ShowWujiangWindowTest, OneNewGeneralOffersItsDestinyBeforeAnyTap) {
  ASSERT_TRUE(Ready());
  Gain();
  // The received-items view is the opener: one general among the rewards.
  NimblyReceivedItemView::ShowReceivedItemView(Ctrl()->CurrentWindowObject(), nullptr, {Reward("item_exp_potion", 2), Reward(kNew)},
                                               ownedBefore, nullptr, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == kDestinyWindow && Settled(); })) << Current();
  ASSERT_EQ(KeptDestinyWindow::opened.size(), 1u);
  const plat::ValueArray& offered = KeptDestinyWindow::opened[0][0].AsArray();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].As<NimblyDestiny>()->id, 2) << "the sample destiny of general 2 and general 8";
  // Covered by the destiny window, the showcase has no camera; back on top it has it again.
  EXPECT_EQ(Camera(), nullptr);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == Window::kWindowName && Settled(); }));
  EXPECT_NE(Camera(), nullptr);
  EXPECT_EQ(KeptDestinyWindow::opened.size(), 1u) << "offered once";
}

TEST_F(ShowWujiangWindowTest, ThreeEntriesTakeThreeTapsThenTheWindowClosesAndTheAfterCloseActionRuns) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Show({Entry("wujiang_sample_0", false), Entry("wujiang_sample_2", false), Entry(kNew, true)}));
  EXPECT_EQ(sounds, std::vector<std::string>{"sound_choujiang"});
  plat::SceneObject* cam = Camera();
  ASSERT_TRUE(cam);
  EXPECT_EQ(cam->GetComponent<plat::Camera>()->depth, 6);

  struct Case {
    const char* name;
    std::string quality, qualityIcon, role, biography, trade;
    float blockY;
    std::vector<std::string> skills;  // the four skill names ("" for none)
  };
  const Case cases[] = {
      {"[Sample general 1]", "Excellent", "ui_com_pinzhi4", "Role: Vanguard", "A sworn guard.", "trade 30", 20,
       {"武圣", "斩击", "仁德", "Iron Guard"}},
      {"[Sample general 3]", "Fine", "ui_com_pinzhi3", "Role: Archer", "A marksman.", "trade 20", 20,
       {"仁德", "斩击", "", ""}},
      {"[Sample general 9]", "Excellent", "ui_com_pinzhi4", "Role: Strategist", "A wandering strategist.", "", 0,
       {"Iron Guard", "仁德", "斩击", "武圣"}},
  };
  Window* w = Showcase();
  plat::LiveRef<plat::SceneObject> firstModel;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(EntryReady());
    EXPECT_EQ(w->index, i + 1);
    EXPECT_EQ(Text("info/newBlock/name"), c.name);
    EXPECT_EQ(Text("info/qualityLabel"), c.quality);
    EXPECT_EQ(w->qualityIcon->spriteName(), c.qualityIcon);
    EXPECT_EQ(Text("info/pos"), c.role);
    EXPECT_EQ(Text("info/biography"), c.biography);
    EXPECT_EQ(Text("info/trade"), c.trade);
    EXPECT_EQ(Y("info/newBlock"), c.blockY);
    // The trade text moved down for the first owned entry and stays there.
    EXPECT_EQ(Y("info/trade"), -20);
    for (size_t k = 0; k < 4; ++k)
      EXPECT_EQ(Text(("skills/skillName" + std::to_string(k + 1)).c_str()), c.skills[k]) << "skill " << k + 1;
    // The model: at its place on the showcase camera's layer with its effect, the entrance once
    // and then the idle; the previous entry's model is gone.
    plat::SceneObject* m = w->currentObj.get();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->position(), (plat::Vec3{-1.11f, 0, 0}));
    EXPECT_EQ(m->layer(), LayerManager::WuJiangLayer);
    for (plat::SceneObject* child : m->children()) EXPECT_EQ(child->layer(), LayerManager::WuJiangLayer) << child->name();
    EXPECT_TRUE(m->FindDeep(Window::kModelFx));
    AnimationBehaviour* anim = AnimOf(m);
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->GetAniInfo(0)->aniName, "jianshi_visit");
    ASSERT_TRUE(StepUntil([&] { return anim->IsPlaying(1); }, 300)) << "the idle after the entrance";
    if (i == 0) firstModel = m;
    if (i == 1) {
      EXPECT_FALSE(firstModel);
    }
    Tap("Background", i + 1 == std::size(cases));
  }
  // The third tap went back to the main window, and then the after-close action ran once.
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  ASSERT_TRUE(StepUntil([this] { return afterClose == 1; }));
  Step(10);
  EXPECT_EQ(afterClose, 1);
  EXPECT_EQ(Camera(), nullptr);
  EXPECT_TRUE(KeptDestinyWindow::opened.empty()) << "general 8 is not owned here: no destiny completes";
}

// The continue hint comes 2 s after the opening, with the window's effect, whatever the entry does.
TEST_F(ShowWujiangWindowTest, TheContinueHintShowsAfterTwoSeconds) {
  ASSERT_TRUE(Ready());
  const float asked = engine->clock().time();
  ASSERT_TRUE(Show({Entry("wujiang_sample_0", false)}));
  Window* w = Showcase();
  EXPECT_FALSE(w->continueHint->activeSelf());
  EXPECT_TRUE(w->stretch->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return w->continueHint->activeSelf(); }, 300));
  EXPECT_GE(engine->clock().time() - asked, 2.0f);
  EXPECT_FALSE(w->stretch->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return w->windowFx->isPlayed; }, 300));
}

// Taps and the close button wait for the entry; when its model is slow (every bundle request made
// while the second entry loads completes five seconds later), the entry is ready 3 s of real time
// after it began, and a model that arrives after the next entry began is not shown.
TEST_F(ShowWujiangWindowTest, EarlyTapsAndTheCloseButtonWaitForTheEntryToBeReady) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Show({Entry("wujiang_sample_0", false), Entry("wujiang_zhaoyun", true), Entry("wujiang_sample_1", false)}));
  Window* w = Showcase();
  ASSERT_TRUE(EntryReady());
  plat::BundleSystem& bundles = plat::BundleSystem::Get();
  bundles.SetCompletionFrames(150);
  Tap("Background");
  ASSERT_EQ(w->index, 2u);
  const float began = engine->clock().realtimeSinceStartup();
  EXPECT_FALSE(w->loadEnd);
  Tap("Background");
  Tap("CloseBtn");
  EXPECT_EQ(Current(), Window::kWindowName);
  EXPECT_EQ(w->index, 2u);
  EXPECT_FALSE(w->loadEnd);
  ASSERT_TRUE(EntryReady());
  EXPECT_GE(engine->clock().realtimeSinceStartup() - began, 3.0f - 0.04f);
  EXPECT_FALSE(w->currentObj) << "ready before the model came";
  bundles.SetCompletionFrames(1);
  Tap("Background");
  EXPECT_EQ(w->index, 3u);
  ASSERT_TRUE(EntryReady());
  ASSERT_TRUE(w->currentObj);
  EXPECT_EQ(w->currentObj->name(), "mod_jianshi_sample");
  // The second entry's loads end in the end (no request waits any more); its model is dropped.
  ASSERT_TRUE(StepUntil([&] { return bundles.pendingCount() == 0; }, 600));
  Step(2);
  for (plat::SceneObject* c : Root3D()->children()) EXPECT_NE(c->name(), "mod_daobing_guanyu");
  EXPECT_EQ(w->currentObj->name(), "mod_jianshi_sample");
  Tap("CloseBtn", true);
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && afterClose == 1; }));
}

// The received-items rule on real cached data: a general gained twice gives two entries, only the
// first new; the second is an owned general that is not new, so it shows the trade text; the
// destiny offer comes once the last entry is loaded and names the general once.
TEST_F(ShowWujiangWindowTest, AGeneralGainedTwiceGivesTwoEntriesOnlyTheFirstNew) {
  ASSERT_TRUE(Ready());
  Gain();
  NimblyReceivedItemView::ShowReceivedItemView(Ctrl()->CurrentWindowObject(), nullptr,
                                               {Reward(kNew), Reward("item_exp_potion"), Reward(kNew)}, ownedBefore, nullptr,
                                               nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == Window::kWindowName && Settled(); }));
  Window* w = Showcase();
  ASSERT_EQ(w->wuJiangs.size(), 2u);
  EXPECT_TRUE(w->wuJiangs[0]->isNew);
  EXPECT_FALSE(w->wuJiangs[1]->isNew);
  ASSERT_TRUE(EntryReady());
  EXPECT_EQ(Text("info/trade"), "");
  EXPECT_TRUE(KeptDestinyWindow::opened.empty()) << "not before the last entry";
  Tap("Background");
  ASSERT_TRUE(StepUntil([this] { return Current() == kDestinyWindow && Settled(); }));
  ASSERT_EQ(KeptDestinyWindow::opened.size(), 1u);
  EXPECT_EQ(KeptDestinyWindow::opened[0][0].AsArray().size(), 1u);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == Window::kWindowName && Settled(); }));
  ASSERT_TRUE(EntryReady());
  EXPECT_EQ(Text("info/trade"), "trade 30");
  EXPECT_EQ(Y("info/newBlock"), 20);
}

// A general without "startAni" and "mainAni" rows, whose skill row names a skill that does not
// exist, shows its model without animation and empty skill labels; a general without a model is
// ready at once (before the 3 s); the showcase advances through both and closes.
TEST_F(ShowWujiangWindowTest, GeneralsWithoutRowsOrModelStillAdvance) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Show({Entry("wujiang_zhaoyun", true), Entry("wujiang_nobody", true)}));
  Window* w = Showcase();
  ASSERT_TRUE(EntryReady());
  ASSERT_TRUE(w->currentObj);
  AnimationBehaviour* anim = AnimOf(w->currentObj.get());
  EXPECT_TRUE(!anim || anim->aniDict.empty());
  EXPECT_EQ(Text("info/newBlock/name"), "[Zhao Yun]");
  for (const char* l : {"skills/skillName1", "skills/skillName4", "skills/skillDesc", "info/qualityLabel", "info/trade"})
    EXPECT_EQ(Text(l), "") << l;
  const float tapped = engine->clock().realtimeSinceStartup();
  Tap("Background");
  ASSERT_TRUE(EntryReady());
  EXPECT_LT(engine->clock().realtimeSinceStartup() - tapped, 2.0f) << "ready on the failed load, not on the 3 s";
  EXPECT_FALSE(w->currentObj);
  Tap("Background", true);
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && afterClose == 1; }));
}

// The recruitment draw's entry rule: a drawn general is new; more than six souls give the general
// itself, not new, unless they name none; anything else opens no showcase.
TEST(ShowWujiangWindowEntries, ADrawResultGivesAnEntryForAGeneralOrMoreThanSixSouls) {
  struct Case {
    const char* name;
    int32_t count;
    const char* entry;  // null: none
    bool isNew;
  };
  const Case cases[] = {{"wujiang_sample_8", 1, "wujiang_sample_8", true},
                        {"soul_wujiang_sample_8", 7, "wujiang_sample_8", false},
                        {"soul_wujiang_sample_8", 6, nullptr, false},
                        {"soul_", 7, nullptr, false},  // a bundle naming no general
                        {"item_exp_potion", 9, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.count));
    NimblyLookForRespItem result;
    result.name = c.name;
    result.count = c.count;
    result.star = 4;
    auto e = Window::DrawResultEntry(result);
    ASSERT_EQ(e != nullptr, c.entry != nullptr);
    if (!e) continue;
    EXPECT_EQ(e->itemName, c.entry);
    EXPECT_EQ(e->star, 4);
    EXPECT_EQ(e->isNew, c.isNew);
  }
}

}  // namespace
