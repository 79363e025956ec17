#pragma once
// The governor centre and the appointment window opened from the conquest map over the sample
// campaign's governors (ConquestContent::DefaultGovernors unless a test sets others). The
// item source window is a stand-in that keeps its parameters: the real one asks the server for the
// item's sources ("DropGuide"), which the conquest suites' sample server does not answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "modes/conquest/ConquerAppointTitleNimblyUIManager.h"
#include "modes/conquest/ConquerCenterDetailNimblyUIManager.h"
#include "modes/conquest/NimblyCityManagerItem.h"
#include "modes/conquest/NimblyCityWujiangItem.h"
#include "modes/conquest/NimblyConquerCityWujiangItem.h"
#include "ui/UIPageTable.h"

class GovernorTest : public ConquestTest {
 protected:
  using Centre = ConquerCenterDetailNimblyUIManager;
  using Appoint = ConquerAppointTitleNimblyUIManager;
  static constexpr const char* kDropGuideClass = "dropguideNimblyUIManager";

  void SetUp() override {
    ConquestTest::SetUp();
    formats["conquerTeamAttributeValue"] = "{0}%";
    formats["conquerstate_unlockTitle"] = "unlock {0}";
    formats["conquerAppointBanWujiang"] = "ban {0} {1}";
    formats["conquerAppointWuJiangTip"] = "move {0} {1} {2}";
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister(kDropGuideClass);
    ConquestTest::TearDown();
  }

  // The map, then the governor centre from its governor button, with the first team bonuses shown.
  bool OpenCentre() {
    if (!OpenMap()) return false;
    Centre::RegisterWindowType();
    Appoint::RegisterWindowType();
    plat::TypeRegistry::Instance().Register<SubWindow>(kDropGuideClass);
    M()->Invoke(nullptr, "OnManagerCenterNimblyClick");
    if (!WaitFor(Centre::kWindowName)) {
      ADD_FAILURE() << "the centre did not show: current " << Current();
      return false;
    }
    return StepUntil([this] { return C() && C()->zlzyAttribute && Settled(); });
  }
  // The states tab shown.
  void ShowStates() {
    ASSERT_TRUE(C() && C()->mainTable.get());
    C()->mainTable->Check(2, false);
    ASSERT_TRUE(Idle());
  }
  // A faction tab of the generals tab shown.
  void ShowFaction(int32_t page) {
    ASSERT_TRUE(C() && C()->countryTable.get());
    C()->countryTable->Check(page, false);
    ASSERT_TRUE(Idle());
  }

  Centre* C() const { return Window<Centre>(Centre::kWindowName); }
  Appoint* A() const { return Window<Appoint>(Appoint::kWindowName); }
  std::string CL(size_t i) const {
    Centre* c = C();
    return c && c->labels[i].get() ? c->labels[i]->text() : std::string("(no label)");
  }
  NimblyConquerCityWujiangItem* Slot(size_t i) const { return C() ? C()->wujiangItems[i].get() : nullptr; }

  static std::string NameOf(const std::shared_ptr<NimblyWujiangTeamInfo>& r) {
    return r && r->wuJiangTeamAttribute ? r->wuJiangTeamAttribute->name : std::string("(null)");
  }
  // The names of the rows a list shows, in order.
  template <class Row, class List>
  static std::vector<std::string> RowNames(List* list) {
    std::vector<std::string> out;
    if (!list) return out;
    for (plat::SceneObject* o : list->NimblyItems())
      if (Row* r = o ? o->GetComponent<Row>() : nullptr) out.push_back(NameOf(r->NimblyValue()));
    return out;
  }
  // The click target of the row showing the named general (null without one).
  template <class Row, class List>
  static plat::SceneObject* RowClick(List* list, const std::string& name) {
    if (!list) return nullptr;
    for (plat::SceneObject* o : list->NimblyItems())
      if (Row* r = o ? o->GetComponent<Row>() : nullptr; r && NameOf(r->NimblyValue()) == name)
        return r->onDetailNimblyClick ? r->onDetailNimblyClick->sceneObject() : nullptr;
    return nullptr;
  }
  template <class Row, class List>
  static Row* RowOf(List* list, const std::string& name) {
    plat::SceneObject* click = RowClick<Row>(list, name);
    return click ? LocalUtils::Utils::FindInParents<Row>(click) : nullptr;
  }

  // An open slot of state 1 tapped, then the appointment window current.
  bool OpenAppoint(size_t slot) {
    if (!OpenCentre()) return false;
    ShowStates();
    TapObject(Slot(slot)->clickWrapper->sceneObject());
    return WaitFor(Appoint::kWindowName) && A();
  }
  std::vector<std::string> AppointRows() const { return RowNames<NimblyCityManagerItem>(A()->cityMangerScrollList.get()); }
  void TapAppointRow(const std::string& name) {
    ASSERT_TRUE(A());
    TapObject(RowClick<NimblyCityManagerItem>(A()->cityMangerScrollList.get(), name));
  }
};
