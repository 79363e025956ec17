#pragma once
// The base of the country-war windows that follow the model: while open (from
// NimblyDoInitShow to NimblyDeActive) its UpdateFormation and UpdateCity are
// the model's team and city listeners, and CheckEnabled tells an asynchronous
// reply whether the window is still there to take it.
#include <memory>

#include "records/CountryWarRequests.h"
#include "ui/UIManager.h"

class CountryWarUpdateBaseUIManager : public UIManager {
 public:
  using UIManager::UIManager;

  // The window's object exists, this component is enabled and the object is
  // active in the scene.
  virtual bool CheckEnabled() const;
  virtual void UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation);
  virtual void UpdateCity(const std::shared_ptr<CountryWarCity>& city);

  // Registers the two listeners; calls no completion of its own (the derived
  // window does).
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  // Removes the two listeners.
  void NimblyDeActive() override;
};
