/*
 * Draws a battle team into one item, used both as a list row and as a map item. SetUp takes the
 * widgets, NimblyDoBindValue fills them for either use, and the two-argument NimblyBindValue adds
 * the map item's click: it stores the handler and the team, and DoOnClick later hands that team
 * over.
 */
#include "guild/legion/NimblyLegionWarTeamList.h"

#include <utility>

#include "core/Format.h"
#include "guild/legion/detail/LegionSteps.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyLegionWarTeamItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  title = At<plat::ui::Label>(o, "labels", 0);
  allDeadObj = plat::ui::ObjectAt(o, "objects", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyLegionWarTeamItem::NimblyDoBindValue(const NimblyLegionWarTeamPtr& v) {
  if (!v) return;
  if (!v->showWuJiang) {
    // Returning before FirstWuJiang is read keeps a hidden team's generals, owner and losses out
    // of the widgets.
    if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(kHiddenFrame);
    SetShown(allDeadObj.get(), false);
    SetText(title, "???");
    return;
  }
  const auto first = v->FirstWuJiang();
  const std::string name = first ? first->name : std::string();
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, true);
  if (!v->playerId.empty()) {
    SetText(title, EscapeMarkup(v->nickName));
  } else {
    // A name without an actor title gives an empty text, so the caption is still built, just with
    // nothing in its place.
    const std::string t = ResTableFullNameWrapper::GetItem("actor", name, "title").value_or(std::string());
    SetText(title, StringFormatArgs(L("legionwar_teamName"), t));
  }
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), first ? first->breakLevel : 0, true);
  SetShown(allDeadObj.get(), v->AllDead());
}

void NimblyLegionWarTeamItem::NimblyBindValue(const NimblyLegionWarTeamPtr& v,
                                              std::function<void(const NimblyLegionWarTeamPtr&)> onClick) {
  clickEvent = std::move(onClick);
  if (OnClickWrapper* w = onDetailNimblyClick.get()) {
    plat::LiveRef<NimblyLegionWarTeamItem> self(this);
    w->onClick = [self](plat::SceneObject*) {
      if (NimblyLegionWarTeamItem* i = self.get()) i->DoOnClick();
    };
  }
  // DoOnClick reads val at the press, so it must hold this team; a later bind changes what the
  // same click hands over.
  val = v;
  NimblyDoBindValue(v);
}

void NimblyLegionWarTeamItem::DoOnClick() {
  if (clickEvent) clickEvent(val);
}
