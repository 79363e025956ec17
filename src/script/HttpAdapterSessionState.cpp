/*
 * Gives scripts access to the state of the session holder: plain fields to read and write,
 * computed values to read, lookups with arguments and a few small updates. Apart from the constant
 * flags and createKillWuJiangItem, the members find the holder through HolderOf at the moment of
 * use and keep no state of their own. Field, Query and Forward turn member pointers into bindings,
 * while members that need a null check or a fixed argument have their own lambdas. Purchase
 * reports are the strictest path: OnSubmit passes one on only while the holder's order is marked
 * as checked, and clears that mark first.
 */
#include "script/HttpAdapterSessionState.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "api/Orders.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "script/LuaHelper.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

// Returns a reference that is never null, so callers can use it directly; they still have to check
// the records inside the holder, which may be null.
W& HolderOf(Self<HttpAdapter> self) {
  // The facade's own holder comes first and the shared instance is only the fallback.
  NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
  // The error ends the script's call before any state is read or changed.
  if (!w) throw ScriptError("no session holder");
  return *w;
}

// A read-write property over a data member of the holder.
template <class M>
void Field(ClassBinder<HttpAdapter>& b, const char* name, M W::*member) {
  // Only the member pointer is captured, never a reference into the holder, so the binding stays
  // valid if the holder is replaced. The setter stores what it is given without a range check or a
  // notification.
  b.Property(
      name, [member](Self<HttpAdapter> self) -> M { return HolderOf(self).*member; },
      [member](Self<HttpAdapter> self, M v) { HolderOf(self).*member = std::move(v); });
}

// A read-only property over a const query of the holder without arguments.
template <class R>
void Query(ClassBinder<HttpAdapter>& b, const char* name, R (W::*pm)() const) {
  // decay_t strips a reference from the query's result, so the script receives its own value and
  // not a reference into the holder. Where the result is a shared pointer, only the pointer is
  // copied and the record stays shared.
  b.ReadOnly(name, [pm](Self<HttpAdapter> self) -> std::decay_t<R> { return (HolderOf(self).*pm)(); });
}

// A method forwarding its arguments to a const query of the holder.
template <class R, class... A>
void Forward(ClassBinder<HttpAdapter>& b, const char* name, R (W::*pm)(A...) const) {
  // Parameters are decayed as well: one declared as const std::string& becomes a std::string owned
  // by the lambda's call, so the reference passed to the holder stays valid until the query
  // returns.
  b.Method(name, [pm](Self<HttpAdapter> self, std::decay_t<A>... a) -> std::decay_t<R> {
    return (HolderOf(self).*pm)(a...);
  });
}

// A list field of the holder's server-limits record as the record's own live list view; nil
// while no server limits are cached.
plat::lua::Handle SysInfoList(W& w, const char* field) {
  plat::lua::Vm* vm = LuaHelper::Env();
  // Both the script environment and the record are needed; an empty handle is the answer when
  // either is absent.
  if (!vm || !w.sysInfo) return {};
  plat::lua::Handle env = vm->NewTable();
  // The cast shares ownership of the same record and copies nothing, which is why the list read
  // from r is the live one.
  env.Set("r", std::static_pointer_cast<plat::proto::Record>(w.sysInfo));
  // The field name is pasted into the chunk's source, so it must be a plain field name; the
  // callers here pass literals. For buyCountList the chunk is "return r.buyCountList", with r
  // found in env.
  plat::lua::Result got = vm->Run(std::string("return r.") + field, "sysInfo", env);
  // A failed run looks the same to the script as absent server limits: both give an empty handle,
  // and nothing is logged here.
  if (!got.ok() || got.values.empty()) return {};
  return got.values.front();
}

// A text as a whole decimal int; 0 when it is not one.
int32_t IntOr0(const std::string& text) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  // from_chars ignores the locale and accepts no leading spaces or plus sign. On failure v keeps
  // its 0.
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The whole text has to be used up: "60" gives 60, but "60.5" stops at the dot and gives 0.
  // Empty text and a number too large for 32 bits, such as "3000000000", also give 0.
  return ec == std::errc() && ptr == end ? v : 0;
}

// A script's purchase report: reported to the host only for the holder's own order after an
// order check credited it, once per such check.
void OnSubmit(W& w, const std::vector<std::string>& pars) {
  // The values are read by position: order, pid, pName, pData, money, then an optional gold. This
  // check has to come before pars[0] is touched below.
  if (pars.size() < 5) return plat::EngineLog::Error("OnSubmit: fewer than five values; nothing is reported");
  // The test for an empty orderId matters: without it, an empty pars[0] would match a holder that
  // has no order. An order that matches but has not been checked is refused too.
  if (w.orderId.empty() || pars[0] != w.orderId || !w.orderChecked)
    return plat::EngineLog::Error("OnSubmit: not the current checked order; nothing is reported");
  // Tested before orderChecked is cleared, so a call made without a bridge does not use up the
  // check and can be repeated.
  if (!w.payHost.onSubmit) return plat::EngineLog::Error("OnSubmit: no host bridge; nothing is reported");
  // Starts from the purchase built out of the holder's state; the six fields assigned below are
  // then replaced by the script's values, and any others stay as PurchaseOf set them.
  NimblyPayHost::Purchase p = ::api::PurchaseOf(w);
  p.order = pars[0];
  p.pid = pars[1];
  p.pName = pars[2];
  p.pData = pars[3];
  p.money = pars[4];
  // Five values give gold 0. With a sixth, "300" gives 300 and "abc" gives 0, so bad text here
  // does not stop the report.
  p.gold = pars.size() > 5 ? IntOr0(pars[5]) : 0;
  // Cleared before the host is called, so a second OnSubmit for this order is refused even if it
  // is made from inside onSubmit. The mark also stays cleared if that call throws.
  w.orderChecked = false;
  w.payHost.onSubmit(p);
}

}  // namespace

// The strings are the names scripts use, and the compiler checks only the member pointers beside
// them. Renaming a holder member is therefore harmless to scripts, while changing a string breaks
// those that use it.
void RegisterSessionStateBindings(ClassBinder<HttpAdapter>& b) {
  // ---- read-write properties ----
  Field(b, "serverDbName", &W::NimblyserverDbName);
  Field(b, "serverName", &W::NimblyserverName);
  Field(b, "showGoalTask", &W::NimblyShowGoalTask);
  Field(b, "showGiftCode", &W::NimblyShowGiftCode);
  Field(b, "showMainHuoDong", &W::NimblyShowMainHuoDong);
  Field(b, "showMainWuJiang", &W::NimblyShowMainWuJiang);
  Field(b, "showMainWuJiangType", &W::NimblyShowMainWuJiangType);
  Field(b, "showMainWuJiangName", &W::NimblyShowMainWuJiangName);
  Field(b, "nextPassRewardLevelId", &W::NimblyNextPassRewardLevelId);
  Field(b, "nextHardPassRewardLevelId", &W::NimblyNextHardPassRewardLevelId);
  Field(b, "nextHellPassRewardLevelId", &W::NimblyNextHellPassRewardLevelId);
  Field(b, "secretStoreMoneyId", &W::NimblySecretStoreMoneyId);
  Field(b, "secretStoreMoneyIcon", &W::NimblySecretStoreMoneyIcon);
  Field(b, "showFBCommunity", &W::NimblyShowFBCommunity);
  Field(b, "serverTime", &W::NimblyServerTime);
  Field(b, "jiaNianHuaHint", &W::NimblyJiaNianHuaHint);
  Field(b, "goalTaskHint", &W::NimblyGoalTaskHint);
  // Copied both ways: reading gives a new array, writing stores a new list.
  Field(b, "newYearFxsName", &W::NimblyNewYearFxsName);
  Field(b, "baZhenTuFirst", &W::NimblyBaZhenTuFirst);
  Field(b, "gongGaoDailyFirst", &W::NimblyGongGaoDailyFirst);
  // The two names differ here: scripts say InHostFighting, the holder's member is InHostingFight.
  Field(b, "InHostFighting", &W::InHostingFight);
  Field(b, "OppConditionSelected", &W::OppConditionSelected);
  Field(b, "FightConditionSelected", &W::FightConditionSelected);
  Field(b, "HostingFightCount", &W::HostingFightCount);
  Field(b, "HostingRefreshCount", &W::HostingRefreshCount);
  Field(b, "HostingHadFightCount", &W::HostingHadFightCount);
  Field(b, "HostingWinCount", &W::HostingWinCount);
  Field(b, "StopHostingFight", &W::StopHostingFight);
  Field(b, "hasLegion", &W::NimblyHasLegion);
  Field(b, "regTime", &W::RegTime);
  Field(b, "isAnonLogin", &W::isAnonLogin);
  Field(b, "user", &W::user);

  // ---- read-only properties ----
  Query(b, "createRoleGift", &W::NimblyCreateRoleGift);
  Query(b, "checkLegionTechInfoList", &W::NimblycheckLegionTechInfoList);
  Query(b, "checkLegionTechInfos", &W::NimblycheckLegionTechInfos);
  Query(b, "secretStoreTimesUp", &W::NimblySecretStoreTimesUp);
  // The lambda returns the pointer by value, so the script gets the holder's own record, or
  // nothing if it is null. Being read-only, the property can't be pointed at another record.
  b.ReadOnly("playerInfo", [](Self<HttpAdapter> self) { return HolderOf(self).playerInfo; });
  b.ReadOnly("sysInfo", [](Self<HttpAdapter> self) { return HolderOf(self).sysInfo; });
  // Each read runs a small chunk through SysInfoList, so a script that loops over the list does
  // better to keep it in a local.
  b.ReadOnly("buyCountList", [](Self<HttpAdapter> self) { return SysInfoList(HolderOf(self), "buyCountList"); });
  b.ReadOnly("buySaodangCountCost",
             [](Self<HttpAdapter> self) { return SysInfoList(HolderOf(self), "buySaodangCountCost"); });
  Query(b, "CurrentVIPBuyCount", &W::CurrentVIPBuyCount);
  Query(b, "PVEDaguanCount", &W::NimblyPVEDaguanCount);
  Query(b, "freePowerInit", &W::NimblyFreePowerInit);
  Query(b, "showRouletteActivity", &W::NimblyShowRouletteActivity);
  Query(b, "showSnowman", &W::NimblyShowSnowman);
  Query(b, "showCaoChuanJieJian", &W::NimblyShowCaoChuanJieJian);
  Query(b, "showDaYanSanJun", &W::NimblyShowDaYanSanJun);
  Query(b, "showLimitWuJiangActivity", &W::NimblyShowLimitWuJiangActivity);
  Query(b, "showBuyPowerActivity", &W::NimblyShowBuyPowerActivity);
  Query(b, "showXianRenActivity", &W::NimblyShowXianRenActivity);
  Query(b, "showHengSaoActivity", &W::NimblyShowHengSaoActivity);
  Query(b, "showPVEDoubleSoulActivity", &W::NimblyShowPVEDoubleSoulActivity);
  Query(b, "showJuBaoPenActivity", &W::NimblyShowJuBaoPenActivity);
  Query(b, "showBuyGift", &W::NimblyShowBuyGift);
  Query(b, "showDiceActivity", &W::NimblyShowDiceActivity);
  Query(b, "showLegionBossActivity", &W::NimblyShowLegionBossActivity);
  Query(b, "showActivityPveActivity", &W::ShowActivityPveActivity);
  Query(b, "currentLevelId", &W::CurrentLevelId);
  Query(b, "battleFormation", &W::BattleFormation);
  Query(b, "PVPBattleFormation", &W::PVPBattleFormation);
  Query(b, "nextPowerTime", &W::NextPowerTime);
  Query(b, "nextRobPowerTime", &W::NextRobPowerTime);
  Query(b, "nextSkillNumTime", &W::NextSkillNumTime);
  Query(b, "formationFight", &W::FormationFight);
  Query(b, "currentDaGuanIndex", &W::NimblyCurrentDaGuanIndex);
  Query(b, "currentXiaoGuanIndex", &W::NimblyCurrentXiaoGuanIndex);
  Query(b, "daGuanCount", &W::NimblyDaGuanCount);
  Query(b, "canSummonWuJiang", &W::NimblyCanSummonWuJiang);
  Query(b, "topFight", &W::NimblyTopFight);

  // ---- queries with arguments ----
  Forward(b, "ShowPVEActivity", &W::NimblyShowPVEActivity);
  Forward(b, "showPVEActivity", &W::NimblyShowPVEActivity);
  Forward(b, "isNewActivity", &W::NimblyIsNewActivity);
  Forward(b, "ShowWeekActivity", &W::NimblyShowWeekActivity);
  // Written out because the holder's operation takes an argument that scripts are not offered; it
  // is fixed to nullptr here.
  b.Method("GetPackageItems", [](Self<HttpAdapter> self) { return HolderOf(self).GetPackageItems(nullptr); });
  Forward(b, "GetPackageItem", &W::NimblyGetPackageItem);
  Forward(b, "GetPackageItemNum", &W::NimblyGetPackageItemNum);
  Forward(b, "GetPackageItemIncludeSoul", &W::NimblyGetPackageItemIncludeSoul);
  Forward(b, "GetAllWuJiangNames", &W::GetAllWuJiangNames);
  Forward(b, "GetAllWuJiangs", &W::NimblyGetAllWuJiangs);
  Forward(b, "GetWuJiang", &W::NimblyGetWuJiang);
  Forward(b, "GetWuJiangDetail", &W::NimblyGetWuJiangDetail);
  Forward(b, "findLieZhuanXiaoGuan", &W::NimblyFindLieZhuanXiaoGuan);
  Forward(b, "findLastActivityPveXiaoGuan", &W::FindLastActivityPveXiaoGuan);
  Forward(b, "GetSummonWuJiangs", &W::NimblyGetSummonWuJiangs);

  // ---- red-dot hint queries ----
  Query(b, "hasMail", &W::NimblyHasMail);
  Query(b, "hasTask", &W::NimblyHasTask);
  Query(b, "hasLoginReward", &W::NimblyHasLoginReward);
  Query(b, "hasAlwaysAttack", &W::NimblyHasAlwaysAttack);
  Query(b, "hasHengSao", &W::NimblyHasHengSao);
  Query(b, "hasQunXiong", &W::NimblyHasQunXiong);
  Query(b, "hasMoWang", &W::NimblyHasMoWang);
  Query(b, "hasXianRen", &W::NimblyHasXianRen);
  Query(b, "hasHuBao", &W::NimblyHasHuBao);
  Query(b, "hasTongTian", &W::NimblyHasTongTian);
  Query(b, "hasWangZhe", &W::NimblyHasWangZhe);
  Query(b, "hasExplore", &W::NimblyHasExplore);
  Query(b, "hasPVP", &W::NimblyHasPVP);
  Query(b, "hasZhaoXiang", &W::NimblyHasZhaoXiang);
  Query(b, "hasLookFor", &W::NimblyHasLookFor);
  Query(b, "hasHuoDong", &W::NimblyHasHuoDong);
  Query(b, "hasJiangCe", &W::NimblyHasJiangCe);
  Query(b, "hasBox", &W::NimblyHasBox);
  Query(b, "hasJiangLi", &W::NimblyHasJiangLi);
  Query(b, "hasPayGift", &W::NimblyHasPayGift);
  Query(b, "hasLookForGift", &W::NimblyHasLookForGift);
  Query(b, "hasHuntSoulGift", &W::NimblyHasHuntSoulGift);
  Query(b, "hasPayDayGift", &W::NimblyHasPayDayGift);
  Query(b, "hasDailyPayGift", &W::NimblyHasDailyPayGift);
  Query(b, "hasSpendGoldGift", &W::NimblyHasSpendGoldGift);
  Query(b, "hasCaiShen", &W::NimblyHasCaiShen);
  Query(b, "hasJuBaoPen", &W::NimblyHasJuBaoPen);
  Query(b, "hasMonthCard", &W::NimblyHasMonthCard);
  Query(b, "hasCallOutGift", &W::NimblyHasCallOutGift);
  Query(b, "hasFirstPayGift", &W::NimblyHasFirstPayGift);
  Query(b, "hasVIPGift", &W::NimblyHasVIPGift);
  Query(b, "hasGrowthFund", &W::NimblyHasGrowthFund);
  Query(b, "hasLevelGift", &W::NimblyHasLevelGift);
  Query(b, "hasFightReward", &W::NimblyHasFightReward);
  Query(b, "hasLoginGift", &W::NimblyHasLoginGift);
  Query(b, "showFightReward", &W::NimblyShowFightReward);
  Query(b, "showFreePower", &W::NimblyShowFreePower);
  Query(b, "showPayGift", &W::NimblyShowPayGift);
  Query(b, "showLookForGift", &W::NimblyShowLookForGift);
  Query(b, "showPayDayGift", &W::NimblyShowPayDayGift);
  Query(b, "showSpendGoldGift", &W::NimblyShowSpendGoldGift);
  Query(b, "showHuntSoulGift", &W::NimblyShowHuntSoulGift);
  Query(b, "showCallOutGift", &W::NimblyShowCallOutGift);
  Query(b, "showDailyPayGift", &W::NimblyShowDailyPayGift);
  Query(b, "showOnlineGift", &W::NimblyShowOnlineGift);
  Query(b, "showMonthCardGift", &W::NimblyShowMonthCardGift);
  Query(b, "showLifeTimeCardGift", &W::ShowLifeTimeCardGift);
  Query(b, "canReceiveMonthCardGift", &W::NimblyCanReceiveMonthCardGift);
  Query(b, "canReceiveLifeCardGift", &W::CanReceiveLifeCardGift);
  Query(b, "showCaiShen", &W::NimblyShowCaiShen);
  Query(b, "showJuBaoPen", &W::NimblyShowJuBaoPen);
  Query(b, "showFirstPayGift", &W::NimblyShowFirstPayGift);
  Query(b, "showLeiJiLoginGift", &W::NimblyShowLeiJiLoginGift);
  Query(b, "showVIP", &W::NimblyShowVIP);

  // ---- constant edition flags ----
  struct Flag {
    const char* name;
    bool value;
  };
  // These values are fixed when the class is registered. Their getters ignore self and never call
  // HolderOf, so they can be read without a session holder, where the properties above would raise
  // an error.
  for (Flag f : {Flag{"IsGeneralSDK", true}, Flag{"EnableLifeCard", true}, Flag{"NewGuide", true},
                 Flag{"EnableFacebook", false}, Flag{"Zeph_Marlo", false}, Flag{"IsEditor", false},
                 Flag{"IsAndroid", true}, Flag{"IsIOS", false}, Flag{"IsStorePay", false}}) {
    // The value is copied so that the lambda owns a plain bool and does not depend on the loop
    // variable, which ends with each turn.
    bool v = f.value;
    b.ReadOnly(f.name, [v](Self<HttpAdapter>) { return v; });
  }

  // ---- state services ----
  b.Method("OnSubmit", [](Self<HttpAdapter> self, std::vector<std::string> pars) { OnSubmit(HolderOf(self), pars); });
  b.Method("ClearHostingFight", [](Self<HttpAdapter> self) { HolderOf(self).ClearHostingFight(); });
  b.Method("GetSilverEnough", [](Self<HttpAdapter> self, int64_t needSilver) {
    const auto& p = HolderOf(self).playerInfo;
    // An exact match is enough: with 500 silver, a need of 500 gives true and 501 gives false.
    // Without playerInfo the answer is false, even for a need of 0.
    return p && p->silver >= needSilver;
  });
  b.Method("GetGoldEnough", [](Self<HttpAdapter> self, int64_t needGold) {
    const auto& p = HolderOf(self).playerInfo;
    // Same rule as for silver: equal is enough, and no playerInfo means false.
    return p && p->gold >= needGold;
  });
  // Builds a new item on each call and does not store it in the holder; it lives as long as the
  // script or something it was given to keeps it. self is unused, so no holder is needed.
  b.Method("createKillWuJiangItem", [](Self<HttpAdapter>, std::string wuJiang, int32_t killCount) {
    auto k = std::make_shared<KillWuJiangItem>();
    k->wuJiang = std::move(wuJiang);
    k->killCount = killCount;
    return k;
  });
  b.Method("UpdateFormationBoss", [](Self<HttpAdapter> self, std::string bossName) {
    const auto& f = HolderOf(self).BattleFormation();
    // Writes into the formation that the holder's query points to, not into a copy. Without a
    // formation the call does nothing and reports nothing.
    if (f) f->bossID = std::move(bossName);
  });
  b.Method("UpdateTherionBossFeedNum", [](Self<HttpAdapter> self, int32_t num) {
    const auto& info = HolderOf(self).therionBossHintInfo;
    // Changes the cached hint record only; the number is stored as given, and without a record the
    // call is silently dropped.
    if (info) info->feedNum = num;
  });
  b.Method("UpdateTherionBossStatus", [](Self<HttpAdapter> self, std::string name, int32_t status) {
    const auto& info = HolderOf(self).therionBossHintInfo;
    if (!info) return;
    // Linear search by exact name that skips null entries. If two entries share the name, only the
    // first is changed.
    for (const auto& s : info->simpleInfo) {
      if (s && s->name == name) {
        // Stored without a check of its range. A name that matches no entry leaves the list as it
        // was, and the script is not told.
        s->status = status;
        return;
      }
    }
  });
}

}  // namespace Client::Library
