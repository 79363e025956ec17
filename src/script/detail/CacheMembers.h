/*
 * Turns table rows into script methods of HttpAdapter. At registration a row macro checks the
 * member's name against the operation's and calls Bind, which deduces the cache class and the
 * parameter types from the operation's pointer and passes them to BindCall. When a script later
 * calls the method, BindCall's closure finds the wrapper behind self, lets Param build every
 * argument, and then fetches the cache and calls the operation. RecordArg tells Param which
 * parameters are records or record lists. A closure keeps just the getter and the operation; the
 * data stays in the wrapper's caches.
 */
#pragma once
// The cache members' table and the binding machinery its rows expand to, shared by the sources
// that bind one part of the table each (one source binding all 163 members was the slowest unit of
// the build).
#include "script/HttpAdapterCaches.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "script/HttpAdapterTwins.h"


namespace Client::Library {
namespace cache_access {

using plat::lua::ClassBinder;
using plat::lua::Self;

// How the record arguments of a row come from scripts: as records, or as bytes (a list as an
// array of byte arrays) that the member decodes.
enum class Pass { Record, Bytes };

// Sorts parameter types at compile time for Param. This general form catches whatever the two
// specialisations below do not, such as int32_t, bool or std::string: both flags are false and
// there is no nested type, so code that tried to decode such a parameter would fail to compile
// instead of misreading it. It is looked up with const and references already stripped, because
// const std::shared_ptr<R>& would otherwise match neither specialisation and be treated as a plain
// value.
template <class T>
struct RecordArg {
  static constexpr bool kOne = false;
  static constexpr bool kList = false;
};
// Matches one record held by shared pointer. The requires clause keeps a shared pointer to some
// other class out, and that class then falls back to the general form and is passed as it is. R
// has to be a complete type where this is checked, since std::is_base_of needs the definition of a
// class to see its bases; a row whose record type is merely forward declared does not build.
template <class R>
  requires std::is_base_of_v<plat::proto::Record, R>
struct RecordArg<std::shared_ptr<R>> {
  static constexpr bool kOne = true;
  static constexpr bool kList = false;
  using type = R;
};
// Matches a vector of shared record pointers. The nested type is the element's record class, not
// the vector, because the list decoder is instantiated for one element type. kOne stays false
// here, so for a given parameter at most one of the two Bytes specialisations of Param applies and
// the choice is never ambiguous.
template <class R>
  requires std::is_base_of_v<plat::proto::Record, R>
struct RecordArg<std::vector<std::shared_ptr<R>>> {
  static constexpr bool kOne = false;
  static constexpr bool kList = true;
  using type = R;
};

// One parameter of a cache operation: what the script passes (S) and the operation's value made
// from it (Take).
template <Pass K, class P>
struct Param {
  using N = std::remove_cvref_t<P>;
  using S = N;
  // Serves record parameters under Pass::Record and non-record parameters under both passes, so a
  // row whose operation takes no record binds the same way whichever pass it names. N drops const
  // and references, so the script side always yields an owned value: the signature void(const
  // std::string&, int32_t, double) gives std::string, int32_t and double as the S types. The value
  // is then moved on, not copied.
  static N Take(S&& s) {
    // Checked for lists alone; a single null record pointer would go through Take unchanged. Under
    // Pass::Bytes a record list uses its own specialisation, so this loop does not run for it. The
    // message counts from 1 as Lua does: a hole at s[2] is reported as "element 3". The throw
    // happens while arguments are still being built, so the cache operation has not started and
    // the cache is not left with half a list.
    if constexpr (RecordArg<N>::kList) {
      // A record list reaches the cache without holes.
      for (size_t i = 0; i < s.size(); ++i)
        if (!s[i]) throw ScriptError("element " + std::to_string(i + 1) + ": nil where a record is expected");
    }
    return std::move(s);
  }
};
// One record that the script hands over in encoded form. S is optional so that a missing value can
// be told apart from an empty byte string, and both cases are left to DecodeForScript to judge.
// Being constrained and fixed to Pass::Bytes, this form wins over the general one, which is what
// keeps an operation's signature free of any mention of bytes: the same NimblyUpdatePackageItem is
// bound once with bytes and once with a record.
template <class P>
  requires RecordArg<std::remove_cvref_t<P>>::kOne
struct Param<Pass::Bytes, P> {
  using N = std::remove_cvref_t<P>;
  using S = std::optional<plat::Bytes>;
  static N Take(S&& s) { return HttpAdapter::DecodeForScript<typename RecordArg<N>::type>(s); }
};
// A list of encoded records. Each element is optional in its own right, so a gap in the script's
// array arrives as an empty element at its own position and later elements do not shift. The whole
// vector goes to DecodeListForScript in one call, which returns the finished record list, and the
// null check in the general form is not applied on this path.
template <class P>
  requires RecordArg<std::remove_cvref_t<P>>::kList
struct Param<Pass::Bytes, P> {
  using N = std::remove_cvref_t<P>;
  using S = std::vector<std::optional<plat::Bytes>>;
  static N Take(S&& s) { return HttpAdapter::DecodeListForScript<typename RecordArg<N>::type>(s); }
};

// The bound member over cache operation `op` (a member function of the cache, or a function taking
// the cache first): every argument is converted (every element decoded) before the one call.
template <Pass K, class Get, class Op, class C, class R, class... P>
void BindCall(ClassBinder<HttpAdapter>& b, const char* member, Get get, Op op) {
  // The parameter list is spelled from Param's S types, so the binder sees what the script passes,
  // not what the operation takes. Results are returned by value: an operation that returns a
  // reference into a cache has its result copied, and the script does not hold a reference into
  // the cache's storage. The pass has no effect on results. get and op are captured by value
  // because the closure outlives the Bind call that made it.
  b.Method(member, [get, op](Self<HttpAdapter> self, typename Param<K, P>::S... a) -> std::remove_cvref_t<R> {
    NimblyHttpWrapper& w = twin::HolderOf(self);
    // Braces matter here: list initialisation evaluates the Take calls from left to right, whereas
    // ordinary function arguments have no fixed order. With two bad arguments, the first one is
    // therefore the one reported. The tuple owns the converted values, so operations taking const
    // references are bound to objects that live until the call has returned. With no parameters
    // the tuple is empty and the operation is called with no arguments.
    std::tuple<std::remove_cvref_t<P>...> args{Param<K, P>::Take(std::move(a))...};
    // C is the class named in the operation's pointer type, which for an inherited operation is
    // the base that declares it, so this line may convert the wrapper's cache to a base reference.
    // It must stay a reference, as a copy would take the update and then be thrown away. Fetching
    // it after the conversion means a failed argument leaves before the cache is touched.
    C& cache = get(w);
    return std::apply(
        [&](auto&... n) -> std::remove_cvref_t<R> {
          // The two kinds of operation need different call syntax, and the branch has to be if
          // constexpr: for a plain function pointer the expression cache.*op is ill-formed, so an
          // ordinary if would not compile. The arguments are passed as lvalues from the tuple,
          // which suits parameters taken by value or by const reference; a parameter declared as
          // an rvalue reference would not bind. Returning a void call is allowed, so operations
          // without a result need no branch of their own.
          if constexpr (std::is_member_function_pointer_v<Op>) {
            return (cache.*op)(n...);
          } else {
            return op(cache, n...);
          }
        },
        args);
  });
}

// Deduces C, R and P from the pointer, so a row need not repeat the signature and a changed
// operation changes its binding by itself. K comes first because it is the one argument that
// cannot be deduced and has to be written by the caller. Deduction needs a single function: the
// bare address of an overloaded operation has no type of its own, which is why such rows go
// through a cast.
template <Pass K, class Get, class C, class R, class... P>
void Bind(ClassBinder<HttpAdapter>& b, const char* member, Get get, R (C::*op)(P...)) {
  BindCall<K, Get, decltype(op), C, R, P...>(b, member, get, op);
}
// A const member function has a different pointer type from a non-const one, so without this
// overload an operation declared const would match no Bind at all. C is still deduced without
// const, and BindCall can use one C& for both kinds, since a const operation may be called on a
// mutable cache.
template <Pass K, class Get, class C, class R, class... P>
void Bind(ClassBinder<HttpAdapter>& b, const char* member, Get get, R (C::*op)(P...) const) {
  BindCall<K, Get, decltype(op), C, R, P...>(b, member, get, op);
}
// For a function that takes the cache as its first parameter. That parameter becomes C and is left
// out of P, so scripts do not pass it: the function for updateExclusiveForgeInfo has two
// parameters, yet the bound member takes one. A lambda does not match this parameter by itself,
// because deduction ignores its conversion to a function pointer; the unary plus in the table
// forces that conversion, and it works only while the lambda captures nothing.
template <Pass K, class Get, class C, class R, class... P>
void Bind(ClassBinder<HttpAdapter>& b, const char* member, Get get, R (*op)(C&, P...)) {
  BindCall<K, Get, decltype(op), C, R, P...>(b, member, get, op);
}

// decltype of a member access gives the type the member was declared with, reference included.
// Naming a member through a reference type, as in &T::op, is not valid, so the reference is
// stripped first; for a member held by value this changes nothing.
template <class W>
using CacheOf = std::remove_reference_t<W>;
// The member function type of signature Sig in class C (one form of an overloaded operation).
template <class Sig, class C>
using MemberOf = Sig C::*;

// Neither flag alters how a member is bound. They are read by NIMBLY_CACHE_RULE at compile time,
// so an exception to the naming rule has to be stated in its row and cannot slip in through a
// typing error.
inline constexpr bool Named = true;   // the naming rule links member and operation
inline constexpr bool Listed = false;  // a row the naming rule does not cover

}  // namespace cache_access

// Each binds one part of the table (HttpAdapterCachesCampaign.cpp, ...Pay.cpp, ...Modes.cpp).
void RegisterCampaignCacheMembers(plat::lua::ClassBinder<HttpAdapter>& b);
void RegisterPayCacheMembers(plat::lua::ClassBinder<HttpAdapter>& b);
void RegisterModeCacheMembers(plat::lua::ClassBinder<HttpAdapter>& b);

}  // namespace Client::Library

// The table, in three parts: ROW(cache, member, operation, pass, rule); OVERLOAD(..., signature) picks one form of
// an overloaded operation; WITH(..., function) calls the operation through a function that fixes
// an argument the script does not give.
#define NIMBLY_SCRIPT_CACHE_MEMBERS_CAMPAIGN(ROW, OVERLOAD, WITH)                                                 \
  /* pveCache */                                                                                                  \
  ROW(pveCache, findDaGuanDetail, NimblyFindDaGuanDetail, Record, Named)                                          \
  ROW(pveCache, findPveChapterReward, NimblyFindPveChapterReward, Record, Named)                                  \
  ROW(pveCache, updateDaGuanIndex, NimblyUpdateDaGuanIndex, Bytes, Named)                                         \
  ROW(pveCache, updateDaGuanDetailInfo, NimblyUpdateDaGuanDetailInfo, Bytes, Named)                               \
  ROW(pveCache, updateDaGuanDetail, NimblyUpdateDaGuanDetail, Bytes, Named)                                       \
  ROW(pveCache, updatePveChapterReward, UpdatePveChapterReward, Bytes, Named)                                     \
  ROW(pveCache, updateDaGuanDetails, UpdateDaGuanDetails, Bytes, Named)                                           \
  ROW(pveCache, updatePveChapterRewards, UpdatePveChapterRewards, Bytes, Named)                                   \
  ROW(pveCache, updateXiaoGuan, NimblyUpdateXiaoGuan, Record, Named)                                              \
  ROW(pveCache, getDaGuanIndex, DaGuans, Record, Listed)                                                          \
  ROW(pveCache, getXiaoGuan, NimblyGetXiaoGuan, Record, Named)                                                    \
  ROW(pveCache, pveCacheClear, NimblyClear, Record, Named)                                                        \
  /* wuJCache */                                                                                                  \
  ROW(wuJCache, wuJiangCacheClear, NimblyClear, Record, Named)                                                    \
  OVERLOAD(wuJCache, updateLegionTechInfo, NimblyupdateLegionTechInfo, Bytes, Named,                              \
           void(const std::shared_ptr<LegionTechInfo>&))                                                          \
  OVERLOAD(wuJCache, updateLegionTechInfo, NimblyupdateLegionTechInfo, Record, Named,                             \
           void(const std::string&, int32_t, double))                                                             \
  ROW(wuJCache, updateLegionTechInfos, NimblyupdateLegionTechInfos, Bytes, Named)                                 \
  ROW(wuJCache, findWuJiangInfo, NimblyFindWuJiangInfo, Record, Named)                                            \
  ROW(wuJCache, updateWuJiangInfo, NimblyUpdateWuJiangInfo, Record, Named)                                        \
  ROW(wuJCache, updateWuJiangs, NimblyUpdateWuJiangs, Record, Named)                                              \
  ROW(wuJCache, updateWuJiangDetail, NimblyUpdateWuJiangDetail, Record, Named)                                    \
  ROW(wuJCache, updateWuJiangDetails, NimblyUpdateWuJiangDetails, Record, Named)                                  \
  ROW(wuJCache, findWuJiangDetail, NimblyFindWuJiangDetail, Record, Named)                                        \
  ROW(wuJCache, updateWuJiangKillNum, NimblyUpdateWuJiangKillNum, Record, Named)                                  \
  ROW(wuJCache, NimblyUpdateLieZhuanItem, NimblyUpdateLieZhuanItem, Record, Named)                                \
  ROW(wuJCache, updateLieZhuanItems, NimblyUpdateLieZhuanItems, Record, Named)                                    \
  ROW(wuJCache, findLieZhuanItem, NimblyFindLieZhuanItem, Record, Named)                                          \
  ROW(wuJCache, NimblyUpdateLieZhuanXiaoGuan, NimblyUpdateLieZhuanXiaoGuan, Record, Named)                        \
  ROW(wuJCache, updateActivityItem, UpdateActivityItem, Record, Named)                                            \
  ROW(wuJCache, updateActivityItems, UpdateActivityItems, Bytes, Named)                                           \
  ROW(wuJCache, findActivityItem, FindActivityItem, Record, Named)                                                \
  ROW(wuJCache, findActivityXiaoGuan, FindActivityXiaoGuan, Record, Named)                                        \
  ROW(wuJCache, updateActivityXiaoGuan, UpdateActivityXiaoGuan, Bytes, Named)                                     \
  ROW(wuJCache, findLastActivityXiaoguan, FindLastActivityXiaoguan, Record, Named)                                \
  ROW(wuJCache, updateFormation, NimblyUpdateFormation, Bytes, Named)                                             \
  ROW(wuJCache, updateYaoShui, NimblyUpdateYaoShui, Bytes, Named)                                                 \
  ROW(wuJCache, updateYaoShuis, NimblyUpdateYaoShuis, Bytes, Named)                                               \
  ROW(wuJCache, updateWuJiangKillItems, NimblyUpdateWuJiangKillItems, Bytes, Named)                               \
  ROW(wuJCache, findPackageItem, NimblyFindPackageItem, Record, Named)                                            \
  ROW(wuJCache, updatePackageItem, NimblyUpdatePackageItem, Bytes, Named)                                         \
  ROW(wuJCache, updatePackageSingleItem, NimblyUpdatePackageItem, Record, Listed)                                 \
  ROW(wuJCache, updatePackageItems, NimblyUpdatePackageItems, Record, Named)                                      \
  ROW(wuJCache, updateStoreItem, NimblyUpdateStoreItem, Bytes, Named)                                             \
  ROW(wuJCache, updateStoreResp, NimblyUpdateStoreResp, Bytes, Named)                                             \
  ROW(wuJCache, updateStoreRefreshItems, NimblyUpdateStoreRefreshItems, Bytes, Named)                             \
  WITH(wuJCache, updateExclusiveForgeInfo, NimblyUpdateExclusiveForgeInfo, Bytes, Named,                          \
       +[](NimblyWuJiangCache& c, const std::shared_ptr<ExclusiveForgeResp>& resp) {                              \
         c.NimblyUpdateExclusiveForgeInfo(resp, &NimblyHttpWrapper::NimblySortExclusiveWeapon);                   \
       })                                                                                                         \
  ROW(wuJCache, updateExclusiveWeapon, NimblyUpdateExclusiveWeapon, Bytes, Named)

// A row such as updateGift over NimblyUpdateGift expands to the two naming checks and one
// Bind<Pass::Bytes> call. updateCreateRoleGift appears twice on purpose: one name is registered
// for two forms, one taking an encoded record and one taking a bool. Rows carry no separators
// because the row macros end their own statements. Notes between rows must use the block form,
// since a line comment would swallow every continued line after it, and each line but the last
// needs its backslash.
#define NIMBLY_SCRIPT_CACHE_MEMBERS_PAY(ROW, OVERLOAD, WITH)                                                      \
  /* payCache */                                                                                                  \
  ROW(payCache, payCacheClear, NimblyClear, Record, Named)                                                        \
  ROW(payCache, updateGift, NimblyUpdateGift, Bytes, Named)                                                       \
  ROW(payCache, updateGifts, NimblyUpdateGifts, Bytes, Named)                                                     \
  ROW(payCache, updatePayGift, NimblyUpdatePayGift, Bytes, Named)                                                 \
  ROW(payCache, updatePayGiftResp, NimblyUpdatePayGiftResp, Bytes, Named)                                         \
  ROW(payCache, updateLookForGift, NimblyUpdateLookForGift, Bytes, Named)                                         \
  ROW(payCache, updateLookForGiftResp, NimblyUpdateLookForGiftResp, Bytes, Named)                                 \
  ROW(payCache, updateLookForCount, NimblyUpdateLookForCount, Record, Named)                                      \
  ROW(payCache, updateHuntSoulGift, NimblyUpdateHuntSoulGift, Bytes, Named)                                       \
  ROW(payCache, updateHuntSoulGiftResp, NimblyUpdateHuntSoulGiftResp, Bytes, Named)                               \
  ROW(payCache, updateHuntSoulCount, NimblyUpdateHuntSoulCount, Record, Named)                                    \
  ROW(payCache, updatePayDayGift, NimblyUpdatePayDayGift, Bytes, Named)                                           \
  ROW(payCache, updatePayDayTotalGift, NimblyUpdatePayDayTotalGift, Bytes, Named)                                 \
  ROW(payCache, updatePayDayGiftResp, NimblyUpdatePayDayGiftResp, Bytes, Named)                                   \
  ROW(payCache, updateOnlineGiftResp, NimblyUpdateOnlineGiftResp, Bytes, Named)                                   \
  ROW(payCache, updateCaiShenResp, NimblyUpdateCaiShenResp, Bytes, Named)                                         \
  ROW(payCache, NimblyUpdateJuBaoPenResp, NimblyUpdateJuBaoPenResp, Bytes, Named)                                 \
  ROW(payCache, getBuySilver, NimblyGetBuySilver, Record, Named)                                                  \
  ROW(payCache, getBuyPower, NimblyGetBuyPower, Record, Named)                                                    \
  ROW(payCache, updateBuySilver, NimblyUpdateBuySilver, Bytes, Named)                                             \
  ROW(payCache, updateBuyPower, NimblyUpdateBuyPower, Bytes, Named)                                               \
  ROW(payCache, getMonthCard, NimblyGetMonthCard, Record, Named)                                                  \
  ROW(payCache, getLifeTimeCard, getLifeTimeCard, Record, Named)                                                  \
  ROW(payCache, gCallOutGift, GetCallOutGift, Record, Listed)                                                     \
  OVERLOAD(payCache, updateCreateRoleGift, UpdateCreateRoleGift, Bytes, Named,                                    \
           std::shared_ptr<CreateRoleRewardResp>(const std::shared_ptr<CreateRoleRewardResp>&))                   \
  OVERLOAD(payCache, updateCreateRoleGift, UpdateCreateRoleGift, Record, Named,                                   \
           std::shared_ptr<CreateRoleRewardResp>(bool))                                                           \
  ROW(payCache, updateMonthCard, NimblyUpdateMonthCard, Bytes, Named)                                             \
  ROW(payCache, updateLifeTimeCard, UpdateLifeTimeCard, Bytes, Named)                                             \
  ROW(payCache, updateCallOutGift, NimblyUpdateCallOutGift, Bytes, Named)                                         \
  ROW(payCache, getFirstPayGift, NimblyGetFirstPayGift, Record, Named)                                            \
  ROW(payCache, updateFirstPayGift, NimblyUpdateFirstPayGift, Bytes, Named)                                       \
  ROW(payCache, getVIPGiftResp, NimblyGetVIPGiftResp, Record, Named)                                              \
  ROW(payCache, updateVIPGiftResp, NimblyUpdateVIPGiftResp, Bytes, Named)                                         \
  ROW(payCache, updateVIPLevelGiftResp, NimblyUpdateVIPLevelGiftResp, Bytes, Named)                               \
  ROW(payCache, updateVIPLevelGiftItem, NimblyUpdateVIPLevelGiftItem, Bytes, Named)                               \
  ROW(payCache, findGrowthFundResp, NimblyFindGrowthFundResp, Record, Named)                                      \
  ROW(payCache, updateGrowthFund, UpdateGrowthFund, Bytes, Named)                                                 \
  ROW(payCache, updateGrowthFunds, NimblyUpdateGrowthFunds, Bytes, Named)                                         \
  ROW(payCache, UpdateDayPayLittleResp, NimblyUpdateDayPayLittleResp, Bytes, Named)                               \
  ROW(payCache, UpdateHuntHorseResp, NimblyUpdateHuntHorseResp, Bytes, Named)                                     \
  ROW(payCache, UpdateHuntSoulResp, NimblyUpdateHuntSoulResp, Bytes, Named)                                       \
  ROW(payCache, NimblyUpdateLeiJiLoginGiftResp, NimblyUpdateLeiJiLoginGiftResp, Bytes, Named)                     \
  ROW(payCache, updateLevelGiftResp, NimblyUpdateLevelGiftResp, Bytes, Named)                                     \
  ROW(payCache, updateLevelGiftItem, NimblyUpdateLevelGiftItem, Bytes, Named)                                     \
  ROW(payCache, updateLoginGiftResp, NimblyUpdateLoginGiftResp, Bytes, Named)                                     \
  ROW(payCache, updateFightRewardResp, NimblyUpdateFightRewardResp, Bytes, Named)                                 \
  ROW(payCache, updateFightRewardItem, NimblyUpdateFightRewardItem, Bytes, Named)                                 \
  ROW(payCache, updateDailyPayGift, NimblyUpdateDailyPayGift, Bytes, Named)                                       \
  ROW(payCache, updateDailyPayGiftResp, NimblyUpdateDailyPayGiftResp, Bytes, Named)                               \
  ROW(payCache, updateSpendGoldGift, NimblyUpdateSpendGoldGift, Bytes, Named)                                     \
  ROW(payCache, updateSpendGoldGiftResp, NimblyUpdateSpendGoldGiftResp, Bytes, Named)

// Members of different caches land on the same script class, so operations with a common name get
// distinct member names: NimblyUpdateAll is hengSaoUpdateAll for one cache and qunXiongUpdateAll
// for another. updateSignInitResp can share one name, as its two forms differ in argument count.
// The two forms of NimblyUpdateInitExploreResp each take one encoded record and would look alike
// to a caller, so they have separate names, as do those of NimblyUpdateInfo. In a signature,
// commas must stay inside the parentheses or the preprocessor splits the argument.
#define NIMBLY_SCRIPT_CACHE_MEMBERS_MODES(ROW, OVERLOAD, WITH)                                                    \
  /* mailCache */                                                                                                 \
  ROW(mailCache, mailCacheClear, Clear, Record, Named)                                                            \
  ROW(mailCache, updateMail, NimblyUpdateMail, Bytes, Named)                                                      \
  ROW(mailCache, updateMails, NimblyUpdateMails, Bytes, Named)                                                    \
  /* signCache */                                                                                                 \
  ROW(signCache, signCacheClear, NimblyClear, Record, Named)                                                      \
  OVERLOAD(signCache, updateSignInitResp, NimblyUpdateSignInitResp, Bytes, Named,                                 \
           void(int32_t, const std::shared_ptr<SignResp>&))                                                       \
  ROW(signCache, updateTotalSignReward, NimblyUpdateTotalSignReward, Bytes, Named)                                \
  OVERLOAD(signCache, updateSignInitResp, NimblyUpdateSignInitResp, Bytes, Named,                                 \
           std::shared_ptr<SignInitResp>(const std::shared_ptr<SignInitResp>&))                                   \
  /* pvpCache */                                                                                                  \
  ROW(pvpCache, pvpCacheClear, Clear, Record, Named)                                                              \
  ROW(pvpCache, updatePvpInfo, NimblyUpdatePvpInfo, Bytes, Named)                                                 \
  ROW(pvpCache, updatePVPFormation, NimblyUpdateFormation, Bytes, Listed)                                         \
  ROW(pvpCache, pvpAddRewardRecords, NimblyAddRewardRecords, Bytes, Named)                                        \
  /* alwaysAttackCache */                                                                                         \
  ROW(alwaysAttackCache, alwaysAttackCacheClear, NimblyClear, Record, Named)                                      \
  ROW(alwaysAttackCache, clearWuJiangs, NimblyClearWuJiangs, Record, Named)                                       \
  ROW(alwaysAttackCache, updateAlwaysAttackInfo, NimblyUpdateAlwaysAttackInfo, Bytes, Named)                      \
  ROW(alwaysAttackCache, addDaGuans, NimblyAddDaGuans, Bytes, Named)                                              \
  ROW(alwaysAttackCache, updateAlwaysAttackWuJiang, NimblyUpdateAlwaysAttackWuJiang, Bytes, Named)                \
  ROW(alwaysAttackCache, updateAlwaysAttackWuJiangs, NimblyUpdateAlwaysAttackWuJiangs, Bytes, Named)              \
  /* taskCache */                                                                                                 \
  ROW(taskCache, taskCacheClear, Clear, Record, Named)                                                            \
  ROW(taskCache, updateTaskContent, NimblyUpdateTaskContent, Bytes, Named)                                        \
  ROW(taskCache, addTaskContents, NimblyAddTaskContents, Bytes, Named)                                            \
  /* hengsaoCache */                                                                                              \
  ROW(hengsaoCache, hengSaoUpdateAll, NimblyUpdateAll, Bytes, Named)                                              \
  ROW(hengsaoCache, hengSaoUpdateDaGuanInfo, NimblyUpdateDaGuanInfo, Bytes, Named)                                \
  ROW(hengsaoCache, updateXiaoGuanInfo, NimblyUpdateXiaoGuanInfo, Bytes, Named)                                   \
  ROW(hengsaoCache, hengSaofindDaGuanInfo, NimblyFindDaGuanInfo, Record, Named)                                   \
  ROW(hengsaoCache, hengSaofindXiaoGuanInfo, NimblyFindXiaoGuanInfo, Record, Named)                               \
  /* qunxiongCache */                                                                                             \
  ROW(qunxiongCache, qunXiongUpdateAll, NimblyUpdateAll, Bytes, Named)                                            \
  ROW(qunxiongCache, qunXiongUpdateDaGuanInfo, NimblyUpdateDaGuanInfo, Bytes, Named)                              \
  ROW(qunxiongCache, qunXiongFindDaGuanInfo, NimblyFindDaGuanInfo, Record, Named)                                 \
  ROW(qunxiongCache, qunXiongfindXiaoGuanInfo, NimblyFindXiaoGuanInfo, Record, Named)                             \
  /* moWangCache */                                                                                               \
  ROW(moWangCache, moWangCacheClear, NimblyClear, Record, Named)                                                  \
  ROW(moWangCache, updateMoWangResp, NimblyUpdateMoWangResp, Bytes, Named)                                        \
  ROW(moWangCache, moWangAddRewardRecords, AddRewardRecords, Bytes, Named)                                        \
  /* xianRenCache */                                                                                              \
  ROW(xianRenCache, xianRenCacheClear, NimblyClear, Record, Named)                                                \
  ROW(xianRenCache, updateXianRenResp, NimblyUpdateXianRenResp, Bytes, Named)                                     \
  ROW(xianRenCache, xianRenAddRewardRecords, NimblyAddRewardRecords, Bytes, Named)                                \
  /* fightSoulCache */                                                                                            \
  ROW(fightSoulCache, fightSoulCacheClear, Nimblyclear, Record, Named)                                            \
  ROW(fightSoulCache, fightSoulCacheSize, Nimblysize, Record, Listed)                                             \
  ROW(fightSoulCache, getFightSoulItems, NimblygetFightSoulItems, Record, Named)                                  \
  ROW(fightSoulCache, findFightSoul, NimblyfindFightSoul, Record, Named)                                          \
  ROW(fightSoulCache, removeFightSoul, NimblyremoveFightSoul, Record, Named)                                      \
  ROW(fightSoulCache, updateFightSoul, NimblyUpdateFightSoul, Bytes, Named)                                       \
  ROW(fightSoulCache, updateFightSouls, NimblyUpdateFightSouls, Bytes, Named)                                     \
  ROW(fightSoulCache, updateFightSoulList, NimblyUpdateFightSouls, Record, Listed)                                \
  /* huBaoCache */                                                                                                \
  ROW(huBaoCache, huBaoCacheClear, NimblyClear, Record, Named)                                                    \
  ROW(huBaoCache, updateInitHuBaoResp, NimblyUpdateInitHuBaoResp, Bytes, Named)                                   \
  ROW(huBaoCache, updateHuBaoResp, NimblyUpdateHuBaoResp, Bytes, Named)                                           \
  ROW(huBaoCache, updateHuBaoItem, NimblyUpdateHuBaoItem, Bytes, Named)                                           \
  /* exploreCache */                                                                                              \
  OVERLOAD(exploreCache, updateInitExploreRespAll, NimblyUpdateInitExploreResp, Bytes, Listed,                    \
           void(const std::shared_ptr<NimblyInitExploreResp>&))                                                   \
  OVERLOAD(exploreCache, updateInitExploreResp, NimblyUpdateInitExploreResp, Bytes, Named,                        \
           void(const std::shared_ptr<NimblyChangeExploreLevelIdResp>&))                                          \
  ROW(exploreCache, updateExploreResp, NimblyUpdateExploreResp, Bytes, Named)                                     \
  /* rouletteCache, bigMillionaireCache, limitWuJiangCache */                                                     \
  ROW(rouletteCache, updateRouletteResp, NimblyUpdateRouletteResp, Bytes, Named)                                  \
  ROW(rouletteCache, rouletteUpdateRewardItem, NimblyUpdateRewardItem, Bytes, Named)                              \
  ROW(bigMillionaireCache, updateBigMillionaireResp, NimblyUpdateBigMillionaireResp, Bytes, Named)                \
  ROW(bigMillionaireCache, bigMillionaireUpdateRewardItem, NimblyUpdateRewardItem, Bytes, Named)                  \
  ROW(limitWuJiangCache, updateLimitWuJiangResp, NimblyUpdateLimitWuJiangResp, Bytes, Named)                      \
  ROW(limitWuJiangCache, limitWuJiangUpdateRewardItem, NimblyUpdateRewardItem, Bytes, Named)                      \
  /* tongTianCache */                                                                                             \
  ROW(tongTianCache, tongTianCacheClear, Nimblyclear, Record, Named)                                              \
  ROW(tongTianCache, updateTongTianInfo, NimblyUpdateTongTianInfo, Bytes, Named)                                  \
  ROW(tongTianCache, findFloor, NimblyfindFloor, Record, Named)                                                   \
  ROW(tongTianCache, updateFloorItem, NimblyUpdateFloorItem, Bytes, Named)                                        \
  ROW(tongTianCache, updateFloorItems, NimblyUpdateFloorItems, Bytes, Named)                                      \
  ROW(tongTianCache, clearBattleInfo, NimblyclearBattleInfo, Record, Named)                                       \
  /* wangZheCache */                                                                                              \
  OVERLOAD(wangZheCache, updateWangZheInfoAll, NimblyUpdateInfo, Bytes, Listed,                                   \
           void(const std::shared_ptr<NimblyWangZhePB>&))                                                         \
  OVERLOAD(wangZheCache, updateWangZheInfo, NimblyUpdateInfo, Bytes, Listed,                                      \
           void(const std::shared_ptr<NimblyWangZheInfo>&))                                                       \
  ROW(wangZheCache, updateWangZheRank, NimblyUpdateRank, Record, Listed)                                          \
  ROW(wangZheCache, updateWangZheFormation, NimblyUpdateFormation, Bytes, Listed)

// Finds the cache's class from the wrapper's member name, so the table never spells class names.
// declval sits in an unevaluated context, so no wrapper is created. The same type is used for the
// getter's result and for &Class::op, which keeps the two in step.
#define NIMBLY_CACHE_OF(cache) cache_access::CacheOf<decltype(std::declval<NimblyHttpWrapper&>().cache)>
// Looks the cache up in the wrapper given at call time, so nothing about a particular wrapper is
// stored when members are registered. The explicit reference return type is essential: with a
// deduced one the lambda would return a copy, and updates made by scripts would vanish with it.
#define NIMBLY_CACHE_GET(cache) [](NimblyHttpWrapper& w) -> NIMBLY_CACHE_OF(cache)& { return w.cache; }
// Two assertions make the flag exact in both directions. Named with a pair that breaks the rule
// stops the build at the first; Listed with a pair that follows it stops at the second, so stale
// exceptions cannot linger after a rename. For instance, updatePackageSingleItem over
// NimblyUpdatePackageItem is Listed, which compiles only while FollowsNamingRule is false for
// those two names. That function must be usable in constant expressions. The closing semicolon is
// supplied by the row macros.
#define NIMBLY_CACHE_RULE(member, op, rule)                                                                   \
  static_assert(!cache_access::rule || cache_access::FollowsNamingRule(#member, #op),                        \
                "the member " #member " does not follow the naming rule to " #op);                           \
  static_assert(cache_access::rule || !cache_access::FollowsNamingRule(#member, #op),                        \
                "the member " #member " follows the naming rule to " #op ": mark it Named")

// Has to be expanded inside a function where the binder is called b, and where cache_access and
// NimblyHttpWrapper can be named without further qualification. The script name is the member
// token turned into a string, so renaming it in the table changes what scripts must call. The
// operation must not be overloaded, and it must be accessible from the expanding function, because
// its address is taken there.
#define NIMBLY_CACHE_ROW(cache, member, op, pass, rule)                                                       \
  NIMBLY_CACHE_RULE(member, op, rule);                                                                        \
  cache_access::Bind<cache_access::Pass::pass>(b, #member, NIMBLY_CACHE_GET(cache), &NIMBLY_CACHE_OF(cache)::op);
// The cast gives the overloaded address a target type, and the compiler then picks the form that
// matches sig exactly; a signature that fits no form is a compile error, not a conversion. For
// void(const std::string&, int32_t, double) on wuJCache the target is a pointer to a member of
// that cache's class with those three parameters. To select a const operation, the signature
// itself has to end in const.
#define NIMBLY_CACHE_OVERLOAD(cache, member, op, pass, rule, sig)                                             \
  NIMBLY_CACHE_RULE(member, op, rule);                                                                        \
  cache_access::Bind<cache_access::Pass::pass>(b, #member, NIMBLY_CACHE_GET(cache),                           \
                                               static_cast<cache_access::MemberOf<sig, NIMBLY_CACHE_OF(cache)>>( \
                                                   &NIMBLY_CACHE_OF(cache)::op));
// Here op is used for the naming check and its message alone; the call goes to fn. The check
// therefore does not prove that fn really reaches op, and whoever edits such a row has to keep the
// two in agreement. Commas in fn must lie within parentheses, since braces do not protect them
// from the preprocessor.
#define NIMBLY_CACHE_WITH(cache, member, op, pass, rule, fn)                                                  \
  NIMBLY_CACHE_RULE(member, op, rule);                                                                        \
  cache_access::Bind<cache_access::Pass::pass>(b, #member, NIMBLY_CACHE_GET(cache), fn);
