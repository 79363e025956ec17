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
  b.Method("ReqSingleRank", TwinOf("ReqSingleRank", &ReqSingleRank))
      .Method("refreshTavern", TwinOf("refreshTavern", &W::NimblyRefreshTavern))
      .Method("initTavernInvite", TwinOf("initTavernInvite", &W::NimblyInitTavernInvite))
      .Method("tavernTalk", TwinOf("tavernTalk", &W::NimblyTavernTalk))
      .Method("buyTavernChatCount", TwinOf("buyTavernChatCount", &W::NimblyBuyTavernChatCount))
      .Method("initBaGuaYinYang", TwinOf("initBaGuaYinYang", &W::NimblyInitBaGuaYinYang))
      .Method("levelUpBaGua", TwinOf("levelUpBaGua", &W::NimblyLevelUpBaGua))
      .Method("levelUpBaGuaOnce", TwinOf("levelUpBaGuaOnce", &W::NimblyLevelUpBaGuaOnce))
      .Method("levelUpBaGuaAuto", TwinOf("levelUpBaGuaAuto", &W::NimblyLevelUpBaGuaAuto))
      .Method("initBaZhenTu", TwinOf("initBaZhenTu", &W::NimblyInitBaZhenTu))
      .Method("baZhenTuPray", TwinOf("baZhenTuPray", &W::NimblyBaZhenTuPray))
      .Method("baZhenTuReward", TwinOf("baZhenTuReward", &W::NimblyBaZhenTuReward))
      .Method("baZhenTuNextLayer", TwinOf("baZhenTuNextLayer", &W::NimblyBaZhenTuNextLayer))
      .Method("buyConditionGift", TwinOf("buyConditionGift", &W::NimblyBuyConditionGift));
}

}  // namespace Client::Library
