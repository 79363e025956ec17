// Twins of the fight-soul, escort, tower, eight-trigram, best-of-three arena, gift-list, reward and
// XianRen operations.
#include "records/AllRecords.h"
#include "records/EscortTower.h"
#include "records/ChallengeRequests.h"
#include "records/FightSouls.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

using TowerFormation = FormationResp<TongTianWuJiangEx>;

void TongTianFormation(W& w, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblyTongTianFormation(
      [onFinished = std::move(onFinished)](std::shared_ptr<TowerFormation> r) {
        if (!r) return onFinished(plat::Value());
        auto box = std::make_shared<twin::ScriptFormationResp<TongTianWuJiangEx>>();
        box->resp = std::move(r);
        onFinished(plat::Value(std::move(box)));
      },
      std::move(onError));
}

void StartHuSong(W& w, std::vector<std::string> wuJiangs, int32_t pos, int32_t type, int32_t grade,
                 std::vector<std::string> wiseSkillIds, std::function<void(bool)> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyStartHuSongReq>();
  req->wuJiangs = std::move(wuJiangs);
  req->pos = pos;
  req->type = type;
  req->grade = grade;
  req->wiseSkillIds = std::move(wiseSkillIds);
  w.NimblyStartHuSong(req, std::move(onFinished), std::move(onError));
}

void AppendResults(std::vector<std::shared_ptr<NimblyTongTianResultWuJiang>>& out, const std::vector<std::string>& names,
                   const std::vector<bool>& isDeads) {
  for (size_t i = 0; i < names.size(); ++i) {
    auto r = std::make_shared<NimblyTongTianResultWuJiang>();
    r->name = names[i];
    r->isDead = isDeads[i];
    out.push_back(std::move(r));
  }
}

void TongTianBattleEnd(W& w, bool isWin, std::vector<std::string> wuJs, std::vector<bool> isDeads,
                       std::vector<std::string> enemies, std::vector<bool> isEnemyDeads,
                       std::function<void(std::shared_ptr<TongTianBattleEndRespEx>)> onFinished, W::OnError onError) {
  twin::CheckPaired(wuJs, isDeads, "wuJs", "isDeads");
  twin::CheckPaired(enemies, isEnemyDeads, "enemies", "isEnemyDeads");
  auto req = std::make_shared<NimblyTongTianBattleEndReq>();
  req->isWin = isWin;
  AppendResults(req->wuJiangs, wuJs, isDeads);
  AppendResults(req->enemies, enemies, isEnemyDeads);
  w.NimblyTongTianBattleEnd(req, std::move(onFinished), std::move(onError));
}

void BaZhenTuBattleEnd(W& w, int32_t curLayer, int32_t guanQia, bool isWin,
                       std::vector<std::shared_ptr<KillWuJiangItem>> killItems,
                       std::function<void(std::shared_ptr<NimblyBattleEndRespExt>)> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyBaZhenTuBattleEndReq>();
  req->curLayer = curLayer;
  req->guanQia = guanQia;
  req->isWin = isWin;
  req->killItems = std::move(killItems);
  w.NimblyBaZhenTuBattleEnd(req, std::move(onFinished), std::move(onError));
}

// The operation sorts a new list of the script's elements; the script's array keeps its order.
template <class T>
std::vector<std::shared_ptr<T>> SortedCopy(W& w, std::vector<std::shared_ptr<T>> list) {
  for (const auto& e : list)
    if (!e) throw ScriptError("nil where a " + T::Schema().name + " is expected");
  if constexpr (std::is_same_v<T, NimblyGoalTaskItem>) {
    return w.NimblyGetGoaltaskItems(list);
  } else {
    return w.NimblyGetJiaNianHuaGiftItems(list);
  }
}

using SoulCount0 = int32_t (W::*)() const;
using SoulCount3 = int32_t (W::*)(int32_t, int32_t, int32_t) const;

}  // namespace

void RegisterFightSoulEscortTwins(plat::lua::Vm& vm, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
  using Box = twin::ScriptFormationResp<TongTianWuJiangEx>;
  ClassBinder<TongTianWuJiangEx>(vm, "TongTianWuJiangEx")
      .ReadOnly("wuJiang", [](Self<TongTianWuJiangEx> g) { return g->wuJiang; })
      .ReadOnly("isDead", [](Self<TongTianWuJiangEx> g) { return g->isDead; });
  ClassBinder<Box>(vm, "FormationResp<TongTianWuJiangEx>")
      .ReadOnly("wuJiangs", [](Self<Box> f) { return f->resp->wuJiangs; })
      .ReadOnly("formationWuJiangs", [](Self<Box> f) { return f->resp->formationWuJiangs; })
      .ReadOnly("wiseskillIds", [](Self<Box> f) {
        return f->resp->wiseskillIds ? *f->resp->wiseskillIds : std::vector<std::string>();
      })
      .ReadOnly("bossID", [](Self<Box> f) { return f->resp->bossID; });

  // fight souls and general reads
  b.Method("GetFormationFight",
           [](Self<HttpAdapter> self, std::shared_ptr<NimblyFormation> formation) {
             if (!formation) throw ScriptError("nil where a NimblyFormation is expected");
             return twin::HolderOf(self).NimblyGetFormationFight(*formation);
           })
      .Method("checkFightSouls", Call(&W::NimblycheckFightSouls))
      .Method("fightSoulCount", Call(static_cast<SoulCount0>(&W::NimblyNimblyFightSoulCount)))
      .Method("fightSoulCount", Call(static_cast<SoulCount3>(&W::NimblyNimblyFightSoulCount)))
      .Method("NimblyNimblyFightSoulCount", Call(static_cast<SoulCount3>(&W::NimblyNimblyFightSoulCount)))
      .Method("existCanEquipFightSoul", Call(&W::NimblyExistCanEquipFightSoul))
      .Method("NimblyGetYaoShuis", Call(&W::NimblyGetYaoShuis))
      .Method("equipFightSoul", TwinOf("equipFightSoul", &W::NimblyEquipFightSoul))
      .Method("unloadFightSoul", TwinOf("unloadFightSoul", &W::NimblyUnloadFightSoul))
      .Method("equipFightSoulOne", TwinOf("equipFightSoulOne", &W::NimblyequipFightSoulOne))
      .Method("unloadFightSoulOne", TwinOf("unloadFightSoulOne", &W::NimblyunloadFightSoulOne))
      .Method("autoEatFightSoulExp", TwinOf("autoEatFightSoulExp", &W::NimblyautoEatFightSoulExp))
      .Method("eatFightSoulExp", TwinOf("eatFightSoulExp", &W::NimblyeatFightSoulExp))
      .Method("eatFightSoul", TwinOf("eatFightSoul", &W::NimblyeatFightSoul));
  // escort and tower
  b.Method("GetHuBaoResp", Call(&W::NimblyGetHuBaoResp))
      .Method("GetHuSongItems", Call(&W::NimblyGetHuSongItems))
      .ReadOnly("huBaoFormation", Read(&W::NimblyHuBaoFormation))
      .Method("huBaoWuJiangExist", Call(&W::NimblyHuBaoWuJiangExist))
      .Method("GetHubaoItemsWiseskillIds", Call(&W::NimblyGetHubaoItemsWiseskillIds))
      .Method("loadHuBao", TwinOf("loadHuBao", &W::NimblyLoadHuBao))
      .Method("startHuSong", TwinOf("startHuSong", &StartHuSong))
      .Method("GetHuBaoReward", TwinOf("GetHuBaoReward", &W::NimblyGetHuBaoReward))
      .Method("huBaoSearch", TwinOf("huBaoSearch", &W::NimblyHuBaoSearch))
      .Method("huBaoBattleEnd", TwinOf("huBaoBattleEnd", &W::NimblyHuBaoBattleEnd))
      .Method("GetRobRecords", TwinOf("GetRobRecords", &W::NimblyGetRobRecords))
      .Method("GetTongTianInfo", Call(&W::NimblyGetTongTianInfo))
      .Method("GetTongTianFloorItem", Call(&W::NimblyGetTongTianFloorItem))
      .Method("tongTianFormation", TwinOf("tongTianFormation", &TongTianFormation))
      .Method("resetTongTian", TwinOf("resetTongTian", &W::NimblyResetTongTian))
      .Method("tongTianBattleEnd", TwinOf("tongTianBattleEnd", &TongTianBattleEnd))
      .Method("tongTianSaoDang", TwinOf("tongTianSaoDang", &W::NimblyTongTianSaoDang));
  // eight-trigram battles and arenas
  b.Method("baZhenTuBattleEnd", TwinOf("baZhenTuBattleEnd", &BaZhenTuBattleEnd))
      .Method("baZhenTuSaoDang", TwinOf("baZhenTuSaoDang", &W::NimblyBaZhenTuSaoDang))
      .Method("GetWangZheInfo", Call(&W::NimblyGetWangZheInfo))
      .ReadOnly("wangZheNextFightTime", Read(&W::NimblyWangZheNextFightTime))
      .Method("wangZheChangeFormation", TwinOf("wangZheChangeFormation", &W::NimblywangzheChangeFormation))
      .Method("loadWangZheRank", TwinOf("loadWangZheRank", &W::NimblyLoadWangZheRank))
      .Method("buyWangZheCount", TwinOf("buyWangZheCount", &W::NimblyBuyWangZheCount))
      .Method("wangZheResetCD", TwinOf("wangZheResetCD", &W::NimblyWangZheResetCD))
      .Method("loadOpp", TwinOf("loadOpp", &W::NimblyLoadOpp))
      .Method("startWangZheBattle", TwinOf("startWangZheBattle", &W::NimblyStartWangZheBattle))
      .Method("wangZheBattleEnd", TwinOf("wangZheBattleEnd", &W::NimblyWangZheBattleEnd))
      .Method("PVPChangeFormation", TwinOf("PVPChangeFormation", &W::NimblyPVPChangeFormation));
  // gift lists, rewards, gift codes and growth fund
  b.Method("GetVIPLevelGiftItems", Call(&W::NimblyGetVIPLevelGiftItems))
      .Method("GetLookForGiftItems", Call(&W::NimblyGetLookForGiftItems))
      .Method("GetGrowthFundItems", Call(&W::NimblyGetGrowthFundItems))
      .Method("GetHuntSoulGiftItems", Call(&W::NimblyGetHuntSoulGiftItems))
      .Method("GetLoginGiftItems", Call(&W::NimblyGetLoginGiftItems))
      .Method("GetLevleGiftItems", Call(&W::NimblyGetLevleGiftItems))
      .Method("GetLookForGiftItem", Call(&W::NimblyGetLookForGiftItem))
      .Method("GetVIPLevelGiftItem", Call(&W::NimblyGetVIPLevelGiftItem))
      .Method("GetRewardWuJiangInit", Call(&W::NimblyGetRewardWuJiangInit))
      // Both overloads take one array: the elements' record type picks the operation's overload.
      .Method("GetJiaNianHuaGiftItems",
              [](Self<HttpAdapter> self, plat::lua::Handle list) -> plat::Value {
                W& w = twin::HolderOf(self);
                std::vector<std::shared_ptr<FirstSingleActivity>> first;
                if (list.To(first)) return twin::ToObject(SortedCopy(w, std::move(first)));
                std::vector<std::shared_ptr<ThirdSingleActivity>> third;
                if (list.To(third)) return twin::ToObject(SortedCopy(w, std::move(third)));
                throw ScriptError("an array of FirstSingleActivity or of ThirdSingleActivity is expected");
              })
      .Method("GetGoaltaskItems",
              [](Self<HttpAdapter> self, std::vector<std::shared_ptr<NimblyGoalTaskItem>> tasks) {
                return SortedCopy(twin::HolderOf(self), std::move(tasks));
              })
      .Method("rewardVIPLevelGift", TwinOf("rewardVIPLevelGift", &W::NimblyRewardVIPLevelGift))
      .Method("initWelfareReward", TwinOf("initWelfareReward", &W::NimblyInitWelfareReward))
      .Method("GetDaguanReward", TwinOf("GetDaguanReward", &W::NimblyGetDaguanReward))
      .Method("GetPassReward", TwinOf("GetPassReward", &W::NimblyGetPassReward))
      // The chapter id goes out as the stage id of the pass-reward claim; the flag arrives boxed.
      .Method("GetPvePassReward", TwinOf<twin::Boxed>("GetPvePassReward", &W::NimblyGetPassReward))
      .Method("rewardWuJiang", TwinOf("rewardWuJiang", &W::NimblyRewardWuJiang))
      .Method("rewardGiftCode", TwinOf("rewardGiftCode", &W::NimblyRewardGiftCode))
      .Method("initGrowthFund", TwinOf("initGrowthFund", &W::NimblyInitGrowthFund))
      .Method("rewardGrowthFund", TwinOf("rewardGrowthFund", &W::NimblyRewardGrowthFund));
  // XianRen; the damage is taken as the 64-bit value the command carries
  b.Method("initXianRenResp", TwinOf("initXianRenResp", &W::NimblyInitXianRenResp))
      .Method("GetXianRenResp", Call(&W::NimblyGetXianRenResp))
      .ReadOnly("xianRenFormation", Read(&W::NimblyXianRenFormation))
      .Method("loadXianRenResp", TwinOf("loadXianRenResp", &W::NimblyLoadXianRenResp))
      .Method("xianRenBattleEnd", TwinOf("xianRenBattleEnd", &W::NimblyXianRenBattleEnd))
      .Method("xianRenBuff", TwinOf("xianRenBuff", &W::NimblyXianRenBuff))
      .Method("xianRenSaoDang", TwinOf("xianRenSaoDang", &W::NimblyXianRenSaoDang))
      .Method("GetXianRenReward", Call(&W::NimblyGetXianRenReward))
      .Method("GetXianRenRank", TwinOf("GetXianRenRank", &W::NimblyGetXianRenRank));
}

}  // namespace Client::Library
