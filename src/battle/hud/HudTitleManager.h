#pragma once
// Head titles: HudTitleManager (a scene singleton on the panel "HudTitleRoot") keeps one holder
// HudTitle per target object, a pooled instance of the holder template ("ui_item_hudtitle") that
// carries one title of a kind derived from NimblyHudTitleBase: the health bar NimblyHudBloodTitle
// or the name plate HudWuJiangTitle.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/hud/HudTitle.h"
#include "battle/hud/NimblyHudTitleKind.h"
#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

namespace plat {
class Camera;
}

class HudTitleManager : public SingletonBehaviour<HudTitleManager> {
 public:
  static constexpr int kWarmHolders = 10;

  std::string templateName;
  struct Bound {
    plat::LiveRef<plat::SceneObject> object;
    plat::LiveRef<HudTitle> title;
  };
  std::map<uint64_t, Bound> HudTextDict;
  plat::LiveRef<plat::Camera> hudCamera;

  HudTitle* CreateHudTitle(plat::Camera* targetCamera, plat::SceneObject* target, const std::string& titleName,
                           const std::vector<plat::Value>& pars, float height, NimblyHudTitleKind kind);
  void UpdateValue(plat::SceneObject* target, const std::vector<plat::Value>& pars);
  void DestroyHudTitle(plat::SceneObject* target);
  void Clear();
  HudTitle* Find(plat::SceneObject* target) const;

  void FirstFrame() override;

 protected:
  void SetUp() override { TakeInstanceIfAbsent(); }

 private:
  plat::Camera* HudCamera();
};
