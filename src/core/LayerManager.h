#pragma once
// The rendering and collision layers by name (the project's layer table, plat::Layers), and the
// battle's camp rules: a weapon hits only the other camp's hit bodies, and bodies of one camp
// collide with each other. A name the project lacks resolves to -1.
#include <cstdint>
#include <vector>

#include "platform/engine/Layers.h"

class LayerManager {
 public:
  static inline const int32_t Body = plat::Layers::NameToLayer("Body");
  static inline const int32_t Body1 = plat::Layers::NameToLayer("Body1");
  static inline const int32_t Weapon = plat::Layers::NameToLayer("Weapon");
  static inline const int32_t Weapon1 = plat::Layers::NameToLayer("Weapon1");
  static inline const int32_t SBody = plat::Layers::NameToLayer("SBody");
  static inline const int32_t SBody1 = plat::Layers::NameToLayer("SBody1");
  static inline const int32_t Default = plat::Layers::NameToLayer("Default");
  static inline const int32_t After3DUILayer = plat::Layers::NameToLayer("UILayer");
  static inline const int32_t Before3DUILayer = plat::Layers::NameToLayer("BeforeUILayer");
  static inline const int32_t Dialog3DLayer = plat::Layers::NameToLayer("Dialog3D");
  static inline const int32_t NoShow = plat::Layers::NameToLayer("NoShow");
  static inline const int32_t UI3DFxLayer = plat::Layers::NameToLayer("UI3DFX");
  static inline const int32_t MainScene = plat::Layers::NameToLayer("MainScene");
  static inline const int32_t occlusion = plat::Layers::NameToLayer("Occlusion");
  static inline const int32_t VideoLayer = plat::Layers::NameToLayer("Video");
  static inline const int32_t mainBackground = plat::Layers::NameToLayer("mainBackground");
  static inline const int32_t WuJiangLayer = plat::Layers::NameToLayer("WuJiang");

  // Any non-zero camp is camp 1.
  static int32_t GetBodyLayer(int32_t camp) { return camp != 0 ? Body1 : Body; }
  static int32_t GetSBodyLayer(int32_t camp) { return camp != 0 ? SBody1 : SBody; }
  static int32_t GetWeaponLayer(int32_t camp) { return camp != 0 ? Weapon1 : Weapon; }
  static int32_t GetWeaponLayerBy(int32_t bodyLayer) { return bodyLayer == Body ? Weapon : Weapon1; }
  static bool WeaponHitBody(int32_t weaponLayer, int32_t bodyLayer) {
    return (weaponLayer == Weapon && bodyLayer == SBody1) || (weaponLayer == Weapon1 && bodyLayer == SBody);
  }
  static bool FriendCollideFriend(int32_t body1Layer, int32_t body2Layer) {
    return body1Layer == body2Layer && (body1Layer == Body || body1Layer == Body1);
  }
  // The bit of the layer's number taken modulo 32 the way a shift count is (its low five bits), so
  // -1 gives bit 31, the sign bit.
  static int32_t GetLayerMask(int32_t layer) { return static_cast<int32_t>(1u << (static_cast<uint32_t>(layer) & 31u)); }
  // Every layer (-1) for an empty list; otherwise the union of the layers' masks.
  static int32_t GetAllLayerMask(const std::vector<int32_t>& layers) {
    if (layers.empty()) return -1;
    uint32_t m = 0;
    for (int32_t l : layers) m |= static_cast<uint32_t>(GetLayerMask(l));
    return static_cast<int32_t>(m);
  }
};
