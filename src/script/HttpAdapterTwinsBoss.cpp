// Twins of the limited boss, legion, book technique, dice board, gift check, exclusive weapon,
// wise skill and conquest operations.
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ConquestTavern.h"
#include "records/Draws.h"
#include "records/Generals.h"
#include "records/Orders.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

// Packs the general's name and the chosen item into one request. The operation has a success
// callback that receives a string and no error callback, so the script has no handler to pass for
// a failure.
void SendQuenchingReq(W& w, std::string wuJiangName, std::shared_ptr<NimblyPackageItemInfo> itemInfo,
                      std::function<void(std::string)> onFinished) {
  auto req = std::make_shared<QuenchingReq>();
  req->wuJiangName = std::move(wuJiangName);
  req->item = std::move(itemInfo);
  w.NimblySendQuenchingReq(req, std::move(onFinished));
}

// The wise-skill twins take no error callback: a refused reply never reaches the script.
void CheckWiseSkillResp(W& w, W::OnFinished<NimblyInitWiseSkillResp> onFinished) {
  // The holder has several overloads of this name. Passing a callback selects the one that
  // delivers the reply, and the wrapper gives the twin macro a function whose address is
  // unambiguous, so no cast is needed at the registration.
  w.NimblyCheckWiseSkillResp(std::move(onFinished));
}
// Unlike the quenching twin, this one builds no request record: the holder's operation takes the
// skill id directly.
void SendActiveWiseSkillReq(W& w, std::string skillId, W::OnFinished<NimblyActivateWiseSkillResp> onFinished) {
  w.NimblySendActiveWiseSkillReq(std::move(skillId), std::move(onFinished));
}
// The skill id comes first and the item id second; both are strings, so exchanging them would
// compile and name the wrong things. The type is forwarded unchanged and not range-checked here.
void SendIntensifyWiseSkillReq(W& w, std::string skillId, std::string itemId, int32_t type,
                               W::OnFinished<NimblyIntensifyWiseSkillResp> onFinished) {
  w.NimblySendIntensifyWiseSkillReq(std::move(skillId), std::move(itemId), type, std::move(onFinished));
}
// Has the same arguments as the activation twin but its own reply type, so a callback written for
// one does not fit the other.
void SendAdvanceWiseSkillReq(W& w, std::string skillId, W::OnFinished<NimblyAdvanceWiseSkillResp> onFinished) {
  w.NimblySendAdvanceWiseSkillReq(std::move(skillId), std::move(onFinished));
}

using WiseHint = void (W::*)(plat::SceneObject*);
using WiseGet = const std::shared_ptr<NimblyInitWiseSkillResp>& (W::*)() const;
using CreateRoleGiftReq = void (W::*)(W::OnFinished<GetCreateRoleRewardResp>, W::OnError);

}  // namespace

// Members bound through Call take copies of their arguments and pass their result through
// ForScript: a list returned by reference reaches the script as a new array, and a list pointer as
// an array or nil, so script edits do not touch the holder's own list. The name
// "checkWiseSkillResp" is registered three times, for a scene object, for a callback and for no
// argument; the casts pick the matching overload, because the bare member address would be
// ambiguous. The cast on GetCreateRoleGift does the same for the form with both callbacks.
void RegisterBossForgeConquestTwins(plat::lua::Vm&, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  // limited boss, legion, book techniques, dice board and gift checks
  b.Method("GetLimitBossResp", Call(&W::NimblyGetLimitBossResp))
      .NIMBLY_TWIN("loadLimitBossResp", &W::NimblyLoadLimitBossResp)
      .NIMBLY_TWIN("limitBossBattleEnd", &W::NimblyLimitBossBattleEnd)
      .NIMBLY_TWIN("GetLimitBossRank", &W::NimblyGetLimitBossRank)
      .NIMBLY_TWIN("legionBossBattleEnd", &W::NimblyLegionBossBattleEnd)
      .NIMBLY_TWIN("legionResearch", &W::NimblyLegionResearch)
      .NIMBLY_TWIN("legionResearchten", &W::NimblyLegionResearchten)
      .NIMBLY_TWIN("bookTechResearch", &W::NimblyBookTechResearch)
      .NIMBLY_TWIN("bookBreakUp", &W::NimblyBookBreakUp)
      .NIMBLY_TWIN("bookTechResearchTen", &W::NimblyBookTechResearchTen)
      .NIMBLY_TWIN("initBigMillionaire", &W::NimblyInitBigMillionaire)
      .NIMBLY_TWIN("boxRewardBigMillionaire", &W::NimblyBoxRewardBigMillionaire)
      .NIMBLY_TWIN("startThrowBigMillionaire", &W::NimblystartThrowBigMillionaire)
      .NIMBLY_TWIN("startThrowTenBigMillionaire", &W::NimblyStartThrowTenBigMillionaire)
      .NIMBLY_TWIN("checkBuyGift", &W::NimblycheckBuyGift)
      .NIMBLY_TWIN("doBuyGift", &W::NimblydoBuyGift)
      .NIMBLY_TWIN("initDayPayLittle", &W::NimblyInitDayPayLittle)
      .NIMBLY_TWIN("initHuntHorseResp", &W::NimblyInitHuntHorseResp)
      .NIMBLY_TWIN("initHuntSoulResp", &W::NimblyInitHuntSoulResp)
      .NIMBLY_TWIN("initLeiJiLoginGift", &W::NimblyInitLeiJiLoginGift);
  // exclusive weapons and forging
  b.Method("GetExclusiveForgeInfo", Call(&W::NimblyGetExclusiveForgeInfo))
      .Method("GetForgeTotalTime", Call(&W::NimblyGetForgeTotalTime))
      .Method("GetQequireQuenchingExp", Call(&W::NimblyGetQequireQuenchingExp))
      .Method("GetLimitNum", Call(&W::NimblyGetLimitNum))
      .Method("GetMaxForgeLevel", Call(&W::NimblyGetMaxForgeLevel))
      .Method("GetExclusiveWeaponList", Call(&W::NimblyGetExclusiveWeaponList))
      .Method("GetExclusiveWeapon", Call(&W::NimblyGetExclusiveWeapon))
      .Method("GetQuenchingMaterialItemList", Call(&W::NimblyGetQuenchingMaterialItemList))
      .Method("GetFastForgeCost", Call(&W::NimblyGetFastForgeCost))
      .Method("GetForgeMaterialItemInfos", Call(&W::NimblyGetForgeMaterialItemInfos))
      .NIMBLY_TWIN("sendExclusiveForgeReq", &W::NimblySendExclusiveForgeReq)
      .NIMBLY_TWIN("sendQuenchingReq", &SendQuenchingReq)
      .NIMBLY_TWIN("sendForgeReq", &W::NimblySendForgeReq)
      .NIMBLY_TWIN("sendForgeCompleteReq", &W::NimblySendForgeCompleteReq);
  // wise skills
  b.Method("checkWiseSkillResp", Call(static_cast<WiseHint>(&W::NimblyCheckWiseSkillResp)))
      .NIMBLY_TWIN("checkWiseSkillResp", &CheckWiseSkillResp)
      .Method("checkWiseSkillResp", Call(static_cast<WiseGet>(&W::NimblyCheckWiseSkillResp)))
      .Method("GetWiseSkill", Call(&W::NimblyGetWiseSkill))
      .Method("GetWiseskillData", Call(&W::NimblyGetWiseskillData))
      .Method("GetWiseskillPassiveInfo", Call(&W::NimblyGetWiseskillPassiveInfo))
      .Method("GetWiseskillIds",
              [](Self<HttpAdapter>, std::vector<std::shared_ptr<NimblyWiseSkillData>> datas) {
                // The whole array is checked before any id is computed. With a first record, a nil
                // and a third record, the loop throws at the second element and the script gets no
                // partial result. An empty array passes the check and goes on to the holder's
                // function.
                for (const auto& d : datas)
                  if (!d) throw ScriptError("nil where a NimblyWiseSkillData is expected");
                // This is a static function, called without a holder, so it works even when no
                // session holder exists. Call accepts only pointers to non-static members, which
                // is a further reason for the lambda.
                return W::NimblyGetWiseskillIds(datas);
              })
      .Method("GetWiseSkillIntensifyRequiredExp", Call(&W::NimblyGetWiseSkillIntensifyRequiredExp))
      .Method("GetWiseSkillActiveItemNum", Call(&W::NimblyGetWiseSkillActiveItemNum))
      .Method("GetWiseSkillAdvanceConsume",
              [](Self<HttpAdapter> self, std::shared_ptr<NimblyWiseSkillData> value) {
                // The operation takes the record itself and not a pointer, so nil has to be
                // refused before the dereference below. The check also comes before the holder
                // look-up, so a nil argument is reported as such even when there is no holder.
                if (!value) throw ScriptError("nil where a NimblyWiseSkillData is expected");
                // The result does not pass through ForScript here. The lambda's deduced return
                // type drops a reference, so a result returned by reference would be copied out,
                // but a pointer would stay a pointer; keep that in mind if the operation's return
                // type changes.
                return twin::HolderOf(self).NimblyGetWiseSkillAdvanceConsume(*value);
              })
      .Method("NimblyGetWiseSkillOpenLevels", Call(&W::NimblyGetWiseSkillOpenLevels))
      .NIMBLY_TWIN("sendActiveWiseSkillReq", &SendActiveWiseSkillReq)
      .NIMBLY_TWIN("sendIntensifyWiseSkillReq", &SendIntensifyWiseSkillReq)
      .NIMBLY_TWIN("sendAdvanceWiseSkillReq", &SendAdvanceWiseSkillReq)
      .Method("isWuJiang", Call(&W::NimblyIsWuJiang));
  // conquest and the create-role claim
  b.NIMBLY_TWIN("GetConquerConfigInfo", &W::NimblyGetConquerConfigInfo)
      .NIMBLY_TWIN("GetZlzyAttribute", &W::NimblyGetZlzyAttribute)
      .NIMBLY_TWIN("GetWujiangTeamInfo", &W::NimblyGetWujiangTeamInfo)
      .NIMBLY_TWIN("conquerGoldLookFor", &W::NimblyConquerGoldLookFor)
      .NIMBLY_TWIN("GetSilverLookForReward", &W::NimblyGetSilverLookForReward)
      .NIMBLY_TWIN("GetRandomEventQuestionReward", &W::NimblyGetRandomEventQuestionReward)
      .NIMBLY_TWIN("GetConquerLookForResp", &W::NimblyGetConquerLookForResp)
      .NIMBLY_TWIN("GetRandomEventReward", &W::NimblyGetRandomEventReward)
      .NIMBLY_TWIN("GetCreateRoleGift", static_cast<CreateRoleGiftReq>(&W::GetCreateRoleGift));
}

}  // namespace Client::Library
