// The facade's members as scripts see them: Types["Client.Library.HttpAdapter"].
#include "platform/lua/ClassBinder.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/MainSync.h"
#include "records/TimedModes.h"
#include "script/HttpAdapter.h"
#include "script/HttpAdapterCaches.h"
#include "script/HttpAdapterSessionState.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

using ChangeFormation1 = void (W::*)(std::vector<std::string>, std::function<void()>, W::OnError);
using ChangeFormation2 = void (W::*)(std::vector<std::string>, std::vector<std::string>, std::function<void()>,
                                     W::OnError);

// The property twins: reading reads the holder's property of that name, writing writes it.
template <class M>
void PropertyTwin(ClassBinder<HttpAdapter>& b, const char* name, M W::*member) {
  // Both lambdas capture only the member pointer, so the holder is looked up again at each access
  // and a holder replaced in between is picked up. The getter returns M by value: for a plain type
  // such as a string or a number the script gets a copy, and a change reaches the holder only by
  // assigning the property.
  b.Property(
      name,
      [member](Self<HttpAdapter> self) -> M {
        // The facade's own httpWrapper wins; the shared instance is asked for only when that
        // pointer is null.
        NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
        // With neither source set, this must stop before the member access below, which would go
        // through a null pointer. The script gets an error and not nil, so an absent session can't
        // be mistaken for an empty value.
        if (!w) throw ScriptError("no session holder");
        return w->*member;
      },
      [member](Self<HttpAdapter> self, M v) {
        // The lookup order has to match the getter's, or a script could write to one holder and
        // read back from another.
        NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
        if (!w) throw ScriptError("no session holder");
        // v is the setter's own parameter, so a string or list is moved into the holder without a
        // second copy.
        w->*member = std::move(v);
      });
}

// A getter twin: calls the holder's operation and returns its result.
template <class R, class... A>
auto GetterTwin(R (W::*pm)(A...) const) {
  // R and A are deduced from the member pointer, so the script signature follows the holder's
  // operation and changes with it. Only const operations fit this template, and an overloaded one
  // would need a cast to say which is meant.
  return [pm](Self<HttpAdapter> self, A... a) -> R {
    NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
    // Raised before the operation is called, so a getter without a holder has no effect beyond the
    // error.
    if (!w) throw ScriptError("no session holder");
    return (w->*pm)(a...);
  };
}

}  // namespace

// One binder collects all the members and is passed by reference to the helpers at the end, so
// their members land on the same script class. changeFormation is bound twice: the static_casts
// choose between the form with one string list and the form with two, because the bare address of
// the overloaded operation would be ambiguous.
void HttpAdapter::RegisterBindings(plat::lua::Vm& vm) {
  ClassBinder<HttpAdapter> b(vm, kScriptName);
  // Instance takes no self, so a script can call it before it has a facade object; the methods
  // chained after it need one.
  b.Function("Instance", [] { return HttpAdapter::instance(); })
      // developer test members
      .Method("LuaTestInterFace", [](Self<HttpAdapter> self) { self->LuaTestInterFace(); })
      .Method("APITest",
              [](Self<HttpAdapter> self, std::optional<plat::Bytes> datas) {
                // datas is optional, and its absence is passed on for APITest to handle. A false
                // result becomes a script error here.
                if (!self->APITest(datas)) throw ScriptError("the sample reply does not decode");
              })
      // raw requests
      .Method("httpRequest",
              [](Self<HttpAdapter> self, std::string url, plat::Bytes req, HttpByteResponseAction onFinished,
                 bool showLoading, bool retry, bool includeOther, bool isRetrying) {
                // A refusal comes back as false, and without this throw the script would get no
                // sign of it from the call. onFinished is moved away, so it can't be used here
                // afterwards.
                if (!self->httpRequest(url, req, std::move(onFinished), showLoading, retry, includeOther, isRetrying))
                  throw ScriptError("refused command name");
              })
      .Method("httpSingleRequest",
              [](Self<HttpAdapter> self, std::string url, plat::Bytes req, HttpByteResponseAction onFinished,
                 bool showLoading, bool retry) {
                // This form takes five arguments where httpRequest takes seven: includeOther and
                // isRetrying can't be given. A refusal is raised in the same way.
                if (!self->httpSingleRequest(url, req, std::move(onFinished), showLoading, retry))
                  throw ScriptError("refused command name");
              })
      // battle start and end
      .Method("startLevel", [](Self<HttpAdapter> self, std::string url,
                               std::optional<plat::Bytes> datas) { self->startLevel(url, datas); })
      .Method("NimblyOnLuaBattleEnd", [](Self<HttpAdapter> self, plat::Value obj) { self->NimblyOnLuaBattleEnd(obj); })
      .Property("BattleEndLuaAction", &HttpAdapter::battleEndForLuaAction)
      .Property("Formation", &HttpAdapter::formation)
      .Method("BuyGiftItem", [](Self<HttpAdapter> self, std::string giftItemId, HttpObjResponseAction onFinished,
                                HttpErrorAction onError) {
        // Both callbacks are handed over by move, and no result of the call is examined here,
        // unlike in the two raw request members.
        self->BuyGiftItem(giftItemId, std::move(onFinished), std::move(onError));
      });

  // ---- twins of the main load, campaign, sweep, formation and drop guide operations ----
  b.NIMBLY_TWIN("loadMain", &W::NimblyLoadMain)
      .NIMBLY_TWIN("initPVE", &W::NimblyInitPVE)
      .NIMBLY_TWIN("loadPVEDaGuanDetail", &W::NimblyLoadPVEDaGuanDetail)
      .NIMBLY_TWIN("doPVEBattleEnd", &W::NimblyDoPVEBattleEnd)
      .NIMBLY_TWIN("PVESaoDang", &W::NimblyPVESaoDang)
      .NIMBLY_TWIN("doConquerBattleEnd", &W::NimblyDoConquerBattleEnd)
      .NIMBLY_TWIN("lieZhuanSaoDang", &W::NimblyLieZhuanSaoDang)
      .NIMBLY_TWIN("ActivityPVESaoDang", &W::ActivityPveSaoDang)
      .NIMBLY_TWIN("qunXiongSaoDang", &W::NimblyQunXiongSaoDang)
      .NIMBLY_TWIN("GetPVESaoDangInfo", &W::NimblyGetPVESaoDangInfo)
      .NIMBLY_TWIN("GetLieZhuanSaoDangInfo", &W::NimblyGetLieZhuanSaoDangInfo)
      .NIMBLY_TWIN("buyPVECount", &W::NimblyBuyPVECount)
      .NIMBLY_TWIN("changeFormation", static_cast<ChangeFormation1>(&W::NimblyChangeFormation))
      .NIMBLY_TWIN("changeFormation", static_cast<ChangeFormation2>(&W::NimblyChangeFormation))
      .NIMBLY_TWIN("dropGuide", &W::NimblyDropGuide)
      .Method("GetHengSaoDaGuanInfo", GetterTwin(&W::NimblyGetHengSaoDaGuanInfo))
      .Method("GetHengSaoXiaoGuanInfo", GetterTwin(&W::NimblyGetHengSaoXiaoGuanInfo))
      .Method("GetQunXiongDaGuanInfo", GetterTwin(&W::NimblyGetQunXiongDaGuanInfo))
      .Method("GetQunXiongXiaoGuanInfo", GetterTwin(&W::NimblyGetQunXiongXiaoGuanInfo));
  // ---- twins of the general detail, growth, equipment and skill operations ----
  b.NIMBLY_TWIN("loadInitWuJiangDetail", &W::NimblyLoadInitWuJiangDetail)
      .NIMBLY_TWIN("loadWuJiangDetail", &W::NimblyLoadWuJiangDetail)
      .NIMBLY_TWIN("initSworn", &W::NimblyInitSworn)
      .NIMBLY_TWIN("wuJiangStarup", &W::NimblyWuJiangStarup)
      .NIMBLY_TWIN("wuJiangAwakeUp", &W::NimblyWuJiangAwakeUp)
      .NIMBLY_TWIN("wuJiangActiveUp", &W::NimblyWuJiangActiveUp)
      .NIMBLY_TWIN("wuJiangLevelup", &W::NimblyWuJiangLevelup)
      .NIMBLY_TWIN("wuJiangLevelupOnce", &W::NimblyWuJiangLevelupOnce)
      .NIMBLY_TWIN("wuJiangAutoLevelup", &W::NimblyWuJiangAutoLevelup)
      .NIMBLY_TWIN("upgradeWuJiangKillLevel", &W::NimblyUpgradeWuJiangKillLevel)
      .NIMBLY_TWIN("useWuJiangKillItem", &W::NimblyUseWuJiangKillItem)
      .NIMBLY_TWIN("equipBreakup", &W::NimblyEquipBreakup)
      .NIMBLY_TWIN("levelupEquip", &W::NimblyLevelupEquip)
      .NIMBLY_TWIN("autoLevelupEquip", &W::NimblyAutoLevelupEquip)
      .NIMBLY_TWIN("autoLevelupAllEquip", &W::NimblyAutoLevelupAllEquip)
      .NIMBLY_TWIN("skillBreakup", &W::NimblySkillBreakup)
      .NIMBLY_TWIN("skillLevelup", &W::NimblySkillLevelup)
      .NIMBLY_TWIN("resetSkillNum", &W::NimblyResetSkillNum);
  // These names stand for data members of the holder, not operations, hence PropertyTwin. The
  // member pointer fixes the type that a script may assign.
  PropertyTwin(b, "activityPveTitle", &W::activityPveTitle);
  PropertyTwin(b, "SnowmanHint", &W::SnowmanHint);
  PropertyTwin(b, "CaoChuanJieJianHint", &W::CaoChuanJieJianHint);
  PropertyTwin(b, "DaYanSanJunHint", &W::DaYanSanJunHint);
  PropertyTwin(b, "ChatType", &W::ChatType);
  RegisterArenaStoreGiftTwins(vm, b);
  RegisterChallengeMailTwins(vm, b);
  RegisterDailyStageModeTwins(b);
  RegisterFightSoulArenaTwins(b);
  RegisterEscortTowerTwins(vm, b);
  RegisterGiftListXianRenTwins(b);
  RegisterGiftExploreGuoGuanTwins(vm, b);
  RegisterRouletteGuoGuanTwins(b);
  RegisterBossForgeConquestTwins(vm, b);
  RegisterTavernRankTwins(vm, b);
  // These bindings find the holder in the same order as the two templates above, so a value
  // written through one group is seen through the other.
  RegisterSessionStateBindings(b);
  // Adds the campaign, payment and mode groups of the cache table. Their total is held at 163 by a
  // static_assert, so adding or removing a row also means changing that number.
  RegisterCacheAccessBindings(b);
  RegisterSessionStateRows(b);
}

}  // namespace Client::Library
