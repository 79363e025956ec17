#pragma once
// Small steps the general detail window and its sub-panels share: the floating hint, localised
// texts, a stage's title, the real-time clock their effects run on and their pop-ins' scale.
#include <cstdint>
#include <string>

#include "core/CampaignDelegate.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/NimblyFloatView.h"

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

}  // namespace generals_detail
