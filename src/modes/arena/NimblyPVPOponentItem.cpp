/*
 * Shows one opponent on a card and makes the cards under one parent act as a single choice.
 * BindValue stores the player and routes the card's click to OnDetail, which moves the selection
 * mark to this card and hands the stored player to the selection action. The mark's active state
 * is the only record of the choice; no card keeps a separate flag.
 */
#include "modes/arena/NimblyPVPOponentItem.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyPVPOponentItem::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyPVPOponentItem>("NimblyPVPOponentItem");
}

void NimblyPVPOponentItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  playerName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  rank = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  fight = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  vipLabel = plat::ui::At<plat::ui::Label>(o, "labels", 5);
  checkedObj = plat::ui::ObjectAt(o, "objects", 0);
  onClickWrapper = widget_steps::ClickAt(o, 0);
}

bool NimblyPVPOponentItem::Checked() const {
  // A card without a mark object reads as unchecked, so OnDetail does not ignore repeated clicks
  // on it.
  plat::SceneObject* mark = checkedObj.get();
  return mark && mark->activeSelf();
}

void NimblyPVPOponentItem::Checked(bool on) {
  SetShown(checkedObj.get(), on);
  // Only switching on reports, even if the mark was already shown. The siblings keep their marks
  // here; OnDetail is what clears them.
  if (on && onOpponentSelect) onOpponentSelect(data);
}

void NimblyPVPOponentItem::BindValue(const std::shared_ptr<NimblyRankPlayerInfo>& info,
                                     const std::optional<std::string>& zone) {
  data = info ? info->playerBaseInfo : nullptr;
  if (OnClickWrapper* w = onClickWrapper.get()) {
    // The click handler goes through a reference it tests on each call, so a click after the card
    // is gone does nothing.
    plat::LiveRef<NimblyPVPOponentItem> self(this);
    w->onClick = [self](plat::SceneObject* sender) {
      if (NimblyPVPOponentItem* card = self.get()) card->OnDetail(sender);
    };
  }
  // A record without a player still shows its rank, while level, fight and VIP go empty.
  const NimblyPlayerBaseInfo* p = data.get();
  const std::string name = p ? EscapeMarkup(p->playerName) : std::string();
  if (zone && !zone->empty())
    SetText(playerName, StringFormatArgs(SysDelegate::Localised("meleePVP_playerFormat"), EscapeMarkup(*zone), name));
  else
    SetText(playerName, name);
  SetText(level, p ? NimblyStarHelper::NimblyLevelFormat(p->level) : std::string());
  SetText(rank, info ? std::to_string(info->rank) : std::string());
  SetText(fight, p ? std::to_string(p->GetFight()) : std::string());
  SetText(vipLabel, p && p->vipLevel >= 1 ? "VIP" + std::to_string(p->vipLevel) : std::string());
}

void NimblyPVPOponentItem::OnDetail(plat::SceneObject*) {
  if (!onOpponentSelect || Checked()) return;
  plat::SceneObject* parent = sceneObject()->parent();
  if (parent) {
    for (plat::SceneObject* sibling : parent->children()) {
      NimblyPVPOponentItem* card = sibling->GetComponent<NimblyPVPOponentItem>();
      // An object without a card under the same parent is not a card of the group.
      if (card && card != this) SetShown(card->checkedObj.get(), false);
    }
  }
  // The mark is set before the action runs, so an action that asks Checked() already sees this
  // card as chosen.
  SetShown(checkedObj.get(), true);
  onOpponentSelect(data);
}
