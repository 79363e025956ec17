#include "ui/WiseskillDesView.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/OverlayWidgets.h"

namespace {

using overlay_detail::ChildAt;

}  // namespace

void WiseskillDesView::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  typeSprite = ChildAt<plat::ui::Sprite>(o, "Sprite_type");
  triggerContent = ChildAt<plat::ui::Label>(o, "Label_triggerContent");
  effectContent = ChildAt<plat::ui::Label>(o, "Label_effectContent");
  panel = o->GetComponent<plat::ui::Panel>();
  o->SetActive(false);
}

void WiseskillDesView::Show(const std::string& wiseskillId, plat::SceneObject* item, plat::Vec3 offset) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyWiseSkillData> data = holder ? holder->NimblyGetWiseskillData(wiseskillId) : nullptr;
  if (!data) {
    // A skill the player's states do not hold shows as not activated.
    data = std::make_shared<NimblyWiseSkillData>();
    data->skillId = wiseskillId;
  }
  Show(*data, item, offset);
}

void WiseskillDesView::Show(const NimblyWiseSkillData& wiseskillData, plat::SceneObject* item, plat::Vec3 offset) {
  if (RecalDepth) {
    RecalDepth = false;
    UIController* ctrl = UIController::instance();
    if (plat::ui::Panel* p = panel.get()) p->depth = (ctrl ? ctrl->CalcDepthOffset() : 0) + kDepthAboveWindow;
  }
  NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(wiseskillData.skillId, typeSprite.get(), false);
  if (plat::ui::Label* l = triggerContent.get()) l->SetText(NimblyWiseSkillTbl::getTrigger(wiseskillData.skillId));
  if (plat::ui::Label* l = effectContent.get()) l->SetText(WiseSkillNimblyUIManager::GetWiseSkillDes(wiseskillData));
  const plat::Vec3 at = item ? item->position() : plat::Vec3{};
  sceneObject()->SetPosition(at + offset);
  sceneObject()->SetActive(true);
}

void WiseskillDesView::Hide() { sceneObject()->SetActive(false); }

void WiseskillItemPressHelper::SetUp() {
  plat::SceneObject* o = sceneObject();
  auto* box = o->GetComponent<plat::BoxCollider>();
  if (!box) box = o->AddComponent<plat::BoxCollider>();
  box->isTrigger = true;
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
  if (_wiseskillData)
    view->Show(*_wiseskillData, sceneObject(), _offset);
  else
    view->Show(_itemId, sceneObject(), _offset);
}

void RegisterWiseSkillDisplayComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<WiseskillDesView>("WiseskillDesView");
  types.Register<WiseskillItemPressHelper>("WiseskillItemPressHelper");
  types.Register<NimblySelectedWiseSkillItemPressHelper>("NimblySelectedWiseSkillItemPressHelper");
  types.Register<WiseSkillNimblyUIManager>("WiseSkillNimblyUIManager");
}
