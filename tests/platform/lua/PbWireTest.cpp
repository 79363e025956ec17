// The low-level wire modules: the writer's bytes are the wire format's, the reader reads them back
// and refuses to read past its end, the conversions keep the bits.
#include <gtest/gtest.h>

#include <string>

#include "platform/lua/PbWire.h"
#include "platform/lua/Vm.h"

namespace {

using plat::lua::Result;
using plat::lua::Vm;

// The module locals are put in front of the body in the same chunk, so each test body can use
// buffer, slice and conv directly.
Result RunWith(Vm& vm, const std::string& body) {
  plat::lua::AddPbWireModules(vm);
  return vm.Run("local buffer, slice, conv = require 'pb.buffer', require 'pb.slice', require 'pb.conv'\n" + body,
                "wire.lua");
}

TEST(LuaPbWire, WriterBytesAreTheWireFormat) {
  Vm vm;
  // Varint 300 is 2 * 128 + 44, so the low byte 44 gets the continuation bit and becomes ac,
  // followed by 02. Zigzag maps -1 to 1, 1 to 2 and -64 to 127. fixed32 reads back unsigned, so -1
  // returns as 0xffffffff and needs the exception in the comparison. In the mixed buffer, 150 and
  // the length 1000 take two bytes each, which puts the reader at 1004 before the fixed64.
  Result r = RunWith(vm, R"(
    local function hex(s) return (s:gsub('.', function(c) return string.format('%02x', c:byte()) end)) end
    local cases = {
      {'varint', 0, '00'}, {'varint', 1, '01'}, {'varint', 300, 'ac02'},
      {'varint', -1, 'ffffffffffffffffff01'}, {'varint', math.maxinteger, 'ffffffffffffffff7f'},
      {'zigzag', 0, '00'}, {'zigzag', -1, '01'}, {'zigzag', 1, '02'}, {'zigzag', -64, '7f'},
      {'zigzag', math.mininteger, 'ffffffffffffffffff01'},
      {'fixed32', 1, '01000000'}, {'fixed32', 0xdeadbeef, 'efbeadde'}, {'fixed32', -1, 'ffffffff'},
      {'fixed64', -2, 'feffffffffffffff'},
      {'bytes', '', '00'}, {'bytes', 'ab\0', '03616200'},
    }
    for _, c in ipairs(cases) do
      local b = buffer.new()
      local got = hex(b[c[1]](b, c[2]):result())
      if got ~= c[3] then error(c[1] .. '(' .. tostring(c[2]) .. ') gave ' .. got) end
      local s = slice.new(b:result())
      local back = s[c[1]](s)
      if back ~= c[2] and not (c[1] == 'fixed32' and back == (c[2] & 0xffffffff)) then
        error(c[1] .. ' read back ' .. tostring(back))
      end
      if s:left() ~= 0 then error(c[1] .. ' left ' .. s:left()) end
    end
    local b = buffer.new():varint(150):bytes(string.rep('x', 1000)):fixed64(7)
    assert(#b == 2 + 2 + 1000 + 8)
    local s = slice.new(b:result())
    assert(s:varint() == 150 and #s:bytes() == 1000 and s:pos() == 1004 and s:fixed64() == 7)
    assert(#b:reset() == 0 and b:result() == '')
  )");
  EXPECT_TRUE(r.ok()) << r.error();
}

TEST(LuaPbWire, ReadingPastTheEndIsAScriptErrorAndKeepsThePosition) {
  Vm vm;
  // Each input gets a leading zero byte that is read first, so the position is 1 when the bad read
  // starts; a reader that jumped back to 0 would be noticed. The tenth byte of a varint can add
  // only bit 63, so 02 there is already too large, and an eleventh byte is too long whatever its
  // value.
  Result r = RunWith(vm, R"(
    local cases = {
      {'', 'varint'}, {'\x80', 'varint'}, {'\x80\x80', 'zigzag'}, {'\1\2\3', 'fixed32'},
      {'\1\2\3\4\5\6\7', 'fixed64'}, {'\5abcd', 'bytes'}, {'\x80', 'bytes'},
      {'\xff\xff\xff\xff\xff\xff\xff\xff\xff\x02', 'varint'},  -- past 64 bits
      {'\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01', 'varint'},
    }
    for i, c in ipairs(cases) do
      local s = slice.new('\0' .. c[1])
      assert(s:varint() == 0)
      local ok, err = pcall(s[c[2]], s)
      if ok then error('case ' .. i .. ' read past the end') end
      if not tostring(err):find('pb.slice', 1, true) then error('case ' .. i .. ': ' .. tostring(err)) end
      if s:pos() ~= 1 then error('case ' .. i .. ' moved to ' .. s:pos()) end
    end
    assert(not pcall(slice.new, {}))
    assert(not pcall(buffer.new().varint, buffer.new(), 'x'))
    assert(not pcall(buffer.new().varint, slice.new(''), 1))  -- a reader is no writer
  )");
  EXPECT_TRUE(r.ok()) << r.error();
}

TEST(LuaPbWire, ConversionsKeepTheBits) {
  Vm vm;
  // The 32-bit conversions keep the low 32 bits, so 0x1ffffffff becomes 0xffffffff. NaN is the one
  // value that differs from itself, hence the odd-looking comparison. A number with a fraction is
  // refused, not rounded.
  Result r = RunWith(vm, R"(
    assert(conv.int32(0xffffffff) == -1 and conv.int32(0x80000000) == -2147483648 and conv.int32(5) == 5)
    assert(conv.uint32(-1) == 0xffffffff and conv.uint32(0x1ffffffff) == 0xffffffff)
    assert(conv.int64(-7) == -7)
    assert(conv.encode_float(1.0) == 0x3f800000 and conv.decode_float(0x3f800000) == 1.0)
    assert(conv.decode_float(conv.encode_float(0.1)) ~= 0.1)  -- rounded to single precision
    assert(conv.encode_float(-0.0) == 0x80000000)
    local nan = conv.decode_float(0x7fc00000)
    assert(nan ~= nan)
    assert(conv.encode_double(1.0) == 0x3ff0000000000000 and conv.decode_double(conv.encode_double(0.1)) == 0.1)
    assert(conv.decode_double(conv.encode_double(-math.huge)) == -math.huge)
    assert(not pcall(conv.int32, 1.5))
  )");
  EXPECT_TRUE(r.ok()) << r.error();
}

// The writer's memory counts against the scripts' cap and fails as a script error.
TEST(LuaPbWire, GrowingPastTheMemoryCapIsAScriptError) {
  Vm vm(plat::lua::VmOptions{4 << 20});
  // A thousand chunks of 64 KiB would need over 60 MiB against a cap of 4 MiB. After the failure
  // the same writer must still be usable once it is reset.
  Result r = RunWith(vm, R"(
    local b = buffer.new()
    local chunk = string.rep('x', 1 << 16)
    local ok, err = pcall(function() for _ = 1, 1000 do b:bytes(chunk) end end)
    assert(not ok and tostring(err):find('not enough memory'), tostring(err))
    b:reset():varint(1)
    assert(#b == 1)
  )");
  EXPECT_TRUE(r.ok()) << r.error();
}

}  // namespace
