#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Events.h"

struct NimblyWiseSkillData;

// The press component on a wise-skill cell's frame: held down, the tooltip shows the cell's skill;
// released, it hides. A trigger box of the frame sprite's size is added to the object.
class WiseskillItemPressHelper : public plat::Component, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  std::shared_ptr<NimblyWiseSkillData> _wiseskillData;
  std::string _itemId;
  plat::Vec3 _offset{};

  // Each sets its own field (the id or the state) and the offset; the other field stays.
  void BindValue(const std::string& itemId, plat::Vec3 tipsOffset);
  void BindValue(const std::shared_ptr<NimblyWiseSkillData>& wiseskillData, plat::Vec3 tipsOffset);
  // Pressed: the tooltip of the state when there is one, else of the id; released: hidden.
  void OnPress(bool pressed);

  void SetUp() override;
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
