// pb.load of arbitrary bytes. Every failure must be a pb.load script error; a set that loads loads
// again (the same files are skipped), and the bytes decode, or fail as a pb.decode error, against
// the first message of each file.
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/lua/Pb.h"
#include "platform/lua/Vm.h"

namespace {

const char* const kScript = R"(
local pb = require 'pb'
local ok, err = pcall(pb.load, input)
if not ok then
  if not tostring(err):find('pb.load: ', 1, true) then error('unexpected: ' .. tostring(err), 0) end
  return
end
assert(pb.load(input))
for _, name in ipairs(names) do
  local decoded, e = pcall(pb.decode, name, input)
  if not decoded and not tostring(e):find('pb.decode: ', 1, true) then error('unexpected: ' .. tostring(e), 0) end
end
)";

// libprotobuf reports texts that are not UTF-8 in its own log; the fuzzer has no use for it.
void Quiet(google::protobuf::LogLevel, const char*, int, const std::string&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  google::protobuf::SetLogHandler(&Quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> names;
  google::protobuf::FileDescriptorSet set;
  if (set.ParsePartialFromString(input)) {
    for (const auto& file : set.file()) {
      if (file.message_type_size() == 0) continue;
      names.push_back((file.package().empty() ? "" : file.package() + ".") + file.message_type(0).name());
    }
  }
  plat::lua::Vm vm(plat::lua::VmOptions{64u << 20});
  plat::lua::AddPbModules(vm);
  vm.Global().Set("input", input);
  vm.Global().Set("names", names);
  plat::lua::Result r = vm.Run(kScript, "fuzz_pb_load.lua");
  if (!r.ok()) {
    std::fprintf(stderr, "%s\n", r.error().c_str());
    std::abort();
  }
  return 0;
}
