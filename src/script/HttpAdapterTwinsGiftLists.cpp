// Twins of the gift-list, reward, gift-code, growth-fund and XianRen operations.
#include "records/ChallengeRequests.h"
#include "records/Draws.h"
#include "records/EscortTower.h"
#include "records/FightSouls.h"
#include "records/GiftRequests.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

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

}  // namespace

void RegisterGiftListXianRenTwins(ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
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
      .NIMBLY_TWIN("rewardVIPLevelGift", &W::NimblyRewardVIPLevelGift)
      .NIMBLY_TWIN("initWelfareReward", &W::NimblyInitWelfareReward)
      .NIMBLY_TWIN("GetDaguanReward", &W::NimblyGetDaguanReward)
      .NIMBLY_TWIN("GetPassReward", &W::NimblyGetPassReward)
      // The chapter id goes out as the stage id of the pass-reward claim; the flag arrives boxed.
      .NIMBLY_TWIN_AS(twin::Boxed, "GetPvePassReward", &W::NimblyGetPassReward)
      .NIMBLY_TWIN("rewardWuJiang", &W::NimblyRewardWuJiang)
      .NIMBLY_TWIN("rewardGiftCode", &W::NimblyRewardGiftCode)
      .NIMBLY_TWIN("initGrowthFund", &W::NimblyInitGrowthFund)
      .NIMBLY_TWIN("rewardGrowthFund", &W::NimblyRewardGrowthFund);
  // XianRen; the damage is taken as the 64-bit value the command carries
  b.NIMBLY_TWIN("initXianRenResp", &W::NimblyInitXianRenResp)
      .Method("GetXianRenResp", Call(&W::NimblyGetXianRenResp))
      .ReadOnly("xianRenFormation", Read(&W::NimblyXianRenFormation))
      .NIMBLY_TWIN("loadXianRenResp", &W::NimblyLoadXianRenResp)
      .NIMBLY_TWIN("xianRenBattleEnd", &W::NimblyXianRenBattleEnd)
      .NIMBLY_TWIN("xianRenBuff", &W::NimblyXianRenBuff)
      .NIMBLY_TWIN("xianRenSaoDang", &W::NimblyXianRenSaoDang)
      .Method("GetXianRenReward", Call(&W::NimblyGetXianRenReward))
      .NIMBLY_TWIN("GetXianRenRank", &W::NimblyGetXianRenRank);
}

}  // namespace Client::Library
