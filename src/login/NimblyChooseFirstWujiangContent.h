#pragma once
// One choice slot of the first general choice window (ChooseFirstWujiang).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Label;
}

class NimblyChooseFirstWujiangContent : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Label> name;       // the general's title
  plat::LiveRef<plat::SceneObject> choose;   // the selection mark
  std::string id;
  const std::string& Nimblywujiangid() const { return id; }
};
