/*
 * Draws one kill-item cell and routes its two clicks by whether the bag holds the item. SetUp
 * installs the click handlers once; binding then replaces the stored item and callbacks that those
 * handlers reach. The held count is read again at each click, so a click follows the bag as it is
 * then and not as it was drawn.
 */
#include "generals/NimblyWuJiangKillItemProp.h"

#include <string>
#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/GeneralListViews.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::SetText;
using widget_steps::SetShown;

void SetColor(const plat::LiveRef<plat::ui::Sprite>& s, plat::Color c) {
  if (plat::ui::Sprite* p = s.get()) p->color = c;
}

}  // namespace

void NimblyWuJiangKillItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  itemClick = ObjectAt(o, "clicks", 0);
  addBtn = ObjectAt(o, "clicks", 1);
  title = At<plat::ui::Label>(o, "labels", 0);
  addVal = At<plat::ui::Label>(o, "labels", 1);
  num = At<plat::ui::Label>(o, "labels", 2);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  // The handlers hold a LiveRef and ask it for the cell at click time, so a click that arrives
  // after the cell is gone does nothing.
  plat::LiveRef<NimblyWuJiangKillItemProp> self(this);
  if (plat::SceneObject* c = itemClick.get())
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* s) {
      if (auto* p = self.get()) p->OnItemClick(s);
    };
  if (plat::SceneObject* c = addBtn.get())
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* s) {
      if (auto* p = self.get()) p->OnAddClick(s);
    };
}

bool NimblyWuJiangKillItemProp::NimblyHasWuJiangKillItem() const {
  // False without an item, so an unbound cell ignores the item click.
  return item && generals_views::HeldCount(item->name) > 0;
}

void NimblyWuJiangKillItemProp::NimblyBindValue(const std::shared_ptr<NimblyYaoShuiItem>& value, Click itemClicked,
                                                Click addClicked) {
  item = value;
  onItemClick = std::move(itemClicked);
  onAddClick = std::move(addClicked);
  // A null item is still stored, with its callbacks, but the widgets keep what they showed before.
  if (!item) return;
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), kIconPrefix + std::to_string(item->id), false);
  SetText(title, NimblyDropHelper::NimblyDropTitle(item->name));
  SetText(addVal, StringFormatArgs(SysDelegate::Localised("KillneedMat"), item->exp));
  const int32_t count = generals_views::HeldCount(item->name);
  if (count > 0) {
    SetColor(icon, generals_views::kHeldIcon);
    SetShown(addBtn.get(), false);
    SetText(num, "x" + std::to_string(count));
  } else {
    SetColor(icon, generals_views::kMissingIcon);
    SetShown(addBtn.get(), true);
    // Cleared because a cell bound again may still show the count of the item before it, such as
    // "x3".
    SetText(num, std::string());
  }
}

void NimblyWuJiangKillItemProp::OnItemClick(plat::SceneObject*) {
  if (onItemClick && NimblyHasWuJiangKillItem()) onItemClick(item);
}

void NimblyWuJiangKillItemProp::OnAddClick(plat::SceneObject*) {
  if (onAddClick && !NimblyHasWuJiangKillItem()) onAddClick(item);
}
