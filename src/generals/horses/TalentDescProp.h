#pragma once
// The shared tooltip of a horse talent, shown while a refresh result cell is pressed: one instance
// for the client (on the scene object "talentDescWindow"), whose children "Label_name",
// "Label_level" and "Label_attribute" hold the texts and whose child "panel" (with its Panel) is
// shown while pressed. It stands where the pressed cell stands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"

struct NimblyHorseTalentInfo;

class TalentDescProp : public SingletonBehaviour<TalentDescProp> {
 public:
  static constexpr const char* kObjectName = "talentDescWindow";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel, levelLabel, attributeLabel;
  plat::LiveRef<plat::ui::Panel> panel;

  // The talent's name, its row's description format (infos, the talent's "horseTalent" row)
  // filled with attributeNum and its level text; the panel at depth, shown while isPress and
  // hidden on release; placed at the anchor's world position. A null talent only hides it.
  void Show(plat::SceneObject* anchor, const std::shared_ptr<NimblyHorseTalentInfo>& talent, int32_t depth,
            bool isPress, const std::vector<std::string>& infos);

 protected:
  // Takes the widgets; the panel starts hidden.
  void AfterAwake() override;
};
