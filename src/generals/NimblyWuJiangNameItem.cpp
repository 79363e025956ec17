#include "generals/NimblyWuJiangNameItem.h"

#include <string>

#include "platform/widgets/WidgetLists.h"
#include "ui/UIEvent.h"
#include "ui/OnClickWrapper.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

OnClickWrapper* ClickAt(plat::SceneObject* o, size_t i) {
  plat::SceneObject* c = ObjectAt(o, "clicks", i);
  return c ? c->GetOrAddComponent<OnClickWrapper>() : nullptr;
}

void SetText(const plat::LiveRef<plat::ui::Label>& l, const std::string& text) {
  if (plat::ui::Label* p = l.get()) p->SetText(text);
}

}  // namespace

void NimblyWuJiangNameItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  title = At<plat::ui::Label>(o, "labels", 0);
}

void NimblyWuJiangNameItem::NimblyDoBindValue(const WuJiangName& v) { SetText(title, v.title); }
