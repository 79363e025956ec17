#pragma once
// One cell of the chat-head chooser (chooseheadNimblyUIManager): a general's head picture. When its
// object is made it takes the object's first sprite (the head) and first click wrapper; a click on
// the cell calls the action bound by NimblyBindItemClick with the cell's general, and does nothing
// before one is bound.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace plat::ui {
class Sprite;
}  // namespace plat::ui
class OnClickWrapper;

class NimblyChatHeadProp : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<OnClickWrapper> onItemNimblyClick;
  std::string wujiangId;  // set by the chooser
  std::function<void(const std::string&)> doClick;

  void SetUp() override;
  // Shows the general's head picture (table "actor": "atlasName", "headFullName") at its own size.
  void Show(const std::string& general);
  // Stores the action; a click on the cell then calls it with wujiangId.
  void NimblyBindItemClick(std::function<void(const std::string&)> action);
};
