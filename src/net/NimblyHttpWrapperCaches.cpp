// The holder's operations over the nested caches of other features: their places in the holder's
// resets and the accessors that read them.
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyConquerCache.h"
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
#include "net/NimblySysInfoGates.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

void NimblyHttpWrapper::ClearNestedCaches() {
  // The order of the reset: pveCache, wuJCache, payCache, mailCache, signCache, pvpCache,
  // alwaysAttackCache, fightSoulCache, hengsaoCache, qunxiongCache, moWangCache, xianRenCache,
  // huBaoCache, tongTianCache.
  pveCache.NimblyClear();
  wuJCache.NimblyClear();
  payCache.NimblyClear();
  mailCache.Clear();
  signCache.NimblyClear();
  pvpCache.Clear();
  alwaysAttackCache.NimblyClear();
  fightSoulCache.Nimblyclear();
  hengsaoCache.NimblyClear();
  qunxiongCache.Clear();
  moWangCache.NimblyClear();
  xianRenCache.NimblyClear();
  huBaoCache.NimblyClear();
  tongTianCache.Nimblyclear();
}

void NimblyHttpWrapper::ClearPlayerCachesForLogout() {
  // The caches that the reset keeps (conquerCache, wangZheCache, exploreCache, rouletteCache,
  // limitWuJiangCache, bigMillionaireCache and the task cache) hold the signed-in player's state:
  // their logout clearing goes here (the task cache's is in NimblyClearForLogout). So do the
  // player's records that the other caches' resets keep (the formation's wise skills, the VIP-level
  // gift rows, the HengSao and QunXiong chapters, the run and event states).
  wuJCache.ClearAtLogout();
  payCache.ClearAtLogout();
  hengsaoCache.ClearAtLogout();
  qunxiongCache.ClearAtLogout();
  alwaysAttackCache.ClearAtLogout();
  tongTianCache.ClearAtLogout();
  moWangCache.ClearAtLogout();
  xianRenCache.ClearAtLogout();
  pvpCache.ClearAtLogout();
  wangZheCache.ClearAtLogout();
  rouletteCache.ClearAtLogout();
  limitWuJiangCache.ClearAtLogout();
  bigMillionaireCache.ClearAtLogout();
  exploreCache.ClearAtLogout();
  huBaoCache.ClearAtLogout();
  conquerCache.ClearAtLogout();
}

int32_t NimblyHttpWrapper::LevelIdForGuideOf(int32_t daGuanIndex, int32_t xiaoGuanIndex,
                                             const NimblyDaGuanDetail* detail) {
  if (detail && detail->info && detail->info->difficulty == 0) {
    bool allPassed = true;
    for (const auto& x : detail->xiaoGuans) {
      if (x && !x->pass) {
        allPassed = false;
        break;
      }
    }
    if (allPassed) return daGuanIndex * 10;
  }
  return LevelIdOf(daGuanIndex, xiaoGuanIndex);
}

int32_t NimblyHttpWrapper::CurrentLevelId() const {
  return LevelIdOf(pveCache.currentDaGuanIndex, pveCache.currentXiaoGuanIndex);
}

int32_t NimblyHttpWrapper::CurrentLevelIdForGuide() const {
  auto detail = const_cast<NimblyPVECache&>(pveCache).NimblyFindDaGuanDetail(pveCache.currentDaGuanIndex);
  return LevelIdForGuideOf(pveCache.currentDaGuanIndex, pveCache.currentXiaoGuanIndex, detail.get());
}

const std::shared_ptr<NimblyFormation>& NimblyHttpWrapper::BattleFormation() const { return wuJCache.formation; }
const std::shared_ptr<NimblyFormation>& NimblyHttpWrapper::PVPBattleFormation() const {
  return pvpCache.pvpInfo->formation;
}
bool NimblyHttpWrapper::NimblyCreateRoleGift() const {
  return payCache.createRoleRewardResp && payCache.createRoleRewardResp->allRecieved;
}

int32_t NimblyHttpWrapper::NimblyCurrentDaGuanIndex() const { return pveCache.currentDaGuanIndex; }
void NimblyHttpWrapper::SetNimblyCurrentDaGuanIndex(int32_t v) { pveCache.currentDaGuanIndex = v; }
int32_t NimblyHttpWrapper::NimblyCurrentXiaoGuanIndex() const { return pveCache.currentXiaoGuanIndex; }
int32_t NimblyHttpWrapper::NimblyPVEDaguanCount() const { return static_cast<int32_t>(pveCache.daGuans.size()); }
int32_t NimblyHttpWrapper::NimblyDaGuanCount() const { return static_cast<int32_t>(pveCache.daGuans.size()); }

bool NimblyHttpWrapper::IsFeatureOpen(int32_t needLevel, int32_t needStage) const {
  return NimblyUnlockGate::Check(playerInfo ? playerInfo->Level : 0, CurrentLevelId(), needLevel, needStage) ==
         NimblyGateRefusal::None;
}
