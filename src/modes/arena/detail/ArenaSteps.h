#pragma once
// Small steps the arena windows share: the session holder, a localised text, the floating hint,
// the main formation's boss, the texts of a window parameter and the error action of an opening's
// request.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Value.h"
#include "records/Generals.h"
#include "ui/InitShowDone.h"
#include "ui/NimblyFloatView.h"

namespace arena_detail {

inline NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

inline std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

// The floating hint over the current window: move time 2 s, wait time 0.5 s.
inline void Toast(const std::string& key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(Localised(key), 2.0f, 0.5f);
}

// The boss of the player's main formation in the general cache (none without one).
inline std::optional<std::string> MainBossID() {
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyFormation>& f = h ? h->BattleFormation() : nullptr;
  return f ? f->bossID : std::nullopt;
}

// The texts of a parameter that is an array (other entries and other kinds count as none).
inline std::vector<std::string> TextsOf(const plat::Value& v) {
  std::vector<std::string> out;
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray())
    if (e.IsText()) out.push_back(e.AsText());
  return out;
}

// The error action of an opening's request: once the refusal is confirmed, the opening's completion
// is dropped uncalled, so the window stack ends the opening with the window before it current
// (whatever the request path keeps of the request for a retry).
inline std::function<void()> DropOpening(const std::shared_ptr<InitShowDone>& done) {
  return [done] { InitShowDone dropped = std::move(*done); };
}

}  // namespace arena_detail
