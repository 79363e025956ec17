/*
 * Animates the figures of a scene once their clips are loaded. NimblyPlay finds or adds the
 * player, DoPlay requests the clips as a cache group, and the callback of that request binds them
 * to the figures whose names match a record. Each match then runs its own idle and cheer loop.
 */
#include "battle/NimblyPlaySceneSoldierAni.h"

#include <vector>

#include "battle/AnimationBehaviour.h"
#include "core/Format.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"

void NimblyPlaySceneSoldierAni::NimblyPlay(plat::SceneObject* scene, const RecList& list) {
  if (!scene) return;
  auto* player = scene->GetComponent<NimblyPlaySceneSoldierAni>();
  if (!player) player = scene->AddComponent<NimblyPlaySceneSoldierAni>();
  player->DoPlay(list);
}

void NimblyPlaySceneSoldierAni::DoPlay(const RecList& ssList) {
  std::vector<std::string> assets;
  for (const auto& rec : ssList) {
    if (!rec) continue;
    assets.push_back(rec->idleAniName);
    assets.push_back(rec->winAniName);
  }
  const float now = plat::Engine::Current().clock().realtimeSinceStartup();
  groupTag = "psa" + FloatToString(now) + std::to_string(plat::Random::Range(1, 10000));
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  // The callback may run after this component is gone, so it holds a live reference and its own
  // copy of the list.
  plat::LiveRef<NimblyPlaySceneSoldierAni> self(this);
  cache->CacheAssets(false, groupTag, nullptr, [self, ssList] {
    if (NimblyPlaySceneSoldierAni* me = self.get()) me->NimblyPlaySceneAni(ssList);
  }, std::move(assets));
}

void NimblyPlaySceneSoldierAni::NimblyPlaySceneAni(const RecList& sceneAniList) {
  plat::SceneObject* root = sceneObject();
  for (const char* group : {kSoldiers, kOfficers}) {
    plat::SceneObject* node = root->FindDeep(group);
    if (!node) continue;
    for (plat::SceneObject* figure : node->children())
      for (const auto& rec : sceneAniList) {
        if (!rec || rec->modName != figure->name()) continue;
        AnimationBehaviour* mb = AnimationBehaviour::Decorate(figure);
        mb->BindAni(kIdleId, rec->idleAniName, kBindFade);
        mb->BindAni(kWinId, rec->winAniName, kBindFade);
        // Started on the figure's component rather than on the player, which ties the loop to the
        // figure.
        mb->StartRoutine(DoSoldierAni(mb, kIdleId, kWinId, rec->minIdleSec, rec->maxIdleSec));
      }
  }
}

plat::Routine NimblyPlaySceneSoldierAni::DoSoldierAni(AnimationBehaviour* mb, int32_t idleId, int32_t winId,
                                                      float minWaitSec, float maxWaitSec) {
  const plat::LiveRef<AnimationBehaviour> figure(mb);
  const plat::Clock& clock = plat::Engine::Current().clock();
  mb->Play(idleId, true, false);
  float idleSec = 0;
  float limit = plat::Random::Range(minWaitSec, maxWaitSec);
  bool idling = true;
  // Set while the cheer plays; its end clears it.
  auto cheering = std::make_shared<bool>(false);
  for (;;) {
    // Looked up again after each yield, since the figure may have been destroyed in between.
    AnimationBehaviour* m = figure.get();
    if (!m) co_return;
    if (idling) {
      // Strictly greater: with a limit of 3 s and frames of 0.5 s, idleSec is 3.0 after six
      // frames, a seventh makes it 3.5, and the eighth starts the cheer.
      if (idleSec > limit) {
        *cheering = true;
        // The flag is raised before this call, so an end callback that fires at once is not
        // overwritten. It is shared because the callback may outlive the loop.
        m->PlayAnimationOnce(winId, nullptr, nullptr, [cheering] { *cheering = false; }, true, 1);
        idling = false;
      } else {
        idleSec += clock.deltaTime();
      }
    } else if (!*cheering) {
      m->Play(idleId, true, true);
      idleSec = 0;
      limit = plat::Random::Range(minWaitSec, maxWaitSec);
      idling = true;
    }
    co_yield plat::NextFrame();
  }
}

void NimblyPlaySceneSoldierAni::OnDestroy() {
  // An empty tag means DoPlay never ran, so there is no group to release.
  if (groupTag.empty()) return;
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(groupTag, false);
}
