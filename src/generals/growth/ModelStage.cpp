/*
 * Builds a window's model camera from a preset table, reads a general's weapons and action names
 * from the resource tables, loads the model and animates it while it idles. The pieces do not call
 * each other in a chain: a window reads the row, passes it to the loader, and starts the idle loop
 * from the loader's last callback, once a model exists. Cameras and idle loops are both driven by
 * static tables, so a window differs by its row and not by its code. Loading and looping span many
 * frames, so what they hold is kept in live references and tested again after each wait.
 */
#include "generals/growth/ModelStage.h"

#include <charconv>
#include <memory>
#include <set>
#include <utility>

#include "battle/AnimationBehaviour.h"
#include "core/LayerManager.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/Camera.h"
#include "platform/widgets/EventCamera.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/ScaleManager.h"
#include "ui/UI3dSceneCache.h"

namespace growth {

namespace {

// Logs a text once per process.
void LogOnce(const std::string& text) {
  // The whole text is the key, so the same bad cell is logged again for another general but not
  // for the same one.
  static std::set<std::string> logged;
  if (logged.insert(text).second) plat::EngineLog::Warning(text);
}

// The result is greater than zero in every case: a missing manager, a preset without scaling and a
// figure of zero or less all give 1, so the camera code can divide by it unchecked.
float FovDivisor(FovScale s) {
  const ScaleManager* m = ScaleManager::instance();
  if (!m) return 1;
  float d = 1;
  if (s == FovScale::Wider) d = m->CamFieldOfViewScall();
  if (s == FovScale::Narrower) d = m->CaculateLessScaleOfDesignFieldOfView();
  return d > 0 ? d : 1;
}

int MaskOf(const std::vector<const char*>& layers) {
  int mask = 0;
  for (const char* l : layers) mask |= plat::Layers::MaskOf(plat::Layers::NameToLayer(l));
  return mask;
}

}  // namespace

// ---- model cameras ----

const std::vector<ModelCameraPreset>& ModelCameraPresets() {
  // Declared ahead of the presets because their rows copy it while they are being built on the
  // first call.
  static const std::vector<const char*> kModelLayers = {"Default", "Body", "Weapon"};
  static const std::vector<ModelCameraPreset> presets = {
      {ModelCamera::StageDetail, "cfwWuJiangDetailCam", 2, kModelLayers, 25, FovScale::None, 0.01f, 300,
       {-0.5f, 1.312f, 8.992f}, {2.142f, 180, 0}, nullptr},
      {ModelCamera::Inherit, "cfwWuJiangDetailCam", 2, kModelLayers, 35, FovScale::Narrower, 0.01f, 300, {0.1f, 2, 7},
       {7.5f, 180, 0}, nullptr},
      {ModelCamera::Summon, "summonWuJiangCam", 2, kModelLayers, 25, FovScale::Wider, 0.01f, 300,
       {-0.9f, 1.312f, 8.992f}, {2.142f, 180, 0}, nullptr},
      {ModelCamera::LimitWuJiang, "cfwLimitWuJiangCam", 2, kModelLayers, 30, FovScale::None, 0.01f, 300, {0.7f, 0.7f, 8},
       {-2, -180, 0}, "Default"},
      {ModelCamera::RewardWuJiang, "cfwRewardWuJiangCam", 2, kModelLayers, 28, FovScale::None, 0.01f, 150,
       {1, 1.3f, -3.5f}, {3, -90, 0}, nullptr},
      {ModelCamera::ShowWuJiang, "cfwShowWuJiangCam", 6, {"WuJiang"}, 25, FovScale::None, 0.01f, 300,
       {-1.148f, 1.312f, 8.992f}, {2.142f, 180, 0}, nullptr},
      {ModelCamera::FreePower, "cfwWuJiangDetailCam", 2, kModelLayers, 30, FovScale::None, 0.01f, 300,
       {2.6f, 1.2f, 3.6f}, {0, -49, 0}, nullptr},
      {ModelCamera::MelonGame, "cfwMainCam", 0, kModelLayers, 32, FovScale::None, 0.01f, 500, {0, 2.1f, 5},
       {7.5f, 180, 0}, nullptr},
  };
  return presets;
}

// Searches by the enum value instead of indexing, so the table's order need not follow the enum. A
// value without a row gets the first preset, StageDetail.
const ModelCameraPreset& ModelCameraPresetOf(ModelCamera camera) {
  for (const ModelCameraPreset& p : ModelCameraPresets())
    if (p.camera == camera) return p;
  return ModelCameraPresets().front();
}

// Each call makes another object without looking for an existing one, so the caller checks first
// and keeps the result for DestroyModelCamera.
plat::SceneObject* CreateModelCamera(ModelCamera camera) {
  const ModelCameraPreset& p = ModelCameraPresetOf(camera);
  plat::SceneObject* o = plat::SceneObject::Create(p.objectName);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = p.depth;
  cam->cullingMask = MaskOf(p.layers);
  cam->orthographic = false;
  // A divisor above 1 narrows the view: the Inherit preset's 35 with a figure of 1.25 gives 28
  // degrees.
  cam->fieldOfView = p.fieldOfView / FovDivisor(p.fovScale);
  cam->nearClipPlane = p.nearPlane;
  cam->farClipPlane = p.farPlane;
  o->SetLocalPosition(p.position);
  o->SetLocalEulerAngles(p.euler);
  if (p.eventLayer) o->AddComponent<plat::ui::EventCamera>()->eventMask = MaskOf({p.eventLayer});
  return o;
}

void DestroyModelCamera(plat::LiveRef<plat::SceneObject>& camera) {
  if (plat::SceneObject* c = camera.get()) plat::Destroy(c);
  camera = nullptr;
}

// ---- the model's tables ----

StartAniRow ReadStartAniRow(const std::string& general) {
  StartAniRow out;
  auto table = ResTableContainer::GetTable(kStartAniTable);
  // A missing table and a missing row end alike, with the defaults and found left false.
  const std::optional<IResTable::Texts> row = table ? table->GetRowAll(general) : std::nullopt;
  if (!row) return out;
  out.found = true;
  // A row shorter than expected reads as empty cells instead of running past its end.
  auto cell = [&](size_t i) { return i < row->size() ? (*row)[i] : std::string(); };
  // The cells after the key: hand type, weapon, assist weapon, then the three action cells.
  const std::string hand = cell(0);
  if (!hand.empty()) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(hand.data(), hand.data() + hand.size(), v);
    // The number must fill the whole cell. "2" gives 2; "2a" parses as 2 but stops before the "a",
    // so the type stays 0 and the text is logged. An empty cell stays 0 without a log.
    if (ec == std::errc() && end == hand.data() + hand.size())
      out.weaponHandType = v;
    else
      LogOnce("startAni: the weapon-hand type \"" + hand + "\" of " + general + " is not a number; 0 is used");
  }
  out.weapon = cell(1);
  out.assistWeapon = cell(2);
  // Empty cells are closed up, so an action's position is not its column: cells "a", "" and "c"
  // give "a" as action 0 and "c" as action 1.
  for (size_t i : {size_t{3}, size_t{4}, size_t{5}})
    if (!cell(i).empty()) out.actions.push_back(cell(i));
  return out;
}

std::string MainAniCell(const std::string& general, const char* column) {
  auto table = ResTableContainer::GetTable(kMainAniTable);
  if (!table) return std::string();
  return table->Get(general, column).value_or(std::string());
}

void RecycleModels(const std::string& keep) {
  UI3dSceneCache* scenes = UI3dSceneCache::instance();
  NimblyUI3DHelper* helper = NimblyUI3DHelper::instance();
  if (plat::SceneObject* root = helper ? helper->Root() : nullptr) {
    // Walks a copy of the child list, so destroying a child cannot disturb the iteration.
    std::vector<plat::SceneObject*> kids = root->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      plat::SceneObject* c = *it;
      if (!keep.empty() && c->name() == keep) continue;
      if (scenes) {
        auto found = scenes->scenes.find(c->name());
        // The cached entry must be this very object; a model that merely shares a cached scene's
        // name is still destroyed.
        if (found != scenes->scenes.end() && found->second.get() == c) continue;
      }
      plat::Destroy(c);
    }
  }
  // Runs even when there is no helper or root, under the literal group name, so cached assets are
  // cleared in that case too.
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(helper ? helper->UI3DGroup() : "UI3DGroup", false);
}

// ---- the idle-action loop ----

const std::vector<IdleLoopVariant>& IdleLoopVariants() {
  static const std::vector<IdleLoopVariant> rows = {
      {IdleLoopRow::StageDetail, "stage detail", IdleActions::Entrances, -1, 2, false, false},
      {IdleLoopRow::Summon, "summon", IdleActions::EntrancesThenKneel, kKneelId, 3, true, false},
      {IdleLoopRow::Inherit, "inherit", IdleActions::EntrancesThenKneel, kKneelId, 3, true, false},
      {IdleLoopRow::Featured, "featured", IdleActions::Entrances, -1, 2, false, false},
      {IdleLoopRow::Showcase, "showcase", IdleActions::VisitThenPlaying, -1, 0, false, true},
  };
  return rows;
}

const IdleLoopVariant& IdleLoopVariantOf(IdleLoopRow row) {
  for (const IdleLoopVariant& v : IdleLoopVariants())
    if (v.row == row) return v;
  return IdleLoopVariants().front();
}

std::vector<std::string> IdleLoopActions(IdleLoopRow row, const std::string& general) {
  const IdleLoopVariant& v = IdleLoopVariantOf(row);
  if (v.actions == IdleActions::VisitThenPlaying) return {MainAniCell(general, "visit"), MainAniCell(general, "playing")};
  std::vector<std::string> names = ReadStartAniRow(general).actions;
  // The kneel cell counts towards the number of actions even when empty. Two entrances give 3
  // names, which matches backToIdleWith; three entrances give 4, so the flourish goes on to
  // animation 2.
  if (v.actions == IdleActions::EntrancesThenKneel) names.push_back(MainAniCell(general, "kneel"));
  return names;
}

namespace {

// Binds the names under their row's ids; the behaviour of the first binding (the one the loop
// plays), or null when nothing could be bound.
AnimationBehaviour* BindNames(plat::SceneObject* model, const std::vector<std::string>& names, const IdleLoopVariant& v) {
  AnimationBehaviour* first = nullptr;
  const size_t n = names.size();
  for (size_t i = 0; i < n; ++i) {
    const std::optional<std::string> full = ResTableFullNameWrapper::AjustActionFullName(names[i]);
    // A name that cannot be resolved is skipped but keeps its index, so the names after it do not
    // shift to other ids.
    if (!full) continue;
    std::vector<int32_t> ids;
    // For Summon, three names get ids 0, 1 and 10, and two names get 0 and 10, leaving id 1
    // unbound. A single name is bound twice, as 0 and 10. StageDetail's three names get 0, 1 and
    // 2.
    if (i == 0) ids.push_back(0);
    if (i + 1 == n && v.lastActionId >= 0) ids.push_back(v.lastActionId);
    if (ids.empty()) ids.push_back(static_cast<int32_t>(i));
    for (int32_t id : ids) {
      AnimationBehaviour* bound = ModelWrapper::BindAni(model, id, *full, 0.1f);
      if (!first) first = bound;
    }
  }
  return first;
}

}  // namespace

plat::Routine IdleLoop(plat::LiveRef<plat::SceneObject> model, std::vector<std::string> names, IdleLoopRow row,
                       std::function<bool()> gate) {
  // The row lives in a static table, so this reference stays valid across the routine's waits.
  const IdleLoopVariant& v = IdleLoopVariantOf(row);
  if (!model || names.empty()) co_return;
  if (v.actions == IdleActions::Entrances && names.size() > 3) names.resize(3);
  AnimationBehaviour* bound = BindNames(model.get(), names, v);
  if (!bound) co_return;
  // The behaviour can be destroyed while the routine waits, so it is held as a live reference and
  // not as the raw pointer.
  plat::LiveRef<AnimationBehaviour> anim(bound);

  if (v.entranceThenIdle) {
    // The entrance once, then the idle; without an entrance the idle at once.
    if (!anim->HasAni(0)) {
      anim->Play(1, false, true);
      co_return;
    }
    // The routine ends right after this call, so the finish step captures its references by value
    // and tests them again when the clip ends.
    anim->PlayAnimationOnce(
        0, nullptr, nullptr,
        [model, anim] {
          if (model && model->activeInHierarchy() && anim) anim->Play(1, false, true);
        },
        true, 1.0f);
    co_return;
  }

  if (!v.gated) gate = nullptr;
  // Shared by the loop and the finish step. It has to be asked again after every wait, before the
  // model or its behaviour is touched.
  auto allowed = [model, anim, gate] { return model && model->activeInHierarchy() && anim && (!gate || gate()); };
  const size_t n = names.size();
  const size_t backToIdle = v.backToIdleWith;
  // The current animation, shared with the finish step of a once-played clip.
  auto current = std::make_shared<int32_t>(0);
  // Once set, it keeps the loop out of the show branch for good, so the warning is not repeated
  // every few seconds.
  bool showLeftOut = false;
  anim->Play(0, true, false);
  while (allowed()) {
    if (*current == 0 && n >= 2 && !showLeftOut) {
      co_yield plat::WaitSeconds(kIdlePauseSeconds);
      while (allowed() && anim->bPlaying()) co_yield plat::NextFrame();
      if (!allowed()) co_return;
      // Only 0 goes on to the show action. Otherwise the loop starts over with a full pause, so
      // two tries are at least 3 seconds apart.
      if (plat::Random::Range(0, 2) != 0) continue;
      // This is 1 here, as the branch needs the current animation to be 0. Storing it before the
      // clip starts keeps the loop from entering this branch again while the clip plays.
      const int32_t next = *current + 1;
      if (!anim->HasAni(next)) {
        plat::EngineLog::Warning(std::string("idle loop (") + v.name + "): " + model->name() + " has no show action bound as " +
                                 std::to_string(next) + "; it idles");
        showLeftOut = true;
        continue;
      }
      *current = next;
      anim->PlayAnimationOnce(
          next, nullptr, nullptr,
          [allowed, anim, current, n, backToIdle] {
            if (!allowed()) return;
            // With StageDetail, two names return to 0 here, while three names raise the current
            // animation from 1 to 2, which the loop's next pass picks up.
            if (n == backToIdle) {
              *current = 0;
              anim->Play(0, false, true);
            } else {
              *current += 1;
            }
          },
          true, 1.0f);
    } else if (*current == 2) {
      anim->Play(2, false, true);
      // Lets one frame pass after the start before the clip's end is polled.
      co_yield plat::NextFrame();
      while (allowed() && anim->bPlaying()) co_yield plat::NextFrame();
      if (!allowed()) co_return;
      *current = 0;
      anim->Play(0, false, true);
    } else {
      // Reached while a show clip plays or when there is nothing to show. Without this yield the
      // loop would spin and never hand the frame back.
      co_yield plat::NextFrame();
    }
  }
}

void LoadWindowModel(plat::LiveRef<plat::EngineObject> window, const std::string& general, const StartAniRow& row,
                     plat::Vec3 rotation, std::vector<std::string> actions, bool delayedShow,
                     std::function<bool()> isCurrent, std::function<void(plat::SceneObject* model)> shown) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  // Without the helper nothing is loaded and `shown` never runs.
  if (!h) return;
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  h->DoLoad3DModel(
      h->UI3DGroup(), general, row.weaponHandType, row.weapon, row.assistWeapon, {-100, 0, 0}, rotation, {1, 1, 1},
      false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [window, helper, isCurrent = std::move(isCurrent), shown = std::move(shown)](plat::SceneObject* m) {
        // Tested before the window's callbacks, since those may reach into a window that closed
        // during the load.
        if (!m || !window.get() || !helper.get()) return;
        if (!isCurrent()) {
          plat::Destroy(m);
          return;
        }
        // The model is still at the load position here, so `shown` has to move it into view.
        shown(m);
      },
      true, delayedShow);
}

}  // namespace growth
