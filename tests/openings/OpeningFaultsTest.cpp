// The openings of the windows that send a command while they open, one row each (the window, its
// command, how it is opened), against three faults of that command: a refusal code no window
// treats on its own, a garbled body and a reply dropped with its connection. For each, the alert
// shows, and once it is confirmed the window stack is usable: the window opened (a retry that went
// through) or the window before is current again, the next opening goes through and back returns.
// A retry the server refuses again (it took the lost request) has its own alert confirmed too.
// The openings whose holder call answers from the caches have a case that they send nothing. A
// last case reads the sources: every opening that calls the session holder has its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "BaGuaContent.h"
#include "BattleStartContent.h"
#include "ChallengeContent.h"
#include "CountryContent.h"
#include "DropGuideContent.h"
#include "ExploreContent.h"
#include "ItemsContent.h"
#include "GameServer.h"
#include "GoalTaskContent.h"
#include "LegionContent.h"
#include "DescendantContent.h"
#include "SwornContent.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryDailyTaskNimblyUIManager.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarFightRecordNimblyUIManager.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarNimblyUIManager.h"
#include "guild/legion/legionbossbattleendNimblyUIManager.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "hub/chooseheadNimblyUIManager.h"
#include "meta/activities/CreateRoleRewardNimblyUIManager.h"
#include "modes/timed/exploreNimblyUIManager.h"
#include "meta/tasks/dropguideNimblyUIManager.h"
#include "meta/tasks/goaltaskNimblyUIManager.h"
#include "modes/challenge/BaGuaYinYangNimblyUIManager.h"
#include "modes/arena/pvpdetailNimblyUIManager.h"
#include "modes/challenge/GuoGuanBattleEndNimblyUIManager.h"
#include "modes/challenge/GuoGuanNimblyUIManager.h"
#include "modes/challenge/alwaysattackbattleendNimblyUIManager.h"
#include "modes/challenge/limitbossbattleendNimblyUIManager.h"
#include "modes/challenge/mowangbattleendNimblyUIManager.h"
#include "modes/challenge/xianrenbattleendNimblyUIManager.h"
#include "modes/stages/ActivityPveNimblyUIManager.h"
#include "modes/stages/hengsaobattleendNimblyUIManager.h"
#include "modes/stages/liezhuanNimblyUIManager.h"
#include "social/bonds/GiftGivingNimblyUIManager.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "social/bonds/SwornNimblyUIManager.h"
#include "social/chat/chatNimblyUIManager.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "support/TestPaths.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyRuleDialogView.h"

namespace {

namespace fs = std::filesystem;

class OpeningFaultsTest;

// A general of the sample player's, and a chapter of the campaign.
constexpr const char* kGeneral = "wujiang_sample_0";
constexpr int32_t kChapter = 1;

// One opening: the window's class and asset, the command its opening sends, how it is opened (in
// words, and as a step from the plain window over the main city), and what a refused opening must
// leave as it was.
struct Opening {
  const char* className;
  const char* window;
  const char* command;
  const char* how;
  std::function<void(OpeningFaultsTest&)> open;
  std::function<bool()> untouched = nullptr;
  // Where back returns from the opened window: the window before unless the opening replaced it.
  const char* backTo = nullptr;
};

enum class Fault { Refusal, Garbled, Dropped };
const char* NameOf(Fault f) {
  switch (f) {
    case Fault::Refusal: return "Refusal";
    case Fault::Garbled: return "Garbled";
    case Fault::Dropped: return "Dropped";
  }
  return "?";
}
sample::PostFault PostFaultOf(Fault f) {
  switch (f) {
    case Fault::Refusal: return sample::PostFault::Code(950);
    case Fault::Garbled: return sample::PostFault::Garble();
    case Fault::Dropped: return sample::PostFault::Drop();
  }
  return sample::PostFault::Code(950);
}

class OpeningFaultsTest : public ArenaTest {
 public:
  void SetUp() override {
    ArenaTest::SetUp();
    sample::CountryContent::Register(game);
    legion.Register(game);
    goals.Register(game);
    goals.SetCurrentDay(1);
    std::string why;
    ASSERT_TRUE(challenge.Load(testing_support::SourceDir() + "/" + sample::ChallengeContent::kTowerLevelFile, &why))
        << why;
    challenge.Register(game);
    ASSERT_TRUE(battles.Load(testing_support::SourceDir() + "/" + sample::BattleStartContent::kPveLevelFile, &why))
        << why;
    battles.Register(game);
    sample::BaGuaContent::Register(game);
    items.Register(game);
    stageDetails.Register(game);
    explore.Register(game);
    // The event stages: the sample player's first general with one stage.
    game.Handle("ActivityPveDetail", [](const sample::GameServer::Command&) {
      ActivityPveInitResp r;
      auto general = std::make_shared<ActivtySummon>();
      general->wujiangName = kGeneral;
      general->guanQiaName = "the event";
      r.wuJiangs.push_back(general);
      r.detail = std::make_shared<ActivityItem>();
      r.detail->wuJiang = kGeneral;
      auto stage = std::make_shared<ActivityXiaoGuan>();
      stage->guanqiaId = 1;
      stage->wuJiang = kGeneral;
      stage->unlockLevel = 1;
      stage->xiaoguanLeaveCount = 2;
      stage->xiaoguanCount = 2;
      r.detail->xiaoGuans.push_back(stage);
      r.leaveCount = 3;
      r.totalCount = 5;
      r.leaveTime = 3600 * 1000;
      return sample::GameServer::Answer::Ok(r);
    });
    sample::SwornContent::Register(game);
    // The challenge modes' states reach the client's caches through the main sync.
    adjust = [this](NimblyMainPBRespExt& r) {
      r.tongTianInitResp = challenge.Tower();
      challenge.CopyAlwaysAttackInto(r);
      challenge.CopyLimitBossInto(r);
      challenge.CopyMoWangInto(r);
      challenge.CopyXianRenInto(r);
    };
    CountryWarHelper::State().Reset();
    CountryWarCityTableHelper::ClearAll();
  }
  void TearDown() override {
    CountryWarHelper::State().Reset();
    CountryWarCityTableHelper::ClearAll();
    ArenaTest::TearDown();
  }

  // Boots to the main window, records every warning on its way to the real alert view and puts
  // the plain window in front.
  bool Start() {
    if (!Open()) return false;
    auto real = SysDelegate::showWarning.function();
    SysDelegate::showWarning = [this, real](const std::string& t, const std::string& c, const std::string& sure,
                                            SysDelegate::Action onSure, bool fx) {
      warnings.push_back(c);
      if (real) real(t, c, sure, std::move(onSure), fx);
    };
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    return WaitFor(kPlain);
  }
  // Confirms the alert on screen with its button (the retry dialog's button sends again).
  bool Confirm() {
    NimblyAlertView* v = NimblyAlertView::instance();
    if (!v || !v->sureBtn || !v->sureBtn->activeInHierarchy()) return false;
    Step(4);
    TapOn(v->sureBtn.get());
    return true;
  }
  bool Until(const std::function<bool()>& pred) { return StepUntil(pred); }
  // Settled, once the one-time rule dialog a window shows while it opens (and whose closing ends
  // the opening) is closed as the player closes it.
  bool SettledPastRules(const std::string& window) {
    if (plat::SceneObject* w = WindowObject(window))
      for (plat::SceneObject* c : w->children())
        if (c->name() == NimblyRuleDialogView::kAssetName && c->activeInHierarchy())
          if (auto* d = c->GetComponent<NimblyRuleDialogView>()) d->OnCloseBtnNimblyClick(nullptr);
    return Settled();
  }
  bool OpenedPastRules(const std::string& window) {
    return StepUntil([&] { return SettledPastRules(window) && Current() == window; });
  }
  void ShowOverCurrent(const std::string& window, UIManager::Pars pars = std::nullopt) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), window, std::move(pars), false, nullptr);
  }

  std::vector<std::string> warnings;
  sample::LegionContent legion;
  sample::GoalTaskContent goals;
  sample::ChallengeContent challenge;
  sample::BattleStartContent battles;
  sample::ItemsContent items;
  sample::DropGuideContent stageDetails;
  sample::ExploreContent explore;
};

// The legion boss fight's end record: the active boss of the sample legion, one general's damage.
plat::ValueArray BossFightEnd() {
  auto end = std::make_shared<BattleEndInfo>();
  auto start = std::make_shared<NimblyStartLegionBossReq>();
  start->legionId = sample::LegionContent::kLegionId;
  start->bossId = sample::LegionContent::kActiveBoss;
  end->info = plat::Value(start);
  auto p = std::make_shared<PlayerInfoOnBattleEnd>();
  p->totalDam = 500;
  end->playerInfo.push_back(p);
  return plat::ValueArray{plat::Value(end), plat::Value()};
}

// A fight's end record as a battle window passes it to its end window: the record alone, the hurt
// records not given.
plat::ValueArray FightEnd(std::shared_ptr<BattleEndInfo> end = std::make_shared<BattleEndInfo>()) {
  return plat::ValueArray{plat::Value(std::move(end)), plat::Value()};
}
// The sweep's end: stage 1 of chapter 1 swept by two generals.
plat::ValueArray SweepEnd() {
  auto start = std::make_shared<NimblyStartHengSaoReq>();
  start->daGuanId = 1;
  start->xiaoGuanId = 1;
  start->wuJiangs = {"guanyu", "liubei"};
  auto end = std::make_shared<BattleEndInfo>();
  end->url = "startHengSao";
  end->info = plat::Value(start);
  return plat::ValueArray{plat::Value(end)};
}

// The rows of the end windows that report their fight while they open.
Opening EndWindow(const char* className, const char* window, const char* command, plat::ValueArray (*pars)()) {
  return {className, window, command, "ShowWindow with the fight's end record, as the battle window does",
          [window, pars](OpeningFaultsTest& t) { t.ShowOverCurrent(window, pars()); }};
}

const std::vector<Opening>& Openings() {
  static const std::vector<Opening> rows = {
      {"CountryWarNimblyUIManager", CountryWarNimblyUIManager::kWindowName, "InitCountryWar",
       "ChangeWindow from the window before, as the lobby's join does",
       [](OpeningFaultsTest& t) {
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), CountryWarNimblyUIManager::kWindowName, std::nullopt,
                                false, nullptr);
       },
       [] { return CountryWarHelper::State().m_AllCityInfos.empty() && !CountryWarHelper::State().m_IsEnabelMapMove; },
       mainNimblyUIManager::kWindowName},
      {"CountryWarFightRecordNimblyUIManager", CountryWarFightRecordNimblyUIManager::kWindowName,
       "CountryWarFightRecord", "CountryWarHelper::ShowWindow over the map",
       [](OpeningFaultsTest& t) {
         CountryWarHelper::ShowWindow(t.Ctrl()->CurrentWindowObject(), CountryWarFightRecordNimblyUIManager::kWindowName,
                                      std::nullopt, false, nullptr);
       }},
      {"CountryDailyTaskNimblyUIManager", CountryDailyTaskNimblyUIManager::kWindowName, "initCWDailyTask",
       "CountryWarHelper::ShowWindow over the map",
       [](OpeningFaultsTest& t) {
         CountryWarHelper::ShowWindow(t.Ctrl()->CurrentWindowObject(), CountryDailyTaskNimblyUIManager::kWindowName,
                                      std::nullopt, false, nullptr);
       }},
      {"legionbossbattleendNimblyUIManager", legionbossbattleendNimblyUIManager::kWindowName, "LegionBossBattleEnd",
       "ShowWindow with the boss fight's end record, as the boss battle window does",
       [](OpeningFaultsTest& t) { t.ShowOverCurrent(legionbossbattleendNimblyUIManager::kWindowName, BossFightEnd()); }},
      {"goaltaskNimblyUIManager", goaltaskNimblyUIManager::kWindowName, "InitGoalTask",
       "ShowWindow over the window before, as the main window's entry does",
       [](OpeningFaultsTest& t) { t.ShowOverCurrent(goaltaskNimblyUIManager::kWindowName); }},
      {"pvpdetailNimblyUIManager", pvpdetailNimblyUIManager::kWindowName, "CheckOpponent",
       "ShowWindow over the window before, as the ladder window's opponent button does",
       [](OpeningFaultsTest& t) { t.ShowOverCurrent(pvpdetailNimblyUIManager::kWindowName); }},
      {"BaGuaYinYangNimblyUIManager", BaGuaYinYangNimblyUIManager::kWindowName, "initYybgFoster",
       "ChangeWindow from the window before, as the main window's entry does",
       [](OpeningFaultsTest& t) {
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), BaGuaYinYangNimblyUIManager::kWindowName,
                                std::nullopt, true, nullptr);
       },
       nullptr, mainNimblyUIManager::kWindowName},
      {"dropguideNimblyUIManager", dropguideNimblyUIManager::kWindowName, "DropGuide",
       "ShowWindow with the item and the count needed, as the bag's and the panels' finders do",
       [](OpeningFaultsTest& t) {
         t.ShowOverCurrent(dropguideNimblyUIManager::kWindowName,
                           plat::ValueArray{plat::Value(std::string("item_tongyongcailiao1")), plat::Value(5), plat::Value()});
       }},
      {"SwornNimblyUIManager", SwornNimblyUIManager::kWindowName, "enterHongYanJieYi",
       "ShowWindow with the general, as the general's detail window does",
       [](OpeningFaultsTest& t) {
         t.ShowOverCurrent(SwornNimblyUIManager::kWindowName,
                           plat::ValueArray{plat::Value(std::string(kGeneral)), plat::Value(), plat::Value()});
       }},
      {"DescendantNimblyUIManager", DescendantNimblyUIManager::kWindowName, "initChildInfo",
       "ChangeWindow with a descendant's id, as the sworn window's and the mentors' rows do",
       [](OpeningFaultsTest& t) {
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), DescendantNimblyUIManager::kWindowName,
                                plat::ValueArray{plat::Value(std::string(sample::DescendantContent::kGrowing))}, true,
                                nullptr);
       },
       nullptr, mainNimblyUIManager::kWindowName},
      {"GiftGivingNimblyUIManager", GiftGivingNimblyUIManager::kWindowName, "initPackageInfo",
       "ShowWindow with the general, as the sworn window's gift button does",
       [](OpeningFaultsTest& t) {
         t.ShowOverCurrent(GiftGivingNimblyUIManager::kWindowName,
                           plat::ValueArray{plat::Value(std::string(kGeneral)), plat::Value()});
       }},
      {"chatNimblyUIManager", chatNimblyUIManager::kWindowName, "FriendDetail",
       "ShowWindow over the window before, as the main window's chat button does",
       [](OpeningFaultsTest& t) { t.ShowOverCurrent(chatNimblyUIManager::kWindowName, plat::ValueArray{}); }},
      {"liezhuanNimblyUIManager", liezhuanNimblyUIManager::kWindowName, "LieZhuanDetail",
       "ChangeWindow with a general whose biography is not loaded yet, as the navigation bar does",
       [](OpeningFaultsTest& t) {
         t.Holder()->wuJCache.liezhuanItems.erase(kGeneral);
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), liezhuanNimblyUIManager::kWindowName,
                                plat::ValueArray{plat::Value(std::string(kGeneral))}, true, nullptr);
       },
       [] { return !NimblyHttpWrapper::instance()->wuJCache.NimblyFindLieZhuanItem(kGeneral); },
       mainNimblyUIManager::kWindowName},
      {"pveNimblyUIManager", pveNimblyUIManager::kWindowName, "LoadPVEDaGuanDetail",
       "ChangeWindow with a chapter whose stages are not loaded yet, as the navigation bar does",
       [](OpeningFaultsTest& t) {
         std::erase_if(t.Holder()->pveCache.daGuanDetails,
                       [](const auto& d) { return d && d->info && d->info->id == kChapter; });
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), pveNimblyUIManager::kWindowName,
                                plat::ValueArray{plat::Value(kChapter)}, true, nullptr);
       },
       [] { return !NimblyHttpWrapper::instance()->pveCache.NimblyGetDaGuanDetail(kChapter); },
       mainNimblyUIManager::kWindowName},
      {"wujiangdetailNimblyUIManager", wujiangdetailNimblyUIManager::kWindow, "WuJiangDetail",
       "ShowWindow with a general whose full record is not loaded yet, as the generals' list does",
       [](OpeningFaultsTest& t) {
         t.Holder()->wuJCache.wuJiangDetails.erase(kGeneral);
         t.ShowOverCurrent(wujiangdetailNimblyUIManager::kWindow, plat::ValueArray{plat::Value(std::string(kGeneral))});
       },
       [] { return !NimblyHttpWrapper::instance()->wuJCache.NimblyFindWuJiangDetail(kGeneral); }},
      {"ActivityPveNimblyUIManager", ActivityPveNimblyUIManager::kWindowName, "ActivityPveDetail",
       "ChangeWindow from the window before, as the main window's event button does",
       [](OpeningFaultsTest& t) {
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), ActivityPveNimblyUIManager::kWindowName, std::nullopt,
                                true, nullptr);
       },
       nullptr, mainNimblyUIManager::kWindowName},
      {"exploreNimblyUIManager", exploreNimblyUIManager::kWindowName, "LoadExploreResp",
       "ChangeWindow from the window before, as the timed modes' tab does (its rule dialog closed)",
       [](OpeningFaultsTest& t) {
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), exploreNimblyUIManager::kWindowName, std::nullopt,
                                true, nullptr);
       },
       nullptr, mainNimblyUIManager::kWindowName},
      EndWindow("mowangbattleendNimblyUIManager", mowangbattleendNimblyUIManager::kWindowName, "MoWangBattleEnd",
                [] { return FightEnd(); }),
      EndWindow("xianrenbattleendNimblyUIManager", xianrenbattleendNimblyUIManager::kWindowName, "XianRenBattleEnd",
                [] { return FightEnd(); }),
      EndWindow("limitbossbattleendNimblyUIManager", limitbossbattleendNimblyUIManager::kWindowName,
                "LimitBossBattleEnd", [] { return FightEnd(); }),
      EndWindow("alwaysattackbattleendNimblyUIManager", alwaysattackbattleendNimblyUIManager::kWindowName,
                "AlwaysAttackBattleEnd", [] { return FightEnd(); }),
      {"GuoGuanNimblyUIManager", GuoGuanNimblyUIManager::kWindowName, "GuoGuanInfo",
       "ChangeWindow from the window before after the 3D layer, as the challenge tab does",
       [](OpeningFaultsTest& t) {
         t.Ctrl()->ChangeWindow(t.Ctrl()->CurrentWindowObject(), GuoGuanNimblyUIManager::kWindowName, std::nullopt, false,
                                nullptr);
       },
       [] { return !NimblyHttpWrapper::instance()->info; }, mainNimblyUIManager::kWindowName},
      {"GuoGuanBattleEndNimblyUIManager", GuoGuanBattleEndNimblyUIManager::kWindowName, "GuoGuanBattleEnd",
       "ShowWindow with the fight's end record once the gates' run is loaded, as the battle window does",
       [](OpeningFaultsTest& t) {
         NimblyHttpWrapper* h = t.Holder();
         if (!h->info) {
           h->NimblyCheckGuoGuanInfo(nullptr);
           ASSERT_TRUE(t.Until([h] { return h->info != nullptr; })) << "the gates' run did not load";
         }
         t.ShowOverCurrent(GuoGuanBattleEndNimblyUIManager::kWindowName, FightEnd());
       }},
      EndWindow("hengsaobattleendNimblyUIManager", hengsaobattleendNimblyUIManager::kWindowName, "HengSaoBattleEnd",
                SweepEnd),
  };
  return rows;
}

// Openings whose holder call answers from the caches the main sync filled: no command goes out, so
// no fault can meet them; a case checks that opening each sends nothing. One that starts to send
// moves to the rows above.
const std::vector<Opening>& CacheOpenings() {
  static const std::vector<Opening> rows = {
      {"packageNimblyUIManager", packageNimblyUIManager::kWindowName, "listPackageItems",
       "ShowWindow over the window before, as the navigation bar's bag button does",
       [](OpeningFaultsTest& t) { t.ShowOverCurrent(packageNimblyUIManager::kWindowName); }},
      {"chooseheadNimblyUIManager", chooseheadNimblyUIManager::kWindow, "getChatHeads",
       "ShowWindow with the player's refresh, as the player window's head does",
       [](OpeningFaultsTest& t) { t.ShowOverCurrent(chooseheadNimblyUIManager::kWindow, plat::ValueArray{plat::Value()}); }},
      {"CreateRoleRewardNimblyUIManager", CreateRoleRewardNimblyUIManager::kWindowName, "GetCreateRoleGift",
       "ShowWindow with the main window's refresh, as the main window's gift button does",
       [](OpeningFaultsTest& t) {
         t.ShowOverCurrent(CreateRoleRewardNimblyUIManager::kWindowName, plat::ValueArray{plat::Value()});
       }},
  };
  return rows;
}

// Openings that send a command and have no row yet: none; a window that gains an opening command
// without its row is named here until the row lands.
const std::set<std::string>& NotYetSwept() {
  static const std::set<std::string> names;
  return names;
}

struct Param {
  size_t row;
  Fault fault;
};
void PrintTo(const Param& p, std::ostream* os);

class OpeningFaults : public OpeningFaultsTest, public ::testing::WithParamInterface<Param> {};

TEST_P(OpeningFaults, TheAlertShowsAndTheStackIsUsableAfterwards) {
  const Opening& row = Openings()[GetParam().row];
  const Fault fault = GetParam().fault;
  SCOPED_TRACE(std::string(row.window) + " (" + row.command + ", " + row.how + "): " + NameOf(fault));
  ASSERT_TRUE(Start());
  const std::string before = Current();
  const size_t alerts = warnings.size();
  game.InjectFault(row.command, PostFaultOf(fault));
  row.open(*this);
  ASSERT_TRUE(StepUntil([&] { return warnings.size() > alerts; })) << "no alert; current " << Current();
  ASSERT_TRUE(Confirm()) << "the alert view shows no button";
  // A retry may meet a server that already took the lost request and refuses it again: each alert
  // that comes is confirmed, a few at most, until the opening has ended.
  for (int more = 0;; ++more) {
    const size_t shown = warnings.size();
    ASSERT_TRUE(StepUntil([&] { return SettledPastRules(row.window) || warnings.size() > shown; }, 600))
        << "the opening still holds the window stack: current " << Current() << ", " << Sent(row.command)
        << " sent, " << warnings.size() - alerts << " alerts";
    if (warnings.size() == shown) break;
    ASSERT_LT(more, 3) << "the alerts keep coming";
    ASSERT_TRUE(Confirm()) << "the alert view shows no button";
  }
  game.ClearFaults();
  if (Current() != row.window) {
    // Given up: the window before is current, and nothing the reply would have filled is set.
    EXPECT_EQ(Current(), before);
    if (row.untouched) EXPECT_TRUE(row.untouched()) << "a cache is half-written";
    const size_t sent = Sent(row.command);
    row.open(*this);
    ASSERT_TRUE(OpenedPastRules(row.window)) << "the next opening did not go through: current " << Current() << ", " << Sent(row.command) - sent
                                       << " more sent, " << warnings.size() - alerts << " alerts"
                                       << (Settled() ? "" : ", a change runs");
    EXPECT_GT(Sent(row.command), sent);
  }
  ASSERT_TRUE(StepUntil([&] { return SettledPastRules(row.window); }));
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  const std::string back = row.backTo ? row.backTo : before;
  ASSERT_TRUE(WaitFor(back)) << "back did not return to " << back << ": current " << Current();
}

std::vector<Param> AllParams() {
  std::vector<Param> out;
  for (size_t r = 0; r < Openings().size(); ++r)
    for (Fault f : {Fault::Refusal, Fault::Garbled, Fault::Dropped}) out.push_back({r, f});
  return out;
}

void PrintTo(const Param& p, std::ostream* os) { *os << Openings()[p.row].window << " " << NameOf(p.fault); }

INSTANTIATE_TEST_SUITE_P(, OpeningFaults, ::testing::ValuesIn(AllParams()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                           return std::string(Openings()[info.param.row].className) + "_" + NameOf(info.param.fault);
                         });

class CacheOnlyOpenings : public OpeningFaultsTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(CacheOnlyOpenings, OpenWithoutSendingAndBackReturns) {
  const Opening& row = CacheOpenings()[GetParam()];
  SCOPED_TRACE(std::string(row.window) + " (" + row.command + ", " + row.how + ")");
  ASSERT_TRUE(Start());
  Quiet();
  const std::string before = Current();
  const size_t sent = game.Commands().size();
  row.open(*this);
  ASSERT_TRUE(OpenedPastRules(row.window)) << "the window did not open: current " << Current();
  std::vector<std::string> names;
  const auto all = game.Commands();
  for (size_t i = sent; i < all.size(); ++i) names.push_back(all[i].command);
  EXPECT_TRUE(names.empty()) << "the opening sent " << ::testing::PrintToString(names);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  const std::string back = row.backTo ? row.backTo : before;
  ASSERT_TRUE(WaitFor(back)) << "back did not return to " << back << ": current " << Current();
}

INSTANTIATE_TEST_SUITE_P(, CacheOnlyOpenings, ::testing::Range<size_t>(0, CacheOpenings().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(CacheOpenings()[info.param].className);
                         });

// ---- the sources ----

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifier that ends just before `end` ("" when none does).
std::string WordBefore(const std::string& text, size_t end) {
  size_t from = end;
  while (from > 0 && IsWordChar(text[from - 1])) --from;
  return text.substr(from, end - from);
}

// The session holder's operations that call back with a reply: every member function declared
// with an OnFinished<...> parameter, and the typed request itself.
std::set<std::string> SendingOperations(const std::string& header) {
  std::set<std::string> out{"NimblyHttpRequest", "RefreshSilentRequest"};
  for (size_t at = header.find("OnFinished<"); at != std::string::npos; at = header.find("OnFinished<", at + 1)) {
    // Back to the parenthesis that opens this parameter list.
    int depth = 0;
    size_t open = at;
    while (open > 0) {
      const char c = header[--open];
      if (c == ')') ++depth;
      if (c == '(' && depth-- == 0) break;
      if (c == ';' || c == '{' || c == '}') {
        open = std::string::npos;
        break;
      }
    }
    if (open == std::string::npos || open == 0) continue;
    const std::string name = WordBefore(header, open);
    if (!name.empty() && name != "OnFinished") out.insert(name);
  }
  return out;
}

// The names called as members in the text ("x->Name(", "x.Name(", "x->Name<T>(").
std::set<std::string> MemberCalls(const std::string& body) {
  std::set<std::string> out;
  for (size_t at = 0; at < body.size(); ++at) {
    size_t from;
    if (body.compare(at, 2, "->") == 0) from = at + 2;
    else if (body[at] == '.') from = at + 1;
    else continue;
    size_t end = from;
    while (end < body.size() && IsWordChar(body[end])) ++end;
    if (end == from) continue;
    size_t next = end;
    if (next < body.size() && body[next] == '<') {
      const size_t close = body.find('>', next);
      if (close == std::string::npos || body.find_first_of("();{}", next) < close) continue;
      next = close + 1;
    }
    if (next < body.size() && body[next] == '(') out.insert(body.substr(from, end - from));
  }
  return out;
}

// The class of every NimblyDoInitShow defined in the sources whose body (with the lambdas in it)
// calls one of the operations; a file's class is its file name's stem, as files are named.
std::map<std::string, std::string> OpeningsThatSend(const fs::path& src, const std::set<std::string>& ops) {
  std::map<std::string, std::string> out;
  const std::string head = "::NimblyDoInitShow(";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (e.path().extension() != ".cpp") continue;
    const std::string text = Read(e.path());
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
      const size_t close = text.find(')', at);
      if (close == std::string::npos) break;
      size_t brace = close + 1;
      while (brace < text.size() && std::isspace(static_cast<unsigned char>(text[brace]))) ++brace;
      if (brace >= text.size() || text[brace] != '{') continue;  // a call, not a definition
      size_t end = brace + 1;
      for (int depth = 1; end < text.size() && depth > 0; ++end) depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
      for (const std::string& name : MemberCalls(text.substr(brace, end - brace)))
        if (ops.count(name)) {
          out[e.path().stem().string()] = name;
          break;
        }
    }
  }
  return out;
}

TEST(OpeningFaultsTable, EveryOpeningThatSendsHasItsRow) {
  const fs::path root = testing_support::SourceDir();
  // The holder's class is declared over its header and the group headers it includes.
  std::string declarations;
  for (const auto& e : fs::directory_iterator(root / "src/net"))
    if (e.path().extension() == ".h" && e.path().stem().string().starts_with("NimblyHttpWrapper"))
      declarations += Read(e.path());
  const std::set<std::string> ops = SendingOperations(declarations);
  ASSERT_GT(ops.size(), 100u) << "the holder's operations were not read";
  const std::map<std::string, std::string> sending = OpeningsThatSend(root / "src", ops);
  ASSERT_TRUE(sending.count("CountryWarFightRecordNimblyUIManager")) << "the scan finds no known opening";
  std::set<std::string> rows;
  for (const Opening& o : Openings()) rows.insert(o.className);
  for (const Opening& o : CacheOpenings()) rows.insert(o.className);
  for (const auto& [cls, op] : sending)
    EXPECT_TRUE(rows.count(cls) || NotYetSwept().count(cls)) << cls << " sends " << op << " while opening and has no row";
  for (const std::string& cls : NotYetSwept()) {
    EXPECT_FALSE(rows.count(cls)) << cls << " has its row: it leaves the list of the openings not yet swept";
    EXPECT_TRUE(sending.count(cls)) << cls << " sends nothing while opening";
  }
  for (const std::string& cls : rows) EXPECT_TRUE(sending.count(cls)) << cls << " has a row but sends nothing while opening";
}

}  // namespace
