/*
 * Gives a renderer a list of materials that starts out shared and is replaced by private copies
 * when materials or material is first called.
 */
#include "platform/media/Renderer.h"

namespace plat {

float Material::GetFloat(const std::string& n) const {
  auto it = floats.find(n);
  return it == floats.end() ? 0.0f : it->second;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  shared_ = std::move(m);
  // Assigned materials count as shared again, so the next materials call copies them anew.
  own_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (shared_.empty())
    shared_.push_back(std::move(m));
  else
    shared_.front() = std::move(m);
  own_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (!own_) {
    for (auto& m : shared_) {
      // Null slots stay null and keep their index.
      if (!m) continue;
      auto copy = std::make_shared<Material>(*m);
      copy->name = m->name + " (Instance)";
      m = std::move(copy);
    }
    own_ = true;
  }
  return shared_;
}

std::shared_ptr<Material> Renderer::material() {
  const auto& m = materials();
  return m.empty() ? nullptr : m.front();
}

}  // namespace plat
