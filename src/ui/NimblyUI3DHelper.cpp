/*
 * Brings 3D content into windows and takes it away again: backdrop scenes, character models,
 * weapons and effects, placed under one shared root. Most loads follow one path: resource tables
 * turn a name into a list of assets, Cache requests that list under a group, and the completion
 * callback creates the objects, poses them and reports to the caller. A callback can run after its
 * target is gone, so it captures live references and looks them up again before use. Scenes take
 * another way: they are created directly from the object cache and remembered in the scene cache,
 * which the recycling methods consult to tell a scene from a model. Steps that must wait a frame
 * or longer run as routines on the helper.
 */
#include "ui/NimblyUI3DHelper.h"

#include <algorithm>
#include <optional>

#include "battle/ModelComponents.h"
#include "core/LayerManager.h"
#include "core/LightmapWrapper.h"
#include "core/QualityManager.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/layout/MediaLayouts.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyExclusiveWeaponRotate.h"
#include "ui/NimblyUI3DCamera.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DManager.h"
#include "ui/UI3dSceneCache.h"

namespace {

using RTC = ResTableContainer;
using plat::SceneObject;
using plat::Vec3;

// An absent table and an absent value both come back as an empty string, so callers need a single
// test, empty(), before they use a name.
std::string Cell(const char* table, const std::string& key, const char* column) {
  auto t = RTC::GetTable(table);
  return t ? t->Get(key, column).value_or("") : std::string();
}

// The size test comes first because s.size() - n is unsigned and would wrap for a short name.
// "Head" against the tail "L Forearm" stops at 4 >= 9 and is false.
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::char_traits<char>::length(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Recursive walk, parent before children; a null start does nothing. The children are read after
// fn has run, so an object that fn attaches to o is visited as well. Callers that attach something
// must collect their targets first.
void WalkHierarchy(SceneObject* o, const std::function<void(SceneObject*)>& fn) {
  if (!o) return;
  fn(o);
  for (SceneObject* c : o->children()) WalkHierarchy(c, fn);
}

}  // namespace

// ---- the helper ----

SceneObject* NimblyUI3DHelper::Root() const {
  // Null while there is no UI3DManager; the hide and recycle methods then skip the walk over the
  // root's children.
  UI3DManager* m = UI3DManager::instance();
  return m ? m->sceneObject() : nullptr;
}

// The asset requests of the helper's models, weapons and effects pass through here. The steps that
// create and place objects live in done, which is handed to the cache; with no cache the request
// ends at the log line and done is not run.
void NimblyUI3DHelper::Cache(bool permanent, const std::string& group, Names names, std::function<void()> done) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error("3D helper: no asset cache for the group " + group);
    return;
  }
  cache->CacheAssets(permanent, group, nullptr, std::move(done), std::move(names));
}

// ---- scenes ----

void NimblyUI3DHelper::ShowScene(const std::string& name, Vec3 pos, Vec3 rotate) {
  // The lightmaps come from the scene table here. When quality settings rule lightmaps out the
  // list stays empty, and DoShowScene then binds none.
  Names lightmaps;
  checkLightMapNames(name, lightmaps);
  StartRoutine("DoShowScene", DoShowScene(name, pos, rotate, std::move(lightmaps)));
}

// The caller's list is used as given: neither the scene table nor the quality setting is
// consulted.
void NimblyUI3DHelper::ShowScene(const std::string& name, Vec3 pos, Vec3 rotate, const Names& lightmapNames) {
  StartRoutine("DoShowScene", DoShowScene(name, pos, rotate, lightmapNames));
}

void NimblyUI3DHelper::ShowScene(const std::string& name, Vec3 pos, Vec3 rotate, LightmapTime day) {
  StartRoutine("DoShowScene", DoShowSceneDay(name, pos, rotate, day));
}

SceneObject* NimblyUI3DHelper::Load3DSence(const std::string& name) {
  UI3dSceneCache* sc = UI3dSceneCache::instance();
  if (!sc) {
    plat::EngineLog::Error("3D helper: no scene cache");
    return nullptr;
  }
  // The full name serves both as the asset to create and as the key in the scene cache, so one
  // scene asked for twice under the same name gives the same object.
  const std::string full = ResTableFullNameWrapper::GetSceneFullName(name);
  auto it = sc->scenes.find(full);
  // An entry that no longer holds an object counts as a miss; the scene is created again and the
  // entry overwritten below.
  if (it != sc->scenes.end() && it->second) return it->second.get();
  ObjectCache* cache = ObjectCache::instance();
  SceneObject* scene = cache ? cache->CreateObject(full, false) : nullptr;
  if (!scene) return nullptr;
  sc->scenes[full] = scene;
  return scene;
}

SceneObject* NimblyUI3DHelper::PlaceScene(const std::string& name, Vec3 pos, Vec3 rotate) {
  SceneObject* scene = Load3DSence(name);
  // The old lightmaps are cleared here, before the routines bind new ones after this call returns;
  // binding first would lose the new set. It happens even when the scene could not be loaded, and
  // InitObj ignores the null scene.
  LightmapWrapper::Clear();
  InitObj(scene, pos, rotate, {1, 1, 1}, false);
  return scene;
}

// The parameters are values, not references, because the routine goes on after ShowScene has
// returned and its arguments are gone.
plat::Routine NimblyUI3DHelper::DoShowScene(std::string name, Vec3 pos, Vec3 rotate, Names lightmapNames) {
  plat::LiveRef<SceneObject> scene(PlaceScene(name, pos, rotate));
  if (scene && !lightmapNames.empty()) LightmapWrapper::Bind(lightmapNames);
  // The scene can be recycled while the routine waits, hence the second test before the pieces are
  // combined.
  co_yield plat::NextFrame();
  if (scene) LocalUtils::Utils::CombineWithAni(scene.get());
}

plat::Routine NimblyUI3DHelper::DoShowSceneDay(std::string name, Vec3 pos, Vec3 rotate, LightmapTime day) {
  plat::LiveRef<SceneObject> scene(PlaceScene(name, pos, rotate));
  // LightmapTime::None binds nothing and leaves the lightmaps as PlaceScene cleared them.
  if (scene && day != LightmapTime::None) LightmapWrapper::Bind(scene.get(), day);
  co_yield plat::NextFrame();
  if (scene) LocalUtils::Utils::CombineWithAni(scene.get());
}

// Appends to the list without clearing it, first column before second. A row with the first
// lightmap filled and the second empty adds one name; an unknown scene adds none.
void NimblyUI3DHelper::checkLightMapNames(const std::string& sceneName, Names& list) {
  if (QualityManager::NoLightmap()) return;
  const std::string key = ResTableFullNameWrapper::GetSceneFullName(sceneName);
  for (const char* col : {RTC::scene_lightmap1FullName, RTC::scene_lightmap2FullName}) {
    std::string v = Cell(RTC::scene, key, col);
    if (!v.empty()) list.push_back(v);
  }
}

// Switches off the root's direct children, scenes as well as models. Nothing is destroyed and no
// cache entry changes, so ShowScene can bring a cached scene back.
void NimblyUI3DHelper::HideAll3DModel() {
  if (SceneObject* root = Root())
    for (SceneObject* c : root->children()) c->SetActive(false);
}

// ---- models ----

void NimblyUI3DHelper::DoLoad3DModel(const std::string&, const std::string& charName, int32_t handType,
                                     const std::string& weapon, const std::string& assistWeapon, Vec3 pos, Vec3 rotate,
                                     Vec3 scale, bool isPermanent, const Names& actionNames, AssetProvider provider,
                                     ObjectDone onFinished, bool showShadow, bool delayedShow) {
  // Loading takes two requests in a row: this one for the model and the assets of its actions,
  // then one inside EquipWeapon for the weapons. The model is posed and reported in the callback
  // of the second, so the caller receives it already armed.
  Names list;
  ModelWrapper::PrepareResOfModel(charName, list, false, true);
  if (provider) provider(charName, actionNames, list);
  plat::LiveRef<NimblyUI3DHelper> self(this);
  Cache(isPermanent, UI3DGroup(), std::move(list),
        [self, charName, handType, weapon, assistWeapon, pos, rotate, scale, isPermanent, onFinished, showShadow,
         delayedShow] {
          NimblyUI3DHelper* h = self.get();
          if (!h) return;
          SceneObject* model = ModelWrapper::CreateModel3D(charName, Soldier::CampType::Red, true);
          if (!model) {
            if (onFinished) onFinished(nullptr);
            return;
          }
          // A delayed model waits inactive at endPos, x = 3000, while its weapons load. InitObj
          // later activates it there without moving it, and DelayShow brings it to the origin.
          if (delayedShow) {
            model->SetActive(false);
            model->SetPosition(h->endPos);
          }
          plat::LiveRef<SceneObject> ref(model);
          h->EquipWeapon(model, h->UI3DGroup(), handType, weapon, assistWeapon, isPermanent, true,
                         [self, ref, pos, rotate, scale, onFinished, showShadow, delayedShow](SceneObject*) {
                           NimblyUI3DHelper* h2 = self.get();
                           SceneObject* m = ref.get();
                           // EquipWeapon reports back even when the model died while the weapons
                           // were loading, and this turns that into a null result for the caller.
                           if (!h2 || !m) {
                             if (onFinished) onFinished(nullptr);
                             return;
                           }
                           if (showShadow) PlaneShadow::Decorate(m, 0.03f);
                           h2->InitObj(m, pos, rotate, scale, delayedShow);
                           // The caller is told before the delayed show starts, so with
                           // delayedShow it receives a model that still stands at endPos.
                           if (onFinished) onFinished(m);
                           if (delayedShow) h2->StartRoutine("DelayShow", h2->DelayShow(ref));
                         });
        });
}

void NimblyUI3DHelper::Load3DAniModel(const std::string& charName, int32_t handType, const std::string& weapon,
                                      const std::string& assistWeapon, const std::string& stateName, Vec3 pos,
                                      Vec3 rotate, Vec3 scale, ObjectDone onFinished, bool isPermanent) {
  plat::LiveRef<NimblyUI3DHelper> self(this);
  // The model is first placed at x = -100 and moved to its real position once its animation has
  // been bound. For pos {2, 0, 5} it loads at {-100, 0, 5}, then SetPosition puts it at {2, 0, 5}
  // with the shadow at height 0.03.
  DoLoad3DModel(UI3DGroup(), charName, handType, weapon, assistWeapon, {-100, pos.y, pos.z}, rotate, scale,
                isPermanent, {stateName},
                [self](const std::string& c, const Names& states, Names& list) {
                  // Adds the assets of the requested state to the model's own request, so they are
                  // loaded before BindState needs them.
                  if (auto* h = self.get()) h->AniAsset(c, states, list);
                },
                [self, charName, stateName, pos, onFinished](SceneObject* model) {
                  // The move to pos does not depend on the binding: a model whose state cannot be
                  // bound still leaves x = -100. The caller is informed in either case, with null
                  // for a failed model.
                  NimblyUI3DHelper* h = self.get();
                  if (h && model) {
                    if (AnimationBehaviour* ani = ModelWrapper::BindState(model, 1, charName, stateName, 0.1f))
                      ani->Play(1, true, false);
                    h->SetPosition(model, pos, false);
                  }
                  if (onFinished) onFinished(model);
                },
                true, false);
}

// With delayedShow the position and the parent are left alone, because DelayShow sets both later.
// Rotation and scale are local values, so they are written after the change of parent. Activation
// comes last, when the pose is complete.
void NimblyUI3DHelper::InitObj(SceneObject* obj, Vec3 pos, Vec3 rotate, Vec3 scale, bool delayedShow) {
  if (!obj || !obj->alive()) return;
  if (!delayedShow) {
    obj->SetPosition(pos);
    obj->SetParent(Root(), true);
  }
  obj->SetLocalEulerAngles(rotate);
  obj->SetLocalScale(scale);
  obj->SetActive(true);
}

// The shadow gets its height from pos.y even when delayedShow holds the model back, so it is ready
// for the later move. A pos.y of 1.16 gives a shadow height of 1.19.
void NimblyUI3DHelper::SetPosition(SceneObject* obj, Vec3 pos, bool delayedShow) {
  if (!obj || !obj->alive()) return;
  if (!delayedShow) obj->SetPosition(pos);
  if (PlaneShadow* s = obj->GetComponent<PlaneShadow>()) s->ShadowHeight(pos.y + 0.03f);
}

// Shows the loading indicator for half a second, then moves the model from its waiting place to
// the origin and under the root. hideLoading stands outside the test, so the indicator goes away
// even if the model was destroyed during the wait.
plat::Routine NimblyUI3DHelper::DelayShow(plat::LiveRef<SceneObject> obj) {
  SysDelegate::showLoading();
  co_yield plat::WaitSeconds(0.5);
  if (SceneObject* o = obj.get()) {
    o->SetPosition({0, 0, 0});
    o->SetParent(Root(), true);
  }
  SysDelegate::hideLoading();
}

// The state table is searched by the actor's job, not by the character's name, so characters with
// the same job share their state assets.
void NimblyUI3DHelper::AniAsset(const std::string& charName, const Names& stateNames, Names& list) {
  const std::string job = Cell(RTC::actor, charName, RTC::actor_job);
  for (const std::string& state : stateNames) {
    AddAsset(ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, state, ResType::Action).value_or(""),
             ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, state, ResType::Fx).value_or(""),
             ResTableFullNameWrapper::GetResFullNameFromStateTbl(job, state, ResType::Sound).value_or(""), list);
  }
}

// The names are full asset names already, so no table is read, and no effects or sounds are added
// for them.
void NimblyUI3DHelper::ActionAniAsset(const std::string&, const Names& actionFullNames, Names& list) {
  for (const std::string& a : actionFullNames) AddAsset(list, a);
}

void NimblyUI3DHelper::AddAsset(const std::string& action, const std::string& fx, const std::string& sound,
                                Names& list) {
  // The action carries the other two: a state without an action adds neither its effect nor its
  // sound.
  if (action.empty()) return;
  AddAsset(list, action);
  AddAsset(list, fx);
  AddAsset(list, sound);
}

void NimblyUI3DHelper::AddAsset(Names& list, const std::string& name) { ModelWrapper::AddUnique(list, name); }

// ---- weapons ----

void NimblyUI3DHelper::EquipWeapon(SceneObject* model, const std::string& groupName, int32_t handType,
                                   const std::string& weapon, const std::string& assistWeapon, bool isPermanent,
                                   bool clear, ObjectDone onLoadEnd) {
  // The old weapon is removed before the request is made, so the model stands without one until
  // the callback equips the new one.
  if (clear) ClearWeapon(handType, model);
  Names list;
  // An empty name means that this slot stays free. With both names empty the request is still
  // made, with an empty list, because the callback is what reports to onLoadEnd.
  if (!weapon.empty()) ModelWrapper::PrepareResOfEquip(weapon, list);
  if (!assistWeapon.empty()) ModelWrapper::PrepareResOfEquip(assistWeapon, list);
  plat::LiveRef<NimblyUI3DHelper> self(this);
  plat::LiveRef<SceneObject> ref(model);
  Cache(isPermanent, groupName, std::move(list), [self, ref, groupName, handType, weapon, assistWeapon, onLoadEnd] {
    NimblyUI3DHelper* h = self.get();
    SceneObject* m = ref.get();
    WeaponBinder* main = nullptr;
    WeaponBinder* assist = nullptr;
    // The last argument is false for handType Left, 1, and true for Right, 0, and All, 2. The
    // assist weapon below passes false whatever the hand type.
    if (m && !weapon.empty())
      main = ModelWrapper::EquipWeapon(m, weapon, handType != static_cast<int32_t>(NimblyWeaponHandType::Left));
    if (m && !assistWeapon.empty()) assist = ModelWrapper::EquipWeapon(m, assistWeapon, false);
    // Reported with null when the model is gone or has no main weapon; DoLoad3DModel relies on
    // this call to finish its own work. The weapon effects start afterwards and are not waited
    // for.
    if (onLoadEnd) onLoadEnd(main ? main->sceneObject() : nullptr);
    if (h && m)
      h->StartRoutine("DoLoadWeaponFx", h->DoLoadWeaponFx(main, assist, groupName, weapon, assistWeapon, false));
  });
}

void NimblyUI3DHelper::EquipWeapon(SceneObject* model, int32_t handType, const std::string& weapon,
                                   const std::string& assistWeapon, ObjectDone onLoadEnd, bool) {
  EquipWeapon(model, UI3DGroup(), handType, weapon, assistWeapon, false, true, std::move(onLoadEnd));
}

// All, 2, sets both flags. Right, 0, empties just the "PropR" nodes and Left, 1, just the "PropL"
// nodes; a value outside the enum clears nothing.
void NimblyUI3DHelper::ClearWeapon(int32_t handType, SceneObject* model) {
  const bool right = handType == static_cast<int32_t>(NimblyWeaponHandType::Right) ||
                     handType == static_cast<int32_t>(NimblyWeaponHandType::All);
  const bool left = handType == static_cast<int32_t>(NimblyWeaponHandType::Left) ||
                    handType == static_cast<int32_t>(NimblyWeaponHandType::All);
  // Under a matching node only children with "mod_" in their name are destroyed, so other things
  // attached to the hand stay.
  WalkHierarchy(model, [&](SceneObject* o) {
    if ((right && o->name() == "PropR") || (left && o->name() == "PropL"))
      for (SceneObject* c : o->children())
        if (Contains(c->name(), "mod_")) plat::Destroy(c);
  });
}

// Live references are needed because the weapons may be replaced during the frame of waiting; a
// weapon that is gone is skipped, and the other still gets its effect.
plat::Routine NimblyUI3DHelper::DoLoadWeaponFx(plat::LiveRef<WeaponBinder> main, plat::LiveRef<WeaponBinder> assist,
                                               std::string groupName, std::string weapon, std::string assistWeapon,
                                               bool) {
  co_yield plat::NextFrame();
  if (!weapon.empty() && main) LoadWeaponFx(main->sceneObject(), weapon, groupName, false);
  if (!assistWeapon.empty() && assist) LoadWeaponFx(assist->sceneObject(), assistWeapon, groupName, false);
}

void NimblyUI3DHelper::LoadWeaponFx(SceneObject* obj, const std::string& weaponName, const std::string& groupName,
                                    bool) {
  // The effect is looked up by weapon name; a weapon with no effect in the table makes no request.
  const std::string fx = Cell(RTC::equip_mod, weaponName, RTC::equip_mod_fxName);
  if (fx.empty()) return;
  plat::LiveRef<NimblyUI3DHelper> self(this);
  plat::LiveRef<SceneObject> ref(obj);
  // An empty group name falls back to the helper's own group, which the recycling methods clear.
  // The callback attaches the effect if both the helper and the weapon still exist.
  Cache(false, groupName.empty() ? UI3DGroup() : groupName, {fx}, [self, ref, fx] {
    if (NimblyUI3DHelper* h = self.get())
      if (SceneObject* o = ref.get()) h->PlayLocal(fx, o);
  });
}

void NimblyUI3DHelper::Load3DWeapon(SceneObject* holder, const std::string& weaponName, Vec3 pos, Vec3 rotate,
                                    Vec3 scale, bool rotating) {
  Names list;
  ModelWrapper::PrepareResOfEquip(weaponName, list);
  plat::LiveRef<NimblyUI3DHelper> self(this);
  plat::LiveRef<SceneObject> holderRef(holder);
  Cache(false, UI3DGroup(), std::move(list), [self, holderRef, weaponName, pos, rotate, scale, rotating] {
    NimblyUI3DHelper* h = self.get();
    SceneObject* hold = holderRef.get();
    if (!h || !hold) return;
    const std::string mod = Cell(RTC::equip_mod, weaponName, RTC::equip_mod_modFullName);
    const std::string mat = Cell(RTC::equip_mod, weaponName, RTC::equip_mod_matFullName);
    ObjectCache* cache = ObjectCache::instance();
    // An empty model name is not passed to the cache; it ends the load just as a failed creation
    // does, leaving the holder untouched.
    SceneObject* w = cache && !mod.empty() ? cache->CreateObject(mod, true) : nullptr;
    if (!w) return;
    w->SetParent(hold, false);
    w->SetLocalPosition(pos);
    w->SetLocalEulerAngles(rotate);
    w->SetLocalScale(scale);
    // The weapon is already under the holder at this point, so the walk reaches it and its parts.
    // A negative layer number leaves the layers as they are.
    if (LayerManager::Weapon >= 0) hold->ForEachDescendant([](SceneObject* o) { o->SetLayer(LayerManager::Weapon); });
    if (!mat.empty()) MatBinder::Decorate(w, mat, true);
    // pos, rotate and scale shape the weapon inside the holder; the holder itself goes to a fixed
    // place, 1.16 up, with no rotation and unit scale, and is activated here.
    h->InitObj(hold, {0, 1.16f, 0}, {0, 0, 0}, {1, 1, 1}, false);
    h->LoadWeaponFx(w, weaponName, h->UI3DGroup(), false);
    // GetOrAdd keeps a holder that shows one weapon after another from collecting several
    // rotators.
    if (rotating) hold->GetOrAddComponent<NimblyExclusiveWeaponRotate>();
  });
}

void NimblyUI3DHelper::Load3DEquip(const std::string& weapon, Vec3 pos, Vec3 rotate, Vec3 scale, bool isPermanent) {
  StartRoutine("DoLoad3DEquip", DoLoad3DEquip(weapon, pos, rotate, scale, isPermanent, [](SceneObject*) {}));
}

// Unlike Load3DWeapon there is no holder: the object itself is posed and put under the root.
// onFinished hears of success only, since a failed creation returns before it.
plat::Routine NimblyUI3DHelper::DoLoad3DEquip(std::string weapon, Vec3 pos, Vec3 rotate, Vec3 scale, bool isPermanent,
                                              ObjectDone onFinished) {
  co_yield plat::NextFrame();
  Names list;
  ModelWrapper::PrepareResOfEquip(weapon, list);
  plat::LiveRef<NimblyUI3DHelper> self(this);
  Cache(isPermanent, UI3DGroup(), std::move(list), [self, weapon, pos, rotate, scale, onFinished] {
    NimblyUI3DHelper* h = self.get();
    if (!h) return;
    const std::string mod = Cell(RTC::equip_mod, weapon, RTC::equip_mod_modFullName);
    const std::string mat = Cell(RTC::equip_mod, weapon, RTC::equip_mod_matFullName);
    ObjectCache* cache = ObjectCache::instance();
    SceneObject* w = cache && !mod.empty() ? cache->CreateObject(mod, true) : nullptr;
    if (!w) return;
    if (LayerManager::Weapon >= 0) w->SetLayer(LayerManager::Weapon);
    if (!mat.empty()) MatBinder::Decorate(w, mat, true);
    h->InitObj(w, pos, rotate, scale, false);
    if (onFinished) onFinished(w);
  });
}

// ---- star effects ----

namespace {
// The order is fixed: ShowWuJiangFx picks columns by index, from 0 for the head to 7 for the foot,
// so its rules must change together with this array.
const char* const kStarColumns[8] = {RTC::wujiangfx_head,     RTC::wujiangfx_chest,    RTC::wujiangfx_shoulderL,
                                     RTC::wujiangfx_shoulderR, RTC::wujiangfx_waist,    RTC::wujiangfx_forearmL,
                                     RTC::wujiangfx_forearmR,  RTC::wujiangfx_foot};

// The eight star columns of the row, or nothing for an absent row.
std::optional<std::vector<std::string>> StarRow(const std::string& general, int32_t star) {
  auto t = RTC::GetTable(RTC::wujiangfx_WuJiangFxTbl);
  // General "abc" with star 3 gives the key "abc_3".
  const std::string key = general + "_" + std::to_string(star);
  if (!t || !t->HasKey(key)) return std::nullopt;
  std::vector<std::string> row;
  // A missing value is stored as an empty string instead of being skipped, so a row has eight
  // entries and the column indexes stay aligned.
  for (const char* c : kStarColumns) row.push_back(t->Get(key, c).value_or(""));
  return row;
}
}  // namespace

// Without a row for this general and star the list is left as it was, which LoadWuJiangFx takes as
// nothing to load.
void NimblyUI3DHelper::CheckWuJiangFxAssets(Names& list, const std::string& generalName, int32_t star) {
  if (auto row = StarRow(generalName, star))
    for (const std::string& v : *row) AddAsset(list, v);
}

void NimblyUI3DHelper::LoadWuJiangFx(SceneObject* model, const std::string& generalName, int32_t star,
                                     const std::string& groupName, std::function<void()> onFinished) {
  Names list;
  CheckWuJiangFxAssets(list, generalName, star);
  if (list.empty()) {
    if (onFinished) onFinished();
    return;
  }
  plat::LiveRef<NimblyUI3DHelper> self(this);
  plat::LiveRef<SceneObject> ref(model);
  Cache(false, groupName.empty() ? UI3DGroup() : groupName, std::move(list),
        [self, ref, generalName, star, onFinished] {
          // The effects need a living helper and model; the caller is told in either case, so its
          // own sequence goes on.
          NimblyUI3DHelper* h = self.get();
          if (h && ref) h->ShowWuJiangFx(ref.get(), generalName, star);
          if (onFinished) onFinished();
        });
}

// Expects the effect assets to be cached already, as LoadWuJiangFx arranges. The old effects are
// removed before the row is looked up, so a star without a row leaves the model bare.
void NimblyUI3DHelper::ShowWuJiangFx(SceneObject* model, const std::string& generalName, int32_t star) {
  clearWuJiangFx(model);
  if (!model) return;
  auto row = StarRow(generalName, star);
  if (!row) return;
  const std::vector<std::string>& v = *row;
  // Bones first; the effects attached during the walk are not visited (collected beforehand).
  std::vector<std::pair<SceneObject*, std::string>> attach;
  WalkHierarchy(model, [&](SceneObject* o) {
    const std::string& n = o->name();
    const std::pair<bool, size_t> rules[] = {
        {EndsWith(n, "Head"), 0},       {EndsWith(n, "Spine1"), 1},    {n == "ShoulderL", 2}, {n == "ShoulderR", 3},
        {EndsWith(n, "Spine"), 4},      {EndsWith(n, "L Forearm"), 5}, {EndsWith(n, "R Forearm"), 6},
    };
    // The patterns exclude one another, so a bone takes at most one effect: "Spine1" matches rule
    // 1 but not the ending "Spine". An empty column attaches nothing. If two bones share an
    // ending, each gets the effect.
    for (const auto& [match, col] : rules)
      if (match && !v[col].empty()) {
        attach.emplace_back(o, v[col]);
        break;
      }
  });
  for (auto& [o, fx] : attach) PlayLocal(fx, o);
  // Column 7, the foot effect, has no bone rule; it hangs on the model object itself.
  if (!v[7].empty()) PlayLocal(v[7], model);
}

// Recognises star effects by name: rfind from position 0 is a prefix test, so "fx_person_a" is
// removed and "my_fx_person_a" stays. The objects are gathered first and destroyed afterwards, so
// the walk does not run over a hierarchy that is being changed.
void NimblyUI3DHelper::clearWuJiangFx(SceneObject* model) {
  if (!model || !model->alive()) return;
  std::vector<SceneObject*> doomed;
  WalkHierarchy(model, [&](SceneObject* o) {
    if (o->name().rfind("fx_person_", 0) == 0) doomed.push_back(o);
  });
  for (SceneObject* o : doomed) plat::Destroy(o);
}

SceneObject* NimblyUI3DHelper::PlayLocal(const std::string& fxFullName, SceneObject* parent) {
  ObjectCache* cache = ObjectCache::instance();
  SceneObject* fx = cache ? cache->CreateObject(fxFullName, false, parent) : nullptr;
  if (!fx) return nullptr;
  // The parent is set before the pose is reset, so the reset is relative to the new parent, and
  // the effect is activated last, when it is in place.
  fx->SetParent(parent, false);
  fx->ResetLocalPose();
  fx->SetActive(true);
  return fx;
}

// ---- recycling ----

void NimblyUI3DHelper::RecycleAll() {
  UI3dSceneCache* sc = UI3dSceneCache::instance();
  ObjectCache* cache = ObjectCache::instance();
  if (SceneObject* root = Root()) {
    // A copy, walked backwards, because recycling or destroying a child may change the root's own
    // list.
    std::vector<SceneObject*> kids = root->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      SceneObject* c = *it;
      // Name and pointer must both match, so a model that merely shares a scene's name is not
      // taken for it. count runs first because operator[] would insert an entry for an unknown
      // name.
      if (sc && sc->scenes.count(c->name()) && sc->scenes[c->name()].get() == c) {
        // The entry goes while the object, whose name is the key, still exists.
        sc->scenes.erase(c->name());
        if (cache) cache->Recycle(c);
        else plat::Destroy(c);
      } else {
        c->SetActive(false);
        plat::Destroy(c);
      }
    }
  }
  // Drops entries for scenes that were not under the root. This must follow the loop, which needs
  // the entries to recognise scenes.
  if (sc) sc->scenes.clear();
  if (cache) cache->ClearGroup(UI3DGroup(), false);
}

void NimblyUI3DHelper::RecycleAll3DModel() {
  UI3dSceneCache* sc = UI3dSceneCache::instance();
  if (SceneObject* root = Root()) {
    std::vector<SceneObject*> kids = root->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (sc) {
        auto found = sc->scenes.find((*it)->name());
        // A cached scene survives together with its entry, so Load3DSence can still return it.
        // Without a scene cache nothing is spared.
        if (found != sc->scenes.end() && found->second.get() == *it) continue;
      }
      plat::Destroy(*it);
    }
  }
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(UI3DGroup(), false);
}

void NimblyUI3DHelper::Recycle3DModel(const std::string& charName) {
  // Models under the root are found by the full name of their model asset, not by the character
  // name.
  std::optional<std::string> mod = ResTableFullNameWrapper::GetModFullName(charName);
  // Removes one copy per call. Copies already waiting for destruction are passed over, so two
  // calls in a row remove two different copies. The group is cleared below even when no copy is
  // found.
  if (SceneObject* root = Root(); root && mod)
    for (SceneObject* c : root->children())
      if (c->name() == *mod && !c->destroyPending()) {
        plat::Destroy(c);
        break;
      }
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(UI3DGroup(), false);
}

void RegisterUi3DComponents() {
  plat::RegisterMediaLayouts();
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<UI3DManager>("UI3DManager");
  types.Register<UI3dSceneCache>("UI3dSceneCache");
  types.Register<NimblyUI3DHelper>("NimblyUI3DHelper");
  types.Register<NimblyUI3DCamera>("NimblyUI3DCamera");
  types.Register<NimblyExclusiveWeaponRotate>("NimblyExclusiveWeaponRotate");
  RegisterUi3DFxComponents();
}
