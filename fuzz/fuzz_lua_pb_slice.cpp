// The "pb.slice" reader over arbitrary bytes: the first byte gives how many of the following bytes
// are reading steps (up to 31), one method each; the rest is the string read. Every step either
// reads within the string or fails as a script error that leaves the position where it was.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/lua/PbWire.h"
#include "platform/lua/Vm.h"

namespace {

const char* const kScript = R"(
local slice = require 'pb.slice'
local s = slice.new(input)
local names = {'varint', 'zigzag', 'fixed32', 'fixed64', 'bytes'}
for i = 1, #steps do
  local before = s:pos()
  local ok, value = pcall(s[names[steps:byte(i) % #names + 1]], s)
  local after = s:pos()
  if after + s:left() ~= #input or after < before then error('reader outside its string', 0) end
  if not ok and after ~= before then error('failed read moved the reader', 0) end
  if ok and after == before then error('read nothing', 0) end
  if not ok and not tostring(value):find('pb.slice', 1, true) then error('unexpected: ' .. tostring(value), 0) end
end
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  size_t steps = data[0] % 32;
  if (steps > size - 1) steps = size - 1;
  plat::lua::Vm vm(plat::lua::VmOptions{64u << 20});
  plat::lua::AddPbWireModules(vm);
  vm.Global().Set("steps", std::string(reinterpret_cast<const char*>(data + 1), steps));
  vm.Global().Set("input", std::string(reinterpret_cast<const char*>(data + 1 + steps), size - 1 - steps));
  plat::lua::Result r = vm.Run(kScript, "fuzz_slice.lua");
  if (!r.ok()) std::abort();
  return 0;
}
