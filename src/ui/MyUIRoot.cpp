/*
 * Keeps the list of enabled roots as they are switched on and off, scales each root once on its
 * first frame (by 1 without a ScaleManager) and sends broadcasts through the list.
 */
#include "ui/MyUIRoot.h"

#include <algorithm>

#include "core/Debuger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/ScaleManager.h"

MyUIRoot::Roots& MyUIRoot::Roots::Current() { return plat::Engine::Current().Service<Roots>(); }

void MyUIRoot::OnEnable() { Roots::Current().list.emplace_back(this); }

void MyUIRoot::OnDisable() {
  auto& list = Roots::Current().list;
  // Also drops references whose root is gone, so the list does not collect dead entries.
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& r) { return !r || r.get() == this; }),
             list.end());
}

void MyUIRoot::FirstFrame() {
  const float s = ScaleManager::instance() ? ScaleManager::instance()->Scale() : 1.0f;
  sceneObject()->SetLocalScale({s, s, s});
}

void MyUIRoot::Broadcast(const std::string& funcName, const std::optional<plat::Value>& param) {
  if (!param) {
    Debuger::Log(kNullParameter, LogLevel::Error);
    return;
  }
  const auto roots = Roots::Current().list;  // a receiver may enable or disable roots
  for (const auto& r : roots)
    if (MyUIRoot* root = r.get()) root->sceneObject()->BroadcastMessage(funcName, *param);
}
