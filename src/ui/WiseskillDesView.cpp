/*
 * Fills, places and hides the one shared skill tooltip, and makes the skill display components
 * creatable by name. The id form of Show only finds or builds a state record; the record form does
 * all the widget work. The widgets are taken once in AfterAwake, and each later use checks for
 * null, so a missing child leaves its part blank while the rest still appears.
 */
#include "ui/WiseskillDesView.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblySelectedWiseSkillItemPressHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillItemPressHelper.h"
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
  // A missing wrapper and an id without a state both end as null here, so one fallback covers the
  // two.
  std::shared_ptr<NimblyWiseSkillData> data = holder ? holder->NimblyGetWiseskillData(wiseskillId) : nullptr;
  if (!data) {
    // A skill the player's states do not hold shows as not activated.
    data = std::make_shared<NimblyWiseSkillData>();
    data->skillId = wiseskillId;
  }
  Show(*data, item, offset);
}

void WiseskillDesView::Show(const NimblyWiseSkillData& wiseskillData, plat::SceneObject* item, plat::Vec3 offset) {
  // Depth is taken only on the first Show after RecalDepth was set; later presses reuse it. A
  // controller offset of 30 gives 35, no controller gives 5.
  if (RecalDepth) {
    RecalDepth = false;
    UIController* ctrl = UIController::instance();
    if (plat::ui::Panel* p = panel.get()) p->depth = (ctrl ? ctrl->CalcDepthOffset() : 0) + kDepthAboveWindow;
  }
  NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(wiseskillData.skillId, typeSprite.get(), false);
  if (plat::ui::Label* l = triggerContent.get()) l->SetText(NimblyWiseSkillTbl::getTrigger(wiseskillData.skillId));
  if (plat::ui::Label* l = effectContent.get()) l->SetText(WiseSkillNimblyUIManager::GetWiseSkillDes(wiseskillData));
  const plat::Vec3 at = item ? item->position() : plat::Vec3{};
  // Moved before it is activated, so the tooltip does not appear at the previous cell first.
  sceneObject()->SetPosition(at + offset);
  sceneObject()->SetActive(true);
}

void WiseskillDesView::Hide() { sceneObject()->SetActive(false); }

void RegisterWiseSkillDisplayComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<WiseskillDesView>("WiseskillDesView");
  types.Register<WiseskillItemPressHelper>("WiseskillItemPressHelper");
  types.Register<NimblySelectedWiseSkillItemPressHelper>("NimblySelectedWiseSkillItemPressHelper");
  types.Register<WiseSkillNimblyUIManager>("WiseSkillNimblyUIManager");
}
