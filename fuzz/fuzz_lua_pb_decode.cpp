// pb.decode of arbitrary bytes against a fixed schema: the codec suites' record of every field kind,
// its schema written by our writer and compiled by protoc once. Every failure must be a pb.decode
// script error; whatever decodes must encode again (unless the schema's required nested records
// would nest past the limit), and that encoding must decode and encode to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/lua/Pb.h"
#include "platform/lua/Vm.h"
#include "platform/proto/ProtoSchema.h"
#include "platform/proto/TestRecords.h"
#include "platform/lua/PbSchema.h"  // tests/: protoc over one schema text

namespace {

const char* const kScript = R"(
local pb = require 'pb'
assert(pb.load(schema))
local name = 't.codec_test_AllKinds'
local ok, t = pcall(pb.decode, name, input)
if not ok then
  if not tostring(t):find('pb.decode: ', 1, true) then error('unexpected: ' .. tostring(t), 0) end
  return
end
local encoded, bytes = pcall(pb.encode, name, t)
if not encoded then
  if not tostring(bytes):find('nested deeper than 64', 1, true) then error('does not encode: ' .. tostring(bytes), 0) end
  return
end
if pb.encode(name, pb.decode(name, bytes)) ~= bytes then error('encoding not stable', 0) end
)";

const std::string& Schema() {
  static const std::string set = [] {
    std::string text = plat::proto::ProtoSchemaText({&codec_test::AllKinds::Schema()}, "t");
    std::string errors;
    std::string out = pb_test::CompileSchema("t.proto", text, &errors);
    if (out.empty()) std::abort();
    return out;
  }();
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::lua::Vm vm(plat::lua::VmOptions{64u << 20});
  plat::lua::AddPbModules(vm);
  vm.Global().Set("schema", Schema());
  vm.Global().Set("input", std::string(reinterpret_cast<const char*>(data), size));
  plat::lua::Result r = vm.Run(kScript, "fuzz_pb_decode.lua");
  if (!r.ok()) {
    std::fprintf(stderr, "%s\n", r.error().c_str());
    std::abort();
  }
  return 0;
}
