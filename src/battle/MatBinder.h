#pragma once
// A cached material bound to an object's renderer (a renderer is added when missing): shared, or
// as the object's own instance (kept in clone and destroyed with the binder).
#include <memory>
#include <string>

#include "battle/DecorateBehaviour.h"

namespace plat {
class Material;
}

class MatBinder : public DecorateBehaviour {
 public:
  std::string matFullName;
  bool isShared = true;
  // The own instance of Bind and BindWithTex; null when bound shared.
  std::shared_ptr<plat::Material> clone;
  plat::Material* cloned() const { return clone.get(); }

  // The object's binder as it is, or a new one bound shared (isShared) or as an own instance.
  // Null for no object.
  static MatBinder* Decorate(plat::SceneObject* owner, const std::string& matFullName, bool isShared);
  // The object's binder (a warning names the object), or a new one bound with the texture.
  static MatBinder* Decorate(plat::SceneObject* owner, const std::string& matFullName, const std::string& texFullName);
  // The cached material as the renderer's shared material; nothing (logged) when it is not cached.
  void BindShared(const std::string& matFullName);
  // An own instance of the cached material; the error "material has been binded." when one is
  // bound already.
  void Bind(const std::string& matFullName);
  // The same with the instance's main texture set to the cached texture.
  void BindWithTex(const std::string& matFullName, const std::string& texFullName);

  void OnDestroy() override;
};
