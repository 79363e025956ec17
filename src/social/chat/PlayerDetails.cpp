/*
 * Helpers for a floating hint, a request carrying one player id and a text lookup; the hint is
 * dropped when no float view exists.
 */
#include "social/chat/PlayerDetails.h"

#include "core/SysDelegate.h"
#include "ui/NimblyFloatView.h"

namespace social {

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

std::shared_ptr<NimblySingleReq> Single(const std::string& id) {
  auto r = std::make_shared<NimblySingleReq>();
  r->playerId = id;
  return r;
}

std::string Text(const std::string& key) { return SysDelegate::Localised(key); }

}  // namespace social
