#pragma once
// The inheritance window's model stage: its model camera, the loading and placing of a general's
// model on the left or right side, and each model's idle loop (the Inherit row of the model stage).
// A component on the window object: the window asset carries it with its showRandomAction, the
// window takes it in NimblyInitOther, makes the camera in NimblyDoEnable (CreateCamera), removes
// everything in NimblyDeActive (Clear) and loads a side with Load3D, whose finish step sets _3DPos
// to LEFT_POS or RIGHT_POS.
//
// Load3D: the action list is the general's "startAni" entrance actions and then its "mainAni"
// "kneel" cell (added even when empty); the model loads out of view at (-100, 0, 0) with the
// weapon's hand type (its `extra`) and models, turned (0, -12, 0) when it is the window's current
// left general (by name) and (0, 12, 0) otherwise, scale 1, with the plane shadow, shown at once;
// when it exists its idle loop starts, the star effects for its star count attach, onFinish runs and
// the model moves to _3DPos in the same step, so the load position is never on screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

struct NimblyWuJiang;

namespace growth {

class InheritModelStage : public plat::Component {
 public:
  static constexpr const char* kClassName = "InheritModelStage";
  static constexpr plat::Vec3 LEFT_POS{2, 0.7f, 0};
  static constexpr plat::Vec3 RIGHT_POS{-2, 0.7f, 0};
  static constexpr plat::Vec3 kLoadPosition{-100, 0, 0};
  static constexpr int32_t Kneel = 10;
  static constexpr float kTurn = 12;

  // ---- fields ----
  // Where the next finished load moves its model; set by the caller's finish step.
  plat::Vec3 _3DPos{};
  // The idle loop goes beyond the first animation; set by the window asset.
  bool showRandomAction = false;
  plat::LiveRef<plat::SceneObject> _cfwCam;
  // The name of the window's current left general; "" (or unset) while the left side is empty.
  std::function<std::string()> leftWuJiang;

  // The model camera, when there is none.
  void CreateCamera();
  // Destroys the camera and every 3D object of the window.
  void Clear();
  void Load3D(const std::shared_ptr<NimblyWuJiang>& wuJiang, std::function<void()> onFinish);
  // The action list of a general.
  static std::vector<std::string> ActionsOf(const std::string& general);

  void OnDestroy() override;
};

// Makes the component known by name and as a layout component (its field showRandomAction).
void RegisterInheritModelStage();

}  // namespace growth
