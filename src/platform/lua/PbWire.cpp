/*
 * Gives Lua scripts the wire-level pieces of protocol buffers: a byte writer, a byte reader and
 * number conversions. Writer and reader are userdata whose metatables NewClass registers when
 * their module is opened, so opening comes before the first new(). Writes get their room from
 * Reserve, the one place that grows the block, and hand the buffer back so calls can be chained.
 * Reads go through TakeVarint or TakeFixed, which move the position only after a complete read.
 * Field tags and message structure are left to the script; the conversions keep no state.
 */
#include "platform/lua/PbWire.h"

#include <cstdint>
#include <cstring>

#include "platform/lua/Vm.h"

namespace plat::lua {

namespace {

const char* const kBufferMeta = "pb.buffer";
const char* const kSliceMeta = "pb.slice";

// ---- pb.buffer ----

struct Buffer {
  char* data;
  size_t size;
  size_t cap;
};

Buffer* CheckBuffer(lua_State* L) { return static_cast<Buffer*>(luaL_checkudata(L, 1, kBufferMeta)); }

// Room for n more bytes, allocated through the state's allocator (and so under its memory cap).
void Reserve(lua_State* L, Buffer* b, size_t n) {
  if (b->cap - b->size >= n) return;
  // Keeps size + n within SIZE_MAX / 4, so the doubling below ends before cap can overflow.
  if (n > SIZE_MAX / 4 - b->size) luaL_error(L, "pb.buffer: too large");
  // With 60 of 64 bytes used and 100 more needed, cap goes to 128 and then 256, since 128 - 60
  // leaves only 68.
  size_t cap = b->cap ? b->cap : 64;
  while (cap - b->size < n) cap *= 2;
  void* ud = nullptr;
  lua_Alloc alloc = lua_getallocf(L, &ud);
  // On failure the old block is untouched, and data and cap still describe it.
  void* p = alloc(ud, b->data, b->data ? b->cap : 0, cap);
  if (!p) luaL_error(L, "not enough memory");
  b->data = static_cast<char*>(p);
  b->cap = cap;
}

void PutVarint(lua_State* L, Buffer* b, uint64_t v) {
  Reserve(L, b, 10);
  // Seven bits per byte, low group first, the high bit set while more follow: 300 becomes 0xAC
  // 0x02. Zero still writes one byte, and 64 bits need at most the 10 reserved above.
  do {
    uint8_t byte = v & 0x7f;
    v >>= 7;
    if (v) byte |= 0x80;
    b->data[b->size++] = static_cast<char>(byte);
  } while (v);
}

void PutFixed(lua_State* L, Buffer* b, uint64_t v, int n) {
  Reserve(L, b, static_cast<size_t>(n));
  // Least significant byte first. With n = 4 the upper 32 bits are dropped, so -1 and 4294967295
  // write the same four bytes.
  for (int i = 0; i < n; ++i) b->data[b->size++] = static_cast<char>((v >> (8 * i)) & 0xff);
}

int BufferNew(lua_State* L) {
  auto* b = static_cast<Buffer*>(lua_newuserdatauv(L, sizeof(Buffer), 0));
  // Filled in before the metatable is set, because from then on BufferGc may run and would free a
  // garbage pointer.
  b->data = nullptr;
  b->size = 0;
  b->cap = 0;
  luaL_setmetatable(L, kBufferMeta);
  return 1;
}

int BufferGc(lua_State* L) {
  Buffer* b = CheckBuffer(L);
  if (b->data) {
    void* ud = nullptr;
    lua_Alloc alloc = lua_getallocf(L, &ud);
    alloc(ud, b->data, b->cap, 0);
  }
  // Scripts can reach __gc as a method through __index; with the fields cleared, a second call
  // frees nothing and a later write allocates afresh.
  b->data = nullptr;
  b->size = b->cap = 0;
  return 0;
}

int BufferVarint(lua_State* L) {
  Buffer* b = CheckBuffer(L);
  PutVarint(L, b, static_cast<uint64_t>(luaL_checkinteger(L, 2)));
  lua_settop(L, 1);
  return 1;
}

int BufferZigzag(lua_State* L) {
  Buffer* b = CheckBuffer(L);
  auto v = static_cast<uint64_t>(luaL_checkinteger(L, 2));
  // Moves the sign into the lowest bit so small negatives stay short: the right-hand term is all
  // ones for a negative value, so -1 becomes 1, 1 becomes 2 and -2 becomes 3.
  PutVarint(L, b, (v << 1) ^ (0 - (v >> 63)));
  lua_settop(L, 1);
  return 1;
}

int BufferFixed32(lua_State* L) {
  Buffer* b = CheckBuffer(L);
  PutFixed(L, b, static_cast<uint64_t>(luaL_checkinteger(L, 2)), 4);
  lua_settop(L, 1);
  return 1;
}

int BufferFixed64(lua_State* L) {
  Buffer* b = CheckBuffer(L);
  PutFixed(L, b, static_cast<uint64_t>(luaL_checkinteger(L, 2)), 8);
  lua_settop(L, 1);
  return 1;
}

int BufferBytes(lua_State* L) {
  Buffer* b = CheckBuffer(L);
  size_t n = 0;
  const char* s = luaL_checklstring(L, 2, &n);
  PutVarint(L, b, n);
  Reserve(L, b, n);
  // Reserve may have moved the block, so data is read only after it.
  if (n) std::memcpy(b->data + b->size, s, n);
  b->size += n;
  lua_settop(L, 1);
  return 1;
}

int BufferResult(lua_State* L) {
  Buffer* b = CheckBuffer(L);
  lua_pushlstring(L, b->data ? b->data : "", b->size);
  return 1;
}

int BufferReset(lua_State* L) {
  CheckBuffer(L)->size = 0;
  lua_settop(L, 1);
  return 1;
}

int BufferLen(lua_State* L) {
  lua_pushinteger(L, static_cast<lua_Integer>(CheckBuffer(L)->size));
  return 1;
}

// ---- pb.slice ----

// The string read is kept as the userdata's user value, so data stays valid.
struct Slice {
  const char* data;
  size_t size;
  size_t pos;
};

Slice* CheckSlice(lua_State* L) { return static_cast<Slice*>(luaL_checkudata(L, 1, kSliceMeta)); }

[[noreturn]] void Truncated(lua_State* L, const Slice* s) {
  luaL_error(L, "pb.slice: truncated input at byte %d", static_cast<int>(s->pos));
  __builtin_unreachable();
}

uint64_t TakeVarint(lua_State* L, Slice* s) {
  uint64_t v = 0;
  // Works on a copy of the position, so a script that catches the error finds pos still at the
  // start of the value.
  size_t p = s->pos;
  for (int shift = 0; shift < 70; shift += 7) {
    if (p >= s->size) Truncated(L, s);
    auto byte = static_cast<uint8_t>(s->data[p++]);
    // Nine bytes supply 63 bits, so the tenth can add only bit 63; anything above 1 would overflow
    // or continue.
    if (shift == 63 && byte > 1) luaL_error(L, "pb.slice: varint too long at byte %d", static_cast<int>(s->pos));
    v |= static_cast<uint64_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) {
      s->pos = p;
      return v;
    }
  }
  luaL_error(L, "pb.slice: varint too long at byte %d", static_cast<int>(s->pos));
  return 0;
}

uint64_t TakeFixed(lua_State* L, Slice* s, int n) {
  if (s->size - s->pos < static_cast<size_t>(n)) Truncated(L, s);
  uint64_t v = 0;
  // The cast to uint8_t comes first because char may be signed, and 0xFF would spread ones over
  // the upper bytes.
  for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(s->data[s->pos + i])) << (8 * i);
  s->pos += static_cast<size_t>(n);
  return v;
}

int SliceNew(lua_State* L) {
  size_t n = 0;
  const char* data = luaL_checklstring(L, 1, &n);
  auto* s = static_cast<Slice*>(lua_newuserdatauv(L, sizeof(Slice), 1));
  s->data = data;
  s->size = n;
  s->pos = 0;
  // A number argument has been turned into a string in place at index 1, so this anchors the very
  // string that data points into.
  lua_pushvalue(L, 1);
  lua_setiuservalue(L, -2, 1);
  luaL_setmetatable(L, kSliceMeta);
  return 1;
}

int SliceVarint(lua_State* L) {
  lua_pushinteger(L, static_cast<lua_Integer>(TakeVarint(L, CheckSlice(L))));
  return 1;
}

int SliceZigzag(lua_State* L) {
  uint64_t v = TakeVarint(L, CheckSlice(L));
  // Undoes the zigzag mapping: 3 gives 1 xor all ones, which is -2; 4 gives 2.
  lua_pushinteger(L, static_cast<lua_Integer>((v >> 1) ^ (0 - (v & 1))));
  return 1;
}

int SliceFixed32(lua_State* L) {
  // Zero-extended: four 0xFF bytes read as 4294967295, which conv.int32 turns into -1.
  lua_pushinteger(L, static_cast<lua_Integer>(TakeFixed(L, CheckSlice(L), 4)));
  return 1;
}

int SliceFixed64(lua_State* L) {
  lua_pushinteger(L, static_cast<lua_Integer>(TakeFixed(L, CheckSlice(L), 8)));
  return 1;
}

int SliceBytes(lua_State* L) {
  Slice* s = CheckSlice(L);
  size_t start = s->pos;
  uint64_t n = TakeVarint(L, s);
  // Compared with what is left, since adding a huge n to pos could wrap.
  if (n > s->size - s->pos) {
    // The length has already been consumed; stepping back leaves the whole value unread and makes
    // the message name its start.
    s->pos = start;
    Truncated(L, s);
  }
  lua_pushlstring(L, s->data + s->pos, static_cast<size_t>(n));
  s->pos += static_cast<size_t>(n);
  return 1;
}

int SlicePos(lua_State* L) {
  lua_pushinteger(L, static_cast<lua_Integer>(CheckSlice(L)->pos));
  return 1;
}

int SliceLeft(lua_State* L) {
  Slice* s = CheckSlice(L);
  lua_pushinteger(L, static_cast<lua_Integer>(s->size - s->pos));
  return 1;
}

// ---- pb.conv ----

int ConvInt32(lua_State* L) {
  // Keeps the low 32 bits and reads them as signed: 4294967295 gives -1.
  lua_pushinteger(L, static_cast<int32_t>(static_cast<uint32_t>(luaL_checkinteger(L, 1))));
  return 1;
}

int ConvUint32(lua_State* L) {
  lua_pushinteger(L, static_cast<lua_Integer>(static_cast<uint32_t>(luaL_checkinteger(L, 1))));
  return 1;
}

int ConvInt64(lua_State* L) {
  lua_pushinteger(L, luaL_checkinteger(L, 1));
  return 1;
}

int ConvEncodeFloat(lua_State* L) {
  auto f = static_cast<float>(luaL_checknumber(L, 1));
  uint32_t bits = 0;
  // Copies the bit pattern instead of converting the value: 1.0 gives 0x3F800000.
  std::memcpy(&bits, &f, 4);
  lua_pushinteger(L, static_cast<lua_Integer>(bits));
  return 1;
}

int ConvDecodeFloat(lua_State* L) {
  auto bits = static_cast<uint32_t>(luaL_checkinteger(L, 1));
  float f = 0;
  std::memcpy(&f, &bits, 4);
  lua_pushnumber(L, static_cast<lua_Number>(f));
  return 1;
}

int ConvEncodeDouble(lua_State* L) {
  double d = static_cast<double>(luaL_checknumber(L, 1));
  int64_t bits = 0;
  std::memcpy(&bits, &d, 8);
  lua_pushinteger(L, static_cast<lua_Integer>(bits));
  return 1;
}

int ConvDecodeDouble(lua_State* L) {
  auto bits = static_cast<int64_t>(luaL_checkinteger(L, 1));
  double d = 0;
  std::memcpy(&d, &bits, 8);
  lua_pushnumber(L, static_cast<lua_Number>(d));
  return 1;
}

void NewClass(lua_State* L, const char* meta, const luaL_Reg* methods) {
  // The table is pushed whether or not the name was already registered, so the pop below fits both
  // cases and a second opening leaves the methods alone.
  if (luaL_newmetatable(L, meta)) {
    luaL_setfuncs(L, methods, 0);
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
  }
  lua_pop(L, 1);
}

}  // namespace

int OpenPbBuffer(lua_State* L) {
  static const luaL_Reg methods[] = {{"varint", BufferVarint}, {"zigzag", BufferZigzag}, {"fixed32", BufferFixed32},
                                     {"fixed64", BufferFixed64}, {"bytes", BufferBytes},   {"result", BufferResult},
                                     {"reset", BufferReset},     {"__len", BufferLen},     {"__gc", BufferGc},
                                     {nullptr, nullptr}};
  static const luaL_Reg module[] = {{"new", BufferNew}, {nullptr, nullptr}};
  NewClass(L, kBufferMeta, methods);
  luaL_newlib(L, module);
  return 1;
}

int OpenPbSlice(lua_State* L) {
  static const luaL_Reg methods[] = {{"varint", SliceVarint}, {"zigzag", SliceZigzag}, {"fixed32", SliceFixed32},
                                     {"fixed64", SliceFixed64}, {"bytes", SliceBytes},   {"pos", SlicePos},
                                     {"left", SliceLeft},       {nullptr, nullptr}};
  static const luaL_Reg module[] = {{"new", SliceNew}, {nullptr, nullptr}};
  NewClass(L, kSliceMeta, methods);
  luaL_newlib(L, module);
  return 1;
}

int OpenPbConv(lua_State* L) {
  static const luaL_Reg module[] = {{"int32", ConvInt32},
                                    {"uint32", ConvUint32},
                                    {"int64", ConvInt64},
                                    {"encode_float", ConvEncodeFloat},
                                    {"decode_float", ConvDecodeFloat},
                                    {"encode_double", ConvEncodeDouble},
                                    {"decode_double", ConvDecodeDouble},
                                    {nullptr, nullptr}};
  luaL_newlib(L, module);
  return 1;
}

void AddPbWireModules(Vm& vm) {
  vm.AddPreload("pb.buffer", OpenPbBuffer);
  vm.AddPreload("pb.slice", OpenPbSlice);
  vm.AddPreload("pb.conv", OpenPbConv);
}

}  // namespace plat::lua
