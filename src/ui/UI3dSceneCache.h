/*
 * Holds scenes through LiveRefs, so an entry can outlast its object: test the reference before
 * use.
 */
#pragma once
#include <map>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// Instantiated scenes by full name ("scene_<name>").
class UI3dSceneCache : public SingletonBehaviour<UI3dSceneCache> {
 public:
  std::map<std::string, plat::LiveRef<plat::SceneObject>> scenes;
};
