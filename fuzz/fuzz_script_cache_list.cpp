// A list member of the script cache access with arbitrary element bytes, called from a script
// through the binding. The first byte picks the member; the rest is split into elements, each led
// by its length byte. The call must succeed exactly when every element decodes as the member's
// record; a failure must be a script error naming the member and leave the cache as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/RecordTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/ClassBinder.h"
#include "platform/lua/Vm.h"
#include "platform/proto/Record.h"
#include "records/Schemas.h"
#include "script/HttpAdapter.h"
#include "script/HttpAdapterCaches.h"

namespace {

using Client::Library::HttpAdapter;

// One engine, holder and adapter serve every input, so whatever a call stores in the caches
// outlives that run; the entry point therefore clears them before each call. The engine is a
// member, so it exists before the constructor body creates the scene object.
struct World {
  plat::Engine engine;
  NimblyHttpWrapper* holder = nullptr;
  HttpAdapter* adapter = nullptr;
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    records::RegisterRecordTypes();
    net::RegisterRecordTypes();
    plat::SceneObject* o = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName);
    holder = o->AddComponent<NimblyHttpWrapper>();
    adapter = o->AddComponent<HttpAdapter>();
    // Script calls go through the adapter while the snapshots read the holder, so both must refer
    // to the same wrapper.
    adapter->httpWrapper = holder;
  }
};

// The encodings of a cached list: equal before and after a failed call.
template <class T>
std::vector<plat::Bytes> Snapshot(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<plat::Bytes> out;
  // A null entry becomes a one-byte marker, which keeps its place in the snapshot and tells it
  // apart from a record that encodes to no bytes.
  for (const auto& r : list) out.push_back(r ? plat::proto::Encode(*r) : plat::Bytes{0xee});
  return out;
}

// An empty list counts as decodable, so an input of just the picking byte expects the call to
// succeed.
template <class T>
bool AllDecode(const std::vector<plat::Bytes>& elements) {
  for (const auto& e : elements)
    if (!plat::proto::Decode<T>(e.data(), e.size())) return false;
  return true;
}

// The name serves both as the method called in the script and as the text looked for in its error.
// The decoder and the state reader must match that method's record type and the cache it changes,
// or the checks compare unrelated things.
struct Member {
  const char* name;
  std::function<bool(const std::vector<plat::Bytes>&)> decodes;
  std::function<std::vector<plat::Bytes>(NimblyHttpWrapper&)> state;
};

// The first input byte picks by position: with six entries, 8 gives 8 % 6 = 2, updateMails.
// Reordering or adding entries changes which member a stored input reaches.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"updateDaGuanDetails", AllDecode<NimblyDaGuanDetail>, [](NimblyHttpWrapper& w) { return Snapshot(w.pveCache.daGuanDetails); }},
      {"updateFightSouls", AllDecode<FightSoulItem>, [](NimblyHttpWrapper& w) { return Snapshot(w.fightSoulCache.soulItems); }},
      {"updateMails", AllDecode<NimblyPlayerMailDetail>,
       [](NimblyHttpWrapper& w) { return Snapshot(w.mailCache.mailInfo->mails); }},
      {"updateGifts", AllDecode<NimblyGiftItem>, [](NimblyHttpWrapper& w) { return Snapshot(w.payCache.gifts); }},
      {"addTaskContents", AllDecode<NimblyTaskContent>, [](NimblyHttpWrapper& w) { return Snapshot(w.taskCache.taskContents); }},
      {"updateWangZheFormation", AllDecode<NimblyFormation>,
       [](NimblyHttpWrapper& w) { return std::vector<plat::Bytes>{plat::proto::Encode(*w.wangZheCache.wangZheInfo)}; }},
  };
  return members;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  const Member& m = Members()[data[0] % Members().size()];
  std::vector<plat::Bytes> elements;
  // A length beyond the remaining bytes is cut to fit: bytes 2, 3, 65, 66 pick updateMails and
  // give one element of two bytes. A zero length gives an empty element and still consumes its
  // length byte, so the loop always advances. Bytes after the sixteenth element are ignored.
  for (size_t i = 1; i < size && elements.size() < 16;) {
    size_t n = data[i++];
    if (n > size - i) n = size - i;
    elements.emplace_back(data + i, data + i + n);
    i += n;
  }

  NimblyHttpWrapper& w = *world.holder;
  // The mail and WangZhe state readers dereference their info records unchecked, so these clears
  // must leave those records in place.
  w.pveCache.NimblyClear();
  w.fightSoulCache.Nimblyclear();
  w.mailCache.Clear();
  w.payCache.NimblyClear();
  w.taskCache.Clear();
  w.wangZheCache.ClearAtLogout();
  const std::vector<plat::Bytes> before = m.state(w);
  // The expected outcome comes straight from the record decoder, independently of the binding
  // under test.
  const bool decodes = m.decodes(elements);

  plat::lua::Vm vm(plat::lua::VmOptions{64u << 20});
  plat::lua::ClassBinder<HttpAdapter> b(vm, HttpAdapter::kScriptName);
  Client::Library::RegisterCacheAccessBindings(b);
  vm.Global().Set("A", world.adapter);
  vm.Global().Set("elements", elements);
  plat::lua::Result r = vm.Run(std::string("A:") + m.name + "(elements)", "fuzz_script_cache_list.lua");
  if (r.ok() != decodes) Fail(std::string(m.name) + ": the call and the decoder disagree: " + r.error());
  if (!r.ok()) {
    if (r.error().find(m.name) == std::string::npos) Fail("an error without the member's name: " + r.error());
    // Catches a list applied only in part, such as a good first element stored before a bad second
    // one is refused.
    if (m.state(w) != before) Fail(std::string(m.name) + ": a failed call changed the cache");
  }
  return 0;
}
