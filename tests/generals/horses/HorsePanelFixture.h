#pragma once
// The horse panel inside the general detail window on the window stack, against the sample
// server's horse state (ItemsContent): the window opened with the horse feature open, the panel
// opened by its button, and horses put on the shown general on both sides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DetailGrowthFixture.h"
#include "ItemsContent.h"
#include "UiFixture.h"
#include "core/NimblyLoading.h"
#include "generals/HorsePanelState.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/horses/HorseComponents.h"
#include "generals/horses/HorseNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Panel.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "resources/AtlasManager.h"

namespace horse_test {

class HorsePanelTest : public generals_test::DetailGrowthTest {
 protected:
  using Panel = HorseNimblyUIManager;
  using S = NimblyHorseCurStatus;

  void SetUp() override {
    DetailGrowthTest::SetUp();
    if (HasFatalFailure()) return;
    plat::TypeRegistry::Instance().Register<RecordingWindow>("dropguideNimblyUIManager");
    RegisterHorseComponents();
    RegisterHorsePanel();
    SysDelegate::showWarning = [this](const std::string& t, const std::string& c, const std::string& b,
                                      SysDelegate::Action, bool) { warnings.push_back(t + "/" + c + "/" + b); };
  }
  void TearDown() override {
    HorsePanelState::Reset();
    WuJiangDetailSeams::Reset();
    plat::TypeRegistry::Instance().Unregister("dropguideNimblyUIManager");
    DetailGrowthTest::TearDown();
  }
  // The detail window open with the horse feature open and the horse commands served.
  void OpenWindow() {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    items.Register(server.game());
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    w = Open();
    ASSERT_NE(w, nullptr);
    g = w->Current();
    ASSERT_NE(g, nullptr);
    Sys().unlockHorseLevel = 1;
    Sys().unlockHorseLevelId = 0;
  }
  // The horse button pressed; the panel once its horses are drawn.
  Panel* OpenPanel() {
    server.game().ClearLog();
    Click("btnWindow/HorseBtn");
    if (!StepUntil([&] { return w->horseObj && w->horseObj->activeInHierarchy(); })) return nullptr;
    Panel* p = w->horseObj->GetComponent<Panel>();
    if (!p || !StepUntil([&] { return p->horseResp != nullptr && !server.holder->isRequiring; })) return nullptr;
    return p;
  }
  size_t InitHorses() { return server.game().CommandsNamed("initHorse").size(); }
  static std::string T(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(none)"; }
  // A horse for the shown general: life 100, aptitudes 300 of 600 and the given break level.
  void Ride(int32_t breakLevel) {
    auto h = std::make_shared<NimblyHorseDetailPB>();
    h->id = 1;
    h->horseName = "horse_chitu";
    h->star = 5;
    h->level = 10;
    h->curExp = 30;
    h->nextExp = 120;
    h->life = 100;
    h->phyHurt = 40;
    h->lifeAptitude = h->phyHurtAptitude = h->magHurtAptitude = h->critAptitude = 300;
    h->lifeMaxAptitude = h->phyHurtMaxAptitude = h->magHurtMaxAptitude = h->critMaxAptitude = 600;
    h->breakLevel = breakLevel;
    g->horse = h;
  }
  // The shown general's horse, the same on the server: kind "horse_chitu", the given level and break
  // level, 60 of 100 experience, breaking up by count horses of the material kind.
  std::shared_ptr<NimblyHorseDetailPB> RideBoth(int32_t level, int32_t breakLevel, bool canBreakup,
                                                const std::string& material, int32_t count) {
    Ride(breakLevel);
    g->horse->level = level;
    g->horse->curExp = 60;
    g->horse->nextExp = 100;
    g->horse->canBreakup = canBreakup;
    g->horse->breakMaterialItem = material;
    g->horse->breakMaterialCount = count;
    items.SetGeneral(*g);
    return g->horse;
  }
  S Status(const Panel* p) const { return static_cast<S>(p->curHorseStatus); }
  std::string P(const std::string& p) const { return std::string("windows/") + Panel::kAsset + "/" + p; }
  void PanelClick(const std::string& p) {
    Click(P(p));
    // Past the click receivers' repeat guard, so that the next click counts.
    Step(4);
  }
  // The requests of a command decoded, in order.
  template <class Req>
  std::vector<std::shared_ptr<Req>> Requests(const std::string& command) {
    std::vector<std::shared_ptr<Req>> out;
    for (const auto& c : server.game().CommandsNamed(command)) out.push_back(plat::proto::Decode<Req>(c.plaintext));
    return out;
  }
  // Steps until the bars' animation no longer holds the loading view's input blocker.
  bool InputFree() {
    return StepUntil([] {
      NimblyLoading* l = NimblyLoading::instance();
      plat::ui::Panel* blocker = l ? l->colliderPanel.get() : nullptr;
      return !blocker || !blocker->sceneObject()->activeSelf();
    });
  }
  bool Answered(const std::string& command, size_t n = 1) {
    return StepUntil([&] { return server.game().CommandsNamed(command).size() >= n; }) && Settle();
  }
  static bool Enabled(const plat::LiveRef<plat::SceneObject>& b) {
    auto* c = b ? b->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }

  sample::ItemsContent items;
  wujiangdetailNimblyUIManager* w = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
  std::vector<std::string> warnings;
};

}  // namespace horse_test
