/*
 * Runs one tooltip for press and release alike: AfterAwake finds the widgets and hides the panel,
 * and Show writes the texts and switches the panel by isPress. A widget not found at awake stays
 * null and is skipped.
 */
#include "generals/horses/TalentDescProp.h"

#include "generals/horses/HorseTables.h"
#include "records/Generals.h"

namespace {

// A missing root, child or component each gives null.
template <class T>
T* ChildAt(plat::SceneObject* root, const char* path) {
  plat::SceneObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void TalentDescProp::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  nameLabel = ChildAt<plat::ui::Label>(o, "panel/Label_name");
  levelLabel = ChildAt<plat::ui::Label>(o, "panel/Label_level");
  attributeLabel = ChildAt<plat::ui::Label>(o, "panel/Label_attribute");
  panel = ChildAt<plat::ui::Panel>(o, "panel");
  if (plat::ui::Panel* p = panel.get()) p->sceneObject()->SetActive(false);
}

void TalentDescProp::Show(plat::SceneObject* anchor, const std::shared_ptr<NimblyHorseTalentInfo>& talent, int32_t depth,
                          bool isPress, const std::vector<std::string>& infos) {
  plat::ui::Panel* p = panel.get();
  // Leaves before any talent field is read; the old texts stay on the hidden panel.
  if (!talent) {
    if (p) p->sceneObject()->SetActive(false);
    return;
  }
  if (plat::ui::Label* l = nameLabel.get()) l->SetText(talent->talentName);
  if (plat::ui::Label* l = attributeLabel.get()) l->SetText(NimblyHorseTalentTab::Attribute(infos, talent->attributeNum));
  if (plat::ui::Label* l = levelLabel.get()) l->SetText(NimblyHorseTalentTab::Cell(infos, NimblyHorseTalentTab::kLevelText));
  // The depth is set before the panel is switched on, so it appears at its new depth. A release
  // also rewrites the texts and then hides it.
  if (p) {
    p->depth = depth;
    p->sceneObject()->SetActive(isPress);
  }
  if (anchor) sceneObject()->SetLocalPosition(anchor->position());
}
