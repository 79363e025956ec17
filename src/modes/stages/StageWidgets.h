#pragma once
// Small steps the stage rows and windows have in common: their widgets from the asset's WidgetLists
// by kind and position, showing and hiding what may be missing, the localised text of a key, the
// float view's toast and the state of a window effect.
#include <cstddef>
#include <string>

#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"

namespace stages_detail {

using plat::ui::At;
using plat::ui::ObjectAt;

inline void SetActive(plat::SceneObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Shows or hides the widget's object.
template <class W>
void SetShown(W* widget, bool on) {
  if (widget) widget->sceneObject()->SetActive(on);
}

inline std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

// A toast in the float view: move time 2 s, wait time 0.5 s.
inline void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

// Whether an effect plays; a play asked for but not begun counts as playing.
inline bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }
inline void StopFx(UI3DFX* fx) {
  if (FxOn(fx)) fx->Stop();
}
inline void PlayFx(UI3DFX* fx) {
  if (fx && !FxOn(fx)) fx->Play(nullptr);
}

}  // namespace stages_detail
