/*
 * Turns a press on a skill cell into a call on the shared tooltip, with the cell as anchor and the
 * offset from the last BindValue.
 */
#include "ui/WiseskillItemPressHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "ui/WiseskillDesView.h"

void WiseskillItemPressHelper::SetUp() {
  plat::SceneObject* o = sceneObject();
  auto* box = o->GetComponent<plat::BoxCollider>();
  if (!box) box = o->AddComponent<plat::BoxCollider>();
  box->isTrigger = true;
  // The sprite's size is copied once here, so the box does not follow a later resize; without a
  // sprite the box keeps its own size.
  if (auto* sprite = o->GetComponent<plat::ui::Sprite>())
    box->size = plat::Vec3(static_cast<float>(sprite->width()), static_cast<float>(sprite->height()), 0);
}

void WiseskillItemPressHelper::BindValue(const std::string& itemId, plat::Vec3 tipsOffset) {
  _itemId = itemId;
  _offset = tipsOffset;
}

void WiseskillItemPressHelper::BindValue(const std::shared_ptr<NimblyWiseSkillData>& wiseskillData,
                                         plat::Vec3 tipsOffset) {
  _wiseskillData = wiseskillData;
  _offset = tipsOffset;
}

void WiseskillItemPressHelper::OnPress(bool pressed) {
  WiseskillDesView* view = WiseskillDesView::instance();
  if (!view) return;
  if (!pressed) return view->Hide();
  // A bound state wins over an id, whichever was bound last.
  if (_wiseskillData)
    view->Show(*_wiseskillData, sceneObject(), _offset);
  else
    view->Show(_itemId, sceneObject(), _offset);
}
