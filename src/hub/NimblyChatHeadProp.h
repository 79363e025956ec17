#pragma once
// One row of the head choice window (chooseheadNimblyUIManager): a general's head picture.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace plat::ui {
class Sprite;
}  // namespace plat::ui

class NimblyChatHeadProp : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> head;
  std::string wujiangId;
  // Shows the general's head picture (table "actor": "atlasName", "headFullName") at its own size.
  void Show(const std::string& general);
};
