#pragma once
// Small steps the conquest windows and items share: their widgets from the asset's WidgetLists,
// showing and hiding what may be missing, localised and formatted texts, the float view's toast,
// the window effects, the request of the commands that carry the player's id, and the real-time
// clock.
#include <cstdint>
#include <memory>
#include <string>

#include "api/Catalogue.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"

namespace conquest_detail {

using plat::ui::At;
using plat::ui::ObjectAt;

inline NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

inline void SetActive(plat::SceneObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
inline bool Shown(const plat::SceneObject* obj) { return obj && obj->activeSelf(); }

inline std::string L(const std::string& key) { return SysDelegate::Localised(key); }
// The localised key used as a format string.
template <class... A>
std::string LF(const std::string& key, A&&... args) {
  return StringFormatArgs(L(key), std::forward<A>(args)...);
}

// A toast in the float view: move time 2 s, wait time 0.5 s.
inline void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

// Whether an effect plays; a play asked for but not begun counts as playing.
inline bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }
inline void PlayFx(UI3DFX* fx) {
  if (fx && !FxOn(fx)) fx->Play(nullptr);
}
inline void StopFx(UI3DFX* fx) {
  if (FxOn(fx)) fx->Stop();
}

// ServerAccept {the player's id}: the request of the commands without a record of their own.
inline std::shared_ptr<ServerAccept> PlayerAccept() {
  NimblyHttpWrapper* h = Holder();
  return api::Accept(h && h->playerInfo ? h->playerInfo->playerId : std::string());
}

// The governors' top title (the session's system record; 0 without one).
inline int32_t MaxTitle() {
  NimblyHttpWrapper* h = Holder();
  return h && h->sysInfo ? h->sysInfo->zlzyWuJiangMaxTitle : 0;
}

inline float RealNow() {
  return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f;
}

}  // namespace conquest_detail
