#pragma once
// The country-war map over the client's real start-up: the sample server's sample map, the packed
// sample content's map window and city markers, frames of a length a test picks, touches fed to
// the input state, and the texts of the keys the map reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CountryWarWindowFixture.h"
#include "guild/countrywar/CountryWarMapItems.h"
#include "guild/countrywar/CountryWarNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/proto/Record.h"
#include "records/CountryWarRequests.h"

class CountryWarMapTest : public CountryWarWindowTest {
 protected:
  using Map = CountryWarNimblyUIManager;
  using C = sample::CountryContent;

  void SetUp() override {
    CountryWarWindowTest::SetUp();
    formats["countryWar_sliderProgress"] = "{0}/{1}";
    formats["countryWar_recoverTime"] = "{0}:{1}";
    formats["countryWar_formationFight"] = "fight {0}";
    formats["countryWar_formationBuffDesc"] = "{0} +{1}";
    formats["countryWar_cityBuff1"] = "attack";
    formats["countryWar_countryBuffDesc"] = "protect {0}";
  }
  void TearDown() override {
    if (engine) engine->clock().SetSimulatedFrameSeconds(plat::Clock::kDefaultFrameSeconds);
    CountryWarWindowTest::TearDown();
  }

  // Boots once, then changes to the map; true once it is current with its reply applied.
  bool OpenMap() {
    const bool ok = OpenMapWindow();
    // The first team's glide ends before a test starts.
    return ok && StepUntil([&] { return !M()->Gliding(); }, 200);
  }
  bool OpenMapWindow() {
    if (!Holder() && !Open()) return false;
    const size_t before = Sent("InitCountryWar");
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Map::kWindowName, std::nullopt, false, nullptr);
    if (!WaitFor(Map::kWindowName) ||
        !StepUntil([&] { return M() && M()->m_InitCountryWarResp && Sent("InitCountryWar") > before; })) {
      ADD_FAILURE() << "the map did not open: current " << Current();
      return false;
    }
    return Replied("InitCountryWar", before + 1);
  }
  Map* M() const { return Window<Map>(); }
  static CountryWarState& St() { return CountryWarHelper::State(); }
  std::shared_ptr<CountryWarFormation> Team(const std::string& name) const {
    for (const auto& t : *CountryWarHelper::CountryWarFormationList())
      if (t && t->formation && t->formation->name == name) return t;
    return nullptr;
  }
  static std::shared_ptr<CountryWarCity> City(int32_t id) {
    auto it = St().m_AllCityInfos.find(id);
    return it == St().m_AllCityInfos.end() ? nullptr : it->second;
  }
  // The line-up names of the team refreshes sent so far.
  std::vector<std::string> TeamRefreshes() {
    std::vector<std::string> out;
    for (const auto& c : game.CommandsNamed("CountryWarRefreshFormation"))
      if (auto r = plat::proto::Decode<CountryWarRefreshFormationReq>(c.plaintext)) out.push_back(r->formationName);
    return out;
  }
  size_t CityRefreshesOf(int32_t id) {
    size_t n = 0;
    for (const auto& c : game.CommandsNamed("CountryWarRefreshCity"))
      if (auto r = plat::proto::Decode<CountryWarRefreshCityReq>(c.plaintext)) n += r->cityId == id;
    return n;
  }
  size_t TeamRefreshesOf(const std::string& name) {
    size_t n = 0;
    for (const auto& s : TeamRefreshes()) n += s == name;
    return n;
  }
  // Steps frames of the given length until the map's tick has acted n more times, letting what
  // each tick sent be answered before the next one (unless `answered` is false); the frames of
  // that length stepped (0 when it did not act within the bound).
  int Ticks(int n, double frameSeconds = 1.0, bool answered = true) {
    engine->clock().SetSimulatedFrameSeconds(frameSeconds);
    int frames = 0;
    for (int i = 0; i < n; ++i) {
      const float start = M()->m_RefreshStartTime;
      while (M() && M()->m_RefreshStartTime == start) {
        Settle();
        engine->driver().Step();
        if (++frames > 500) return 0;
      }
      if (answered) Drain();
      engine->clock().SetSimulatedFrameSeconds(frameSeconds);
    }
    return frames;
  }
  // Lets what the ticks sent be answered, in frames too short for another tick.
  void Drain() {
    // The queue sends one request at a time and the next on a later frame: idle for a few frames
    // in a row means that nothing is left waiting.
    engine->clock().SetSimulatedFrameSeconds(0.0001);
    int idle = 0;
    StepUntil([&] {
      idle = !Holder()->isRequiring && Settled() && !ExchangesUnderWay() ? idle + 1 : 0;
      return idle >= 5;
    });
  }
  plat::Camera* MapCam() const { return M() ? M()->m_PlayerCamera.get() : nullptr; }
  plat::Vec3 CamPos() const { return MapCam() ? MapCam()->sceneObject()->localPosition() : plat::Vec3{}; }
  // Screen point of a widget through the UI-layer camera, or of a map point through the map camera.
  plat::Vec2 UiScreen(plat::SceneObject* o) const {
    const plat::Vec3 p = M()->m_UILayerCamera->WorldToScreenPoint(o->position());
    return {p.x, p.y};
  }
  plat::Vec2 MapScreen(plat::Vec3 world) const {
    const plat::Vec3 p = MapCam()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  static plat::InputState& In() { return plat::InputState::Current(); }
  void Frame() {
    Settle();
    engine->driver().Step();
  }
};
