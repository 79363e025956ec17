// The timed boss's ten-slot formation window opened over the boss window with the parameters the
// boss window passes: the ten slots filled from the cached formation, an eleventh general refused,
// the candidates unlocked first and by fight value, the line-up handed to the fight action (and
// refused without a general), and, opened without a fight action, the line-up saved as the main
// formation, the window going back whether the save succeeded or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/BoxedAction.h"
#include "core/SysDelegate.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/limitbossformationNimblyUIManager.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"

namespace {

using Names = std::vector<std::string>;
using Formation = limitbossformationNimblyUIManager;

class LimitBossFormation : public ChallengeTest {
 protected:
  std::shared_ptr<NimblyFormation> FormationOf(size_t n) {
    auto f = std::make_shared<NimblyFormation>();
    const Names owned = Holder()->GetAllWuJiangNames();
    for (size_t i = 0; i < n && i < owned.size(); ++i) f->wuJiangs.push_back(owned[i]);
    return f;
  }
  Formation* OpenWith(plat::ValueArray pars) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Formation::kWindowName, std::move(pars), true, nullptr);
    if (!StepUntil([this] { return Current() == Formation::kWindowName && Settled(); }, 600)) {
      ADD_FAILURE() << "no formation window: current " << Current();
      return nullptr;
    }
    return Window<Formation>();
  }
  static std::string At(const std::string& rel) { return Path(Formation::kWindowName, rel); }
};

TEST_F(LimitBossFormation, TenSlotsFromTheFormationAnEleventhRefusedAndTheLineUpHandedToTheFight) {
  // Three more generals than the sample player owns, copies of the first under names of their own.
  shapeSync = [](NimblyMainPBRespExt& r) {
    if (r.wuJiangs.empty() || !r.wuJiangs[0]) return;
    for (const char* name : {"wujiang_zhaoyun", "wujiang_weiyan", "wujiang_zhugeliang"}) {
      auto g = plat::proto::Clone(*r.wuJiangs[0]);
      g->name = name;
      r.wuJiangs.push_back(g);
    }
  };
  ASSERT_TRUE(Ready());
  const Names owned = Holder()->GetAllWuJiangNames();
  ASSERT_GE(owned.size(), 11u) << "the sample player owns enough generals for an eleventh";
  std::vector<plat::ValueArray> fights;
  auto fight = BoxedValuesAction::Make([&](const plat::ValueArray& pars) { fights.push_back(pars); });
  Formation* w = OpenWith({plat::Value(FormationOf(10)), fight, plat::Value("Go"), plat::Value()});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MaxWuJiangCount(), 10);
  EXPECT_EQ(w->formationWuJs.size(), 10u);
  EXPECT_EQ(ui->LabelText(At("FightBtn/text")), "Go");
  const Names ten(owned.begin(), owned.begin() + 10);
  EXPECT_EQ(w->SlotNames(), ten) << "the slots in slot order";
  for (size_t i = 0; i < w->formationWuJs.size(); ++i) EXPECT_EQ(w->formationWuJs[i]->formationPos, int32_t(i));

  // An eleventh general is refused by the base.
  const auto entries = w->GetWuJiangs(w->formationInfo);
  auto eleventh = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
    return e && e->wuJiangEx && e->wuJiangEx->wuJiang && e->wuJiangEx->wuJiang->name == owned[10];
  });
  ASSERT_NE(eleventh, entries.end());
  ClearToast();
  w->OnWuJiangChecked(*eleventh);
  EXPECT_EQ(NextToast(), "L(formationwujiangfull)");
  EXPECT_EQ(w->formationInfo->formationWuJiangs.size(), 10u);

  // The candidates: unlocked before locked, then the higher fight value.
  for (size_t i = 1; i < entries.size(); ++i) {
    const auto &a = entries[i - 1], &b = entries[i];
    if (!a || !b) continue;
    if (a->isLock != b->isLock) {
      EXPECT_FALSE(a->isLock) << i;
      continue;
    }
    if (a->wuJiangEx && b->wuJiangEx && a->wuJiangEx->wuJiang && b->wuJiangEx->wuJiang) {
      EXPECT_GE(formation_base::DisplayedFight(*a->wuJiangEx->wuJiang), formation_base::DisplayedFight(*b->wuJiangEx->wuJiang))
          << i;
    }
  }

  Tap(At("FightBtn"));
  ASSERT_EQ(fights.size(), 1u);
  ASSERT_EQ(fights[0].size(), 2u);
  EXPECT_EQ(challenge_detail::TextsAt(fights[0], 0), ten);
  EXPECT_EQ(Current(), Formation::kWindowName) << "the caller decides";

  // Without a general the fight is refused.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Idle());
  w = OpenWith({plat::Value(std::make_shared<NimblyFormation>()), fight, plat::Value("Go"), plat::Value()});
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Clickable(At("FightBtn"))) << "no fight value";
  ClearToast();
  w->DoFightClick();
  EXPECT_EQ(fights.size(), 1u);
  EXPECT_EQ(NextToast(), "L(chooseformationwujiang)");
}

TEST_F(LimitBossFormation, WithoutAFightActionTheButtonSavesTheFormationAndGoesBackEitherWay) {
  ASSERT_TRUE(Ready());
  ServeChangeFormation();
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "a save that fails" : "a save that succeeds");
    saveFails = failing;
    onWarningClosed = nullptr;
    ASSERT_TRUE(ShowMain());
    const size_t sent = Sent("ChangeFormation");
    Formation* w = OpenWith({plat::Value(FormationOf(7)), plat::Value(), plat::Value("Save"), plat::Value()});
    ASSERT_NE(w, nullptr);
    Tap(At("FightBtn"));
    ASSERT_TRUE(StepUntil([&] { return Sent("ChangeFormation") == sent + 1; }, 600));
    if (failing) {
      ASSERT_TRUE(StepUntil([&] { return bool(onWarningClosed); }, 600));
      onWarningClosed();
    }
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }, 600)) << Current();
    auto req = LastSent<NimblyChangeFormationReq>("ChangeFormation");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->wuJiangs.size(), 7u);
  }
}

}  // namespace
