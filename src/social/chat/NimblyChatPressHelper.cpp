/*
 * Switches the talk control between its idle and held looks and calls the owner's callbacks on
 * press and release. SetUp finds the widgets before it sets the idle look, because ShowLook skips
 * a widget it has no reference to. Without a start callback a press is ignored altogether, while
 * the end callback is optional.
 */
#include "social/chat/NimblyChatPressHelper.h"

#include "core/SysDelegate.h"
#include "platform/widgets/WidgetLists.h"

void NimblyChatPressHelper::SetUp() {
  _bg = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  _tips = plat::ui::At<plat::ui::Label>(sceneObject(), "labels", 0);
  ShowLook(false);
}

void NimblyChatPressHelper::OnUiPress(bool pressed) {
  if (!OnPressStartRecordAction) return;
  if (pressed) {
    OnPressStartRecordAction(sceneObject());
  } else if (OnPressEndRecordAction) {
    OnPressEndRecordAction(sceneObject());
  }
  ShowLook(pressed);
}

void NimblyChatPressHelper::ShowLook(bool pressed) {
  if (plat::ui::Label* t = _tips.get()) {
    t->color = pressed ? _black : _green;
    t->SetText(SysDelegate::Localised(pressed ? "chat_release" : "chat_press"));
  }
  if (plat::SceneObject* bg = _bg.get()) bg->SetActive(pressed);
}
