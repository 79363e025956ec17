/*
 * Converts between Lua tables and protobuf bytes, using message types that scripts load at run
 * time as descriptor sets. Decoding parses into a dynamic message and walks it by reflection into
 * tables; encoding fills such a message from a table and serializes it. The functions share one
 * pool and factory per VM, held in upvalue 1, and a registry cache of field names. Each entry
 * point checks its arguments first, then runs a noexcept body inside a NativeScope; the body
 * returns -1 with an error text, raised after the scope has closed. A type must be loaded before
 * it can be encoded or decoded.
 */
#include "platform/lua/Pb.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/unknown_field_set.h>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/lua/PbWire.h"
#include "platform/lua/Vm.h"
#include "platform/lua/detail/Core.h"

namespace plat::lua {

namespace gp = google::protobuf;

namespace {

const char* const kStateMeta = "pb.state";
const char* const kStateKey = "nimbly.pb.state";

// Joins the pool's complaints into one line, as in "a.proto M.x: text; a.proto M.y: text", since
// one failed build can report several.
class CollectErrors : public gp::DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& file, const std::string& element, const gp::Message*, ErrorLocation,
                const std::string& message) override {
    if (!text.empty()) text += "; ";
    text += file + (element.empty() ? "" : " " + element) + ": " + message;
  }
  std::string text;
};

// The pool of one VM. The factory's prototypes refer to the pool's descriptors: the factory goes
// first.
struct PbState {
  gp::DescriptorPool pool;
  gp::DynamicMessageFactory factory{&pool};
};

// Works just inside the module's own C functions: lua_upvalueindex refers to the running closure,
// and OpenPb gave each of them the slot as upvalue 1.
PbState* StateOf(lua_State* L) {
  auto** slot = static_cast<PbState**>(lua_touserdata(L, lua_upvalueindex(1)));
  return slot ? *slot : nullptr;
}

// Frees the pool and the factory. The slot is nulled so that a second run deletes null, which does
// nothing.
int StateGc(lua_State* L) {
  auto** slot = static_cast<PbState**>(luaL_checkudata(L, 1, kStateMeta));
  delete *slot;
  *slot = nullptr;
  return 0;
}

// Raises the error a body left on the top of the stack (PushError puts the script position in front).
int Raise(lua_State* L) { return lua_error(L); }

void PushError(lua_State* L, const std::string& text) {
  detail::PushWhere(L);
  lua_pushlstring(L, text.data(), text.size());
  lua_concat(L, 2);
}

// Looks the type up by its full name, package included. On failure it returns null and fills
// error, with fn in front.
const gp::Descriptor* FindMessage(PbState* st, const std::string& name, std::string& error, const char* fn) {
  const gp::Descriptor* d = st->pool.FindMessageTypeByName(name);
  if (!d) error = std::string(fn) + ": unknown message '" + name + "'";
  return d;
}

// The field names of a message type as script strings, kept per VM in a registry table by
// descriptor: names[i] is the name of field i - 1, names[name] is i.
const char* const kNamesKey = "nimbly.pb.names";

// Pushes the registry table of names; returns its index.
int PushNameCache(lua_State* L) {
  if (lua_getfield(L, LUA_REGISTRYINDEX, kNamesKey) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, kNamesKey);
  }
  return lua_gettop(L);
}

void PushNames(lua_State* L, int cache, const gp::Descriptor* d) {
  // The descriptor's address is the key. This holds because descriptors keep their address in the
  // pool, and the pool and this cache belong to the same VM.
  if (lua_rawgetp(L, cache, d) == LUA_TTABLE) return;
  lua_pop(L, 1);
  const int n = d->field_count();
  lua_createtable(L, n, n);
  // Integer and string keys can't collide, so one table serves both directions: fields id and name
  // give {[1]="id", [2]="name", id=1, name=2}. Decoding reads by number, encoding by name.
  for (int i = 0; i < n; ++i) {
    const std::string& name = d->field(i)->name();
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, i + 1);
    lua_pushinteger(L, i + 1);
    lua_rawset(L, -3);
  }
  lua_pushvalue(L, -1);
  lua_rawsetp(L, cache, d);
}

// ---- decode: a parsed message into tables ----

struct DecodeContext {
  lua_State* L;
  detail::Core* core;
  int names;  // stack index of the name cache
  // Buffer for GetStringReference when the field has no std::string to refer to. The result may
  // point here, so it must be copied before the next call.
  std::string scratch;
  std::string error;  // the innermost failure
  std::string where;  // its field path, built while unwinding
};

// Puts one step in front of the path: where "x", name "items" and index 2 give "items[3].x",
// counted from 1 as in Lua. No dot goes before a path that starts with "[", so a map key reads
// "m[a]".
void Prefix(std::string& where, const std::string& name, int index = -1) {
  std::string head = name;
  if (index >= 0) head += "[" + std::to_string(index + 1) + "]";
  if (!where.empty() && where[0] != '[') head += ".";
  where = head + where;
}

void PushScalar(DecodeContext& c, const gp::Message& m, const gp::Reflection* r, const gp::FieldDescriptor* f,
                int index) {
  lua_State* L = c.L;
  // Reflection has separate accessors for singular and repeated fields and doesn't allow one kind
  // on the other, so index -1 must be passed for singular fields.
  bool rep = index >= 0;
  switch (f->cpp_type()) {
    case gp::FieldDescriptor::CPPTYPE_INT32:
      lua_pushinteger(L, rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f));
      break;
    case gp::FieldDescriptor::CPPTYPE_INT64:
      lua_pushinteger(L, rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f));
      break;
    case gp::FieldDescriptor::CPPTYPE_UINT32:
      lua_pushinteger(L, rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f));
      break;
    case gp::FieldDescriptor::CPPTYPE_UINT64:
      // Values from 2^63 up turn negative: 2^64 - 1 reaches the script as -1.
      lua_pushinteger(L, static_cast<lua_Integer>(rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f)));
      break;
    case gp::FieldDescriptor::CPPTYPE_DOUBLE:
      lua_pushnumber(L, rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f));
      break;
    case gp::FieldDescriptor::CPPTYPE_FLOAT:
      lua_pushnumber(L, rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f));
      break;
    case gp::FieldDescriptor::CPPTYPE_BOOL:
      lua_pushboolean(L, rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f));
      break;
    case gp::FieldDescriptor::CPPTYPE_ENUM:
      lua_pushinteger(L, rep ? r->GetRepeatedEnumValue(m, f, index) : r->GetEnumValue(m, f));
      break;
    case gp::FieldDescriptor::CPPTYPE_STRING: {
      // Covers string and bytes fields alike. The length is passed on, so zero bytes inside
      // survive.
      const std::string& s = rep ? r->GetRepeatedStringReference(m, f, index, &c.scratch)
                                 : r->GetStringReference(m, f, &c.scratch);
      lua_pushlstring(L, s.data(), s.size());
      break;
    }
    // PushValue sends messages elsewhere; the nil keeps the rule that one value is pushed per
    // call.
    case gp::FieldDescriptor::CPPTYPE_MESSAGE: lua_pushnil(L); break;
  }
}

bool PushMessage(DecodeContext& c, const gp::Message& m, int depth);

// One value of f (index -1 for a singular field): a scalar, or a message's table.
bool PushValue(DecodeContext& c, const gp::Message& m, const gp::Reflection* r, const gp::FieldDescriptor* f,
               int index, int depth) {
  if (f->cpp_type() != gp::FieldDescriptor::CPPTYPE_MESSAGE) {
    PushScalar(c, m, r, f, index);
    return true;
  }
  const gp::Message& sub = index >= 0 ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f);
  return PushMessage(c, sub, depth + 1);
}

// A known field number that came with another wire type is kept by libprotobuf as an unknown
// field; the record codec refuses it. An enum value outside a closed enum lands there too, and is
// dropped as libprotobuf does.
bool CheckUnknown(DecodeContext& c, const gp::Message& m, const gp::Reflection* r) {
  // Looks at the fields of m itself; nested messages are checked when PushMessage reaches them.
  const gp::UnknownFieldSet& unknown = r->GetUnknownFields(m);
  if (unknown.empty()) return true;
  const gp::Descriptor* d = m.GetDescriptor();
  for (int i = 0; i < unknown.field_count(); ++i) {
    const gp::UnknownField& u = unknown.field(i);
    const gp::FieldDescriptor* f = d->FindFieldByNumber(u.number());
    // A number the schema doesn't have is skipped, so bytes written with a newer schema still
    // decode, without those fields.
    if (!f) continue;
    if (f->type() == gp::FieldDescriptor::TYPE_ENUM &&
        (u.type() == gp::UnknownField::TYPE_VARINT ||
         (f->is_repeated() && u.type() == gp::UnknownField::TYPE_LENGTH_DELIMITED)))
      continue;
    c.error = "wrong wire type";
    c.where = f->name();
    return false;
  }
  return true;
}

// Leaves one table on the stack on success and the stack as it found it on failure. Callers rely
// on this when they address slots by number or read the map key below a failed value.
bool PushMessage(DecodeContext& c, const gp::Message& m, int depth) {
  lua_State* L = c.L;
  if (depth > kPbMaxDepth) {
    c.error = "messages nested deeper than " + std::to_string(kPbMaxDepth);
    return false;
  }
  // Covers this level: the table, its names, a field name, a container, a key and a value, plus
  // what the pushes need in passing. Nested messages ask again for themselves.
  if (!lua_checkstack(L, 8)) {
    c.error = "stack overflow";
    return false;
  }
  // The scripts' memory cap, kept here without unwinding: the body stops at the next message.
  if (c.core->limit && c.core->used > c.core->limit) {
    c.error = "not enough memory";
    return false;
  }
  const gp::Reflection* r = m.GetReflection();
  if (!CheckUnknown(c, m, r)) return false;
  const gp::Descriptor* d = m.GetDescriptor();
  const int n = d->field_count();
  const int base = lua_gettop(L);
  lua_createtable(L, 0, n);
  const int t = base + 1;
  PushNames(L, c.names, d);
  const int names = base + 2;
  // Drops what this level pushed and adds the field to the path before the failure goes up.
  auto fail = [&](const gp::FieldDescriptor* f, int index) {
    lua_settop(L, base);
    Prefix(c.where, f->name(), index);
    return false;
  };
  for (int i = 0; i < n; ++i) {
    const gp::FieldDescriptor* f = d->field(i);
    // Must be tested before is_repeated, which is true for maps too: reflection presents a map as
    // a repeated field of entry messages. Maps and lists get a table even when empty, so scripts
    // can iterate without a nil check.
    if (f->is_map()) {
      int count = r->FieldSize(m, f);
      lua_rawgeti(L, names, i + 1);
      lua_createtable(L, 0, count);
      const gp::FieldDescriptor* kf = f->message_type()->map_key();
      const gp::FieldDescriptor* vf = f->message_type()->map_value();
      for (int k = 0; k < count; ++k) {
        const gp::Message& entry = r->GetRepeatedMessage(m, f, k);
        const gp::Reflection* er = entry.GetReflection();
        PushScalar(c, entry, er, kf, -1);
        if (!PushValue(c, entry, er, vf, -1, depth)) {
          // The key's text names the entry.
          std::string key = lua_type(L, -1) == LUA_TBOOLEAN ? std::string(lua_toboolean(L, -1) ? "true" : "false")
                                                            : std::string(lua_tostring(L, -1));
          // For map m, key a and inner path x this gives "[a].x", and fail then makes it "m[a].x".
          c.where = "[" + key + "]" + (c.where.empty() ? "" : "." + c.where);
          return fail(f, -1);
        }
        lua_rawset(L, -3);
      }
      lua_rawset(L, t);
    } else if (f->is_repeated()) {
      int count = r->FieldSize(m, f);
      lua_rawgeti(L, names, i + 1);
      lua_createtable(L, count, 0);
      for (int k = 0; k < count; ++k) {
        if (!PushValue(c, m, r, f, k, depth)) return fail(f, k);
        lua_rawseti(L, -2, k + 1);
      }
      lua_rawset(L, t);
    } else if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE) {
      // An absent message leaves its key out, so a script reads nil and can tell it from an empty
      // message.
      if (!r->HasField(m, f)) continue;
      lua_rawgeti(L, names, i + 1);
      if (!PushValue(c, m, r, f, -1, depth)) return fail(f, -1);
      lua_rawset(L, t);
    } else {
      // Optional fields only when present; required ones and fields without presence always.
      if (f->has_presence() && !f->is_required() && !r->HasField(m, f)) continue;
      lua_rawgeti(L, names, i + 1);
      PushScalar(c, m, r, f, -1);
      lua_rawset(L, t);
    }
  }
  // Removes the names, so the message's table is the one value left.
  lua_settop(L, t);
  return true;
}

// ---- encode: a table into a message ----

struct EncodeContext {
  lua_State* L;
  int names;  // stack index of the name cache
  std::string error;
  std::string where;
  std::vector<const void*> open;  // the tables being filled, outermost first
};

// Starts an empty path, to which the callers add their steps with Prefix. Returns false so that it
// can stand in a return statement.
bool Fail(EncodeContext& c, std::string error) {
  c.error = std::move(error);
  c.where.clear();
  return false;
}

// Tells 3 from 3.5 in messages; luaL_typename calls both "number".
std::string KindOf(lua_State* L, int idx) {
  if (lua_type(L, idx) == LUA_TNUMBER) return lua_isinteger(L, idx) ? "integer" : "number";
  return luaL_typename(L, idx);
}

// Accepts an integer or a float with an integral value, so 3.0 gives 3. Strings such as "3" are
// not converted. out is written on success and left alone otherwise.
bool ToInteger(EncodeContext& c, int idx, int64_t lo, int64_t hi, int64_t& out) {
  lua_State* L = c.L;
  if (lua_type(L, idx) != LUA_TNUMBER) return Fail(c, "integer expected, got " + KindOf(L, idx));
  lua_Integer v = 0;
  if (lua_isinteger(L, idx)) {
    v = lua_tointeger(L, idx);
  } else {
    lua_Number d = lua_tonumber(L, idx);
    // The floor test refuses fractions and NaN; lua_numbertointeger refuses infinity and values
    // beyond 64 bits, such as 1e30.
    if (std::floor(d) != d || !lua_numbertointeger(d, &v)) return Fail(c, "number has no integer representation");
  }
  if (v < lo || v > hi) {
    return Fail(c, "integer " + std::to_string(v) + " out of range [" + std::to_string(lo) + ", " + std::to_string(hi) +
                       "]");
  }
  out = v;
  return true;
}

// Sets (index < 0) or adds one scalar value of f from the stack slot idx.
bool SetScalar(EncodeContext& c, gp::Message* m, const gp::Reflection* r, const gp::FieldDescriptor* f, int idx,
               bool add) {
  lua_State* L = c.L;
  int64_t v = 0;
  switch (f->cpp_type()) {
    case gp::FieldDescriptor::CPPTYPE_INT32:
      // The range is checked before the narrowing cast, which would otherwise change the value in
      // silence: 2147483648 is refused for an int32 field.
      if (!ToInteger(c, idx, INT32_MIN, INT32_MAX, v)) return false;
      add ? r->AddInt32(m, f, static_cast<int32_t>(v)) : r->SetInt32(m, f, static_cast<int32_t>(v));
      return true;
    case gp::FieldDescriptor::CPPTYPE_INT64:
      if (!ToInteger(c, idx, INT64_MIN, INT64_MAX, v)) return false;
      add ? r->AddInt64(m, f, v) : r->SetInt64(m, f, v);
      return true;
    case gp::FieldDescriptor::CPPTYPE_UINT32:
      if (!ToInteger(c, idx, 0, UINT32_MAX, v)) return false;
      add ? r->AddUInt32(m, f, static_cast<uint32_t>(v)) : r->SetUInt32(m, f, static_cast<uint32_t>(v));
      return true;
    case gp::FieldDescriptor::CPPTYPE_UINT64:
      // Lua has no unsigned integers: values from 2^63 up arrive as negative ones.
      if (!ToInteger(c, idx, INT64_MIN, INT64_MAX, v)) return false;
      add ? r->AddUInt64(m, f, static_cast<uint64_t>(v)) : r->SetUInt64(m, f, static_cast<uint64_t>(v));
      return true;
    case gp::FieldDescriptor::CPPTYPE_DOUBLE:
    case gp::FieldDescriptor::CPPTYPE_FLOAT: {
      // Integers pass as well, since both subtypes have the type LUA_TNUMBER; lua_tonumber
      // converts them.
      if (lua_type(L, idx) != LUA_TNUMBER) return Fail(c, "number expected, got " + KindOf(L, idx));
      lua_Number d = lua_tonumber(L, idx);
      if (f->cpp_type() == gp::FieldDescriptor::CPPTYPE_DOUBLE)
        add ? r->AddDouble(m, f, d) : r->SetDouble(m, f, d);
      else
        add ? r->AddFloat(m, f, static_cast<float>(d)) : r->SetFloat(m, f, static_cast<float>(d));
      return true;
    }
    case gp::FieldDescriptor::CPPTYPE_BOOL:
      if (lua_type(L, idx) != LUA_TBOOLEAN) return Fail(c, "boolean expected, got " + KindOf(L, idx));
      add ? r->AddBool(m, f, lua_toboolean(L, idx)) : r->SetBool(m, f, lua_toboolean(L, idx));
      return true;
    case gp::FieldDescriptor::CPPTYPE_ENUM: {
      const gp::EnumDescriptor* e = f->enum_type();
      const gp::EnumValueDescriptor* value = nullptr;
      // A string is taken as a value name even if it looks like a number: "1" is looked up by
      // name, 1 by number.
      if (lua_type(L, idx) == LUA_TSTRING) {
        size_t n = 0;
        const char* s = lua_tolstring(L, idx, &n);
        value = e->FindValueByName(std::string(s, n));
        if (!value) return Fail(c, "'" + std::string(s, n) + "' is not a value of " + e->full_name());
      } else {
        if (!ToInteger(c, idx, INT32_MIN, INT32_MAX, v)) return false;
        value = e->FindValueByNumber(static_cast<int>(v));
        // A proto2 enum is closed, so an unlisted number is an error; with another syntax the
        // number is kept as it is.
        if (!value && e->file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO2) return Fail(c, std::to_string(v) + " is not a value of " + e->full_name());
      }
      // value is null here just for an unlisted number that passed the check above. After a lookup
      // by name v is still 0, so the number must come from value.
      int number = value ? value->number() : static_cast<int>(v);
      add ? r->AddEnumValue(m, f, number) : r->SetEnumValue(m, f, number);
      return true;
    }
    case gp::FieldDescriptor::CPPTYPE_STRING: {
      if (lua_type(L, idx) != LUA_TSTRING) return Fail(c, "string expected, got " + KindOf(L, idx));
      size_t n = 0;
      const char* s = lua_tolstring(L, idx, &n);
      add ? r->AddString(m, f, std::string(s, n)) : r->SetString(m, f, std::string(s, n));
      return true;
    }
    case gp::FieldDescriptor::CPPTYPE_MESSAGE: break;
  }
  return Fail(c, "unsupported field type");
}

// Every required field the message lacks, at its schema default (nested required messages with
// their own required fields).
bool FillRequired(EncodeContext& c, gp::Message* m, int depth) {
  // The limit also stops a message type that requires itself, which would otherwise be filled
  // without end.
  if (depth > kPbMaxDepth) return Fail(c, "messages nested deeper than " + std::to_string(kPbMaxDepth));
  const gp::Descriptor* d = m->GetDescriptor();
  const gp::Reflection* r = m->GetReflection();
  for (int i = 0; i < d->field_count(); ++i) {
    const gp::FieldDescriptor* f = d->field(i);
    // A field the table has set keeps its value, even one equal to the default, because required
    // fields track presence.
    if (!f->is_required() || r->HasField(*m, f)) continue;
    switch (f->cpp_type()) {
      case gp::FieldDescriptor::CPPTYPE_INT32: r->SetInt32(m, f, f->default_value_int32()); break;
      case gp::FieldDescriptor::CPPTYPE_INT64: r->SetInt64(m, f, f->default_value_int64()); break;
      case gp::FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(m, f, f->default_value_uint32()); break;
      case gp::FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(m, f, f->default_value_uint64()); break;
      case gp::FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(m, f, f->default_value_double()); break;
      case gp::FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(m, f, f->default_value_float()); break;
      case gp::FieldDescriptor::CPPTYPE_BOOL: r->SetBool(m, f, f->default_value_bool()); break;
      case gp::FieldDescriptor::CPPTYPE_ENUM: r->SetEnumValue(m, f, f->default_value_enum()->number()); break;
      case gp::FieldDescriptor::CPPTYPE_STRING: r->SetString(m, f, f->default_value_string()); break;
      case gp::FieldDescriptor::CPPTYPE_MESSAGE:
        // MutableMessage marks the field as present, even when the nested type has no required
        // fields of its own.
        if (!FillRequired(c, r->MutableMessage(m, f), depth + 1)) {
          Prefix(c.where, f->name());
          return false;
        }
        break;
    }
  }
  return true;
}

bool FillMessage(EncodeContext& c, int idx, gp::Message* m, int depth);

// One value of f from the stack slot idx: a scalar, or a table filling a message.
bool SetValue(EncodeContext& c, gp::Message* m, const gp::Reflection* r, const gp::FieldDescriptor* f, int idx,
              bool add, int depth) {
  if (f->cpp_type() != gp::FieldDescriptor::CPPTYPE_MESSAGE) return SetScalar(c, m, r, f, idx, add);
  if (lua_type(c.L, idx) != LUA_TTABLE) return Fail(c, "table expected, got " + KindOf(c.L, idx));
  // The message is created before its table is read, so an empty table still makes the field
  // present.
  gp::Message* sub = add ? r->AddMessage(m, f) : r->MutableMessage(m, f);
  return FillMessage(c, idx, sub, depth + 1);
}

// idx must be absolute, as the pushed nil shifts relative ones. On an empty table lua_next pops
// the nil and pushes nothing, so both exits leave the stack level.
bool IsEmpty(lua_State* L, int idx) {
  lua_pushnil(L);
  if (lua_next(L, idx) == 0) return true;
  lua_pop(L, 2);
  return false;
}

bool FillMessage(EncodeContext& c, int idx, gp::Message* m, int depth) {
  lua_State* L = c.L;
  if (depth > kPbMaxDepth) return Fail(c, "messages nested deeper than " + std::to_string(kPbMaxDepth));
  const void* self = lua_topointer(L, idx);
  // open holds the tables on the path from the root, so a real cycle fails, while one table used
  // for two sibling fields passes: it was popped after the first use.
  for (const void* p : c.open)
    if (p == self) return Fail(c, "the table contains itself");
  if (!lua_checkstack(L, 8)) return Fail(c, "stack overflow");
  c.open.push_back(self);
  const gp::Descriptor* d = m->GetDescriptor();
  const gp::Reflection* r = m->GetReflection();
  const int base = lua_gettop(L);
  PushNames(L, c.names, d);
  const int names = base + 1;
  lua_pushnil(L);
  // Walks the script's table, not the schema, so a misspelled key is reported rather than ignored.
  // lua_next reads raw, so metamethods such as __pairs play no part.
  while (lua_next(L, idx) != 0) {
    // key at base + 2, value at base + 3
    const int key = base + 2;
    const int value = base + 3;
    // Number keys must be stopped here: names has integer keys too, and lua_tolstring would change
    // a number key in place and confuse lua_next.
    if (lua_type(L, key) != LUA_TSTRING) {
      std::string kind = KindOf(L, key);
      lua_settop(L, base);
      return Fail(c, "field names are strings, got a key of type " + kind);
    }
    lua_pushvalue(L, key);
    lua_Integer number = lua_rawget(L, names) == LUA_TNUMBER ? lua_tointeger(L, -1) : 0;
    lua_pop(L, 1);
    // Field numbers in names count from 1; a name that isn't there gives 0.
    if (number < 1 || number > d->field_count()) {
      size_t n = 0;
      const char* s = lua_tolstring(L, key, &n);
      std::string name(s, n);
      lua_settop(L, base);
      // The name was copied before its slot was dropped, and where is set after Fail because Fail
      // clears it.
      Fail(c, d->full_name() + " has no such field");
      c.where = name;
      return false;
    }
    const gp::FieldDescriptor* f = d->field(static_cast<int>(number - 1));
    bool ok = true;
    if (f->is_map()) {
      if (lua_type(L, value) != LUA_TTABLE) {
        ok = Fail(c, "table expected, got " + KindOf(L, value));
      } else {
        const gp::FieldDescriptor* kf = f->message_type()->map_key();
        const gp::FieldDescriptor* vf = f->message_type()->map_value();
        lua_pushnil(L);
        // A second traversal inside the first, with its key at value + 1 and its value at value +
        // 2. The outer key at base + 2 stays untouched for the outer lua_next.
        while (ok && lua_next(L, value) != 0) {
          gp::Message* entry = r->AddMessage(m, f);
          const gp::Reflection* er = entry->GetReflection();
          // add is false because key and value are singular fields of the new entry. The value is
          // not looked at when the key fails.
          ok = SetScalar(c, entry, er, kf, value + 1, false) && SetValue(c, entry, er, vf, value + 2, false, depth);
          if (!ok) {
            // lua_tostring may change a number key in place, which is acceptable because the loop
            // ends right after. A boolean key is shown by its type name.
            std::string k = lua_type(L, value + 1) == LUA_TSTRING || lua_type(L, value + 1) == LUA_TNUMBER
                                ? std::string(lua_tostring(L, value + 1))
                                : KindOf(L, value + 1);
            c.where = "[" + k + "]" + (c.where.empty() || c.where[0] == '[' ? "" : ".") + c.where;
            break;
          }
          lua_settop(L, value + 1);
        }
      }
      if (!ok) Prefix(c.where, f->name());
    } else if (f->is_repeated()) {
      if (lua_type(L, value) != LUA_TTABLE) {
        ok = Fail(c, "list expected, got " + KindOf(L, value));
        Prefix(c.where, f->name());
      } else {
        lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, value));
        // {} is an empty list, but {x = 1} has length 0 too and would lose its content without
        // this check.
        if (count == 0 && !IsEmpty(L, value)) {
          ok = Fail(c, "list expected, got a table without elements 1..n");
          Prefix(c.where, f->name());
        }
        for (lua_Integer k = 1; ok && k <= count; ++k) {
          lua_rawgeti(L, value, k);
          ok = SetValue(c, m, r, f, value + 1, true, depth);
          lua_settop(L, value);
          // Prefix adds 1 back, so a failure at k = 2 reads "items[2]". A hole within the length
          // ends up here too, as nil fails the type checks.
          if (!ok) Prefix(c.where, f->name(), static_cast<int>(k - 1));
        }
      }
    } else {
      ok = SetValue(c, m, r, f, value, false, depth);
      if (!ok) Prefix(c.where, f->name());
    }
    if (!ok) {
      lua_settop(L, base);
      return false;
    }
    lua_settop(L, key);  // the key stays for lua_next
  }
  lua_settop(L, base);
  c.open.pop_back();
  // Defaults come last, once the table's own values are in, as FillRequired touches absent fields
  // alone.
  return FillRequired(c, m, depth);
}

// ---- the module's functions ----

// Whether a file of a set defines what the loaded file of its name defines: the given file built
// over the pool (in a scratch pool that only borrows the pool's descriptors) reads back the same.
bool SameFile(PbState* st, const gp::FileDescriptor& loaded, const gp::FileDescriptorProto& given) {
  gp::DescriptorPool scratch(&st->pool);
  CollectErrors errors;
  const gp::FileDescriptor* built = scratch.BuildFileCollectingErrors(given, &errors);
  // A file that can't be built over the pool counts as different.
  if (!built) return false;
  gp::FileDescriptorProto a, b;
  // Both descriptors are turned back into protos, so whatever building adds or normalizes is on
  // both sides and the bytes can be compared.
  loaded.CopyTo(&a);
  built->CopyTo(&b);
  return a.SerializeAsString() == b.SerializeAsString();
}

// Files are built in the order of the set, so a file must come after its imports. An error stops
// the loop, but files built before it stay in the pool, and a repeated load passes over them as
// equal.
int LoadBody(lua_State* L, PbState* st, const char* data, size_t size) noexcept {
  std::string error;
  try {
    gp::FileDescriptorSet set;
    // The size is checked before the cast, as the parser takes an int. A set that lacks required
    // fields gets the same error.
    if (size > static_cast<size_t>(INT32_MAX) || !set.ParsePartialFromArray(data, static_cast<int>(size)) ||
        !set.IsInitialized()) {
      error = "pb.load: the bytes are not a FileDescriptorSet";
    } else {
      for (const gp::FileDescriptorProto& file : set.file()) {
        if (const gp::FileDescriptor* loaded = st->pool.FindFileByName(file.name())) {
          if (SameFile(st, *loaded, file)) continue;
          error = "pb.load: " + file.name() + ": another file of this name is loaded";
          break;
        }
        CollectErrors errors;
        if (!st->pool.BuildFileCollectingErrors(file, &errors)) {
          error = "pb.load: " + (errors.text.empty() ? file.name() + ": not accepted" : errors.text);
          break;
        }
      }
    }
  } catch (const std::exception& e) {
    error = std::string("pb.load: ") + e.what();
  }
  if (!error.empty()) {
    PushError(L, error);
    return -1;
  }
  lua_pushboolean(L, 1);
  return 1;
}

int PbLoad(lua_State* L) {
  size_t size = 0;
  // May raise, so it runs before the scope opens. data points into the string at stack index 1,
  // which keeps it alive while the body reads it.
  const char* data = luaL_checklstring(L, 1, &size);
  PbState* st = StateOf(L);
  int r;
  {
    detail::NativeScope scope(detail::CoreOf(L));
    r = LoadBody(L, st, data, size);
  }
  return r < 0 ? Raise(L) : r;
}

int DecodeBody(lua_State* L, PbState* st, const char* nameData, size_t nameSize, const char* data,
               size_t size) noexcept {
  // The name cache goes onto the stack first, so its index lies below what PushMessage pushes and
  // cuts away.
  DecodeContext c{L, detail::CoreOf(L), PushNameCache(L), {}, {}, {}};
  std::string error;
  try {
    const std::string name(nameData, nameSize);
    if (const gp::Descriptor* d = FindMessage(st, name, error, "pb.decode")) {
      // The arena owns the message and frees it at the end of this block, so m must not be
      // deleted. By then the tables hold their own copies.
      gp::Arena arena;
      gp::Message* m = st->factory.GetPrototype(d)->New(&arena);
      bool parsed = false;
      if (size <= static_cast<size_t>(INT32_MAX)) {
        gp::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(data), static_cast<int>(size));
        // Gives the parser the limit PushMessage uses, in place of the library's default.
        in.SetRecursionLimit(kPbMaxDepth);
        // Partial parsing accepts missing required fields; PushMessage then shows the scalar ones
        // at their defaults. ConsumedEntireMessage refuses input where parsing stopped at a stray
        // end tag before the end.
        parsed = m->MergePartialFromCodedStream(&in) && in.ConsumedEntireMessage();
      }
      if (!parsed) {
        error = "pb.decode: the bytes do not parse as " + name + " (damaged, or messages nested deeper than " +
                std::to_string(kPbMaxDepth) + ")";
      } else if (!PushMessage(c, *m, 0)) {
        // Reads, for example, "pb.decode: M field 'items[3].x': wrong wire type"; the field part
        // is left out when the root itself fails.
        error = "pb.decode: " + name + (c.where.empty() ? "" : " field '" + c.where + "'") + ": " + c.error;
      }
    }
  } catch (const std::exception& e) {
    error = std::string("pb.decode: ") + e.what();
  }
  if (!error.empty()) {
    PushError(L, error);
    return -1;
  }
  return 1;
}

int PbDecode(lua_State* L) {
  size_t nameSize = 0, size = 0;
  const char* name = luaL_checklstring(L, 1, &nameSize);
  const char* data = luaL_checklstring(L, 2, &size);
  PbState* st = StateOf(L);
  lua_settop(L, 2);
  int r;
  {
    detail::NativeScope scope(detail::CoreOf(L));
    r = DecodeBody(L, st, name, nameSize, data, size);
  }
  return r < 0 ? Raise(L) : r;
}

int EncodeBody(lua_State* L, PbState* st, const char* nameData, size_t nameSize) noexcept {
  EncodeContext c{L, PushNameCache(L), {}, {}, {}};
  std::string error;
  try {
    const std::string name(nameData, nameSize);
    if (const gp::Descriptor* d = FindMessage(st, name, error, "pb.encode")) {
      gp::Arena arena;
      gp::Message* m = st->factory.GetPrototype(d)->New(&arena);
      if (!FillMessage(c, 2, m, 0)) {
        error = "pb.encode: " + name + (c.where.empty() ? "" : " field '" + c.where + "'") + ": " + c.error;
      } else {
        std::string out;
        {
          // The coded stream hands over its last bytes and trims the string when it is destroyed,
          // so this block must end before out is read.
          gp::io::StringOutputStream stream(&out);
          gp::io::CodedOutputStream coded(&stream);
          coded.SetSerializationDeterministic(true);  // map entries in key order
          // Partial means that required fields aren't checked; FillRequired has already set them.
          if (!m->SerializePartialToCodedStream(&coded)) error = "pb.encode: " + name + ": too large";
        }
        if (error.empty()) lua_pushlstring(L, out.data(), out.size());
      }
    }
  } catch (const std::exception& e) {
    error = std::string("pb.encode: ") + e.what();
  }
  if (!error.empty()) {
    lua_settop(L, 2);
    PushError(L, error);
    return -1;
  }
  return 1;
}

int PbEncode(lua_State* L) {
  size_t nameSize = 0;
  const char* name = luaL_checklstring(L, 1, &nameSize);
  luaL_checktype(L, 2, LUA_TTABLE);
  PbState* st = StateOf(L);
  // Fixes the stack at name and table: EncodeBody reads the table at index 2 and cuts back to 2
  // before it pushes an error.
  lua_settop(L, 2);
  int r;
  {
    detail::NativeScope scope(detail::CoreOf(L));
    r = EncodeBody(L, st, name, nameSize);
  }
  return r < 0 ? Raise(L) : r;
}

// The VM's state, created on first use and kept in the registry.
void PushState(lua_State* L) {
  if (lua_getfield(L, LUA_REGISTRYINDEX, kStateKey) == LUA_TUSERDATA) return;
  lua_pop(L, 1);
  // The slot is nulled before the metatable is set, so if the allocation below fails, StateGc
  // deletes null.
  auto** slot = static_cast<PbState**>(lua_newuserdatauv(L, sizeof(PbState*), 0));
  *slot = nullptr;
  if (luaL_newmetatable(L, kStateMeta)) {
    lua_pushcfunction(L, StateGc);
    lua_setfield(L, -2, "__gc");
  }
  lua_setmetatable(L, -2);
  // Carries the failure out of the try block and the scope: luaL_error jumps, and raised inside it
  // could skip the scope's destructor.
  bool made = false;
  {
    detail::NativeScope scope(detail::CoreOf(L));
    try {
      *slot = new PbState;
      made = true;
    } catch (const std::exception&) {
    }
  }
  if (!made) luaL_error(L, "pb: not enough memory");
  // One copy goes to the registry, which keeps the state alive with the VM; the other stays on the
  // stack for OpenPb.
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, kStateKey);
}

// pb.io: upvalue 1 the module's read function.
int OpenPbIo(lua_State* L) {
  lua_createtable(L, 0, 1);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_setfield(L, -2, "read");
  return 1;
}

}  // namespace

int OpenPb(lua_State* L) {
  static const luaL_Reg functions[] = {
      {"load", PbLoad}, {"encode", PbEncode}, {"decode", PbDecode}, {nullptr, nullptr}};
  luaL_newlibtable(L, functions);
  // The state on top becomes the one upvalue shared by the three functions; luaL_setfuncs pops it
  // and leaves the module table as the result.
  PushState(L);
  luaL_setfuncs(L, functions, 1);
  return 1;
}

void AddPbModules(Vm& vm) {
  vm.AddPreload("pb", OpenPb);
  AddPbWireModules(vm);
}

void AddPbIo(Vm& vm, SchemaLoader loader) {
  lua_State* L = vm.state();
  if (!L) return;
  Handle read = vm.Function("read", [loader = std::move(loader)](const std::string& name)
                                        -> std::optional<plat::Bytes> {
    // Calling an empty std::function would throw, so a missing loader gives no bytes instead.
    if (!loader) return std::nullopt;
    return loader(name);
  });
  // require finds the opener in package.preload. lua_pushcclosure takes read off the stack as
  // upvalue 1, which also keeps the loader alive.
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  read.Push(L);
  lua_pushcclosure(L, OpenPbIo, 1);
  lua_setfield(L, -2, "pb.io");
  lua_pop(L, 1);
}

}  // namespace plat::lua
