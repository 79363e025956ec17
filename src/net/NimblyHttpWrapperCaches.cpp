// The holder's operations over the nested caches of other features: their places in the holder's
// resets and the accessors that read them. Each block compiles once its cache class has landed in
// this folder (and its member in the "Nested caches" block of the header).
#include "net/NimblyHttpWrapper.h"
#include "net/NimblySysInfoGates.h"

#if __has_include("net/NimblyPVECache.h")
#define NIMBLY_HAS_PVE_CACHE 1
#endif

void NimblyHttpWrapper::ClearNestedCaches() {
  // The order of the reset: pveCache, wuJCache, payCache, mailCache, signCache, pvpCache,
  // alwaysAttackCache, fightSoulCache, hengsaoCache, qunxiongCache, moWangCache, xianRenCache,
  // huBaoCache, tongTianCache.
#if __has_include("net/NimblyPVECache.h")
  pveCache.NimblyClear();
#endif
#if __has_include("net/NimblyWuJiangCache.h")
  wuJCache.NimblyClear();
#endif
#if __has_include("net/NimblyPayCache.h")
  payCache.NimblyClear();
#endif
  mailCache.Clear();
  signCache.NimblyClear();
#if __has_include("net/NimblyPVPCache.h")
  pvpCache.Clear();
#endif
#if __has_include("net/NimblyAlwaysAttackCache.h")
  alwaysAttackCache.NimblyClear();
#endif
  fightSoulCache.Nimblyclear();
#if __has_include("net/NimblyHengSaoCache.h")
  hengsaoCache.NimblyClear();
#endif
#if __has_include("net/NimblyQunXiongCache.h")
  qunxiongCache.Clear();
#endif
#if __has_include("net/NimblyMoWangCache.h")
  moWangCache.NimblyClear();
#endif
#if __has_include("net/NimblyXianRenCache.h")
  xianRenCache.NimblyClear();
#endif
#if __has_include("net/NimblyHuBaoCache.h")
  huBaoCache.NimblyClear();
#endif
#if __has_include("net/NimblyTongTianCache.h")
  tongTianCache.Nimblyclear();
#endif
}

void NimblyHttpWrapper::ClearPlayerCachesForLogout() {
  // The caches that the reset keeps (conquerCache, wangZheCache, exploreCache, rouletteCache,
  // limitWuJiangCache, bigMillionaireCache and the task cache) hold the signed-in player's state:
  // their logout clearing goes here (the task cache's is in NimblyClearForLogout).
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

#ifdef NIMBLY_HAS_PVE_CACHE
int32_t NimblyHttpWrapper::CurrentLevelId() const {
  return LevelIdOf(pveCache.currentDaGuanIndex, pveCache.currentXiaoGuanIndex);
}

int32_t NimblyHttpWrapper::CurrentLevelIdForGuide() const {
  auto detail = const_cast<NimblyPVECache&>(pveCache).NimblyFindDaGuanDetail(pveCache.currentDaGuanIndex);
  return LevelIdForGuideOf(pveCache.currentDaGuanIndex, pveCache.currentXiaoGuanIndex, detail.get());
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
#endif
