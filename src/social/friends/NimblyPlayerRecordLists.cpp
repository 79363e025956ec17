/*
 * Draws rows that stand for other players and passes row clicks on to the window owning the list.
 * SetUp resolves a row's widgets by index, NimblyDoBindValue fills them from a record, and the
 * applications list adds two click handlers while binding. Each derived SetUp calls the base one
 * first, then looks up its own clicks.
 */
#include "social/friends/NimblyPlayerRecordLists.h"

#include "core/Format.h"
#include "core/SceneUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/Localization.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void NimblyPlayerRecordItemBase::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  levelLabel = At<plat::ui::Label>(o, "labels", 1);
  vipLabel = At<plat::ui::Label>(o, "labels", 2);
  head = At<plat::ui::Sprite>(o, "sprites", 0);
  vipBadge = plat::ui::ObjectAt(o, "objects", 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyPlayerRecordItemBase::NimblyDoBindValue(const NimblyPlayerRecordPtr& v) {
  if (!v) return;
  SetText(nameLabel, EscapeMarkup(v->nickName));
  SetText(levelLabel, NimblyStarHelper::NimblyLevelFormat(v->level));
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), v->headTexture, false);
  // VIP level 3 shows the badge and writes "VIP3". Level 0 hides the badge explicitly, since a row
  // bound again may still show it from the record before.
  widget_steps::SetShown(vipBadge.get(), v->vipLevel > 0);
  if (v->vipLevel > 0) SetText(vipLabel, StringFormatArgs("VIP{0}", v->vipLevel));
}

void NimblyApplyFriendItemProp::SetUp() {
  NimblyPlayerRecordItemBase::SetUp();
  iconClick = widget_steps::ClickAt(sceneObject(), 1);
  refuseClick = widget_steps::ClickAt(sceneObject(), 2);
}

void NimblyApplyFriendList::NimblyBindValue(const NimblyPlayerRecordPtr& v, plat::SceneObject* obj) {
  auto* row = obj ? obj->GetComponent<NimblyApplyFriendItemProp>() : nullptr;
  if (!row) return;
  NimblyListBase<NimblyPlayerRecordPtr>::NimblyBindValue(v, obj);
  // The handlers hold a LiveRef instead of a bare this, so a click arriving after the list is gone
  // does nothing.
  plat::LiveRef<NimblyApplyFriendList> self(this);
  auto wire = [&self](OnClickWrapper* click, Callback NimblyApplyFriendList::*callback) {
    if (!click) return;
    click->onClick = [self, callback](plat::SceneObject* sender) {
      NimblyApplyFriendList* l = self.get();
      // The row is looked up from the sender at click time, so a row bound again reports the
      // record it holds now.
      auto* r = l ? LocalUtils::Utils::FindInParents<NimblyApplyFriendItemProp>(sender) : nullptr;
      if (r && l->*callback) (l->*callback)(r->NimblyValue());
    };
  };
  wire(row->iconClick.get(), &NimblyApplyFriendList::onIconEvent);
  wire(row->refuseClick.get(), &NimblyApplyFriendList::onRefuseEvent);
}

void NimblyAddFriendItemProp::SetUp() {
  NimblyPlayerRecordItemBase::SetUp();
  onDetailNimblyClick = widget_steps::ClickAt(sceneObject(), 1);
}

void NimblyAddFriendList::OnIconNimblyClickEvent(plat::SceneObject* sender) {
  (void)LocalUtils::Utils::FindInParents<NimblyAddFriendItemProp>(sender);
}
