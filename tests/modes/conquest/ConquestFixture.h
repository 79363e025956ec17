#pragma once
// The conquest map over the client's real start-up against the sample server (the fixture of the
// conquest suites): the stage modes' fixture (the main window current, texts "L(key)" but for the
// formats named here) with the sample campaign of ConquestContent, which a test shapes
// before it opens the map through the main window's conquest entry. The map's sub-windows are the
// real ones the start-up registers.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "ConquestFamilyContent.h"
#include "StagesFixture.h"
#include "modes/conquest/ConquerNimblyUIManager.h"
#include "modes/conquest/NimblyConquerCityListItem.h"
#include "modes/conquest/NimblyConquerStateListItem.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/proto/Record.h"
#include "records/Conquest.h"
#include "records/TimedModes.h"

// A stand-in that keeps its opening parameters, for the cases that read what a window was opened
// with without running it: the city cases' stage detail and battle launcher (ConquestCityFixture.h)
// and the governor cases' item source window (ConquestGovernorFixture.h).
class SubWindow : public UIManager {
 public:
  static inline std::map<std::string, plat::ValueArray> opened;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    opened[sceneObject()->name()] = pars.value_or(plat::ValueArray{});
    onFinished();
  }
};

class ConquestTest : public StagesTest {
 protected:
  using Map = ConquerNimblyUIManager;
  using Content = sample::ConquestContent;

  void SetUp() override {
    StagesTest::SetUp();
    campaign = std::make_shared<Content::Campaign>();
    campaign->Reset(Content::kUnlocked);
    sample::RegisterConquestFamily(game, campaign);
    Map::ResetStatics();
    SubWindow::opened.clear();
    formats = {{"conquerState_UpVip", "UpVip {0}"},         {"conquerState_GetReward", "GetReward {0}"},
               {"conquerState_BreakUpSpeed", "Speed {0}"},  {"conquerstate_level", "Level {0}"},
               {"conquerState_Pass", "Pass {0}"},           {"conquerRank_level", "RankLevel {0}"},
               {"conquerRank_power", "Power {0}"},          {"conquerRank_playerFormat", "{0}|{1}"},
               {"conquerState_StateLevel", "StateLevel {0}"}, {"conquerState_StateOut", "StateOut {0}"},
               {"conquerState_StateGold", "StateGold {0}"}};
  }
  void TearDown() override {
    SubWindow::opened.clear();
    Map::ResetStatics();
    StagesTest::TearDown();
  }

  // Boots to the main window (once).
  bool Ready() { return Holder() || Open(); }
  // The main window's conquest entry, then the map current with its first summary bound and the
  // camera's flight over (the move flag back).
  bool OpenMap() {
    if (!Ready()) return false;
    Main()->Invoke(nullptr, "OnZhuLuNimblyClick");
    if (!WaitFor(Map::kWindowName)) {
      ADD_FAILURE() << "the map did not show: current " << Current() << ", configurations asked "
                    << Sent("reqZlzyConfig");
      return false;
    }
    return Landed();
  }
  // Steps until the summary is bound and the camera's flight has given the move flag back.
  bool Landed() {
    return StepUntil([this] { return M() && M()->conquerSummaryInfo && Map::statics().isEnabelMapMove && Settled(); });
  }

  // The window of that name under the window root, as its class.
  template <class T>
  T* Window(const std::string& name) const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == name && !c->destroyPending()) return c->GetComponent<T>();
    return nullptr;
  }
  Map* M() const { return Window<Map>(Map::kWindowName); }
  NimblyConquerStateListItem* Item(int32_t id) const {
    Map* m = M();
    return m && id >= 1 && id <= static_cast<int32_t>(m->stateItems.size()) ? m->stateItems[id - 1].get() : nullptr;
  }
  NimblyConquerCityListItem* CityItem(int32_t state, int32_t j) const {
    NimblyConquerStateListItem* s = Item(state);
    return s && j < static_cast<int32_t>(s->conquerCityList.size()) ? s->conquerCityList[j].get() : nullptr;
  }
  static bool On(const plat::LiveRef<plat::SceneObject>& o) { return o.get() && o->activeSelf(); }
  static bool OnIn(const plat::SceneObject* o) { return o && o->activeInHierarchy(); }
  std::string LabelAt(size_t i) const {
    Map* m = M();
    return m && m->labels[i].get() ? m->labels[i]->text() : std::string("(no label)");
  }
  // A map handler, as its button's tap calls it, then the replies waited for.
  void Press(const std::string& handler) {
    ASSERT_TRUE(M());
    ASSERT_TRUE(M()->Invoke(nullptr, handler)) << handler;
    ASSERT_TRUE(Idle());
  }
  // Taps the object through the real widgets (the map camera takes the map's taps).
  void TapObject(plat::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Step(4);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    ASSERT_TRUE(Idle());
  }
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    return seen.empty() ? nullptr : plat::proto::Decode<T>(seen.back().plaintext);
  }
  static std::string Key(const std::string& key) { return "L(" + key + ")"; }

  std::shared_ptr<Content::Campaign> campaign;
};
