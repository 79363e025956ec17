#pragma once
// Small steps the end windows and their rows share: widgets from an asset's WidgetLists by kind and
// position, showing and hiding what may be missing, label texts, the numbers the count-ups read
// back from labels, and the kill count-up and general head of the end lists' rows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"

namespace end_detail {

using plat::ui::At;
using plat::ui::ObjectAt;

inline void SetActive(plat::SceneObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

template <class W>
void SetShown(W* widget, bool on) {
  if (widget) widget->sceneObject()->SetActive(on);
}

inline void SetText(plat::ui::Label* l, const std::string& text) {
  if (l) l->SetText(text);
}

// Shows or hides a list row's content: every direct child of the row. The recycling list activates
// a row object itself after binding it, so a row that shows nothing hides its children; the bind of
// a value shows them again and then sets the parts that depend on the value.
inline void ShowRowContent(plat::SceneObject* row, bool on) {
  if (!row) return;
  for (size_t i = 0; i < row->childCount(); ++i) row->GetChild(i)->SetActive(on);
}

// The localised format of the key filled with one number.
std::string LocalisedNumber(const std::string& key, int64_t n);

// The number a label shows (0 when its text is no number).
int64_t ShownNumber(const plat::ui::Label* l);

// The localisation keys of a kill count-up's two labels.
inline constexpr const char* kKillNumKey = "battleend_killNum";
inline constexpr const char* kAddNumKey = "battleend_addNum";

// The linear count from `from` to `to` at t (0..1), never below `from`, cut to a whole number.
int64_t CountAt(int64_t from, int64_t to, double t);

// The two labels of a kill count-up: the total and the gain.
void ShowKills(plat::ui::Label* kills, plat::ui::Label* gain, int64_t total, int64_t added);

// A general's icon and its name (awakened or not).
void BindIconAndName(plat::ui::Sprite* logo, plat::ui::Label* name, const std::string& wuJiang, bool isAwake);

}  // namespace end_detail
