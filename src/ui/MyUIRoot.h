#pragma once
// The UI root's scaling: MyUIRoot scales the root of all windows so that the design size fits the
// screen and broadcasts messages to every enabled root (MyUIStretch undoes that scale for one
// object).
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

namespace plat {
class Engine;
}

class MyUIRoot : public plat::Component {
 public:
  // Every enabled root, kept by the engine (cleared with it).
  struct Roots {
    explicit Roots(plat::Engine&) {}
    static Roots& Current();
    std::vector<plat::LiveRef<MyUIRoot>> list;
  };
  static constexpr const char* kNullParameter =
      "SendMessage is bugged when you try to pass 'null' in the parameter field. It behaves as if no parameter was "
      "specified.";

  // Sends funcName with param to every enabled root's object and all its descendants; without a
  // parameter it is refused with the logged error kNullParameter.
  static void Broadcast(const std::string& funcName, const std::optional<plat::Value>& param);

  void OnEnable() override;
  void OnDisable() override;
  void FirstFrame() override;
};
