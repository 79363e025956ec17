#pragma once
// The threshold box of the event windows (the roulette's six count boxes, the dice board's lap box,
// the limited-time general's boxes): the box picture of table "boxreward" by its position and
// status at the sprite's own size, the glow while claimable (started only when not already
// playing), the threshold `needCount`, the first four rewards in the detail panel that shows while
// the box is pressed, and a click that hands the box to the owning window, which alone decides
// whether it is claimed. The widgets are VitalityBoxWidget's.
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/VitalityBoxWidget.h"

struct NimblyBoxRewardItem;
namespace plat {
class SceneObject;
}

class NimblyBoxRewardProp : public VitalityBoxWidget {
 public:
  using Box = std::shared_ptr<NimblyBoxRewardItem>;
  using ClickAction = std::function<void(const Box&)>;

  Box myVal;
  ClickAction clickAction;

  // Draws `val` as the box at position `index`; a click runs clickEvent with it (none when empty).
  void NimblyBindValue(int32_t index, Box val, ClickAction clickEvent);
  // The box's click: the click action with the bound box, when there is one.
  void NimblyDoClick(plat::SceneObject* sender);

  // The view on a window's box object, added when the object has none, bound as above.
  static void BindOn(plat::SceneObject* cell, int32_t index, Box val, ClickAction clickEvent);

 protected:
  void OnBoxClick() override { NimblyDoClick(sceneObject()); }
};
