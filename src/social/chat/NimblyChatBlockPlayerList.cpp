/*
 * Fills one row of the blocked-player list: SetUp looks up the widgets, and a bind writes the
 * record's name and head into them, leaving the row as it was when the record is null.
 */
#include "social/chat/NimblyChatBlockPlayerList.h"

#include "platform/engine/SceneObject.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/OnClickWrapper.h"

void NimblyChatBlockPlayerItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nickName = o->GetComponentInChildren<plat::ui::Label>(true);
  head = o->GetComponentInChildren<plat::ui::Sprite>(true);
  onBtnNimblyClick = o->GetComponentInChildren<OnClickWrapper>(true);
}

void NimblyChatBlockPlayerItem::NimblyDoBindValue(const NimblyNewBlockPlayerPtr& v) {
  if (!v) return;
  if (plat::ui::Label* l = nickName.get()) l->SetText(v->nickName);
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), v->head, true);
}
