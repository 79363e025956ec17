// Twins of the single-rank, tavern, BaGua, BaZhenTu and condition-gift purchase operations.
#include "api/CommandName.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"
#include "records/TimedModes.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using W = NimblyHttpWrapper;

namespace {

// The script's command name goes out as it is once it passes the check on command names that do
// not come from the catalogue; a name that fails is the script's error and nothing is sent.
void ReqSingleRank(W& w, std::string url, int32_t count, W::OnFinished<NimblySingleRankResp> onFinished,
                   W::OnError onError) {
  if (!api::IsSendableCommandName(url)) throw ScriptError("not a command name: " + std::to_string(url.size()) + " bytes");
  w.NimblyReqRank(url, count, std::move(onFinished), std::move(onError));
}

}  // namespace

void RegisterTavernRankTwins(plat::lua::Vm&, ClassBinder<HttpAdapter>& b) {
  b.NIMBLY_TWIN("ReqSingleRank", &ReqSingleRank)
      .NIMBLY_TWIN("refreshTavern", &W::NimblyRefreshTavern)
      .NIMBLY_TWIN("initTavernInvite", &W::NimblyInitTavernInvite)
      .NIMBLY_TWIN("tavernTalk", &W::NimblyTavernTalk)
      .NIMBLY_TWIN("buyTavernChatCount", &W::NimblyBuyTavernChatCount)
      .NIMBLY_TWIN("initBaGuaYinYang", &W::NimblyInitBaGuaYinYang)
      .NIMBLY_TWIN("levelUpBaGua", &W::NimblyLevelUpBaGua)
      .NIMBLY_TWIN("levelUpBaGuaOnce", &W::NimblyLevelUpBaGuaOnce)
      .NIMBLY_TWIN("levelUpBaGuaAuto", &W::NimblyLevelUpBaGuaAuto)
      .NIMBLY_TWIN("initBaZhenTu", &W::NimblyInitBaZhenTu)
      .NIMBLY_TWIN("baZhenTuPray", &W::NimblyBaZhenTuPray)
      .NIMBLY_TWIN("baZhenTuReward", &W::NimblyBaZhenTuReward)
      .NIMBLY_TWIN("baZhenTuNextLayer", &W::NimblyBaZhenTuNextLayer)
      .NIMBLY_TWIN("buyConditionGift", &W::NimblyBuyConditionGift);
}

}  // namespace Client::Library
