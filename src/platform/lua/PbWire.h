#pragma once
// The scripts' low-level protocol-buffer wire modules, opened on first require:
//   "pb.buffer"  buffer.new() -> a growable writer: b:varint(i), b:zigzag(i), b:fixed32(i),
//                b:fixed64(i), b:bytes(s) (length-delimited), b:result() -> string, b:reset(), #b
//   "pb.slice"   slice.new(s) -> a bounds-checked reader over s: s:varint(), s:zigzag(),
//                s:fixed32(), s:fixed64(), s:bytes(), s:pos(), s:left(); reading past the end is a
//                script error and leaves the position where it was
//   "pb.conv"    conv.int32(i), conv.uint32(i), conv.int64(n) (integer wrap-around of the value),
//                conv.encode_float(f) / conv.decode_float(u32) and conv.encode_double(d) /
//                conv.decode_double(i64) (the IEEE bits)
// The functions are plain Lua C functions: no C++ object lives in a frame a script error unwinds.
#include <lua.hpp>

namespace plat::lua {

class Vm;

int OpenPbBuffer(lua_State* L);
int OpenPbSlice(lua_State* L);
int OpenPbConv(lua_State* L);

// Adds the three modules to the VM's package.preload.
void AddPbWireModules(Vm& vm);

}  // namespace plat::lua
