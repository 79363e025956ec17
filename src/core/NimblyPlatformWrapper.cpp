/*
 * Answers platform questions from plat::Paths and searches the current scene afresh on each call,
 * caching nothing. The component is matched by its class name as text, so this code needs no
 * declaration of that class.
 */
#include "core/NimblyPlatformWrapper.h"

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Paths.h"

bool NimblyPlatformWrapper::IsIOS() { return plat::Paths::Platform() == plat::RuntimePlatform::IPhonePlayer; }

bool NimblyPlatformWrapper::IsAndriod() { return plat::Paths::Platform() == plat::RuntimePlatform::Android; }

bool NimblyPlatformWrapper::IsEditor() {
  plat::RuntimePlatform p = plat::Paths::Platform();
  return p == plat::RuntimePlatform::MacEditor || p == plat::RuntimePlatform::WindowsEditor;
}

plat::SceneObject* NimblyPlatformWrapper::FindLevelBehaviourObj() {
  for (plat::SceneObject* r : plat::Engine::Current().scene().roots()) {
    // Passes over roots that are switched off or about to be destroyed, so their objects are not
    // returned.
    if (r->destroyPending() || !r->activeInHierarchy()) continue;
    if (plat::SceneObject* o = r->FindDeep("LevelBehaviour", false)) return o;
  }
  return nullptr;
}

plat::Component* NimblyPlatformWrapper::FindLevelBehaviour() {
  plat::SceneObject* obj = FindLevelBehaviourObj();
  if (!obj) return nullptr;
  for (auto& c : obj->components()) {
    if (c->destroyPending()) continue;
    std::string t = c->TypeName();
    // Cuts off the namespace: in "a::b::LevelBehaviour" the last "::" is at 4, and the text from 6
    // on is "LevelBehaviour".
    if (auto colon = t.rfind("::"); colon != std::string::npos) t = t.substr(colon + 2);
    if (t == "LevelBehaviour") return c.get();
  }
  return nullptr;
}
