// The free-stamina window over the main window against the sample server: the generals' list with
// its scroll hints and swipes, the model's bindings from the "startAni" and "mainAni" rows, the
// speech bubble and its lines, the claim through the bubble, and the claim window closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FreePowerFixture.h"
#include "battle/AnimationBehaviour.h"
#include "battle/hud/HudTitle.h"
#include "battle/hud/HudTitleManager.h"
#include "meta/activities/NimblyFreePowerDialog.h"
#include "meta/activities/freepowerNimblyUIManager.h"
#include "modes/stages/NimblyLieZhuanWuJiangList.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/DailyRewards.h"
#include "records/Generals.h"
#include "records/LightmapInfo.h"
#include "records/TimedModes.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

namespace {

using FP = freepowerNimblyUIManager;

const std::set<std::string> kOwnNight = {"The night is long; stay a while.", "Rest here, my lord."};
const std::set<std::string> kDefaultNight = {"The stars are out tonight.", "Share a cup before you go."};

class FreePowerWindow : public FreePowerTest {
 protected:
  bool Open() {
    if (!OpenFrom(FP::kWindowName)) return false;
    w = Win<FP>();
    return w && StepUntil([this] { return Shown(); });
  }
  // The chosen general's model is there and, while a claim window is open and nothing was claimed,
  // its bubble.
  bool Shown() const {
    if (!w->currentObj) return false;
    return !(w->showDialog && Holder()->NimblyShowFreePower()) || Bubble() != nullptr;
  }
  NimblyFreePowerDialog* Bubble() const {
    HudTitleManager* t = HudTitleManager::instance();
    HudTitle* holder = t ? t->Find(w->currentObj.get()) : nullptr;
    return holder ? dynamic_cast<NimblyFreePowerDialog*>(holder->title.get()) : nullptr;
  }
  // Chooses the general of that name as a row tap does; true once its model (and bubble) is there.
  bool Choose(const std::string& name) {
    auto it = std::find_if(w->wujiangs.begin(), w->wujiangs.end(), [&](const auto& g) { return g && g->name == name; });
    if (it == w->wujiangs.end()) return false;
    if (w->currentWuJiang == *it) return Shown();
    plat::SceneObject* before = w->currentObj.get();
    w->wuJiangList->NimblyCheckedValue(*it);
    return StepUntil([&] { return w->currentWuJiang == *it && w->currentObj.get() != before && Shown(); });
  }
  bool TapBubble() {
    NimblyFreePowerDialog* b = Bubble();
    if (!b || !b->onClickWrapper) return false;
    auto at = ui->ScreenCentreOf(b->onClickWrapper->sceneObject());
    if (!at) return false;
    Step(15);
    return ui->ClickAt(*at) != nullptr;
  }
  std::string Text(const std::string& path) const { return ui->LabelText("root/" + std::string(FP::kWindowName) + "/" + path); }
  std::vector<NimblyGetFreePowerReq> Claims() {
    std::vector<NimblyGetFreePowerReq> out;
    for (const auto& s : game.CommandsNamed("GetFreePower"))
      if (auto r = plat::proto::Decode<NimblyGetFreePowerReq>(s.plaintext)) out.push_back(*r);
    return out;
  }

  // Nine generals play both scroll hints and seven do not; swipes walk the list and stop at its ends.
  void Scroll(int owned) {
    shape.generals = 12;
    shape.owned = owned;
    ASSERT_TRUE(Open());
    ASSERT_EQ(w->wujiangs.size(), static_cast<size_t>(owned));
    EXPECT_EQ(w->leftFX->isPlayed || w->leftFX->IsPlaying(), owned > 7);
    EXPECT_EQ(w->rightFX->isPlayed || w->rightFX->IsPlaying(), owned > 7);
    const std::string swipe = "root/" + std::string(FP::kWindowName) + "/swipe";
    // A right swipe on the first general does nothing.
    ASSERT_TRUE(ui->Drag(swipe, {60, 0}));
    Step(5);
    EXPECT_EQ(w->checkIndex, 0);
    EXPECT_EQ(w->currentWuJiang, w->wujiangs[0]);
    // Left swipes walk to the last general and no further.
    for (int i = 1; i <= owned; ++i) {
      ASSERT_TRUE(ui->Drag(swipe, {-60, 0}));
      Step(5);
      EXPECT_EQ(w->checkIndex, std::min(i, owned - 1));
    }
    EXPECT_EQ(w->currentWuJiang, w->wujiangs.back());
    ASSERT_TRUE(ui->Drag(swipe, {60, 0}));
    Step(5);
    EXPECT_EQ(w->checkIndex, owned - 2);
    ClickFull("root/" + std::string(FP::kWindowName) + "/CloseBtn");
    ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  }

  FP* w = nullptr;
};

TEST_F(FreePowerWindow, TheStateCopyKeepsItsEntriesAtTheSameCountAndTakesTheOthersOtherwise) {
  auto entry = [](int32_t id, bool received) {
    auto t = std::make_shared<NimblyFreePowerTime>();
    t->id = id;
    t->received = received;
    t->startTime = id * 1000;
    t->endTime = id * 2000;
    t->freePowerType = 2;
    return t;
  };
  NimblyFreePowerResp held, same, other;
  held.times = {entry(1, false), entry(2, false)};
  const auto first = held.times[0], second = held.times[1];
  same.id = 2;
  same.timesup = true;
  same.freePowerType = 1;
  same.times = {entry(1, true), entry(2, true)};
  held.CopyFrom(same);
  EXPECT_EQ(held.id, 2);
  EXPECT_TRUE(held.timesup);
  EXPECT_EQ(held.freePowerType, 1);
  ASSERT_EQ(held.times.size(), 2u);
  EXPECT_EQ(held.times[0], first) << "entries are copied in place";
  EXPECT_EQ(held.times[1], second);
  EXPECT_TRUE(first->received && second->received);
  other.times = {entry(3, false)};
  held.CopyFrom(other);
  ASSERT_EQ(held.times.size(), 1u);
  EXPECT_EQ(held.times[0]->id, 3);
  EXPECT_TRUE(NimblyFreePowerResp().times.empty());
}

TEST_F(FreePowerWindow, OpensFromTheMainWindowAndAClaimThroughTheBubbleShowsTheStamina) {
  ASSERT_TRUE(Open());
  // The best free stamina first, then the higher level; the first is chosen.
  const auto order = Holder()->NimblyGetFreePowerWuJiangs();
  ASSERT_FALSE(order.empty());
  ASSERT_EQ(w->wujiangs.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(w->wujiangs[i]->name, order[i]->name);
  EXPECT_EQ(w->checkIndex, 0);
  EXPECT_EQ(w->currentWuJiang, w->wujiangs[0]);
  EXPECT_EQ(w->myResp, Holder()->NimblyFreePowerInit()) << "the cached state itself";
  EXPECT_FALSE(On("success"));
  ASSERT_TRUE(w->cfwCam);
  EXPECT_EQ(w->cfwCam->name(), "cfwWuJiangDetailCam");
  EXPECT_EQ(Text("power"), "A visit earns 0 stamina");

  // The own lines of the general at night.
  ASSERT_TRUE(Choose("wujiang_sample_0"));
  NimblyFreePowerDialog* b = Bubble();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->lbName->text(), "Sample general 1");
  EXPECT_TRUE(kOwnNight.count(b->text->text())) << b->text->text();
  EXPECT_FALSE(b->followTarget);
  EXPECT_EQ(b->updateFrameCount, 2);

  auto claimer = std::make_shared<NimblyPlayerInfo>(*Holder()->NimblyPlayerInfo());
  claimer->power += 10;
  daily.SetClaimPlayer(claimer);
  plat::SceneObject* model = w->currentObj.get();
  ASSERT_TRUE(TapBubble());
  ASSERT_TRUE(StepUntil([&] { return On("success"); }));
  const auto sent = Claims();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 1);
  EXPECT_EQ(sent[0].wuJiangName, "wujiang_sample_0");
  EXPECT_EQ(sent[0].clickCount, 0);
  EXPECT_TRUE(On("stretch"));
  EXPECT_FALSE(On("success/power"));
  ASSERT_TRUE(w->skeleton);
  EXPECT_EQ(w->skeleton->playLog().size(), 1u);
  auto* anim = model->GetComponent<AnimationBehaviour>();
  ASSERT_TRUE(anim);
  EXPECT_TRUE(anim->IsPlaying(FP::Kneel)) << "the visit action";
  // The visit ends, the bubble goes, and a second later the stamina shows.
  ASSERT_TRUE(StepUntil([&] { return On("success/power"); }));
  EXPECT_EQ(Text("success/power/addPower"), "Stamina +10");
  EXPECT_EQ(Bubble(), nullptr);
  EXPECT_FALSE(w->showDialog);
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->power, claimer->power);

  // No bubble comes back for another general while the window stays open.
  ASSERT_TRUE(Choose("wujiang_sample_2"));
  StepSeconds(0.5);
  EXPECT_EQ(Bubble(), nullptr);
  ClickFull("root/" + std::string(FP::kWindowName) + "/success/Sure");
  EXPECT_FALSE(On("success"));
}

// The free stamina is "freePower" plus "starExtraPower" for each star (the sample table gives
// wujiang_sample_1 0 and 2).
TEST_F(FreePowerWindow, TheStaminaCountsTheExtraOfEachStar) {
  ASSERT_TRUE(Open());
  auto general = Holder()->NimblyGetWuJiang("wujiang_sample_1");
  ASSERT_NE(general, nullptr);
  general->star = 3;
  ASSERT_TRUE(Choose("wujiang_sample_0"));  // so that the next choice draws the detail again
  ASSERT_TRUE(Choose("wujiang_sample_1"));
  EXPECT_EQ(Text("power"), "A visit earns 6 stamina");
}

TEST_F(FreePowerWindow, NineGeneralsPlayTheScrollHintsAndSwipesStopAtTheEnds) { Scroll(9); }
TEST_F(FreePowerWindow, SevenGeneralsPlayNoScrollHint) { Scroll(7); }

TEST_F(FreePowerWindow, TheModelBindsItsEntranceActionsThenTheVisitAsKneel) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* general;
    std::vector<std::pair<int, std::string>> bound;
    std::vector<int> unbound;
  } const cases[] = {
      // Cells 4 and 5 filled: ids 0, 1 and 10.
      {"wujiang_sample_2", {{0, "jianshi_stand"}, {1, "jianshi_win"}, {10, "jianshi_visit"}}, {2}},
      // All three cells: ids 0, 1, 2 and 10.
      {"wujiang_sample_0", {{0, "jianshi_stand"}, {1, "jianshi_win"}, {2, "jianshi_win2"}, {10, "jianshi_visit"}}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.general);
    ASSERT_TRUE(Choose(c.general));
    AnimationBehaviour* anim = nullptr;
    ASSERT_TRUE(StepUntil([&] {
      anim = w->currentObj ? w->currentObj->GetComponent<AnimationBehaviour>() : nullptr;
      return anim && anim->HasAni(10);
    }));
    for (const auto& [id, clip] : c.bound) {
      ASSERT_TRUE(anim->GetAniInfo(id)) << id;
      EXPECT_EQ(anim->GetAniInfo(id)->aniName, clip) << id;
    }
    for (int id : c.unbound) EXPECT_FALSE(anim->HasAni(id)) << id;
    // The idle plays; the flourishes come back to it (seeded coin tosses, a generous bound).
    std::vector<int> seen;
    for (int i = 0; i < 3000 && seen.size() < 6; ++i) {
      Step();
      int id = -1;
      for (int k : {0, 1, 2}) if (anim->IsPlaying(k)) id = k;
      if (id >= 0 && (seen.empty() || seen.back() != id)) seen.push_back(id);
    }
    ASSERT_GE(seen.size(), 3u);
    const std::vector<int> cycle = c.unbound[0] == 2 ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[i % cycle.size()]) << "change " << i;
  }
}

TEST_F(FreePowerWindow, AClosedClaimWindowTakesTheBubbleAndALaterTapSendsNothing) {
  ASSERT_TRUE(Open());
  NimblyFreePowerDialog* b = Bubble();
  ASSERT_TRUE(b);
  // The claim window ends (the caches' clock turns the cached state's flag off).
  Holder()->NimblyFreePowerInit()->timesup = false;
  ASSERT_TRUE(StepUntil([this] { return Bubble() == nullptr; }));
  EXPECT_TRUE(HudTitleManager::instance()->HudTextDict.empty());
  w->OnSleepBtnNimblyClick(nullptr);
  StepSeconds(0.5);
  EXPECT_TRUE(Claims().empty());
  // A refused claim keeps everything as it was.
  Holder()->NimblyFreePowerInit()->timesup = true;
  ASSERT_TRUE(Choose("wujiang_sample_2"));
  daily.SetRefused("GetFreePower", true);
  ASSERT_TRUE(TapBubble());
  ASSERT_TRUE(StepUntil([this] { return Claims().size() == 1 && !Holder()->isRequiring; }));
  StepSeconds(0.5);
  EXPECT_FALSE(On("success"));
  EXPECT_TRUE(w->showDialog);
  EXPECT_NE(Bubble(), nullptr);
}

TEST_F(FreePowerWindow, WithoutGeneralsNothingShowsAndNothingCanBeClaimed) {
  shape.owned = 0;
  ASSERT_TRUE(OpenFrom(FP::kWindowName));
  w = Win<FP>();
  ASSERT_TRUE(w);
  StepSeconds(0.5);
  EXPECT_TRUE(w->wujiangs.empty());
  EXPECT_FALSE(w->currentObj);
  EXPECT_TRUE(HudTitleManager::instance()->HudTextDict.empty());
  ASSERT_TRUE(ui->Drag("root/" + std::string(FP::kWindowName) + "/swipe", {-60, 0}));
  Step(5);
  EXPECT_EQ(w->checkIndex, 0);
  w->OnSleepBtnNimblyClick(nullptr);
  StepSeconds(0.5);
  EXPECT_TRUE(Claims().empty());
  ClickFull("root/" + std::string(FP::kWindowName) + "/CloseBtn");
  EXPECT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
}

class FreePowerDialog : public FreePowerTest {};

TEST_F(FreePowerDialog, AGeneralSpeaksItsOwnLinesElseTheDefaultOnesAtTheLightTime) {
  ASSERT_TRUE(OpenMain());
  auto* store = NimblyFreePowerDialogManager::instance();
  struct Case {
    const char* name;
    int32_t day;
    std::set<std::string> lines;
  } const cases[] = {
      {"Sample general 1", 1, kOwnNight},
      {"Sample general 1", 0, {"A fine day for a visit."}},
      {"Sample general 2", 1, kDefaultNight},
      {"Sample general 2", 0, {"Good day, my lord."}},
      {"Sample general 2", 2, {""}},
  };
  plat::Random::Seed(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.day));
    std::set<std::string> said;
    for (int i = 0; i < 40; ++i) said.insert(store->CheckSayContent(c.name, c.day));
    EXPECT_EQ(said, c.lines) << "every line, and only these, with equal chance";
  }
  EXPECT_TRUE(log->Contains("no line for Sample general 2"));
}

}  // namespace
