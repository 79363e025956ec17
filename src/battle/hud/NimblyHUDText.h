#pragma once
// A floating-text emitter (NimblyHUDText), one per target object of HUDTextManager.
//
// An emitter anchors its texts over its target: the world point (target x, height, target z)
// through the battle camera to the viewport and through the HUD camera back to the world, divided
// by the screen scale and floored to whole HUD units; the anchor is recomputed whenever a text is
// added, and so is the visibility. Texts are queued and released one per frame at most, the head
// once more than half of 0.6 s / (texts waiting) has passed since the last release; a released
// text moves for 0.6 s of game time from the anchor it had on its first frame, then goes back to
// the pool. An emitter with nothing live and nothing queued deactivates itself until the next text.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "battle/NimblyHudTextItemBase.h"
#include "battle/hud/NimblyHudItemType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace plat {
class Camera;
}

class NimblyHUDText : public NimblyHudTextOwner {
 public:
  using Pars = std::vector<plat::Value>;
  // Life of a released text, and the time base of its release spacing.
  static constexpr float kTotalTime = 0.6f;

  struct NimblyEntry {
    plat::LiveRef<NimblyHudTextItemBase> script;
    Pars pars;  // dropped once the item is shown
  };

  bool disableIfInvisible = true;
  plat::LiveRef<plat::SceneObject> target;
  plat::LiveRef<plat::Camera> gameCamera;
  plat::LiveRef<plat::Camera> uiCamera;
  bool mIsVisible = true;
  std::string textItemName;
  float height = 0;
  float TextOffset = 0;
  float lastTime = 0;
  std::vector<NimblyEntry> mList;
  std::deque<NimblyEntry> waitQueue;
  plat::Vec3 startPos{};

  plat::SceneObject* NimblyTarget() const override { return target.get(); }
  void NimblyTarget(plat::SceneObject* t) { target = t; }

  // Stores the cameras, returns every child to the pool, empties the queue and the list and keeps
  // the item template, the anchor height and the text offset.
  void NimblyBind(plat::Camera* targetCamera, plat::Camera* hudCamera, const std::string& itemName, float h,
                  float textOffset);
  // Queues a text (ignored when the emitter is destroyed or disabled).
  void NimblyAddText(const Pars& pars, NimblyHudItemType itemType);
  // A new queued item of the template, or an entry without script when there is none.
  NimblyEntry NimblyCreate(NimblyHudItemType itemType);
  void NimblyDelete(const NimblyEntry& entry);
  // Returns every item, live or queued, to the pool and empties the list and the queue.
  void NimblyClearText();
  // Drops the waiting texts; their objects stay as inactive children until the next clear or bind.
  void NimblyClearQueue();
  void NimblyRecycleChildren();
  plat::Vec3 NimblyCalcPos(bool& isVisible);
  void NimblySetVisible(bool visible);
  bool GetBDestory() const { return destroyPending() || !alive(); }
  int32_t NimblyactiveCnt() const { return static_cast<int32_t>(mList.size()); }

  void FirstFrame() override;
  void EveryFrame() override;
  void OnDisable() override;
};
