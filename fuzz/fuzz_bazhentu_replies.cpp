// The eight-trigram array's replies from outside input applied the way the array window applies
// them. Byte 0 picks the reply (modulo the number of kinds); the rest is its bytes. A reply that
// decodes must encode and decode back to an equal record; it then goes through the window's own
// steps over the sample state (a state on opening or reload, a state after the next-layer button,
// a re-rolled layer after a prayer, a sweep's drops). Nothing may crash, hang or trip a sanitizer,
// and the window keeps its rules: the layer shown is one of the layers held (or none without
// layers), the chosen gate is a gate of that layer or a copy of one, a prayer without a layer
// keeps the layer shown, and every gate's conditions read as text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "BaZhenTuContent.h"
#include "modes/challenge/BaZhenTuNimblyUIManager.h"
#include "net/RecordTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ConquestTavern.h"
#include "records/Schemas.h"

namespace {

using Window = BaZhenTuNimblyUIManager;
using sample::BaZhenTuContent;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

struct World {
  plat::Engine engine;
  Window* window = nullptr;
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    records::RegisterRecordTypes();
    net::RegisterRecordTypes();
    window = plat::SceneObject::Create(Window::kWindowName)->AddComponent<Window>();
    window->NimblyInitOther();
  }
};

// The sample state with all eight layers, shown as the window opens on it.
void Prime(Window& w) {
  auto state = BaZhenTuContent::SampleBaZhenTu();
  state->baZhenTuLayers = BaZhenTuContent::SampleBaZhenTuLayers();
  w.ApplyState(state, false);
}

void Rules(const Window& w) {
  const int32_t n = w.myResp ? static_cast<int32_t>(w.myResp->baZhenTuLayers.size()) : 0;
  if (n == 0) {
    Check(w.layerResp == nullptr && w.curLayerIndex == 0);
  } else {
    Check(w.curLayerIndex >= 0 && w.curLayerIndex < n);
    Check(w.layerResp == w.myResp->baZhenTuLayers[w.curLayerIndex]);
  }
  if (w.arrayResp && w.layerResp) {
    bool found = false;
    for (const auto& g : w.layerResp->arrayInfo) found = found || (g && g->id == w.arrayResp->id);
    Check(found || w.layerResp->arrayInfo.empty() || w.arrayResp == w.layerResp->arrayInfo.front());
  }
  if (w.layerResp)
    for (const auto& g : w.layerResp->arrayInfo) (void)Window::ConditionsText(g.get());
}

template <class Resp>
std::shared_ptr<Resp> Decoded(const uint8_t* data, size_t size) {
  auto reply = plat::proto::Decode<Resp>(data, size);
  if (!reply) return nullptr;
  auto back = plat::proto::Decode<Resp>(plat::proto::Encode(*reply));
  Check(back && plat::proto::Equal(*back, *reply));
  return reply;
}

void Opening(Window& w, const uint8_t* data, size_t size) {
  auto reply = Decoded<NimblyBaZhenTuResp>(data, size);
  if (!reply) return;
  w.ApplyState(reply, false);
  Rules(w);
}

void Reload(Window& w, const uint8_t* data, size_t size) {
  auto reply = Decoded<NimblyBaZhenTuResp>(data, size);
  if (!reply) return;
  Prime(w);
  w.ApplyChangeValue(reply);
  Rules(w);
}

void NextLayer(Window& w, const uint8_t* data, size_t size) {
  auto reply = Decoded<NimblyBaZhenTuResp>(data, size);
  if (!reply) return;
  Prime(w);
  w.ApplyNextLayer(*reply);
  Rules(w);
}

void Prayer(Window& w, const uint8_t* data, size_t size) {
  auto reply = Decoded<NimblyChangeGateLimitInfoResp>(data, size);
  if (!reply) return;
  Prime(w);
  const auto shown = w.layerResp;
  w.ApplyPray(*reply);
  Check(w.layerResp == shown);
  Rules(w);
}

void Sweep(Window&, const uint8_t* data, size_t size) {
  auto reply = Decoded<NimblyBattleEndResp>(data, size);
  if (!reply) return;
  size_t drops = 0;
  for (const auto& d : reply->items) drops += d != nullptr;
  Check(Window::NimblyConvertRewardItems(reply->items).size() == drops);
}

using Runner = void (*)(Window&, const uint8_t*, size_t);
constexpr Runner kReplies[] = {&Opening, &Reload, &NextLayer, &Prayer, &Sweep};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  kReplies[data[0] % std::size(kReplies)](*world.window, data + 1, size - 1);
  return 0;
}
