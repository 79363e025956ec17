// The skill preview window on the client's real start-up against the sample server: the real
// window stack opens "ui_win_showskill", the real director plays the packed local level
// "showSkill" under the battle camera, the HUD managers of stage 2 carry the floating texts and
// the head bars. The grade button by the general's highest grade and its cycle through the
// director's show, the tabs, the grade events, the detail boxes held while pressed, the head bars
// of the bosses dropping by each loss, a general without a unit definition, and the leaving.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/SoldierSkill.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "generals/showskillNimblyUIManager.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "support/DirectorTrace.h"

namespace {

using Preview = showskillNimblyUIManager;

class ShowSkillWindow : public HubTest {
 protected:
  testing_support::DirectorTrace trace;
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      bus->Unsubscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "losses", nullptr));
    HubTest::TearDown();
  }
  // The main window of the sample player, texts as their keys ("show_grade" with its number).
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    SysDelegate::getLocalStr = [](const std::string& key) { return key == "show_grade" ? key + " {0}" : key; };
    director = LevelBehaviour::instance();
    return director != nullptr;
  }
  // Opens the preview over the main window and waits until its show is done.
  Preview* Open(const std::string& general, bool fromMain = false) {
    plat::ValueArray pars{plat::Value(general)};
    if (fromMain) pars.emplace_back(true);
    Ctrl()->ShowWindowWithOthersHide(Ctrl()->CurrentWindowObject(), Preview::kWindow, pars, true, nullptr);
    if (!StepUntil([&] { return Current() == Preview::kWindow && Settled(); })) {
      ADD_FAILURE() << "the preview is not current: " << Current();
      return nullptr;
    }
    plat::SceneObject* o = ui->Find(std::string("root/") + Preview::kWindow);
    return o ? o->GetComponent<Preview>() : nullptr;
  }
  bool Leave(const std::string& back = mainNimblyUIManager::kWindowName) {
    ui->Click(P("CloseBtn"));
    return StepUntil([&] { return Current() == back && Settled(); });
  }
  std::string P(const std::string& p) const { return std::string("root/") + Preview::kWindow + "/" + p; }
  std::string Text(const std::string& p) const { return ui->LabelText(P(p)); }
  bool Shown(const std::string& p) const {
    plat::SceneObject* o = ui->Find(P(p));
    return o && o->activeInHierarchy();
  }
  static std::string Cell(const char* table, const std::string& row, const char* column) {
    auto t = ResTableContainer::GetTable(table);
    return t ? t->Get(row, column).value_or("") : std::string();
  }
  Soldier* ShownGeneral() const { return director->player.empty() ? nullptr : director->player.front().get(); }

  // Counts the losses event 115 reports for one unit from now on.
  void WatchLosses(Soldier* unit) {
    watched = unit;
    MsgCenter::instance()->Subscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "losses", [this](const plat::Value& v) {
      const plat::ValueArray& a = v.AsArray();
      if (a.size() < 3 || !watched || a[0].AsEngine<plat::SceneObject>() != watched->sceneObject()) return;
      lost += a[2].IsInt64() ? a[2].AsInt64() : a[2].AsInt32();
      ++losses;
    }));
  }

  LevelBehaviour* director = nullptr;
  plat::LiveRef<Soldier> watched;
  int64_t lost = 0;
  size_t losses = 0;
};

TEST_F(ShowSkillWindow, TheShowRunsOnTheDirectorWithTextsOverEveryUnitAndBossBarsThatDropByEachLoss) {
  ASSERT_TRUE(Ready());
  ObjectCache* cache = ObjectCache::instance();
  Preview* p = Open("guanyu");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->loaded);
  EXPECT_TRUE(p->hideTopWindow);
  EXPECT_FALSE(cache->enableGC) << "idle groups stay while the preview is shown";
  EXPECT_EQ(director->GameMode(), LevelBehaviour::Mode::PVE_SHOWSKILL);
  EXPECT_TRUE(director->IsGaming()) << "the start action ran at once";
  EXPECT_EQ(director->showingSkillId, 0);
  ASSERT_NE(ShownGeneral(), nullptr);
  EXPECT_EQ(ShownGeneral()->sceneObject()->name(), "guanyu");
  ASSERT_NE(BattleCamera::instance(), nullptr);
  EXPECT_TRUE(BattleCamera::instance()->IsOpen());

  // The three skills of the general's "wujiangskill" row, their texts from table "skill".
  const std::pair<const char*, std::string> skillTexts[] = {
      {"ActiveSkill/name", Cell("skill", "wusheng", "title")},
      {"ActiveSkill/effect", Cell("skill", "wusheng", "effect")},
      {"detail0/name", Cell("skill", "wusheng", "title")},
      {"detail0/desp", Cell("skill", "wusheng", "desp1")},
      {"detail0/effect", Cell("skill", "wusheng", "effect")},
      {"AutoSkill1/name", Cell("skill", "skill_def_slash", "title")},
      {"detail2/effect", Cell("skill", "rende", "effect")},
  };
  for (const auto& [path, text] : skillTexts) {
    EXPECT_FALSE(text.empty()) << path;
    EXPECT_EQ(Text(path), text) << path;
  }
  EXPECT_NE(Cell("skill", "wusheng", "desp1"), Cell("skill", "wusheng", "desp")) << "the detail reads desp1";

  // The units on the field when the show was done have their floating texts, and only the
  // bosses a head bar; a unit created later has neither.
  HUDTextManager* texts = HUDTextManager::instance();
  HudTitleManager* titles = HudTitleManager::instance();
  ASSERT_TRUE(texts && titles);
  Soldier* boss = nullptr;
  size_t others = 0;
  for (const auto& ref : p->hudObj) {
    Soldier* unit = ref.get();
    if (!unit) continue;
    SCOPED_TRACE(unit->sceneObject()->name());
    const bool hasTexts = texts->Find(unit->sceneObject()) != nullptr;
    EXPECT_EQ(titles->Find(unit->sceneObject()) != nullptr, hasTexts && unit->IsBoss());
    if (!hasTexts) continue;
    if (unit->IsBoss() && !boss) boss = unit;
    if (!unit->IsBoss()) ++others;
  }
  ASSERT_NE(boss, nullptr);
  EXPECT_GT(others, 0u);
  HudTitle* holder = titles->Find(boss->sceneObject());
  auto* bar = holder ? dynamic_cast<NimblyHudBloodTitle*>(holder->title.get()) : nullptr;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->totalBlood, boss->TotalLife());

  // Hits through the unit's damage chain report their losses as 64-bit amounts, a heal as a
  // negative 32-bit one: the bar follows each.
  const int64_t before = bar->currentBlood;
  EXPECT_EQ(before, boss->Hp());
  WatchLosses(boss);
  boss->DecHp(120, Soldier::HitDamType::Normal, nullptr);
  boss->DecHp(345, Soldier::HitDamType::Crit, nullptr);
  ASSERT_EQ(losses, 2u);
  EXPECT_EQ(lost, 465);
  EXPECT_EQ(bar->currentBlood, before - 465);
  MsgCenter::instance()->Broadcast(
      MsgDef::Notify_DecreaseBlood,
      plat::Value(plat::ValueArray{plat::Value(boss->sceneObject()), plat::Value(Soldier::HitDamType::Normal),
                                   plat::Value(int32_t{-65})}));
  EXPECT_EQ(bar->currentBlood, before - 400);
  EXPECT_EQ(bar->currentBlood, boss->Hp() + 65) << "the broadcast heal reached the bar alone";

  // Leaving ends the show, clears the texts and bars and closes the battle camera.
  ASSERT_TRUE(Leave());
  EXPECT_EQ(director->showingSkillId, -1);
  EXPECT_FALSE(director->IsGaming());
  EXPECT_EQ(director->GameMode(), LevelBehaviour::Mode::None);
  EXPECT_TRUE(director->player.empty());
  EXPECT_TRUE(texts->HudTextDict.empty());
  EXPECT_TRUE(titles->HudTextDict.empty());
  EXPECT_FALSE(BattleCamera::instance()->IsOpen());
  EXPECT_TRUE(cache->enableGC);
}

TEST_F(ShowSkillWindow, TheGradeButtonFollowsTheHighestGradeAndCyclesTheShownGrade) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* general;
    int32_t maxGrade;
    bool button;
    std::vector<int32_t> grades;  // the director's grade after each of five clicks
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"guanyu", 3, true, {1, 2, 3, 0, 1},
       {"show_grade 2", "show_grade 3", "show_grade 4", "show_grade 1", "show_grade 2"}},
      {"caocao", 0, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.general);
    Preview* p = Open(c.general);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->maxGrade, c.maxGrade);
    ASSERT_NE(ShownGeneral(), nullptr);
    EXPECT_EQ(ShownGeneral()->sceneObject()->name(), c.general);
    EXPECT_EQ(Shown("GradeBtn"), c.button);
    std::vector<int32_t> grades;
    std::vector<std::string> labels;
    for (size_t i = 0; i < c.grades.size(); ++i) {
      ASSERT_NE(ui->Click(P("GradeBtn")), nullptr);
      Step(2);
      grades.push_back(director->showingSkillGrade);
      labels.push_back(Text("GradeBtn/grade"));
    }
    EXPECT_EQ(grades, c.grades);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(trace.levels.size(), 1u) << "grades switch inside the running show";
    ASSERT_TRUE(Leave());
    trace.levels.clear();
  }
}

TEST_F(ShowSkillWindow, TabsSwitchTheSkillAtTheCurrentGradeAndTheShownTabRestartsNothing) {
  ASSERT_TRUE(Ready());
  Preview* p = Open("guanyu");
  ASSERT_NE(p, nullptr);
  Soldier* shown = ShownGeneral();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(Shown("ActiveSkill/selected"));
  const auto* skillBefore = shown->skills->allSkill.empty() ? nullptr : shown->skills->allSkill[0].get();
  ui->Click(P("ActiveSkill"));
  Step(2);
  EXPECT_EQ(director->showingSkillId, 0);
  ASSERT_FALSE(shown->skills->allSkill.empty());
  EXPECT_EQ(shown->skills->allSkill[0].get(), skillBefore) << "the tab shown restarts nothing";

  ui->Click(P("GradeBtn"));
  Step(2);
  ui->Click(P("AutoSkill1"));
  Step(2);
  EXPECT_EQ(p->nowSkillId, 1);
  EXPECT_EQ(director->showingSkillId, 1);
  EXPECT_EQ(director->showingSkillGrade, 1) << "the tab keeps the grade";
  EXPECT_TRUE(Shown("AutoSkill1/selected"));
  EXPECT_FALSE(Shown("ActiveSkill/selected"));
  EXPECT_EQ(ShownGeneral(), shown) << "a swap in the running show";

  // The grade events of the preview battle show the skill at that grade.
  MsgCenter::instance()->Broadcast(MsgDef::Notify_GradeUp, plat::Value(int32_t{3}));
  EXPECT_EQ(p->nowGrade, 3);
  EXPECT_EQ(director->showingSkillGrade, 3);
  EXPECT_EQ(Text("GradeBtn/grade"), "show_grade 4");
  MsgCenter::instance()->Broadcast(MsgDef::Notify_GradeClear, plat::Value());
  EXPECT_EQ(p->nowGrade, 0);
  EXPECT_EQ(director->showingSkillGrade, 0);
  EXPECT_EQ(director->showingSkillId, 1);
  EXPECT_EQ(trace.levels.size(), 1u);

  // A detail box shows while its area is held.
  EXPECT_FALSE(Shown("detail1"));
  ASSERT_TRUE(ui->Press(P("SkillDetail1")));
  Step(2);
  EXPECT_TRUE(Shown("detail1"));
  ui->Release();
  Step(2);
  EXPECT_FALSE(Shown("detail1"));
}

TEST_F(ShowSkillWindow, AGeneralWithoutAUnitDefinitionOpensEmptyWithAToastAndMayLeave) {
  ASSERT_TRUE(Ready());
  ClearToast();
  Preview* p = Open("nobody");
  ASSERT_NE(p, nullptr) << "the opening does not wait for a level that never loads";
  EXPECT_EQ(p->maxGrade, -1);
  EXPECT_FALSE(p->loaded);
  EXPECT_EQ(Toast(), "showskill_noPreview");
  EXPECT_FALSE(director->IsGaming());
  EXPECT_EQ(director->showingSkillId, -1);
  ASSERT_TRUE(Leave());
}

TEST_F(ShowSkillWindow, OpenedFromTheMainWindowItsCloseGoesOnToTheSignIn) {
  ASSERT_TRUE(Ready());
  ASSERT_NE(Open("liubei", true), nullptr);
  ASSERT_TRUE(Leave("ui_win_sign"));
  EXPECT_EQ(director->showingSkillId, -1);
}

}  // namespace
