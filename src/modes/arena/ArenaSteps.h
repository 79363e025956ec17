#pragma once
// Small steps the arena windows share: the session holder, a localised text, the floating hint,
// the main formation's boss, the texts of a window parameter, the error action of an opening's
// request and the way from a window to a battle behind the loading screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/BoxedTextAction.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/InitShowDone.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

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

// The records of type T in a parameter that is an array (other entries and other kinds count as
// none).
template <class T>
std::vector<std::shared_ptr<T>> RecordsOf(const plat::Value& v) {
  std::vector<std::shared_ptr<T>> out;
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray())
    if (auto r = e.As<T>()) out.push_back(std::move(r));
  return out;
}

// The error action of an opening's request: once the refusal is confirmed, the opening's completion
// is dropped uncalled, so the window stack ends the opening with the window before it current
// (whatever the request path keeps of the request for a retry).
inline std::function<void()> DropOpening(const std::shared_ptr<InitShowDone>& done) {
  return [done] { InitShowDone dropped = std::move(*done); };
}

// The asset cached in the group, then `then` (at once without a cache).
inline void CacheThen(const std::string& group, const char* asset, std::function<void()> then) {
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, group, nullptr, std::move(then), {asset});
  else
    then();
}

// True while the window exists and is not on its way out (a window destroyed during a frame stays
// reachable until the frame ends).
inline bool Alive(const plat::LiveRef<UIManager>& window) {
  UIManager* w = window.get();
  return w && !(w->sceneObject() && w->sceneObject()->destroyPending());
}

// The battle loading screen, then, once it is up and the window still exists, `depth` windows back
// from the current window and `then` (which opens the battle from the window reached); when the
// window is gone by then, the loading screen is hidden and nothing else happens.
inline void BackBehindLoading(UIManager* window, int32_t depth, std::function<void()> then) {
  plat::LiveRef<UIManager> self(window);
  auto go = [self, depth, then = std::move(then)] {
    if (!Alive(self)) {
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    UIController* ctrl = UIController::instance();
    if (!ctrl) return;
    ctrl->ReturnBack(ctrl->CurrentWindowObject(), depth, then);
  };
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(go));
  else
    go();
}

// The automatic fights' strength test in single precision: too strong when the factor times the
// own strength is below the opponent's.
inline bool OppTooStrong(float limit, int64_t mine, int64_t opp) {
  return limit * static_cast<float>(mine) < static_cast<float>(opp);
}

// The automatic fights' stop dialog of a window W (with NimblyShowWarning and StopHostingFight): an
// empty text stops the series at once; otherwise the warning "tip" with the text, whose "sure"
// stops it.
template <class W>
void ShowHostingTips(W* window, const std::string& tips) {
  if (tips.empty()) return window->StopHostingFight();
  plat::LiveRef<W> self(window);
  window->NimblyShowWarning(Localised("tip"), tips, Localised("sure"),
                            [self] {
                              if (W* w = self.get()) w->StopHostingFight();
                            },
                            false);
}

// The failure action of a request the automatic fights send: while a series runs, the stop dialog
// with "hostingFight_stopTips2"; otherwise nothing.
template <class W>
void HostingFightError(W* window) {
  NimblyHttpWrapper* h = Holder();
  if (h && h->InHostingFight) window->ShowTips(Localised("hostingFight_stopTips2"));
}

// A fight of a running series counted once its launcher shows (while fights are left): one more
// started, one fewer to start; whether it was counted.
inline bool CountHostedFight() {
  NimblyHttpWrapper* h = Holder();
  if (!h || !h->InHostingFight || h->HostingFightCount <= 0) return false;
  ++h->HostingHadFightCount;
  --h->HostingFightCount;
  return true;
}

// The automatic fights' search window W::kMatchingWindow ("ui_win_MatchingOpp") over the window W
// (which has ShowTips and stopHostingFightObj), given W's stop dialog as a text action; once it
// shows, W's stop pane hides and `then` runs on W.
template <class W>
void OpenMatchingWindow(W* window, bool before3D, void (*then)(W*)) {
  UIController* ctrl = UIController::instance();
  if (!ctrl) return;
  plat::LiveRef<W> self(window);
  plat::Value stop = BoxedTextAction::Make([self](const std::string& tips) {
    if (W* w = self.get()) w->ShowTips(tips);
  });
  ctrl->ShowWindow(window->sceneObject(), W::kMatchingWindow, plat::ValueArray{std::move(stop)}, before3D,
                   [self, then] {
                     W* w = self.get();
                     if (!w) return;
                     if (plat::SceneObject* pane = w->stopHostingFightObj.get()) pane->SetActive(false);
                     then(w);
                   });
}

}  // namespace arena_detail
