// Twins of the fight-soul, eight-trigram and best-of-three arena operations
// (HttpAdapterTwinsEscortTower.cpp holds escort and tower, HttpAdapterTwinsGiftLists.cpp the gift
// lists and XianRen).
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "records/EscortTower.h"
#include "records/FightSouls.h"
#include "records/Generals.h"
#include "records/WangZheRequests.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

// Collects the layer, stage, outcome and kills into one request. curLayer and guanQia are both
// int32_t, so their order matters and the compiler cannot check it. The reply and any error go
// straight to the script's callbacks.
void BaZhenTuBattleEnd(W& w, int32_t curLayer, int32_t guanQia, bool isWin,
                       std::vector<std::shared_ptr<KillWuJiangItem>> killItems,
                       std::function<void(std::shared_ptr<NimblyBattleEndRespExt>)> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyBaZhenTuBattleEndReq>();
  req->curLayer = curLayer;
  req->guanQia = guanQia;
  req->isWin = isWin;
  // The list is moved, not copied, and its shared pointers still refer to the items the caller
  // passed in.
  req->killItems = std::move(killItems);
  w.NimblyBaZhenTuBattleEnd(req, std::move(onFinished), std::move(onError));
}

using SoulCount0 = int32_t (W::*)() const;
using SoulCount3 = int32_t (W::*)(int32_t, int32_t, int32_t) const;

}  // namespace

// fightSoulCount is bound twice, once without arguments and once with three integers. The
// operation is overloaded, so taking its address is ambiguous until a cast to SoulCount0 or
// SoulCount3 picks one. NimblyNimblyFightSoulCount is bound to the three-integer form alone. A new
// overload needs its own alias and cast.
void RegisterFightSoulArenaTwins(ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
  // fight souls and general reads
  b.Method("GetFormationFight",
           [](Self<HttpAdapter> self, std::shared_ptr<NimblyFormation> formation) {
             // The operation takes the formation itself rather than a pointer, so nil has to be
             // stopped before the dereference on the next line. Throwing ScriptError reports it as
             // a script mistake instead of reading through a null pointer. This is also why a
             // lambda is used here and not a plain Call.
             if (!formation) throw ScriptError("nil where a NimblyFormation is expected");
             return twin::HolderOf(self).NimblyGetFormationFight(*formation);
           })
      .Method("checkFightSouls", Call(&W::NimblycheckFightSouls))
      .Method("fightSoulCount", Call(static_cast<SoulCount0>(&W::NimblyNimblyFightSoulCount)))
      .Method("fightSoulCount", Call(static_cast<SoulCount3>(&W::NimblyNimblyFightSoulCount)))
      .Method("NimblyNimblyFightSoulCount", Call(static_cast<SoulCount3>(&W::NimblyNimblyFightSoulCount)))
      .Method("existCanEquipFightSoul", Call(&W::NimblyExistCanEquipFightSoul))
      .Method("NimblyGetYaoShuis", Call(&W::NimblyGetYaoShuis))
      .NIMBLY_TWIN("equipFightSoul", &W::NimblyEquipFightSoul)
      .NIMBLY_TWIN("unloadFightSoul", &W::NimblyUnloadFightSoul)
      .NIMBLY_TWIN("equipFightSoulOne", &W::NimblyequipFightSoulOne)
      .NIMBLY_TWIN("unloadFightSoulOne", &W::NimblyunloadFightSoulOne)
      .NIMBLY_TWIN("autoEatFightSoulExp", &W::NimblyautoEatFightSoulExp)
      .NIMBLY_TWIN("eatFightSoulExp", &W::NimblyeatFightSoulExp)
      .NIMBLY_TWIN("eatFightSoul", &W::NimblyeatFightSoul);
  // eight-trigram battles and arenas
  b.NIMBLY_TWIN("baZhenTuBattleEnd", &BaZhenTuBattleEnd)
      .NIMBLY_TWIN("baZhenTuSaoDang", &W::NimblyBaZhenTuSaoDang)
      .Method("GetWangZheInfo", Call(&W::NimblyGetWangZheInfo))
      .ReadOnly("wangZheNextFightTime", Read(&W::NimblyWangZheNextFightTime))
      .NIMBLY_TWIN("wangZheChangeFormation", &W::NimblywangzheChangeFormation)
      .NIMBLY_TWIN("loadWangZheRank", &W::NimblyLoadWangZheRank)
      .NIMBLY_TWIN("buyWangZheCount", &W::NimblyBuyWangZheCount)
      .NIMBLY_TWIN("wangZheResetCD", &W::NimblyWangZheResetCD)
      .NIMBLY_TWIN("loadOpp", &W::NimblyLoadOpp)
      .NIMBLY_TWIN("startWangZheBattle", &W::NimblyStartWangZheBattle)
      .NIMBLY_TWIN("wangZheBattleEnd", &W::NimblyWangZheBattleEnd)
      .NIMBLY_TWIN("PVPChangeFormation", &W::NimblyPVPChangeFormation);
}

}  // namespace Client::Library
