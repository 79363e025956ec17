// The facade's session-state members through the real VM, over the holder filled by a main sync
// from the sample server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptSessionFixture.h"
#include "net/NimblyPayCache.h"
#include "records/Campaign.h"
#include "records/Orders.h"
#include "records/SessionCore.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"

namespace {

// The facade is reached through its script singleton, kept in the global A. The tests change state
// on one side, C++ or Lua, and read it back on the other.
class HttpAdapterSessionState : public ScriptSessionTest {
 protected:
  void SetUp() override {
    ScriptSessionTest::SetUp();
    // Skipped when the base setup failed, because an ASSERT there returns only from its own
    // function and this chunk needs a working VM.
    if (!HasFatalFailure()) Lua("A = Types['Client.Library.HttpAdapter'].Instance()");
  }
};

TEST_F(HttpAdapterSessionState, PropertiesReadAndWriteTheHolderUnderTheirScriptNames) {
  // The holder's fields are set directly and read under other names: InHostingFight, for one, is
  // InHostFighting in script.
  wrapper->NimblyserverDbName = "17";
  wrapper->InHostingFight = true;
  wrapper->RegTime = "2026-01-01";
  // The value does not fit 32 bits; cut down to them it would read 705032704.
  wrapper->NimblyServerTime = 5000000000LL;
  EXPECT_EQ(Get<std::string>("A.serverDbName"), "17");
  EXPECT_TRUE(Get<bool>("A.InHostFighting"));
  EXPECT_EQ(Get<std::string>("A.regTime"), "2026-01-01");
  EXPECT_EQ(Get<int64_t>("A.serverTime"), 5000000000LL);  // keeps its 64 bits
  Lua("A.serverName = 'Zone'; A.HostingWinCount = 4; A.hasLegion = true; A.user = 'acc'; A.isAnonLogin = true");
  EXPECT_EQ(wrapper->NimblyserverName, "Zone");
  EXPECT_EQ(wrapper->HostingWinCount, 4);
  EXPECT_TRUE(wrapper->NimblyHasLegion);
  EXPECT_EQ(wrapper->NimblyUser(), "acc");
  EXPECT_TRUE(wrapper->NimblyIsAnonLogin());
  // A wrong kind is a script error and leaves the value.
  EXPECT_FALSE(Run("A.HostingWinCount = 'many'").ok());
  EXPECT_EQ(wrapper->HostingWinCount, 4);
  // The constant edition flags.
  EXPECT_TRUE(Get<bool>("A.IsGeneralSDK and A.EnableLifeCard and A.NewGuide and A.IsAndroid"));
  // An "or" chain is false only when no operand is true, so a single flag switched on fails this
  // line.
  EXPECT_FALSE(Get<bool>("A.EnableFacebook or A.Zeph_Marlo or A.IsEditor or A.IsIOS or A.IsStorePay"));
  EXPECT_FALSE(Run("A.IsGeneralSDK = false").ok());
}

TEST_F(HttpAdapterSessionState, NewYearNamesAreCopiedBothWays) {
  // The source table is changed after the assignment, so a holder that kept the table instead of
  // its values would show 'changed'. Lua compares tables by identity, which is how "same" detects
  // a fresh array.
  Lua("local t = {'a', 'b'}; A.newYearFxsName = t; t[1] = 'changed'; "
      "got = A.newYearFxsName; same = got == A.newYearFxsName");
  EXPECT_EQ(wrapper->NimblyNewYearFxsName, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Get<std::string>("got[1] .. got[2]"), "ab");
  EXPECT_FALSE(Get<bool>("same"));  // every read is a new array
  // Writing into an array that was read must not reach the holder; a script has to assign the
  // whole property to change the names.
  Lua("got[1] = 'z'");
  EXPECT_EQ(wrapper->NimblyNewYearFxsName[0], "a");
}

TEST_F(HttpAdapterSessionState, ServerLimitListsAreLiveAndTheVipRowFollowsThePlayer) {
  ASSERT_TRUE(wrapper->sysInfo);
  size_t rows = wrapper->sysInfo->buyCountList.size();
  EXPECT_EQ(Get<int64_t>("#A.buyCountList"), static_cast<int64_t>(rows));
  // Script index 1 is row 0 of the C++ list, and the write lands in the holder's own row.
  Lua("A.buyCountList[1].pveCount = 77");
  EXPECT_EQ(wrapper->sysInfo->buyCountList[0]->pveCount, 77);
  EXPECT_TRUE(Get<bool>("A.buyCountList[999] == nil"));  // out of range reads nothing
  struct Case {
    int32_t vip;
    bool found;
  };
  // The level is changed between reads without another sync, so the row has to be looked up at
  // each read. Level 99 has no row and reads as nil.
  for (Case c : {Case{3, true}, Case{0, true}, Case{99, false}}) {
    wrapper->playerInfo->VipLevel = c.vip;
    EXPECT_EQ(Get<bool>("A.CurrentVIPBuyCount ~= nil"), c.found) << c.vip;
    if (c.found) {
      EXPECT_EQ(Get<int32_t>("A.CurrentVIPBuyCount.vip"), c.vip);
    }
  }
  // 99 is left over from the last round of the loop, so this also shows that the script sees the
  // current record.
  EXPECT_EQ(Get<int32_t>("A.playerInfo.VipLevel"), 99);
  Lua("A.playerInfo.gold = 0");  // the player record itself
  EXPECT_EQ(wrapper->playerInfo->gold, 0);
}

TEST_F(HttpAdapterSessionState, QueriesForwardToTheCaches) {
  // Weekly flags: in range, set and unset; beyond the server's list false; a wrong kind an error.
  struct Case {
    const char* expr;
    bool want;
  };
  // These amounts sit on the edge of the comparisons below: 0 silver covers a price of 0 but not
  // 1, and 10 gold covers 10 but not 11.
  wrapper->playerInfo->silver = 0;
  wrapper->playerInfo->gold = 10;
  // The last two rows state no fixed value. One checks that two spellings agree; the other holds
  // only for a real boolean, since with nil the inner comparison gives false and nil is not equal
  // to false.
  for (Case c : {Case{"A:ShowWeekActivity(0)", true}, Case{"A:ShowWeekActivity(3)", false},
                 Case{"A:ShowWeekActivity(500)", false}, Case{"A:ShowWeekActivity(-1)", false},
                 Case{"A:GetSilverEnough(0)", true}, Case{"A:GetSilverEnough(1)", false},
                 Case{"A:GetGoldEnough(10)", true}, Case{"A:GetGoldEnough(11)", false},
                 Case{"A:showPVEActivity(0) == A:ShowPVEActivity(0)", true},
                 Case{"A.hasMail == (A.hasMail == true)", true}}) {
    EXPECT_EQ(Get<bool>(c.expr), c.want) << c.expr;
  }
  EXPECT_EQ(Get<bool>("A.showRouletteActivity"), wrapper->NimblyShowRouletteActivity());
  EXPECT_EQ(Get<bool>("A.showPayGift"), wrapper->NimblyShowPayGift());
  EXPECT_EQ(Get<bool>("A.showPayDayGift"), wrapper->NimblyShowPayDayGift());
  // A string or nil argument must raise an error and not pass as index or price 0.
  EXPECT_FALSE(Run("return A:ShowWeekActivity('x')").ok());
  EXPECT_FALSE(Run("return A:GetSilverEnough(nil)").ok());
  // Bag and generals.
  EXPECT_EQ(Get<int64_t>("#A:GetPackageItems()"), static_cast<int64_t>(wrapper->GetPackageItems().size()));
  EXPECT_EQ(Get<int32_t>("A:GetPackageItemNum('box_silver')"), wrapper->NimblyGetPackageItemNum("box_silver"));
  EXPECT_TRUE(Get<bool>("A:GetPackageItem('no_such_item') == nil"));
  EXPECT_EQ(Get<int64_t>("#A:GetAllWuJiangNames()"), static_cast<int64_t>(wrapper->GetAllWuJiangNames().size()));
  EXPECT_EQ(Get<int32_t>("A.currentLevelId"), wrapper->CurrentLevelId());
  EXPECT_EQ(Get<int64_t>("A.topFight"), wrapper->NimblyTopFight());
}

TEST_F(HttpAdapterSessionState, StateServicesChangeTheCachedRecords) {
  // Both asserts guard the element access below, which would be undefined on a null record or an
  // empty list.
  ASSERT_TRUE(wrapper->therionBossHintInfo);
  ASSERT_FALSE(wrapper->therionBossHintInfo->simpleInfo.empty());
  std::string boss = wrapper->therionBossHintInfo->simpleInfo[0]->name;
  // The unknown name comes after the valid update on purpose: if it fell back to the first boss,
  // the status would end as 9 and not 2. It must not raise an error either, or the chunk would
  // fail.
  Lua("A:UpdateTherionBossFeedNum(3); A:UpdateTherionBossStatus('" + boss + "', 2); "
      "A:UpdateTherionBossStatus('nobody', 9); A:UpdateFormationBoss('therion_x')");
  EXPECT_EQ(wrapper->therionBossHintInfo->feedNum, 3);
  EXPECT_EQ(wrapper->therionBossHintInfo->simpleInfo[0]->status, 2);
  ASSERT_TRUE(wrapper->BattleFormation());
  EXPECT_EQ(wrapper->BattleFormation()->bossID, "therion_x");
  Lua("k = A:createKillWuJiangItem('GuanYu', 5)");
  EXPECT_EQ(Get<std::string>("k.wuJiang"), "GuanYu");
  EXPECT_EQ(Get<int32_t>("k.killCount"), 5);
  // Set to true first, so that the false afterwards can only come from the call.
  wrapper->InHostingFight = true;
  Lua("A:ClearHostingFight()");
  EXPECT_FALSE(wrapper->InHostingFight);
}

TEST_F(HttpAdapterSessionState, OnSubmitReportsOnlyTheHoldersOwnCheckedOrderOnce) {
  std::vector<NimblyPayHost::Purchase> reports;
  wrapper->payHost.onSubmit = [&](const NimblyPayHost::Purchase& p) { reports.push_back(p); };
  wrapper->NimblyserverDbName = "17";
  // The order id and the check flag are set by hand, so each condition can be tried without a
  // payment running.
  wrapper->orderId = "ord-1";
  wrapper->orderChecked = false;
  const std::string five = "{'ord-1', 'pid', 'name', 'data', '6'}";
  // Not yet credited by an order check, another order, too few values: nothing is reported.
  Lua("A:OnSubmit(" + five + ")");
  // The first refusal rested on this flag. With it set, the next ones rest on the order id and on
  // the number of values.
  wrapper->orderChecked = true;
  Lua("A:OnSubmit({'ord-2', 'pid', 'name', 'data', '6'}); A:OnSubmit({'ord-1', 'pid', 'name', 'data'}); "
      "A:OnSubmit({})");
  EXPECT_FALSE(Run("A:OnSubmit(nil)").ok());
  // Covers all the calls above: a wrong or short array is ignored quietly, while nil is a script
  // error.
  EXPECT_TRUE(reports.empty());
  struct Case {
    std::string sixth;  // empty: five values only
    int32_t gold;
  };
  // The optional sixth value is the gold count. Text that is no number counts as 0 and does not
  // hold back the report.
  for (const Case& c : {Case{"", 0}, Case{"'60'", 60}, Case{"'sixty'", 0}}) {
    // Set again in every round because a report uses the check up.
    wrapper->orderChecked = true;
    std::string arr = five;
    // The insert position is that of the closing brace, so "'6'}" becomes "'6', '60'}".
    if (!c.sixth.empty()) arr.insert(arr.size() - 1, ", " + c.sixth);
    Lua("A:OnSubmit(" + arr + "); A:OnSubmit(" + arr + ")");  // the second finds the check used
    ASSERT_EQ(reports.size(), 1u) << c.sixth;
    const NimblyPayHost::Purchase& p = reports[0];
    EXPECT_EQ(p.serverId, "17");
    EXPECT_EQ(p.order, "ord-1");
    EXPECT_EQ(p.pid, "pid");
    EXPECT_EQ(p.money, "6");
    EXPECT_EQ(p.gold, c.gold);
    // The player's id and level are taken from the holder; the script's array does not carry them.
    EXPECT_EQ(p.playerId, wrapper->playerInfo->playerId);
    EXPECT_EQ(p.vipLevel, wrapper->playerInfo->VipLevel);
    reports.clear();
  }
}

TEST_F(HttpAdapterSessionState, OnSubmitNeedsACreditingCheckAfterThePayOfThatOrder) {
  int reports = 0;
  wrapper->payHost.onSubmit = [&](const NimblyPayHost::Purchase&) { ++reports; };
  auto check = std::make_shared<NimblyCheckOrderResp>();
  check->success = true;  // no gift items: the holder's own report sends nothing
  // The credit is granted before the pay, so the missing report below shows that the pay took it
  // away, not that it was never there.
  wrapper->NimblydoOnPayStatics(check);
  // A new pay drops the credit of the order before it.
  wrapper->NimblyPay(nullptr, "ord-3", nullptr);
  EXPECT_EQ(wrapper->orderId, "ord-3");
  Lua("A:OnSubmit({'ord-3', 'p', 'n', 'd', '1'})");
  EXPECT_EQ(reports, 0);
  // The same response object is reused with its flag turned: a failed check after the pay gives no
  // credit.
  check->success = false;
  wrapper->NimblydoOnPayStatics(check);
  Lua("A:OnSubmit({'ord-3', 'p', 'n', 'd', '1'})");
  EXPECT_EQ(reports, 0);
  // Only now is the order complete: the pay, then a successful check, then the script's report.
  check->success = true;
  wrapper->NimblydoOnPayStatics(check);
  Lua("A:OnSubmit({'ord-3', 'p', 'n', 'd', '1'})");
  EXPECT_EQ(reports, 1);
}

}  // namespace
