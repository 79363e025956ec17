#pragma once
// The real legion window on the sample legion (the legion fixture's): its member rows found by
// member and tapped where the player taps, its tabs by name, and the feature windows it opens (boss,
// war, research), which their own suites cover, kept with their parameters.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LegionFixture.h"
#include "guild/legion/LegionMemberList.h"
#include "guild/legion/NimblyLegionMemberItem.h"
#include "guild/legion/legionNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/OnClickWrapper.h"

class LegionWindowTest : public LegionTest {
 protected:
  using Win = legionNimblyUIManager;
  static constexpr const char* kKeptFeatures[] = {"legionbossNimblyUIManager", "legionWarNimblyUIManager",
                                                  "legiontechNimblyUIManager"};

  void SetUp() override {
    LegionTest::SetUp();
    Win::ResetSeams();
    Win::ResetReported();
    formats["LegionBattleCount"] = "{0}/{1}";
  }
  void TearDown() override {
    for (const char* c : kKeptFeatures) plat::TypeRegistry::Instance().Unregister(c);
    Win::ResetSeams();
    Win::ResetReported();
    LegionTest::TearDown();
  }
  // Boots (once), keeps the feature windows' parameters and opens the legion window; true once
  // its member list is drawn.
  bool OpenWindow() {
    if (!Ready()) return false;
    for (const char* c : kKeptFeatures) plat::TypeRegistry::Instance().Register<KeptWindow>(c);
    if (!OpenLegion()) return false;
    return StepUntil([this] { return Legion() && Legion()->memberList && !Legion()->memberList->items.empty() && Settled(); });
  }
  Win* Legion() const { return Window<Win>(); }
  static std::string At(const std::string& rel) { return Path(kLegionWindow, rel); }
  void ShowTab(const std::string& tab) { Tap(At("tabs/" + tab)); }

  // The member the window lists under the id, and his row.
  Member Listed(const std::string& id) const {
    if (Win* w = Legion())
      for (const auto& m : w->members)
        if (m && m->playerId == id) return m;
    return nullptr;
  }
  NimblyLegionMemberItem* RowOf(const std::string& id) const {
    Win* w = Legion();
    Member m = Listed(id);
    plat::SceneObject* o = w && m && w->memberList ? w->memberList->NimblyFindObjOfVal(m) : nullptr;
    return o ? o->GetComponent<NimblyLegionMemberItem>() : nullptr;
  }
  size_t Rows() const {
    Win* w = Legion();
    size_t n = 0;
    if (w && w->memberList)
      for (plat::SceneObject* o : w->memberList->items)
        if (o->activeSelf()) ++n;
    return n;
  }
  // The row's duel button, packet button and detail area, tapped.
  void TapDuel(const std::string& id) {
    NimblyLegionMemberItem* row = RowOf(id);
    ASSERT_NE(row, nullptr) << id;
    TapOn(row->btnObj.get());
  }
  void TapPacket(const std::string& id) {
    NimblyLegionMemberItem* row = RowOf(id);
    ASSERT_NE(row, nullptr) << id;
    TapOn(row->packetBtn.get());
  }
  void TapDetail(const std::string& id) {
    NimblyLegionMemberItem* row = RowOf(id);
    ASSERT_NE(row, nullptr) << id;
    ASSERT_TRUE(row->onDetailNimblyClick);
    TapOn(row->onDetailNimblyClick->sceneObject());
  }
  // Whether the row's duel button takes taps.
  bool DuelOpen(const std::string& id) const {
    NimblyLegionMemberItem* row = RowOf(id);
    return row && Clickable(row->btnObj.get());
  }
};
