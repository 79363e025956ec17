#pragma once
// The small view of a formation's therion boss elsewhere: sprites 0 the frame and 1 the icon.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Sprite.h"

class FormationTherionItem : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> m_TherionFrame;
  plat::LiveRef<plat::ui::Sprite> m_TherionIcon;

  void SetUp() override;
  // An empty id hides the view; else the head frame of its quality and its head, grey
  // ("atlas_headGray") while the feed is low.
  void BindValue(const std::optional<std::string>& therionId);
};
