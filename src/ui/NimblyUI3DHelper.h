#pragma once
// 3D content of windows: the 3D root every scene, model and weapon hangs under (UI3DManager), the
// cache of instantiated backdrop scenes (UI3dSceneCache) and the helper that loads, places, equips,
// decorates and recycles that content (NimblyUI3DHelper). Every asset the helper loads is cached in
// the group "UI3DGroup"; its timed routines run on its own object so that they outlive the window
// that started them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "records/LightmapInfo.h"

class WeaponBinder;

// The hand that carries the main weapon.
enum class NimblyWeaponHandType : int32_t { Right = 0, Left = 1, All = 2 };

class NimblyUI3DHelper : public SingletonBehaviour<NimblyUI3DHelper> {
 public:
  using Names = std::vector<std::string>;
  using ObjectDone = std::function<void(plat::SceneObject*)>;
  using AssetProvider = std::function<void(const std::string& charName, const Names& actions, Names& list)>;

  // Where a model waits, hidden, while its delayed show runs.
  plat::Vec3 endPos{3000, 0, 0};

  virtual std::string UI3DGroup() const { return "UI3DGroup"; }
  virtual plat::SceneObject* Root() const;

  // ---- scenes ----
  void ShowScene(const std::string& name, plat::Vec3 pos, plat::Vec3 rotate);
  void ShowScene(const std::string& name, plat::Vec3 pos, plat::Vec3 rotate, const Names& lightmapNames);
  void ShowScene(const std::string& name, plat::Vec3 pos, plat::Vec3 rotate, LightmapTime day);
  void ShowScene(const std::string& name, plat::Vec3 pos, plat::Vec3 rotate, int32_t day) {
    ShowScene(name, pos, rotate, static_cast<LightmapTime>(day));
  }
  // Instantiates "scene_<name>" inactive into the scene cache unless it is there; the object, or
  // null when the scene is not cached as an asset.
  plat::SceneObject* Load3DSence(const std::string& name);
  void checkLightMapNames(const std::string& sceneName, Names& list);
  void HideAll3DModel();

  // ---- models ----
  // Loads, creates, equips and places one character model; onFinished receives the model, or
  // null when it could not be created. The group name is not consulted.
  void DoLoad3DModel(const std::string& groupName, const std::string& charName, int32_t handType,
                     const std::string& weapon, const std::string& assistWeapon, plat::Vec3 pos, plat::Vec3 rotate,
                     plat::Vec3 scale, bool isPermanent, const Names& actionNames, AssetProvider provider,
                     ObjectDone onFinished, bool showShadow, bool delayedShow);
  void Load3DAniModel(const std::string& charName, int32_t handType, const std::string& weapon,
                      const std::string& assistWeapon, const std::string& stateName, plat::Vec3 pos, plat::Vec3 rotate,
                      plat::Vec3 scale, ObjectDone onFinished, bool isPermanent);
  void InitObj(plat::SceneObject* obj, plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale, bool delayedShow);
  void SetPosition(plat::SceneObject* obj, plat::Vec3 pos, bool delayedShow);
  plat::Routine DelayShow(plat::LiveRef<plat::SceneObject> obj);
  void AniAsset(const std::string& charName, const Names& stateNames, Names& list);
  void ActionAniAsset(const std::string& generalName, const Names& actionFullNames, Names& list);
  void AddAsset(const std::string& action, const std::string& fx, const std::string& sound, Names& list);
  void AddAsset(Names& list, const std::string& name);

  // ---- weapons ----
  void EquipWeapon(plat::SceneObject* model, const std::string& groupName, int32_t handType, const std::string& weapon,
                   const std::string& assistWeapon, bool isPermanent, bool clear, ObjectDone onLoadEnd);
  void EquipWeapon(plat::SceneObject* model, int32_t handType, const std::string& weapon,
                   const std::string& assistWeapon, ObjectDone onLoadEnd, bool clear);
  void ClearWeapon(int32_t handType, plat::SceneObject* model);
  plat::Routine DoLoadWeaponFx(plat::LiveRef<WeaponBinder> main, plat::LiveRef<WeaponBinder> assist,
                               std::string groupName, std::string weapon, std::string assistWeapon, bool isPermanent);
  void LoadWeaponFx(plat::SceneObject* obj, const std::string& weaponName, const std::string& groupName,
                    bool isPermanent);
  void Load3DWeapon(plat::SceneObject* holder, const std::string& weaponName, plat::Vec3 pos, plat::Vec3 rotate,
                    plat::Vec3 scale, bool rotating);
  void Load3DEquip(const std::string& weapon, plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale, bool isPermanent);
  plat::Routine DoLoad3DEquip(std::string weapon, plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale,
                              bool isPermanent, ObjectDone onFinished);

  // ---- star effects ----
  void CheckWuJiangFxAssets(Names& list, const std::string& generalName, int32_t star);
  // Caches the star effects and shows them on the model; onFinished is always called, at once
  // when there is nothing to load.
  void LoadWuJiangFx(plat::SceneObject* model, const std::string& generalName, int32_t star,
                     const std::string& groupName, std::function<void()> onFinished);
  void ShowWuJiangFx(plat::SceneObject* model, const std::string& generalName, int32_t star);
  void clearWuJiangFx(plat::SceneObject* model);
  plat::SceneObject* PlayLocal(const std::string& fxFullName, plat::SceneObject* parent);

  // ---- recycling ----
  void RecycleAll();
  void RecycleAll3DModel();
  void Recycle3DModel(const std::string& charName);

 private:
  plat::Routine DoShowScene(std::string name, plat::Vec3 pos, plat::Vec3 rotate, Names lightmapNames);
  plat::Routine DoShowSceneDay(std::string name, plat::Vec3 pos, plat::Vec3 rotate, LightmapTime day);
  plat::SceneObject* PlaceScene(const std::string& name, plat::Vec3 pos, plat::Vec3 rotate);
  void Cache(bool permanent, const std::string& group, Names names, std::function<void()> done);
};

// Makes "UI3DManager", "UI3dSceneCache", "NimblyUI3DHelper", "NimblyUI3DCamera" and
// "NimblyExclusiveWeaponRotate" known by name, with the window effect components.
void RegisterUi3DComponents();
