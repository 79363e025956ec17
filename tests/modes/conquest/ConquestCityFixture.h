#pragma once
// The conquest city window over the map (the conquest suites' fixture): the real city window in
// place of the map's stand-in, opened through the map's campaign button on the frontier state's
// second city (id 18, barriers 181 to 184), whose barrier statuses a test shapes first. The stage
// detail and the battle launcher keep the parameters they were opened with, unless a test asks
// for the real launcher.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "modes/conquest/ConquerBarrierNimblyUIManager.h"
#include "modes/conquest/ConquerBarrierdetailNimblyUIManager.h"
#include "modes/conquest/NimblyConquerBarrierListItem.h"

class ConquestCityTest : public ConquestTest {
 protected:
  using City = ConquerBarrierNimblyUIManager;
  static constexpr int32_t kCity = 18;
  static constexpr const char* kStandIns[] = {"ConquerBarrierdetailNimblyUIManager", "BattleTempNimblyUIManager"};

  void TearDown() override {
    for (const char* c : kStandIns) plat::TypeRegistry::Instance().Unregister(c);
    ConquestTest::TearDown();
  }

  // The frontier city's barrier statuses: one per entry, true for passed (ids 181 up).
  void ShapeStatuses(const std::vector<bool>& passed) {
    campaign->Edit([&](NimblyConquerSummaryInfo& s) {
      for (const auto& f : s.states)
        for (const auto& c : f->stateDeo->cityInfos)
          if (c->citySid == kCity) {
            c->barrierDso.clear();
            for (size_t i = 0; i < passed.size(); ++i) {
              auto b = std::make_shared<NimblyBarrierDso>();
              b->barrierSid = kCity * 10 + static_cast<int32_t>(i) + 1;
              b->isPass = passed[i];
              c->barrierDso.push_back(b);
            }
          }
    });
  }
  void ShapeShown(bool shown) {
    campaign->Edit([&](NimblyConquerSummaryInfo& s) {
      for (const auto& f : s.states)
        for (const auto& c : f->stateDeo->cityInfos)
          if (c->citySid == kCity) c->show = shown;
    });
  }

  // The map, then the city window current with the real class (and the launcher real or not).
  bool OpenCity(bool realLauncher = false, bool realDetail = false) {
    if (!Ready()) return false;
    if (!realDetail) plat::TypeRegistry::Instance().Register<SubWindow>(kStandIns[0]);
    if (!realLauncher) plat::TypeRegistry::Instance().Register<SubWindow>(kStandIns[1]);
    City::RegisterWindowType();
    if (realDetail) ConquerBarrierdetailNimblyUIManager::RegisterWindowType();
    if (!OpenMap()) return false;
    M()->Invoke(nullptr, "OnZhengZhanNimblyClick");
    if (!WaitFor(City::kWindowName) || !C()) {
      ADD_FAILURE() << "the city window did not show: current " << Current();
      return false;
    }
    return true;
  }

  City* C() const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == City::kWindowName && !c->destroyPending()) return c->GetComponent<City>();
    return nullptr;
  }
  NimblyConquerBarrierListItem* Slot(int i) const { return C() ? C()->slots[i].get() : nullptr; }
};
