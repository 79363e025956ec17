// The scripts' "pb" module on a main sync reply of about 100 KiB, side by side in one run with its
// own peer and with the native codec:
//   decode: a script's pb.decode(name, bytes) into Lua tables, against libprotobuf's
//           DynamicMessage parsing the same bytes alone (what the module does before it builds
//           tables). Target: at most 3x. For reference, the record codec decoding them.
//   encode: pb.encode(name, table) of the decoded table, against the same DynamicMessage
//           serialising itself alone (what the module does after it filled the message from the
//           table). Target: at most 3x. For reference, the record codec encoding the record.
// The schema is our writer's text for the reply, compiled by protoc when the program starts. The
// last lines print the paired ratios, and for decode also the ratio to its floor: the peer's parse
// plus building the same tree of Lua tables by hand (every table pre-sized, every string value pushed
// from its bytes, the field names already interned as the module keeps them), which is the
// least any decoder into Lua tables has to do.
#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "MainSyncContent.h"
#include "PairedRatio.h"
#include "platform/lua/Pb.h"
#include "platform/lua/Vm.h"
#include "platform/proto/ProtoSchema.h"
#include "platform/proto/Record.h"
#include "records/MainSync.h"

namespace {

namespace gp = google::protobuf;
const char* const kMessage = "bench.NimblyMainPBRespExt";

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string CompileSchema(const std::string& text) {
  char dirTemplate[] = "/tmp/nimbly-bench-pb-XXXXXX";
  const char* made = mkdtemp(dirTemplate);
  if (!made) return {};
  std::filesystem::path dir = made;
  std::ofstream(dir / "bench.proto") << text;
  std::string cmd = std::string("'") + NIMBLY_PROTOC + "' --proto_path='" + dir.string() + "' --descriptor_set_out='" +
                    (dir / "set.pb").string() + "' '" + (dir / "bench.proto").string() + "'";
  std::string out = std::system(cmd.c_str()) == 0 ? ReadAll(dir / "set.pb") : std::string();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return out;
}

// A grown player's reply scaled down to about 100 KiB.
sample::MainSyncShape Shape() {
  sample::MainSyncShape s;
  s.generals = 42;
  s.owned = 42;
  s.bagItems = 80;
  s.chapters = 10;
  s.stages = 10;
  s.fightSouls = 12;
  s.mails = 5;
  return s;
}

struct Fixture {
  std::shared_ptr<NimblyMainPBRespExt> record = sample::BuildMainSync(Shape());
  plat::Bytes native = plat::proto::Encode(*record);
  std::string bytes{native.begin(), native.end()};
  std::string set = CompileSchema(plat::proto::ProtoSchemaText({&NimblyMainPBRespExt::Schema()}, "bench"));

  // the module in a VM: decode() and encode() run one call each
  plat::lua::Vm vm;
  int decodeRef = LUA_NOREF;
  int encodeRef = LUA_NOREF;

  // the peer: the same descriptors in a pool of its own
  gp::DescriptorPool pool;
  gp::DynamicMessageFactory factory{&pool};
  const gp::Message* prototype = nullptr;
  gp::Arena keep;
  gp::Message* parsed = nullptr;  // for the serialising side

  bool ok = false;

  Fixture() {
    plat::lua::AddPbModules(vm);
    vm.Global().Set("set", set);
    vm.Global().Set("bytes", bytes);
    auto r = vm.Run(std::string("pb = require 'pb'; assert(pb.load(set))\n") + "local name = '" + kMessage + "'\n" +
                        "table = pb.decode(name, bytes)\n"
                        "function decode() return pb.decode(name, bytes) end\n"
                        "function encode() return pb.encode(name, table) end\n",
                    "bench_pb");
    if (!r.ok()) {
      std::fprintf(stderr, "%s\n", r.error().c_str());
      return;
    }
    lua_State* L = vm.state();
    lua_getglobal(L, "decode");
    decodeRef = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_getglobal(L, "encode");
    encodeRef = luaL_ref(L, LUA_REGISTRYINDEX);

    gp::FileDescriptorSet files;
    if (!files.ParseFromString(set)) return;
    for (const auto& f : files.file())
      if (!pool.BuildFile(f)) return;
    const gp::Descriptor* d = pool.FindMessageTypeByName(kMessage);
    if (!d) return;
    prototype = factory.GetPrototype(d);
    parsed = prototype->New(&keep);
    if (!Parse(parsed)) return;
    ok = EncodeScript() == bytes && Serialize() == bytes;
    if (!ok) std::fprintf(stderr, "pb.encode or the peer does not give the native bytes\n");
  }

  bool Parse(gp::Message* m) const {
    gp::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    in.SetRecursionLimit(plat::lua::kPbMaxDepth);
    return m->MergePartialFromCodedStream(&in) && in.ConsumedEntireMessage();
  }
  // The peer's parse, as the module does it: a fresh message on an arena.
  bool ParseFresh() const {
    gp::Arena arena;
    return Parse(prototype->New(&arena));
  }
  std::string Serialize() const {
    std::string out;
    {
      gp::io::StringOutputStream stream(&out);
      gp::io::CodedOutputStream coded(&stream);
      coded.SetSerializationDeterministic(true);
      parsed->SerializePartialToCodedStream(&coded);
    }
    return out;
  }
  bool CallScript(int ref) {
    lua_State* L = vm.state();
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    bool good = lua_pcall(L, 0, 1, 0) == LUA_OK;
    lua_pop(L, 1);
    return good;
  }
  std::string EncodeScript() {
    lua_State* L = vm.state();
    lua_rawgeti(L, LUA_REGISTRYINDEX, encodeRef);
    std::string out;
    if (lua_pcall(L, 0, 1, 0) == LUA_OK) {
      size_t n = 0;
      const char* s = lua_tolstring(L, -1, &n);
      if (s) out.assign(s, n);
    }
    lua_pop(L, 1);
    return out;
  }
};

// Builds a copy of the table on the top of the stack with the bare C API and leaves it there.
void BuildLike(lua_State* L, int src) {
  src = lua_absindex(L, src);
  lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, src));
  int hashed = 0;
  lua_pushnil(L);
  while (lua_next(L, src)) {
    lua_pop(L, 1);
    if (!lua_isinteger(L, -1)) ++hashed;
  }
  lua_createtable(L, static_cast<int>(n), hashed);
  int dst = lua_gettop(L);
  lua_pushnil(L);
  while (lua_next(L, src)) {
    lua_pushvalue(L, -2);  // key
    switch (lua_type(L, -2)) {
      case LUA_TTABLE:
        BuildLike(L, -2);
        break;
      case LUA_TSTRING: {
        size_t len = 0;
        const char* text = lua_tolstring(L, -2, &len);
        lua_pushlstring(L, text, len);
        break;
      }
      default:
        lua_pushvalue(L, -2);
    }
    lua_rawset(L, dst);
    lua_pop(L, 1);
  }
}

Fixture& F() {
  static Fixture f;
  return f;
}

void BM_PbDecode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(F().CallScript(F().decodeRef));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * F().bytes.size()));
}
BENCHMARK(BM_PbDecode)->Unit(benchmark::kMicrosecond);

void BM_DynamicMessageParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(F().ParseFresh());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * F().bytes.size()));
}
BENCHMARK(BM_DynamicMessageParse)->Unit(benchmark::kMicrosecond);

void BM_NativeDecode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(plat::proto::Decode<NimblyMainPBRespExt>(F().native));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * F().bytes.size()));
}
BENCHMARK(BM_NativeDecode)->Unit(benchmark::kMicrosecond);

void BM_PbEncode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(F().CallScript(F().encodeRef));
}
BENCHMARK(BM_PbEncode)->Unit(benchmark::kMicrosecond);

void BM_DynamicMessageSerialize(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(F().Serialize());
}
BENCHMARK(BM_DynamicMessageSerialize)->Unit(benchmark::kMicrosecond);

void BM_NativeEncode(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(plat::proto::Encode(*F().record));
}
BENCHMARK(BM_NativeEncode)->Unit(benchmark::kMicrosecond);

void PrintRatios() {
  Fixture& f = F();
  auto decode = [&] { benchmark::DoNotOptimize(f.CallScript(f.decodeRef)); };
  auto encode = [&] { benchmark::DoNotOptimize(f.CallScript(f.encodeRef)); };
  auto r = benchsupport::PairedRatio(decode, [&] { benchmark::DoNotOptimize(f.ParseFresh()); }, 15, 20);
  auto n = benchsupport::PairedRatio(decode, [&] { benchmark::DoNotOptimize(plat::proto::Decode<NimblyMainPBRespExt>(f.native)); }, 15, 20);
  std::printf("message: %zu bytes\n", f.bytes.size());
  std::printf("pb.decode / DynamicMessage parse (target at most 3): %.2f  (pb.decode %.0f us, parse %.0f us)\n", r.ratio,
              r.ours * 1e6, r.theirs * 1e6);
  std::printf("pb.decode / native decode: %.2f  (native %.0f us)\n", n.ratio, n.theirs * 1e6);
  lua_State* L = f.vm.state();
  auto floor = [&] {
    benchmark::DoNotOptimize(f.ParseFresh());
    lua_getglobal(L, "table");
    BuildLike(L, -1);
    lua_pop(L, 2);
  };
  auto b = benchsupport::PairedRatio(decode, floor, 15, 20);
  std::printf("pb.decode / (parse + building the same tables by hand): %.2f  (floor %.0f us)\n", b.ratio,
              b.theirs * 1e6);
  r = benchsupport::PairedRatio(encode, [&] { benchmark::DoNotOptimize(f.Serialize()); }, 15, 20);
  n = benchsupport::PairedRatio(encode, [&] { benchmark::DoNotOptimize(plat::proto::Encode(*f.record)); }, 15, 20);
  std::printf("pb.encode / DynamicMessage serialize (target at most 3): %.2f  (pb.encode %.0f us, serialize %.0f us)\n",
              r.ratio, r.ours * 1e6, r.theirs * 1e6);
  std::printf("pb.encode / native encode: %.2f  (native %.0f us)\n", n.ratio, n.theirs * 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!F().ok) {
    std::fprintf(stderr, "the fixture did not set up\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintRatios();
  benchmark::Shutdown();
  return 0;
}
