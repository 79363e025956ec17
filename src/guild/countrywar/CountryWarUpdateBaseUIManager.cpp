/*
 * Connects a window to the model's team and city changes for as long as it is shown. A derived
 * window overrides the update methods it needs and has to call both NimblyDoInitShow and
 * NimblyDeActive of this class when it overrides them. The listeners capture the bare window
 * pointer, so they must be removed before the window is destroyed.
 */
#include "guild/countrywar/CountryWarUpdateBaseUIManager.h"

#include "guild/countrywar/CountryWarHelper.h"

namespace {

// Adding and removing both use these names, so the two calls cannot drift apart.
constexpr const char* kUpdateFormation = "UpdateFormation";
constexpr const char* kUpdateCity = "UpdateCity";

}  // namespace

bool CountryWarUpdateBaseUIManager::CheckEnabled() const {
  const plat::SceneObject* o = sceneObject();
  return o && !o->destroyPending() && enabled() && o->activeInHierarchy();
}

void CountryWarUpdateBaseUIManager::UpdateFormation(const std::shared_ptr<CountryWarFormation>&) {}

void CountryWarUpdateBaseUIManager::UpdateCity(const std::shared_ptr<CountryWarCity>&) {}

void CountryWarUpdateBaseUIManager::NimblyDoInitShow(const Pars&, InitShowDone) {
  CountryWarHelper::AddUpdateFormation(CountryWarHelper::UpdateFormationDelegate(
      this, kUpdateFormation, [this](const std::shared_ptr<CountryWarFormation>& f) { UpdateFormation(f); }));
  CountryWarHelper::AddUpdateCity(CountryWarHelper::UpdateCityDelegate(
      this, kUpdateCity, [this](const std::shared_ptr<CountryWarCity>& c) { UpdateCity(c); }));
}

void CountryWarUpdateBaseUIManager::NimblyDeActive() {
  // Only the owner and the name are given to identify the listener; the callback is null because
  // it is not called here.
  CountryWarHelper::RemoveUpdateFormation(CountryWarHelper::UpdateFormationDelegate(this, kUpdateFormation, nullptr));
  CountryWarHelper::RemoveUpdateCity(CountryWarHelper::UpdateCityDelegate(this, kUpdateCity, nullptr));
}
