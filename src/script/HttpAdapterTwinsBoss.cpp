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

void SendQuenchingReq(W& w, std::string wuJiangName, std::shared_ptr<NimblyPackageItemInfo> itemInfo,
                      std::function<void(std::string)> onFinished) {
  auto req = std::make_shared<QuenchingReq>();
  req->wuJiangName = std::move(wuJiangName);
  req->item = std::move(itemInfo);
  w.NimblySendQuenchingReq(req, std::move(onFinished));
}

// The wise-skill twins take no error callback: a refused reply never reaches the script.
void CheckWiseSkillResp(W& w, W::OnFinished<NimblyInitWiseSkillResp> onFinished) {
  w.NimblyCheckWiseSkillResp(std::move(onFinished));
}
void SendActiveWiseSkillReq(W& w, std::string skillId, W::OnFinished<NimblyActivateWiseSkillResp> onFinished) {
  w.NimblySendActiveWiseSkillReq(std::move(skillId), std::move(onFinished));
}
void SendIntensifyWiseSkillReq(W& w, std::string skillId, std::string itemId, int32_t type,
                               W::OnFinished<NimblyIntensifyWiseSkillResp> onFinished) {
  w.NimblySendIntensifyWiseSkillReq(std::move(skillId), std::move(itemId), type, std::move(onFinished));
}
void SendAdvanceWiseSkillReq(W& w, std::string skillId, W::OnFinished<NimblyAdvanceWiseSkillResp> onFinished) {
  w.NimblySendAdvanceWiseSkillReq(std::move(skillId), std::move(onFinished));
}

using WiseHint = void (W::*)(plat::SceneObject*);
using WiseGet = const std::shared_ptr<NimblyInitWiseSkillResp>& (W::*)() const;
using CreateRoleGiftReq = void (W::*)(W::OnFinished<GetCreateRoleRewardResp>, W::OnError);

}  // namespace

void RegisterBossForgeConquestTwins(plat::lua::Vm&, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  // limited boss, legion, book techniques, dice board and gift checks
  b.Method("GetLimitBossResp", Call(&W::NimblyGetLimitBossResp))
      .Method("loadLimitBossResp", TwinOf("loadLimitBossResp", &W::NimblyLoadLimitBossResp))
      .Method("limitBossBattleEnd", TwinOf("limitBossBattleEnd", &W::NimblyLimitBossBattleEnd))
      .Method("GetLimitBossRank", TwinOf("GetLimitBossRank", &W::NimblyGetLimitBossRank))
      .Method("legionBossBattleEnd", TwinOf("legionBossBattleEnd", &W::NimblyLegionBossBattleEnd))
      .Method("legionResearch", TwinOf("legionResearch", &W::NimblyLegionResearch))
      .Method("legionResearchten", TwinOf("legionResearchten", &W::NimblyLegionResearchten))
      .Method("bookTechResearch", TwinOf("bookTechResearch", &W::NimblyBookTechResearch))
      .Method("bookBreakUp", TwinOf("bookBreakUp", &W::NimblyBookBreakUp))
      .Method("bookTechResearchTen", TwinOf("bookTechResearchTen", &W::NimblyBookTechResearchTen))
      .Method("initBigMillionaire", TwinOf("initBigMillionaire", &W::NimblyInitBigMillionaire))
      .Method("boxRewardBigMillionaire", TwinOf("boxRewardBigMillionaire", &W::NimblyBoxRewardBigMillionaire))
      .Method("startThrowBigMillionaire", TwinOf("startThrowBigMillionaire", &W::NimblystartThrowBigMillionaire))
      .Method("startThrowTenBigMillionaire",
              TwinOf("startThrowTenBigMillionaire", &W::NimblyStartThrowTenBigMillionaire))
      .Method("checkBuyGift", TwinOf("checkBuyGift", &W::NimblycheckBuyGift))
      .Method("doBuyGift", TwinOf("doBuyGift", &W::NimblydoBuyGift))
      .Method("initDayPayLittle", TwinOf("initDayPayLittle", &W::NimblyInitDayPayLittle))
      .Method("initHuntHorseResp", TwinOf("initHuntHorseResp", &W::NimblyInitHuntHorseResp))
      .Method("initHuntSoulResp", TwinOf("initHuntSoulResp", &W::NimblyInitHuntSoulResp))
      .Method("initLeiJiLoginGift", TwinOf("initLeiJiLoginGift", &W::NimblyInitLeiJiLoginGift));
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
      .Method("sendExclusiveForgeReq", TwinOf("sendExclusiveForgeReq", &W::NimblySendExclusiveForgeReq))
      .Method("sendQuenchingReq", TwinOf("sendQuenchingReq", &SendQuenchingReq))
      .Method("sendForgeReq", TwinOf("sendForgeReq", &W::NimblySendForgeReq))
      .Method("sendForgeCompleteReq", TwinOf("sendForgeCompleteReq", &W::NimblySendForgeCompleteReq));
  // wise skills
  b.Method("checkWiseSkillResp", Call(static_cast<WiseHint>(&W::NimblyCheckWiseSkillResp)))
      .Method("checkWiseSkillResp", TwinOf("checkWiseSkillResp", &CheckWiseSkillResp))
      .Method("checkWiseSkillResp", Call(static_cast<WiseGet>(&W::NimblyCheckWiseSkillResp)))
      .Method("GetWiseSkill", Call(&W::NimblyGetWiseSkill))
      .Method("GetWiseskillData", Call(&W::NimblyGetWiseskillData))
      .Method("GetWiseskillPassiveInfo", Call(&W::NimblyGetWiseskillPassiveInfo))
      .Method("GetWiseskillIds",
              [](Self<HttpAdapter>, std::vector<std::shared_ptr<NimblyWiseSkillData>> datas) {
                for (const auto& d : datas)
                  if (!d) throw ScriptError("nil where a NimblyWiseSkillData is expected");
                return W::NimblyGetWiseskillIds(datas);
              })
      .Method("GetWiseSkillIntensifyRequiredExp", Call(&W::NimblyGetWiseSkillIntensifyRequiredExp))
      .Method("GetWiseSkillActiveItemNum", Call(&W::NimblyGetWiseSkillActiveItemNum))
      .Method("GetWiseSkillAdvanceConsume",
              [](Self<HttpAdapter> self, std::shared_ptr<NimblyWiseSkillData> value) {
                if (!value) throw ScriptError("nil where a NimblyWiseSkillData is expected");
                return twin::HolderOf(self).NimblyGetWiseSkillAdvanceConsume(*value);
              })
      .Method("NimblyGetWiseSkillOpenLevels", Call(&W::NimblyGetWiseSkillOpenLevels))
      .Method("sendActiveWiseSkillReq", TwinOf("sendActiveWiseSkillReq", &SendActiveWiseSkillReq))
      .Method("sendIntensifyWiseSkillReq", TwinOf("sendIntensifyWiseSkillReq", &SendIntensifyWiseSkillReq))
      .Method("sendAdvanceWiseSkillReq", TwinOf("sendAdvanceWiseSkillReq", &SendAdvanceWiseSkillReq))
      .Method("isWuJiang", Call(&W::NimblyIsWuJiang));
  // conquest and the create-role claim
  b.Method("GetConquerConfigInfo", TwinOf("GetConquerConfigInfo", &W::NimblyGetConquerConfigInfo))
      .Method("GetZlzyAttribute", TwinOf("GetZlzyAttribute", &W::NimblyGetZlzyAttribute))
      .Method("GetWujiangTeamInfo", TwinOf("GetWujiangTeamInfo", &W::NimblyGetWujiangTeamInfo))
      .Method("conquerGoldLookFor", TwinOf("conquerGoldLookFor", &W::NimblyConquerGoldLookFor))
      .Method("GetSilverLookForReward", TwinOf("GetSilverLookForReward", &W::NimblyGetSilverLookForReward))
      .Method("GetRandomEventQuestionReward",
              TwinOf("GetRandomEventQuestionReward", &W::NimblyGetRandomEventQuestionReward))
      .Method("GetConquerLookForResp", TwinOf("GetConquerLookForResp", &W::NimblyGetConquerLookForResp))
      .Method("GetRandomEventReward", TwinOf("GetRandomEventReward", &W::NimblyGetRandomEventReward))
      .Method("GetCreateRoleGift", TwinOf("GetCreateRoleGift", static_cast<CreateRoleGiftReq>(&W::GetCreateRoleGift)));
}

}  // namespace Client::Library
