/*
 * Enters the scene components into the engine's shared type registry. Each name is looked up
 * first, so a second call, or a class already registered elsewhere, leaves the entry that is there
 * as it is.
 */
#include "battle/SceneComponents.h"

#include "battle/NimblyPlaySceneSoldierAni.h"
#include "battle/SceneSoldierAni.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSceneComponents() {
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  if (!types.Has("IWater")) types.Register<IWater>("IWater");
  if (!types.Has("IOcclusion")) types.Register<IOcclusion>("IOcclusion");
  if (!types.Has("OcclusionList")) types.Register<OcclusionList>("OcclusionList");
  if (!types.Has(SceneSoldierAni::kClassName)) types.Register<SceneSoldierAni>(SceneSoldierAni::kClassName);
  if (!types.Has(NimblyPlaySceneSoldierAni::kClassName))
    types.Register<NimblyPlaySceneSoldierAni>(NimblyPlaySceneSoldierAni::kClassName);
}
