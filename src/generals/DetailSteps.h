#pragma once
// Small steps the general detail window and its sub-panels share: the floating hint, localised
// texts, a stage's title, the real-time clock their effects run on, their pop-ins' scale, the currency
// bar's silver and gold checks and refresh, the host's report of the gold a reply shows spent, and
// the gates of the growth features.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/CampaignDelegate.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyTopWindowContent.h"

namespace generals_detail {

inline void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}
inline std::string L(const std::string& key) { return SysDelegate::Localised(key); }
inline std::string StageTitle(int32_t levelId) {
  return CampaignDelegate::levelTitle ? CampaignDelegate::levelTitle(levelId) : std::to_string(levelId);
}
// A uniform scale of an object that may be gone.
inline void SetScale(plat::SceneObject* o, float s) {
  if (o) o->SetLocalScale({s, s, s});
}
inline float RealNow() {
  return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f;
}

// The player's level and the stage reached, read at the click, with the server's settings.
struct Gate {
  NimblyHttpWrapper* h = nullptr;
  const NimblySysInfo* sys = nullptr;
  int32_t level = 0;
  int32_t stage = 0;
  explicit operator bool() const { return h && sys; }
  // The refusal of a feature gate, empty when it is open: the level key formatted with the needed
  // level, then the stage key formatted with the needed stage's title.
  std::string Refusal(const std::string& feature, int32_t needLevel, int32_t needStage) const {
    if (level < needLevel) return StringFormatArgs(L(feature + "Unlock"), needLevel);
    if (stage < needStage) return StringFormatArgs(L(feature + "UnlockLevelId"), StageTitle(needStage));
    return std::string();
  }
};
inline Gate Now() {
  Gate g;
  g.h = NimblyHttpWrapper::instance();
  if (!g.h) return g;
  g.sys = g.h->sysInfo.get();
  g.level = g.h->playerInfo ? g.h->playerInfo->Level : 0;
  g.stage = g.h->CurrentLevelId();
  return g;
}

// The currency bar's silver check (which offers the purchase when short) when there is a bar;
// without one the player's record answers.
inline bool HasSilver(int32_t need) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) return bar->CheckSilver(need);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo && h->playerInfo->silver >= need;
}
// The same for gold (the bar offers to buy gold when short).
inline bool HasGold(int32_t need) {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) return bar->CheckGold(need);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo && h->playerInfo->gold >= need;
}
inline void RefreshCurrencyBar() {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
}

// Reports to the host the gold an accepted request took, once its reply is stored: the gold held
// when it was sent less the gold the reply left in the cached player record, with the gold held
// before as the balance. Nothing is reported when no gold went (a free draw, a payment by item).
inline void ReportGoldSpent(int32_t goldBefore, const std::string& reason) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!h || !h->playerInfo || !sdk) return;
  const NimblyPlayerInfo& p = *h->playerInfo;
  const int64_t spent = static_cast<int64_t>(goldBefore) - p.gold;
  if (spent <= 0) return;
  sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName,
               static_cast<int32_t>(std::min<int64_t>(spent, INT32_MAX)), reason, goldBefore, 1);
}
// The gold of the cached player record (0 without one).
inline int32_t GoldHeld() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo ? h->playerInfo->gold : 0;
}

}  // namespace generals_detail
