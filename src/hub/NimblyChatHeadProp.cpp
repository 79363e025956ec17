/*
 * Fills one head cell and passes its clicks on. SetUp finds the two widgets, Show stores the
 * general and draws the picture, and the click handler reads action and general at click time, so
 * after SetUp the other two may be called in either order.
 */
#include "hub/NimblyChatHeadProp.h"

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "resources/IResTable.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/OnClickWrapper.h"

void NimblyChatHeadProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  head = o->GetComponentInChildren<plat::ui::Sprite>(true);
  onItemNimblyClick = o->GetComponentInChildren<OnClickWrapper>(true);
}

void NimblyChatHeadProp::Show(const std::string& general) {
  wujiangId = general;
  plat::ui::Sprite* s = head.get();
  auto table = ResTableContainer::GetTable("actor");
  // The general is already stored here, so a click reports it even without a sprite or table.
  if (!s || !table) return;
  const std::string atlas = table->Get(general, "atlasName").value_or(std::string());
  const std::string sprite = table->Get(general, "headFullName").value_or(std::string());
  NimblyAtlasHelper::NimblyBindSprite(s, atlas, sprite, true);
}

void NimblyChatHeadProp::NimblyBindItemClick(std::function<void(const std::string&)> action) {
  doClick = std::move(action);
  OnClickWrapper* w = onItemNimblyClick.get();
  if (!w) return;
  // The handler holds a live reference, so a click after the cell is gone does nothing.
  plat::LiveRef<NimblyChatHeadProp> self(this);
  w->onClick = [self](plat::SceneObject*) {
    NimblyChatHeadProp* cell = self.get();
    if (cell && cell->doClick) cell->doClick(cell->wujiangId);
  };
}
