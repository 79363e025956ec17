#pragma once
// The floating combat texts: HUDTextManager (a scene singleton on the panel "HudTextRoot") keeps
// one text emitter NimblyHUDText per target object, each a pooled instance of the manager's
// template ("ui_item_hudtext") parented under the manager.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/hud/NimblyHUDText.h"
#include "battle/hud/NimblyHudItemType.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace plat {
class Camera;
}

class HUDTextManager : public SingletonBehaviour<HUDTextManager> {
 public:
  static constexpr int kWarmEmitters = 20;

  // The emitter template ("ui_item_hudtext", set by start-up).
  std::string templateName;
  struct Bound {
    plat::LiveRef<plat::SceneObject> object;
    plat::LiveRef<NimblyHUDText> hud;
  };
  // One emitter per target object, by the object's instance id.
  std::map<uint64_t, Bound> HudTextDict;
  plat::LiveRef<plat::Camera> hudCamera;

  // The object's emitter, made when it has none, then bound; null when none can be made.
  NimblyHUDText* NimblyCreateHudText(plat::Camera* targetCamera, plat::SceneObject* target, const std::string& itemName,
                                     float height, float textOffset);
  void NimblyAddText(plat::SceneObject* target, const std::vector<plat::Value>& pars, NimblyHudItemType itemType);
  void NimblyDestroyHudText(plat::SceneObject* target);
  void NimblyClearText(plat::SceneObject* target);
  void NimblyClearTextQueue(plat::SceneObject* target);
  // Clears the texts and queues of every emitter; the emitters stay bound.
  void NimblyClearText();
  // Clears every emitter and returns it to the pool; the map is empty afterwards.
  void NimblyClear();
  // The emitter of an object, or null.
  NimblyHUDText* Find(plat::SceneObject* target) const;

  void FirstFrame() override;

 protected:
  void SetUp() override { TakeInstanceIfAbsent(); }

 private:
  plat::Camera* HudCamera();
};
