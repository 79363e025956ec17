/*
 * Fills the mail list's rows and the attachment cells from their records. A row binds its widgets
 * in SetUp, while a cell binds them on its first value if that has not happened yet. Both pick
 * their pictures from the data alone: the mail's status and attachments, or the prefix of the item
 * id.
 */
#include "meta/mail/MailLists.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

// ---- the row ----

void NimblyMailRowProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  time = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  abs = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  if (OnClickWrapper* c = widget_steps::ClickAt(o, 0)) onDetailNimblyClick = c;
}

void NimblyMailRowProp::NimblyDoBindValue(const NimblyMailPtr& mail) {
  // A null mail leaves the row showing whatever it showed before.
  if (!mail) return;
  using M = NimblyPlayerMailDetail;
  SetText(title, StringFormatArgs(SysDelegate::Localised(kTitleKey), mail->title, mail->sender));
  SetText(time, mail->sendTime);
  SetText(abs, mail->abs.empty() ? mail->content : mail->abs);
  plat::ui::Sprite* s = icon.get();
  // The exact opposite of mail_claims::Hinted, so a change to one rule needs the same change in
  // the other.
  const bool hidden =
      mail->status == M::Status_Rewarded || (mail->status != M::Status_New && mail->attachements.empty());
  SetShown(s ? s->sceneObject() : nullptr, !hidden);
  if (hidden || !s) return;
  // New wins over the reward picture, so an unread mail with attachments shows kNewIcon.
  s->SetSpriteName(mail->status == M::Status_New ? kNewIcon : kRewardIcon);
  // Comes after the name change, so that the size follows the new picture.
  s->MakePixelPerfect();
}

// ---- the attachment cell ----

void NimblyAttachementProp::InitItem() {
  plat::SceneObject* o = sceneObject();
  count = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  badge = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
}

void NimblyAttachementProp::NimblyBindValue(const std::shared_ptr<NimblyAttachement>& val) {
  if (!icon.get() && !frame.get()) InitItem();
  if (!val) return;
  itemName = val->ItemId;
  isNull = false;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), itemName, false);
  plat::SceneObject* badgeObj = badge ? badge->sceneObject() : nullptr;
  // Ids with "soul_" get the badge and a head frame; the others get a frame by drop colour, with
  // the badge only for "chip_".
  if (itemName.starts_with("soul_")) {
    SetShown(badgeObj, true);
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 8, false);
  } else {
    SetShown(badgeObj, itemName.starts_with("chip_"));
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(itemName), false);
  }
  WiseSkillNimblyUIManager::LoadWiseskillChip(badgeObj, itemName, frame.get(), false);
  // The number is shown as it stands, so 20 reads "x20" and 0 reads "x0".
  SetText(count, "x" + std::to_string(val->ItemNum));
}
