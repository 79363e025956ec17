#pragma once
// Steps the best-of-three's smaller windows share: the effects of the two windows that face an
// opponent with the player (the opponent choice window and the VS window), the record the
// opponent's formation window gets from them, and the set-up and drawing of the two pop-ups that
// show another player's formations (challenge-back, opponent formations).
#include <cstddef>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/UI3DFX.h"
#include "ui/UIManager.h"
#include "ui/WidgetSteps.h"

namespace arena_detail {

// The effect on the window's object slot i or below it.
inline plat::LiveRef<UI3DFX> FxAt(plat::SceneObject* window, size_t i) {
  plat::SceneObject* f = plat::ui::ObjectAt(window, "objects", i);
  return f ? f->GetComponentInChildren<UI3DFX>(true) : nullptr;
}

// Plays fx, waits one frame, plays vsFx2 and, once it has finished, vsFx1.
inline plat::Routine PlayVsFx(plat::LiveRef<UI3DFX> fx, plat::LiveRef<UI3DFX> vsFx1, plat::LiveRef<UI3DFX> vsFx2) {
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
  co_yield plat::NextFrame();
  if (UI3DFX* f = vsFx2.get())
    f->Play([vsFx1] {
      if (UI3DFX* g = vsFx1.get()) g->Play(nullptr);
    });
}

// The opponent's name, formations and generals for the opponent's formation window, with the rank,
// so that window hides the formations the facing window hides.
inline std::shared_ptr<NimblyWangZheRankPlayerInfo> OppFormationRecord(const std::shared_ptr<NimblyWangZheOpp>& opp) {
  if (!opp) return nullptr;
  auto detail = std::make_shared<NimblyWangZheRankPlayerInfo>();
  detail->nickName = opp->nickName;
  detail->formations = opp->formations;
  detail->wuJiangs = opp->wuJiangs;
  detail->rank = opp->rank;
  return detail;
}

// A pop-up of another player's formations: window animations and the shadow; labels 0 the title,
// objects 0 the panel.
inline void InitFormationPopup(UIManager& window, plat::LiveRef<plat::ui::Label>& title,
                               plat::LiveRef<NimblyWangZheBaseWindow>& panel) {
  window.ShowWindowAni = true;
  window.BackWindowAni = true;
  window.ShowShadow = true;
  plat::SceneObject* o = window.sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  if (plat::SceneObject* p = plat::ui::ObjectAt(o, "objects", 0)) panel = p->GetOrAddComponent<NimblyWangZheBaseWindow>();
}

// The title names the player (markup escaped); the panel shows the player's formations hidden by
// the player's rank, with the fights the server sent, and takes no refresh.
inline void DrawPlayerFormations(const plat::LiveRef<plat::ui::Label>& title, const plat::LiveRef<NimblyWangZheBaseWindow>& panel,
                                 NimblyWangZheRankPlayerInfo& player) {
  widget_steps::SetText(title, StringFormatArgs(SysDelegate::Localised("TongTianOppFormationTitle"), EscapeMarkup(player.nickName)));
  if (NimblyWangZheBaseWindow* p = panel.get()) p->NimblyBindValue(player.formations, player.wuJiangs, nullptr, player.rank, true);
}

}  // namespace arena_detail
