#include "battle/hud/HudTitleManager.h"

#include <cmath>

#include "battle/Soldier.h"
#include "core/Debuger.h"
#include "core/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyStarHelper.h"
#include "ui/ScaleManager.h"

namespace {

void Recycle(plat::SceneObject* o) {
  if (!o) return;
  if (ObjectCache* cache = ObjectCache::instance())
    cache->Recycle(o);
  else
    plat::Destroy(o);
}

float RealNow() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

void Dropped(const plat::Component* c, const std::string& why) {
  Debuger::Log("head title values dropped: " + why, c, LogLevel::Error);
}

}  // namespace

// ---- the title base ----

bool NimblyHudTitleBase::NimblyisShouldUpdate() {
  ++count;
  return updateFrameCount > 0 && count % updateFrameCount == 0;
}

void NimblyHudTitleBase::NimblyBindValue(const Pars& pars) {
  count = 0;
  isFirst = true;
  NimblyDoBindValue(pars);
}

void NimblyHudTitleBase::NimblyUpdateValue(const Pars& pars) {
  isFirst = true;
  NimblyDoUpdateValue(pars);
}

bool NimblyHudTitleBase::NimblyShouldHide(plat::Vec3 pos, float time) {
  if (isFirst) return false;
  if (NimblyisShouldHide(time - lastTime)) return true;
  return std::fabs(pos.x - targetPos.x) >= kMoveLimit || std::fabs(pos.y - targetPos.y) >= kMoveLimit ||
         std::fabs(pos.z - targetPos.z) >= kMoveLimit;
}

bool NimblyHudTitleBase::NimblyShouldUpdatePos() {
  const bool move = isFirst || (followTarget && NimblyisShouldUpdate());
  isFirst = false;
  return move;
}

// ---- the health bar ----

void NimblyHudBloodTitle::Bind() {
  auto* lists = GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  blood = lists->At<plat::ui::Slider>("sliders", 0);
  bloodSprite = lists->At<plat::ui::Sprite>("sprites", 0);
}

float NimblyHudBloodTitle::Ratio() const {
  if (totalBlood <= 0) return 0;
  const double r = static_cast<double>(currentBlood) / static_cast<double>(totalBlood);
  return r > 0 ? static_cast<float>(r) : 0.0f;
}

void NimblyHudBloodTitle::NimblyDoBindValue(const Pars& pars) {
  if (!blood) Bind();
  if (pars.size() < 3 || !pars[0].IsInt64() || !pars[1].IsEnumOf<Soldier::CampType>() || !pars[2].IsInt64()) {
    Dropped(this, "a bar binds with [int64 total, camp, int64 current]");
    return;
  }
  totalBlood = pars[0].AsInt64();
  currentBlood = pars[2].AsInt64();
  if (plat::ui::Slider* s = blood.get()) s->SetValueSilently(Ratio());
  if (plat::ui::Sprite* sp = bloodSprite.get())
    sp->SetSpriteName(pars[1].AsEnum<Soldier::CampType>() != Soldier::CampType::Red ? blackCampBloodName
                                                                                     : redCampBloodName);
}

void NimblyHudBloodTitle::NimblyDoUpdateValue(const Pars& pars) {
  if (!blood) Bind();
  if (pars.empty() || !pars[0].IsInt64()) {
    Dropped(this, "a bar updates with [int64 decrease]");
    return;
  }
  currentBlood -= pars[0].AsInt64();
  if (plat::ui::Slider* s = blood.get()) s->SetValueSilently(Ratio());
}

// ---- the name plate ----

void HudWuJiangTitle::Bind() {
  auto* lists = GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  playerName = lists->At<plat::ui::Label>("labels", 0);
  level = lists->At<plat::ui::Label>("labels", 1);
  stars.clear();
  for (size_t i = 0; i < kStarCount; ++i) stars.emplace_back(lists->ObjectAt("objects", i));
}

void HudWuJiangTitle::NimblyDoBindValue(const Pars& pars) {
  if (!playerName) Bind();
  if (pars.size() < 3 || !pars[0].IsText() || !pars[1].IsInt32() || !pars[2].IsInt32()) {
    Dropped(this, "a name plate binds with [string name, int32 level, int32 stars]");
    return;
  }
  if (plat::ui::Label* l = playerName.get()) l->SetText(pars[0].AsText());
  if (plat::ui::Label* l = level.get()) l->SetText(NimblyStarHelper::NimblyLevelFormat(pars[1].AsInt32()));
  const int32_t shown = pars[2].AsInt32();
  for (size_t i = 0; i < stars.size(); ++i)
    if (plat::SceneObject* s = stars[i].get()) s->SetActive(static_cast<int32_t>(i) < shown);
}

// ---- the holder ----

void HudTitle::ClearTitle() {
  for (plat::SceneObject* child : sceneObject()->children())
    if (!child->destroyPending()) Recycle(child);
}

void HudTitle::Bind(plat::Camera* targetCamera, plat::Camera* hudCamera, const std::string& titleName,
                    const Pars& pars, float h, NimblyHudTitleKind kind) {
  gameCamera = targetCamera;
  uiCamera = hudCamera;
  ClearTitle();
  title.reset();
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* o = cache && !titleName.empty() ? cache->CreateObject(titleName, true, sceneObject()) : nullptr;
  sceneObject()->SetActive(false);
  height = h;
  if (!o || !kind.getOrAdd) return;
  LocalUtils::Utils::MakeRelation(o, sceneObject(), false);
  NimblyHudTitleBase* t = kind.getOrAdd(o);
  title = t;
  t->NimblyBindValue(pars);
  t->NimblyLastTime(RealNow());
}

void HudTitle::UpdateValue(const Pars& pars) {
  NimblyHudTitleBase* t = title.get();
  if (!t) return;
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  t->NimblyUpdateValue(pars);
  t->NimblyLastTime(RealNow());
  Step();
}

plat::Vec3 HudTitle::CalcPos(bool& isVisible) {
  isVisible = false;
  plat::SceneObject* t = target.get();
  plat::Camera* game = gameCamera.get();
  plat::Camera* ui = uiCamera.get();
  if (!t) return {-10000, 0, 0};
  if (!game || !ui) return {};
  const plat::Vec3 p = t->position();
  const plat::Vec3 vp = game->WorldToViewportPoint({p.x, height, p.z});
  isVisible = game->orthographic || vp.z > 0;
  if (isVisible && disableIfInvisible) isVisible = vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1;
  SetVisible(isVisible);
  const plat::Vec3 w = ui->ViewportToWorldPoint(vp);
  ScaleManager* sm = ScaleManager::instance();
  const float scale = sm && sm->Scale() > 0 ? sm->Scale() : 1.0f;
  return {std::floor(w.x / scale), std::floor(w.y / scale), 0};
}

void HudTitle::Step() {
  plat::SceneObject* self = sceneObject();
  NimblyHudTitleBase* t = title.get();
  if (!self || !self->activeSelf() || !t || !t->enabled() || !t->sceneObject()->activeSelf()) return;
  bool visible = false;
  const plat::Vec3 pos = CalcPos(visible);
  const float now = RealNow();
  if (t->NimblyShouldHide(pos, now)) {
    self->SetActive(false);
  } else if (t->NimblyShouldUpdatePos()) {
    self->SetLocalPosition(pos);
    t->NimblyAfterUpdatePos(pos);
  }
}

// ---- the manager ----

void HudTitleManager::FirstFrame() {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache || templateName.empty()) return;
  const std::string name = templateName;
  cache->CacheAssets(true, name, nullptr, [name] {
    if (ObjectCache* c = ObjectCache::instance()) c->WarmupInstances(name, kWarmHolders);
  }, {name});
}

plat::Camera* HudTitleManager::HudCamera() {
  if (!hudCamera.get() || !hudCamera->enabled()) hudCamera = LocalUtils::Utils::FindCameraForLayer(sceneObject()->layer());
  return hudCamera.get();
}

HudTitle* HudTitleManager::Find(plat::SceneObject* target) const {
  if (!target) return nullptr;
  auto it = HudTextDict.find(target->instanceId());
  return it == HudTextDict.end() ? nullptr : it->second.title.get();
}

HudTitle* HudTitleManager::CreateHudTitle(plat::Camera* targetCamera, plat::SceneObject* target,
                                          const std::string& titleName, const std::vector<plat::Value>& pars,
                                          float height, NimblyHudTitleKind kind) {
  HudTitle* holder = Find(target);
  if (!holder) {
    if (!target) {
      Debuger::Log(" has no child named headnub", LogLevel::Error);
      return nullptr;
    }
    ObjectCache* cache = ObjectCache::instance();
    plat::SceneObject* o = cache && !destroyPending() ? cache->CreateObject(templateName, true, sceneObject()) : nullptr;
    if (!o) return nullptr;
    LocalUtils::Utils::MakeRelation(o, sceneObject(), false);
    holder = o->GetOrAddComponent<HudTitle>();
    holder->Target(target);
    HudTextDict[target->instanceId()] = Bound{target, holder};
  }
  holder->Bind(targetCamera, HudCamera(), titleName, pars, height, kind);
  return holder;
}

void HudTitleManager::UpdateValue(plat::SceneObject* target, const std::vector<plat::Value>& pars) {
  if (HudTitle* holder = Find(target)) holder->UpdateValue(pars);
}

void HudTitleManager::DestroyHudTitle(plat::SceneObject* target) {
  if (!target) return;
  auto it = HudTextDict.find(target->instanceId());
  if (it == HudTextDict.end()) return;
  HudTitle* holder = it->second.title.get();
  HudTextDict.erase(it);
  if (!holder) return;
  holder->ClearTitle();
  Recycle(holder->sceneObject());
}

void HudTitleManager::Clear() {
  for (auto& [id, bound] : HudTextDict)
    if (HudTitle* holder = bound.title.get()) {
      holder->ClearTitle();
      Recycle(holder->sceneObject());
    }
  HudTextDict.clear();
}
