#pragma once
// Windows of other features that the detail window opens by name, stood in by one class that
// records its opening parameters: each class name registered here opens as a StandInWindow.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/TypeRegistry.h"
#include "ui/UIManager.h"

namespace generals_test {

class StandInWindow : public UIManager {
 public:
  // The parameters of the last opening, by the window object's name.
  static inline std::map<std::string, UIManager::Pars> opened;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    opened[sceneObject()->name()] = pars;
    onFinished();
  }
};

// Registers the classes for the test's lifetime.
class StandIns {
 public:
  explicit StandIns(std::vector<std::string> classes) : classes_(std::move(classes)) {
    StandInWindow::opened.clear();
    for (const auto& c : classes_) plat::TypeRegistry::Instance().Register<StandInWindow>(c);
  }
  ~StandIns() {
    for (const auto& c : classes_) plat::TypeRegistry::Instance().Unregister(c);
    StandInWindow::opened.clear();
  }

 private:
  std::vector<std::string> classes_;
};

}  // namespace generals_test
