/*
 * Fills one chapter row of the expedition's chooser. SetUp finds the widgets, then a bind reads
 * the chapter's name and icon from the kTable table under the chapter's key. The lock state picks
 * the icon column, shows the marker and refuses the click.
 */
#include "modes/timed/NimblyExploreDaGuanList.h"

#include "platform/widgets/WidgetLists.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyExploreDaGuanItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  lockObj = plat::ui::ObjectAt(o, "objects", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

// A row with no bound chapter refuses the click too.
bool NimblyExploreDaGuanItem::NimblyCanClickDetail() { return val && !val->locked; }

void NimblyExploreDaGuanItem::NimblyDoBindValue(const NimblyDaGuanIndexPtr& chapter) {
  if (!chapter) return;
  const std::string key = NimblyPVEHelper::GetDaGuanKey(chapter->id);
  auto cell = [&](const char* column) {
    return ResTableFullNameWrapper::GetItem(kTable, key, column).value_or(std::string());
  };
  SetText(nameLabel, cell("name"));
  SetShown(lockObj.get(), chapter->locked);
  if (plat::ui::Sprite* s = icon.get()) {
    s->SetSpriteName(cell(chapter->locked ? pveDaguan_disableicon : pveDaguan_icon));
    // Takes its size from the sprite just named, so it must follow SetSpriteName.
    s->MakePixelPerfect();
  }
}
