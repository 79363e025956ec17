#pragma once
// One eight-trigram buff slot: its name, attribute and picture, with a detail panel while pressed.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace plat {
namespace ui {
class Label;
class Panel;
class Sprite;
}  // namespace ui
}  // namespace plat
struct RandomAttribute;

class battleBaGuaBuffProp : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Label> name;
  plat::LiveRef<plat::ui::Label> attributeName;
  plat::LiveRef<plat::ui::Label> attributeDes;
  plat::LiveRef<plat::ui::Sprite> sprite;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  int32_t depth = -1;
  bool isNull = false;

  // Row of table "yybagua" keyed by the buff's id: name, description (the value as {0}), attribute
  // name, sprite name.
  void NimblyBindValue(const RandomAttribute& buff);
  void OnPress(bool down);

  // Takes its widgets from the slot's WidgetLists (labels 0 name, 1 attributeName, 2 attributeDes;
  // sprites 0; panels 0) and hides the detail panel.
  void SetUp() override;
};
