/*
 * Draws the rows of a friend list and passes clicks on their buttons to the list's callbacks. The
 * list holds the delete and selection modes and copies them into each row, while the selected mark
 * itself comes from the friend record. Binding a row sets the modes, draws the record and then
 * connects five of its buttons.
 */
#include "social/friends/NimblyFriendList.h"

#include "core/SceneUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyFriendItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  levelLabel = At<plat::ui::Label>(o, "labels", 1);
  fightLabel = At<plat::ui::Label>(o, "labels", 2);
  loginLabel = At<plat::ui::Label>(o, "labels", 3);
  vipLabel = At<plat::ui::Label>(o, "labels", 4);
  head = At<plat::ui::Sprite>(o, "sprites", 0);
  selectedMark = plat::ui::ObjectAt(o, "objects", 0);
  chatDot = plat::ui::ObjectAt(o, "objects", 1);
  deleteMark = plat::ui::ObjectAt(o, "objects", 2);
  vipBadge = plat::ui::ObjectAt(o, "objects", 3);
  gainBtn = plat::ui::ObjectAt(o, "objects", 4);
  rewardBtn = plat::ui::ObjectAt(o, "objects", 5);
  // Clicks 0 and 1 go into the fields for the row's button and detail clicks; NimblyBindValue
  // wires the other five.
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
  onDetailNimblyClick = widget_steps::ClickAt(o, 1);
  iconClick = widget_steps::ClickAt(o, 2);
  gainClick = widget_steps::ClickAt(o, 3);
  chatClick = widget_steps::ClickAt(o, 4);
  battleClick = widget_steps::ClickAt(o, 5);
  deleteClick = widget_steps::ClickAt(o, 6);
}

void NimblyFriendItemProp::NimblyDoBindValue(const NimblyFriendRecordPtr& v) {
  if (!v) return;
  // The nickname and login time are escaped so that markup characters in them show as plain text.
  SetText(nameLabel, EscapeMarkup(v->nickName));
  SetText(levelLabel, NimblyStarHelper::NimblyLevelFormat(v->level));
  SetText(fightLabel, std::to_string(v->fight));
  SetText(loginLabel, EscapeMarkup(v->loginTime));
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), v->headTexture, false);
  NimblyButtonHelper::NimblySetButtonSpeEnabled(gainBtn.get(), v->hasPower, kGainEnabled, kGainDisabled);
  NimblyButtonHelper::NimblySetButtonSpeEnabled(rewardBtn.get(), v->canReward, kRewardEnabled, kRewardDisabled);
  SetShown(selectedMark.get(), v->selected);
  SetShown(chatDot.get(), v->hasChat);
  SetShown(deleteMark.get(), isInDelete);
  SetShown(vipBadge.get(), v->vipLevel > 0);
  // At level 0 the badge is hidden, so its text is left alone.
  if (v->vipLevel > 0) SetText(vipLabel, "VIP" + std::to_string(v->vipLevel));
}

void NimblyFriendList::NimblyIsInDelete(bool on) {
  // Stored for rows bound later, while the loop updates the rows that already exist.
  isInDelete = on;
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyFriendItemProp>() : nullptr) {
      row->isInDelete = on;
      row->NimblyRefresh();
    }
}

void NimblyFriendList::NimblyIsSelected(bool on) {
  isSeleted = on;
  if (dataValues)
    for (const NimblyFriendRecordPtr& r : *dataValues)
      if (r) r->selected = false;
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyFriendItemProp>() : nullptr) {
      row->isSeleted = on;
      row->NimblyRefresh();
    }
}

void NimblyFriendList::Wire(OnClickWrapper* click, Callback NimblyFriendList::*callback) {
  if (!click) return;
  plat::LiveRef<NimblyFriendList> self(this);
  // Assigning replaces the earlier handler, so binding a row again does not make one click fire
  // twice. Both the callback and the row's record are looked up at click time, so a row bound to
  // another friend reports that friend.
  click->onClick = [self, callback](plat::SceneObject* sender) {
    NimblyFriendList* l = self.get();
    auto* row = l ? LocalUtils::Utils::FindInParents<NimblyFriendItemProp>(sender) : nullptr;
    if (row && l->*callback) (l->*callback)(row->NimblyValue());
  };
}

void NimblyFriendList::NimblyBindValue(const NimblyFriendRecordPtr& v, plat::SceneObject* obj) {
  auto* row = obj ? obj->GetComponent<NimblyFriendItemProp>() : nullptr;
  if (!row) return;
  // The modes must be set before the base call, since drawing the row reads isInDelete for the
  // delete mark.
  row->isInDelete = isInDelete;
  row->isSeleted = isSeleted;
  NimblyListBase<NimblyFriendRecordPtr>::NimblyBindValue(v, obj);
  Wire(row->iconClick.get(), &NimblyFriendList::onIconEvent);
  Wire(row->gainClick.get(), &NimblyFriendList::onGainEvent);
  Wire(row->chatClick.get(), &NimblyFriendList::onChatEvent);
  Wire(row->battleClick.get(), &NimblyFriendList::onBattleEvent);
  Wire(row->deleteClick.get(), &NimblyFriendList::onDeleteEvent);
}
