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
  b.Property(
      name,
      [member](Self<HttpAdapter> self) -> M {
        NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
        if (!w) throw ScriptError("no session holder");
        return w->*member;
      },
      [member](Self<HttpAdapter> self, M v) {
        NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
        if (!w) throw ScriptError("no session holder");
        w->*member = std::move(v);
      });
}

// A getter twin: calls the holder's operation and returns its result.
template <class R, class... A>
auto GetterTwin(R (W::*pm)(A...) const) {
  return [pm](Self<HttpAdapter> self, A... a) -> R {
    NimblyHttpWrapper* w = self->httpWrapper ? self->httpWrapper : NimblyHttpWrapper::instance();
    if (!w) throw ScriptError("no session holder");
    return (w->*pm)(a...);
  };
}

}  // namespace

void HttpAdapter::RegisterBindings(plat::lua::Vm& vm) {
  ClassBinder<HttpAdapter> b(vm, kScriptName);
  b.Function("Instance", [] { return HttpAdapter::instance(); })
      // developer test members
      .Method("LuaTestInterFace", [](Self<HttpAdapter> self) { self->LuaTestInterFace(); })
      .Method("APITest",
              [](Self<HttpAdapter> self, std::optional<plat::Bytes> datas) {
                if (!self->APITest(datas)) throw ScriptError("the sample reply does not decode");
              })
      // raw requests
      .Method("httpRequest",
              [](Self<HttpAdapter> self, std::string url, plat::Bytes req, HttpByteResponseAction onFinished,
                 bool showLoading, bool retry, bool includeOther, bool isRetrying) {
                if (!self->httpRequest(url, req, std::move(onFinished), showLoading, retry, includeOther, isRetrying))
                  throw ScriptError("refused command name");
              })
      .Method("httpSingleRequest",
              [](Self<HttpAdapter> self, std::string url, plat::Bytes req, HttpByteResponseAction onFinished,
                 bool showLoading, bool retry) {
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
        self->BuyGiftItem(giftItemId, std::move(onFinished), std::move(onError));
      });

  // ---- twins of the main load, campaign, sweep, formation and drop guide operations ----
  b.Method("loadMain", TwinOf("loadMain", &W::NimblyLoadMain))
      .Method("initPVE", TwinOf("initPVE", &W::NimblyInitPVE))
      .Method("loadPVEDaGuanDetail", TwinOf("loadPVEDaGuanDetail", &W::NimblyLoadPVEDaGuanDetail))
      .Method("doPVEBattleEnd", TwinOf("doPVEBattleEnd", &W::NimblyDoPVEBattleEnd))
      .Method("PVESaoDang", TwinOf("PVESaoDang", &W::NimblyPVESaoDang))
      .Method("doConquerBattleEnd", TwinOf("doConquerBattleEnd", &W::NimblyDoConquerBattleEnd))
      .Method("lieZhuanSaoDang", TwinOf("lieZhuanSaoDang", &W::NimblyLieZhuanSaoDang))
      .Method("ActivityPVESaoDang", TwinOf("ActivityPVESaoDang", &W::ActivityPveSaoDang))
      .Method("qunXiongSaoDang", TwinOf("qunXiongSaoDang", &W::NimblyQunXiongSaoDang))
      .Method("GetPVESaoDangInfo", TwinOf("GetPVESaoDangInfo", &W::NimblyGetPVESaoDangInfo))
      .Method("GetLieZhuanSaoDangInfo", TwinOf("GetLieZhuanSaoDangInfo", &W::NimblyGetLieZhuanSaoDangInfo))
      .Method("buyPVECount", TwinOf("buyPVECount", &W::NimblyBuyPVECount))
      .Method("changeFormation", TwinOf("changeFormation", static_cast<ChangeFormation1>(&W::NimblyChangeFormation)))
      .Method("changeFormation", TwinOf("changeFormation", static_cast<ChangeFormation2>(&W::NimblyChangeFormation)))
      .Method("dropGuide", TwinOf("dropGuide", &W::NimblyDropGuide))
      .Method("GetHengSaoDaGuanInfo", GetterTwin(&W::NimblyGetHengSaoDaGuanInfo))
      .Method("GetHengSaoXiaoGuanInfo", GetterTwin(&W::NimblyGetHengSaoXiaoGuanInfo))
      .Method("GetQunXiongDaGuanInfo", GetterTwin(&W::NimblyGetQunXiongDaGuanInfo))
      .Method("GetQunXiongXiaoGuanInfo", GetterTwin(&W::NimblyGetQunXiongXiaoGuanInfo));
  // ---- twins of the general detail, growth, equipment and skill operations ----
  b.Method("loadInitWuJiangDetail", TwinOf("loadInitWuJiangDetail", &W::NimblyLoadInitWuJiangDetail))
      .Method("loadWuJiangDetail", TwinOf("loadWuJiangDetail", &W::NimblyLoadWuJiangDetail))
      .Method("initSworn", TwinOf("initSworn", &W::NimblyInitSworn))
      .Method("wuJiangStarup", TwinOf("wuJiangStarup", &W::NimblyWuJiangStarup))
      .Method("wuJiangAwakeUp", TwinOf("wuJiangAwakeUp", &W::NimblyWuJiangAwakeUp))
      .Method("wuJiangActiveUp", TwinOf("wuJiangActiveUp", &W::NimblyWuJiangActiveUp))
      .Method("wuJiangLevelup", TwinOf("wuJiangLevelup", &W::NimblyWuJiangLevelup))
      .Method("wuJiangLevelupOnce", TwinOf("wuJiangLevelupOnce", &W::NimblyWuJiangLevelupOnce))
      .Method("wuJiangAutoLevelup", TwinOf("wuJiangAutoLevelup", &W::NimblyWuJiangAutoLevelup))
      .Method("upgradeWuJiangKillLevel", TwinOf("upgradeWuJiangKillLevel", &W::NimblyUpgradeWuJiangKillLevel))
      .Method("useWuJiangKillItem", TwinOf("useWuJiangKillItem", &W::NimblyUseWuJiangKillItem))
      .Method("equipBreakup", TwinOf("equipBreakup", &W::NimblyEquipBreakup))
      .Method("levelupEquip", TwinOf("levelupEquip", &W::NimblyLevelupEquip))
      .Method("autoLevelupEquip", TwinOf("autoLevelupEquip", &W::NimblyAutoLevelupEquip))
      .Method("autoLevelupAllEquip", TwinOf("autoLevelupAllEquip", &W::NimblyAutoLevelupAllEquip))
      .Method("skillBreakup", TwinOf("skillBreakup", &W::NimblySkillBreakup))
      .Method("skillLevelup", TwinOf("skillLevelup", &W::NimblySkillLevelup))
      .Method("resetSkillNum", TwinOf("resetSkillNum", &W::NimblyResetSkillNum));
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
  RegisterSessionStateBindings(b);
  RegisterCacheAccessBindings(b);
  RegisterSessionStateRows(b);
}

}  // namespace Client::Library
