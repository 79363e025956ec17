// Records as userdata: fields by name from the record's field table, lists as live views of the
// record's own lists, nested records shared with the record that holds them.
#include <cstring>
#include <new>
#include <nlohmann/json.hpp>

#include "platform/lua/Vm.h"
#include "platform/lua/detail/Core.h"
#include "platform/proto/Record.h"
#include "platform/proto/RecordMembers.h"
#include "platform/proto/SharedList.h"

namespace plat::lua {
namespace detail {

using proto::FieldInfo;
using proto::Kind;
using proto::Label;
using proto::Record;
using proto::RecordHolder;
using proto::RecordInfo;
using proto::RecordList;

namespace {

// ToList compares this after the size check, since a userdata of another type may happen to have
// the same size.
constexpr uint32_t kListMagic = 0x6e6c4c76;

// A live view of one list field of one record.
struct ListView {
  uint32_t magic = kListMagic;
  std::shared_ptr<void> owner;  // keeps the record alive
  // Valid as long as owner is held. The list itself is looked up through record and field on each
  // access, so no address or size can go stale.
  Record* record = nullptr;
  const FieldInfo* field = nullptr;
};

// Gives null for anything that is not a view, so handlers can pass arbitrary script values. Type
// and size are tested first because magic may only be read from a block large enough to hold it.
ListView* ToList(lua_State* L, int idx) {
  if (lua_type(L, idx) != LUA_TUSERDATA || lua_rawlen(L, idx) != sizeof(ListView)) return nullptr;
  auto* v = static_cast<ListView*>(lua_touserdata(L, idx));
  return v->magic == kListMagic ? v : nullptr;
}

// The offset counts from the Record pointer, and the result is untyped: the field's kind, label
// and list form decide what it may be cast to.
void* MemberOf(Record* r, const FieldInfo& f) { return reinterpret_cast<char*>(r) + f.offset; }

// The context is untyped, so the caller must choose by label: HolderOf for a single record field,
// ListOf for a repeated one, and both only when the kind is Record.
const RecordHolder& HolderOf(const FieldInfo& f) { return *static_cast<const RecordHolder*>(f.ops->context); }
const RecordList& ListOf(const FieldInfo& f) { return *static_cast<const RecordList*>(f.ops->context); }

// The table {field name -> FieldInfo} of a record type, kept in the registry.
void PushFieldTable(lua_State* L, const RecordInfo& info) {
  // Built on the first use of a record type in this VM and afterwards found by the address of its
  // RecordInfo, which therefore has to stay where it is. Leaves exactly one table on the stack.
  Core* core = CoreOf(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, core->fieldTables);
  if (lua_rawgetp(L, -1, &info) == LUA_TTABLE) {
    lua_remove(L, -2);
    return;
  }
  lua_pop(L, 1);
  lua_createtable(L, 0, static_cast<int>(info.fields.size()));
  // Methods bound for the record type with ClassBinder come first; fields win over them.
  if (info.type) {
    if (const ClassInfo* cls = FindClass(L, *info.type)) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, cls->methods);
      lua_pushnil(L);
      while (lua_next(L, -2)) {
        // lua_next needs its key left on the stack, so the key is doubled: the copy and the value
        // go into the new table at -5, and the original drives the next step.
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -5);
      }
      lua_pop(L, 1);
    }
  }
  for (const FieldInfo& f : info.fields) {
    // Light userdata marks a field; RecordIndexBody and RecordNewIndexBody tell it from a bound
    // method by that type alone.
    lua_pushlightuserdata(L, const_cast<FieldInfo*>(&f));
    lua_setfield(L, -2, f.name);
  }
  lua_pushvalue(L, -1);
  lua_rawsetp(L, -3, &info);
  lua_remove(L, -2);
}

// The record held by value at member m, sharing ownership with the record that contains it.
void PushChild(lua_State* L, const std::shared_ptr<void>& owner, Record* child) {
  // The aliasing pointer refers to the child but counts references on the owner, so a nested
  // record kept by a script keeps its parent alive. The byValue mark makes RecordArg clone it when
  // it is stored elsewhere.
  PushRecord(L, std::shared_ptr<Record>(owner, child));
  static_cast<Box*>(lua_touserdata(L, -1))->byValue = true;
}

void PushListView(lua_State* L, const Box* b, const FieldInfo& f) {
  void* mem = lua_newuserdatauv(L, sizeof(ListView), 0);
  // Constructed before the metatable goes on, so ListGc does not meet a block without a live
  // ListView.
  auto* v = new (mem) ListView();
  v->owner = b->shared;
  v->record = b->record;
  v->field = &f;
  lua_rawgeti(L, LUA_REGISTRYINDEX, CoreOf(L)->listMeta);
  lua_setmetatable(L, -2);
}

template <class T>
void PushScalar(lua_State* L, const void* m) {
  Convert<T>::Push(L, *static_cast<const T*>(m));
}

// Scalars of a kind: the member's C++ type for Required, std::optional of it for Optional.
template <template <class> class Op, class... Args>
bool ByKind(Kind kind, Args&&... args) {
  // Turns the run-time kind into a compile-time type and returns what Op's Run returns. For
  // Kind::Record it runs nothing and returns false, so callers have to deal with records first.
  switch (kind) {
    case Kind::Int32:
    case Kind::Enum:  // enums have a signed 32-bit underlying type
      return Op<int32_t>::Run(std::forward<Args>(args)...);
    case Kind::Int64:
      return Op<int64_t>::Run(std::forward<Args>(args)...);
    case Kind::Bool:
      return Op<bool>::Run(std::forward<Args>(args)...);
    case Kind::Float:
      return Op<float>::Run(std::forward<Args>(args)...);
    case Kind::Double:
      return Op<double>::Run(std::forward<Args>(args)...);
    case Kind::Text:
      return Op<std::string>::Run(std::forward<Args>(args)...);
    case Kind::Bytes:
      return Op<Bytes>::Run(std::forward<Args>(args)...);
    case Kind::Record:
      break;
  }
  return false;
}

template <class T>
struct PushOne {
  static bool Run(lua_State* L, const void* m, Label label) {
    // The label decides the memory layout: an Optional member is a std::optional of T, the others
    // are a bare T, and casting to the wrong one would misread the record.
    if (label == Label::Optional) {
      Convert<std::optional<T>>::Push(L, *static_cast<const std::optional<T>*>(m));
    } else {
      Convert<T>::Push(L, *static_cast<const T*>(m));
    }
    return true;
  }
};

template <class T>
struct SetOne {
  static bool Run(lua_State* L, int idx, void* m, Label label, std::string& error) {
    // Converted into a local first, so a value of the wrong kind leaves the member as it was.
    if (label == Label::Optional) {
      std::optional<T> v;
      if (!Convert<std::optional<T>>::Get(L, idx, v, error)) return false;
      *static_cast<std::optional<T>*>(m) = std::move(v);
    } else {
      T v{};
      if (!Convert<T>::Get(L, idx, v, error)) return false;
      *static_cast<T*>(m) = std::move(v);
    }
    return true;
  }
};

// ---- scalar lists ----

// How a list field holds its list: by value, by value with null apart from empty, or shared.
enum class ListForm { Plain, Nullable, Shared };

ListForm FormOf(const FieldInfo& f) {
  if (proto::IsSharedList(f)) return ListForm::Shared;
  return f.nullableList ? ListForm::Nullable : ListForm::Plain;
}

template <class T>
std::vector<T>* VectorOf(void* m, ListForm form, bool engage) {
  // The engage flag matters only for a Nullable list: readers pass false and get null when it is
  // absent, writers pass true and turn it into a present, empty one. Reading therefore does not
  // change whether the list is there.
  if (form == ListForm::Plain) return static_cast<std::vector<T>*>(m);
  if (form == ListForm::Shared) return &static_cast<proto::SharedList<T>*>(m)->list();
  auto* o = static_cast<std::optional<std::vector<T>>*>(m);
  if (!o->has_value()) {
    if (!engage) return nullptr;
    o->emplace();
  }
  return &**o;
}

// Whether a kind's element type is T.
template <class T>
struct KindIs {
  template <class U>
  struct Op {
    static bool Run(bool& same) {
      // Compares element types, not kinds: Enum and Int32 both arrive as int32_t, so their lists
      // can be assigned to each other.
      same = std::is_same_v<T, U>;
      return true;
    }
  };
};

template <class T>
struct ListSize {
  static bool Run(void* m, ListForm form, size_t& n) {
    auto* v = VectorOf<T>(m, form, false);
    // An absent list counts as empty here; ListPresent tells the two apart.
    n = v ? v->size() : 0;
    return true;
  }
};

template <class T>
struct ListGet {
  static bool Run(lua_State* L, void* m, ListForm form, size_t i) {
    auto* v = VectorOf<T>(m, form, false);
    if (!v || i >= v->size()) return false;
    // The cast turns the proxy that std::vector<bool> returns into a real bool.
    Convert<T>::Push(L, static_cast<T>((*v)[i]));
    return true;
  }
};

// Element i (0-based; i == size appends) from the value at idx.
template <class T>
struct ListPut {
  static bool Run(lua_State* L, int idx, void* m, ListForm form, size_t i, std::string& error) {
    // Converted before VectorOf engages the list, so a bad value does not turn an absent list into
    // an empty one. The caller guarantees i <= size: with 3 elements, 3 appends and 2 replaces the
    // last.
    T e{};
    if (!Convert<T>::Get(L, idx, e, error)) return false;
    auto* v = VectorOf<T>(m, form, true);
    if (i == v->size()) {
      v->push_back(std::move(e));
    } else {
      (*v)[i] = std::move(e);
    }
    return true;
  }
};

// The whole list from a table or another view (nothing changes on a bad element). A shared list
// takes a new list of its own, or, given another shared list, holds that list too.
template <class T>
struct ListAssign {
  static bool Run(lua_State* L, int idx, void* m, ListForm form, std::string& error) {
    std::vector<T> v;
    if (ListView* src = ToList(L, idx)) {
      bool sameKind = true;
      // For Kind::Record ByKind runs nothing and sameKind stays true, which is why that kind is
      // tested separately below.
      ByKind<KindIs<T>::template Op>(src->field->kind, sameKind);
      if (src->field->kind == Kind::Record || !sameKind) {
        error = "list of another kind";
        return false;
      }
      // Only this pairing shares. A shared list given to a plain field, or the reverse, is copied.
      if (form == ListForm::Shared && FormOf(*src->field) == ListForm::Shared) {
        *static_cast<proto::SharedList<T>*>(m) =
            *static_cast<const proto::SharedList<T>*>(MemberOf(src->record, *src->field));
        return true;
      }
      // The copy is complete before m is written, so assigning a field's own view back to it keeps
      // the elements. A source list that has become absent since the view was made yields an empty
      // one.
      if (auto* from = VectorOf<T>(MemberOf(src->record, *src->field), FormOf(*src->field), false)) v = *from;
    } else if (!Convert<std::vector<T>>::Get(L, idx, v, error)) {
      return false;
    }
    if (form == ListForm::Shared) {
      *static_cast<proto::SharedList<T>*>(m) = std::move(v);
    } else {
      *VectorOf<T>(m, form, true) = std::move(v);
    }
    return true;
  }
};

template <class T>
struct ListPresent {
  static bool Run(const void* m, bool& present) {
    present = static_cast<const std::optional<std::vector<T>>*>(m)->has_value();
    return true;
  }
};

template <class T>
struct ListClear {
  static bool Run(void* m, ListForm form) {
    // This is what nil means for each form: absent for Nullable, empty for Plain. A Shared list is
    // replaced and not cleared in place, since others may hold the same list.
    if (form == ListForm::Nullable) {
      static_cast<std::optional<std::vector<T>>*>(m)->reset();
    } else if (form == ListForm::Shared) {
      *static_cast<proto::SharedList<T>*>(m) = std::vector<T>();  // a new empty list of its own
    } else {
      static_cast<std::vector<T>*>(m)->clear();
    }
    return true;
  }
};

// ---- record lists ----

size_t RecordListSize(const RecordList& rl, const void* m) {
  return rl.present(m) ? rl.size(rl.vector(m)) : 0;
}

void PushRecordElement(lua_State* L, const RecordList& rl, const void* holder) {
  // Elements with shared ownership are handed out live, so setting a field of list[1] changes the
  // list's element. For elements held by value the same line changes only the copy, and the script
  // has to store it back with list[1] = e.
  if (rl.element.nullable) {
    PushRecord(L, rl.element.share(holder));
  } else {
    // Elements held by value move when the list grows: scripts get a copy.
    const Record* r = rl.element.get(holder);
    PushRecord(L, r ? proto::Clone(*r) : nullptr);
  }
}

bool RecordArg(lua_State* L, int idx, const RecordHolder& h, std::shared_ptr<Record>& out, std::string& error) {
  // Only a nullable holder accepts nil; out then becomes null, and PutRecord resets the holder.
  if (lua_isnoneornil(L, idx)) {
    if (!h.nullable) {
      error = h.schema().name + " expected, got nil";
      return false;
    }
    out.reset();
    return true;
  }
  // The type has to match exactly. Schemas are compared by address, so a record type must have a
  // single RecordInfo.
  if (!ToRecord(L, idx, out) || &out->Info() != &h.schema()) {
    error = TypeError(L, idx, h.schema().name.c_str());
    return false;
  }
  // A record held by value inside another is stored as a copy: sharing it would make the field
  // own the record that contains it.
  if (ToBox(L, idx)->byValue) out = proto::Clone(*out);
  return true;
}

// The records of a table or view at idx, checked before anything changes.
bool RecordElements(lua_State* L, int idx, const RecordHolder& h, std::vector<std::shared_ptr<Record>>& out,
                    std::string& error) {
  // The loop over a table pushes values, which would make a negative index point at something
  // else.
  idx = lua_absindex(L, idx);
  if (ListView* v = ToList(L, idx)) {
    if (v->field->kind != Kind::Record || &v->field->record() != &h.schema()) {
      error = "list of " + h.schema().name + " expected";
      return false;
    }
    const RecordList& rl = ListOf(*v->field);
    const void* m = MemberOf(v->record, *v->field);
    size_t n = RecordListSize(rl, m);
    // Gathered as owning pointers, so the elements survive the clear in AssignRecords even when
    // the view shows the very list being assigned.
    for (size_t i = 0; i < n; ++i) {
      const void* holder = rl.at(rl.vector(m), i);
      out.push_back(rl.element.nullable ? rl.element.share(holder) : proto::Clone(*rl.element.get(holder)));
    }
    return true;
  }
  if (lua_type(L, idx) != LUA_TTABLE) {
    error = TypeError(L, idx, "table");
    return false;
  }
  // Raw access, so metamethods of the table are not consulted. A nil within this length becomes a
  // null element if the holder allows it; otherwise the whole assignment fails with the element's
  // number.
  lua_Unsigned n = lua_rawlen(L, idx);
  for (lua_Unsigned i = 1; i <= n; ++i) {
    lua_rawgeti(L, idx, static_cast<lua_Integer>(i));
    std::shared_ptr<Record> r;
    bool ok = RecordArg(L, -1, h, r, error);
    lua_pop(L, 1);
    if (!ok) {
      error = "element " + std::to_string(i) + ": " + error;
      return false;
    }
    out.push_back(std::move(r));
  }
  return true;
}

void PutRecord(const RecordHolder& h, void* holder, const std::shared_ptr<Record>& r) {
  if (!r && !h.nullable) return;
  if (!r) {
    h.reset(holder);
  } else {
    h.set(holder, r);
  }
}

void AssignRecords(const RecordList& rl, void* m, const std::vector<std::shared_ptr<Record>>& records) {
  // Engaging comes first and happens for no records too, so assigning {} gives a present, empty
  // list and not an absent one.
  void* vec = rl.engage(m);
  rl.clear(vec);
  rl.reserve(vec, records.size());
  for (const auto& r : records) PutRecord(rl.element, rl.append(vec), r);
}

// ---- JSON copies (map fields) ----

void PushJson(lua_State* L, const nlohmann::json& j, int depth) {
  // Exactly one value is pushed on each path, nil included, because the lua_rawseti and lua_rawset
  // calls below count on it. The field's own value is depth 0; levels past 64 become nil.
  if (depth > 64 || !Room(L, 4)) {
    lua_pushnil(L);
    return;
  }
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      lua_pushboolean(L, j.get<bool>());
      return;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      lua_pushinteger(L, j.get<int64_t>());
      return;
    case nlohmann::json::value_t::number_float:
      lua_pushnumber(L, j.get<double>());
      return;
    case nlohmann::json::value_t::string: {
      const auto& s = j.get_ref<const std::string&>();
      lua_pushlstring(L, s.data(), s.size());
      return;
    }
    case nlohmann::json::value_t::array: {
      lua_createtable(L, static_cast<int>(j.size()), 0);
      lua_Integer i = 0;
      for (const auto& e : j) {
        PushJson(L, e, depth + 1);
        // The index advances for null elements too, so [1, null, 3] sets entries 1 and 3 and
        // leaves 2 nil.
        lua_rawseti(L, -2, ++i);
      }
      return;
    }
    case nlohmann::json::value_t::object: {
      lua_createtable(L, 0, static_cast<int>(j.size()));
      for (const auto& [k, v] : j.items()) {
        // Object keys stay strings even when they look like numbers: an entry "7" is found under
        // the string "7", not the integer 7.
        lua_pushlstring(L, k.data(), k.size());
        PushJson(L, v, depth + 1);
        lua_rawset(L, -3);
      }
      return;
    }
    default:
      lua_pushnil(L);
      return;
  }
}

// ---- field access ----

// Pushes the field's value; false with error set when it cannot be read.
bool ReadField(lua_State* L, const Box* b, const FieldInfo& f, std::string& error) {
  void* m = MemberOf(b->record, f);
  switch (f.label) {
    case Label::Required:
    case Label::Optional:
      if (f.kind != Kind::Record) return ByKind<PushOne>(f.kind, L, static_cast<const void*>(m), f.label);
      if (f.label == Label::Required) {
        // The script gets the nested record in place and not a copy, so writing to one of its
        // fields changes the parent.
        PushChild(L, b->shared, HolderOf(f).make(m));
      } else {
        PushRecord(L, HolderOf(f).share(m));
      }
      return true;
    case Label::Repeated: {
      bool present = true;
      if (f.kind == Kind::Record) {
        present = ListOf(f).present(m);
      } else if (f.nullableList) {
        ByKind<ListPresent>(f.kind, static_cast<const void*>(m), present);
      }
      // A list without an absent state gives a view even when it is empty, so scripts can append
      // to it directly.
      if (!present) {
        lua_pushnil(L);
      } else {
        PushListView(L, b, f);
      }
      return true;
    }
    case Label::Map: {
      // Each read converts the whole record to JSON to take one member from it, so a loop is
      // cheaper with the table kept in a local. The table is a copy: changes to it do not reach
      // the record.
      nlohmann::json j = proto::ToJson(*b->record);
      auto it = j.find(f.name);
      if (it == j.end()) {
        lua_pushnil(L);
      } else {
        PushJson(L, *it, 0);
      }
      return true;
    }
  }
  error = "unreadable field";
  return false;
}

bool WriteField(lua_State* L, const Box* b, const FieldInfo& f, int idx, std::string& error) {
  void* m = MemberOf(b->record, f);
  switch (f.label) {
    case Label::Required:
    case Label::Optional:
      if (f.kind != Kind::Record) return ByKind<SetOne>(f.kind, L, idx, m, f.label, error);
      {
        // RecordArg settles type, nil and cloning before the member is touched, so a refused value
        // leaves the field as it was.
        std::shared_ptr<Record> r;
        if (!RecordArg(L, idx, HolderOf(f), r, error)) return false;
        PutRecord(HolderOf(f), m, r);
        return true;
      }
    case Label::Repeated:
      if (lua_isnoneornil(L, idx)) {
        if (f.kind == Kind::Record) {
          ListOf(f).disengage(m);
          return true;
        }
        return ByKind<ListClear>(f.kind, m, FormOf(f));
      }
      if (f.kind == Kind::Record) {
        // Collected in full first: if the third element is bad, the first two have not changed the
        // field.
        std::vector<std::shared_ptr<Record>> records;
        if (!RecordElements(L, idx, ListOf(f).element, records, error)) return false;
        AssignRecords(ListOf(f), m, records);
        return true;
      }
      return ByKind<ListAssign>(f.kind, L, idx, m, FormOf(f), error);
    case Label::Map:
      error = std::string("map field '") + f.name + "' cannot be written from a script";
      return false;
  }
  return false;
}

// Returns 1 (one value pushed) or -1 (the error message pushed).
int Fail(lua_State* L, const std::string& error) {
  // The position is pushed under the message so that lua_concat puts it in front. Nothing is
  // raised here; -1 tells the metamethod wrappers to call lua_error once the body's C++ objects
  // are gone.
  PushWhere(L);
  lua_pushlstring(L, error.data(), error.size());
  lua_concat(L, 2);
  return -1;
}

std::string KeyText(lua_State* L, int idx) {
  // Only real strings are converted, because lua_tostring would rewrite a number in place on the
  // stack. The key 5 shows as (number).
  if (lua_type(L, idx) == LUA_TSTRING) return lua_tostring(L, idx);
  return std::string("(") + luaL_typename(L, idx) + ")";
}

int RecordIndexBody(lua_State* L) {
  Box* b = ToBox(L, 1);
  if (!b || !b->record) return Fail(L, "record expected");
  // User value 1 is the field table stored by PushRecord. The type of the entry picks the path:
  // light userdata is a field, nil an unknown name, and anything else a bound method returned as
  // it is.
  lua_getiuservalue(L, 1, 1);
  lua_pushvalue(L, 2);
  int t = lua_rawget(L, -2);
  if (t == LUA_TLIGHTUSERDATA) {
    const auto* f = static_cast<const FieldInfo*>(lua_touserdata(L, -1));
    // Drops the entry and the field table; f points into the RecordInfo and not into the table, so
    // it stays valid.
    lua_pop(L, 2);
    std::string error;
    if (!ReadField(L, b, *f, error)) return Fail(L, error);
    return 1;
  }
  if (t != LUA_TNIL) return 1;  // a bound method
  return Fail(L, b->record->TypeName() + " has no field '" + KeyText(L, 2) + "'");
}

int RecordIndex(lua_State* L) {
  // The inner block ends the scope before lua_error, which may leave by longjmp and skip
  // destructors. The message the body left on top of the stack is the value raised.
  int r;
  {
    NativeScope scope(CoreOf(L));
    r = RecordIndexBody(L);
  }
  if (r < 0) return lua_error(L);
  return r;
}

int RecordNewIndexBody(lua_State* L) {
  Box* b = ToBox(L, 1);
  if (!b || !b->record) return Fail(L, "record expected");
  lua_getiuservalue(L, 1, 1);
  lua_pushvalue(L, 2);
  // The name of a bound method ends up here too, since its entry is no light userdata, so scripts
  // cannot overwrite methods.
  if (lua_rawget(L, -2) != LUA_TLIGHTUSERDATA)
    return Fail(L, b->record->TypeName() + " has no field '" + KeyText(L, 2) + "'");
  const auto* f = static_cast<const FieldInfo*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  std::string error;
  if (!WriteField(L, b, *f, 3, error)) return Fail(L, "bad value for " + b->record->TypeName() + "." + f->name + " (" + error + ")");
  return 0;
}

int RecordNewIndex(lua_State* L) {
  int r;
  {
    NativeScope scope(CoreOf(L));
    r = RecordNewIndexBody(L);
  }
  if (r < 0) return lua_error(L);
  return 0;
}

int RecordToStringBody(lua_State* L) {
  Box* b = ToBox(L, 1);
  std::string text = b && b->record ? proto::Dump(*b->record, false) : std::string("record");
  lua_pushlstring(L, text.data(), text.size());
  return 1;
}

int RecordToString(lua_State* L) {
  NativeScope scope(CoreOf(L));
  return RecordToStringBody(L);
}

// ---- list views ----

size_t ViewSize(const ListView& v) {
  // Worked out from the record on each call, because the list may have changed through the record
  // or another view.
  void* m = MemberOf(v.record, *v.field);
  if (v.field->kind == Kind::Record) return RecordListSize(ListOf(*v.field), m);
  size_t n = 0;
  ByKind<ListSize>(v.field->kind, m, FormOf(*v.field), n);
  return n;
}

int ListIndexBody(lua_State* L) {
  ListView* v = ToList(L, 1);
  if (!v) return Fail(L, "list expected");
  // Any key but an integer reads as nil, the float 1.0 included, and so does an index outside 1 to
  // n; ipairs needs that nil to stop.
  if (!lua_isinteger(L, 2)) {
    lua_pushnil(L);
    return 1;
  }
  lua_Integer i = lua_tointeger(L, 2);
  size_t n = ViewSize(*v);
  if (i < 1 || static_cast<lua_Unsigned>(i) > n) {
    lua_pushnil(L);
    return 1;
  }
  void* m = MemberOf(v->record, *v->field);
  size_t at = static_cast<size_t>(i - 1);
  if (v->field->kind == Kind::Record) {
    const RecordList& rl = ListOf(*v->field);
    PushRecordElement(L, rl, rl.at(rl.vector(m), at));
    return 1;
  }
  if (!ByKind<ListGet>(v->field->kind, L, m, FormOf(*v->field), at)) lua_pushnil(L);
  return 1;
}

int ListIndex(lua_State* L) {
  int r;
  {
    NativeScope scope(CoreOf(L));
    r = ListIndexBody(L);
  }
  if (r < 0) return lua_error(L);
  return r;
}

int ListNewIndexBody(lua_State* L) {
  ListView* v = ToList(L, 1);
  if (!v) return Fail(L, "list expected");
  size_t n = ViewSize(*v);
  // A key that is no integer becomes 0 and fails the range check. With 3 elements, 1 to 4 are
  // accepted and 4 appends.
  lua_Integer i = lua_isinteger(L, 2) ? lua_tointeger(L, 2) : 0;
  if (i < 1 || static_cast<lua_Unsigned>(i) > n + 1)
    return Fail(L, "list index out of range (1 to " + std::to_string(n + 1) + ")");
  size_t at = static_cast<size_t>(i - 1);
  void* m = MemberOf(v->record, *v->field);
  std::string error;
  if (v->field->kind == Kind::Record) {
    const RecordList& rl = ListOf(*v->field);
    std::shared_ptr<Record> r;
    if (!RecordArg(L, 3, rl.element, r, error)) return Fail(L, "bad list element (" + error + ")");
    // Engaged only after the element has been accepted. In a nullable list, nil stores a null
    // element and does not shorten the list.
    void* vec = rl.engage(m);
    void* holder = at == rl.size(vec) ? rl.append(vec) : const_cast<void*>(rl.at(vec, at));
    PutRecord(rl.element, holder, r);
    return 0;
  }
  if (!ByKind<ListPut>(v->field->kind, L, 3, m, FormOf(*v->field), at, error))
    return Fail(L, "bad list element (" + error + ")");
  return 0;
}

int ListNewIndex(lua_State* L) {
  int r;
  {
    NativeScope scope(CoreOf(L));
    r = ListNewIndexBody(L);
  }
  if (r < 0) return lua_error(L);
  return 0;
}

int ListLen(lua_State* L) {
  ListView* v = ToList(L, 1);
  lua_pushinteger(L, v ? static_cast<lua_Integer>(ViewSize(*v)) : 0);
  return 1;
}

int ListGc(lua_State* L) {
  if (ListView* v = ToList(L, 1)) {
    // Lua frees only the raw block, so the destructor is called by hand to release owner.
    v->~ListView();
    v->magic = 0;
  }
  return 0;
}

int ListEq(lua_State* L) {
  ListView* a = ToList(L, 1);
  ListView* b = ToList(L, 2);
  // Each read of a list field makes a new view, so views are compared by what they show: two reads
  // of the same field of one record are equal.
  lua_pushboolean(L, a && b && a->record == b->record && a->field == b->field);
  return 1;
}

// pairs(view): index and element, in order.
int ListNext(lua_State* L) {
  lua_Integer i = lua_isinteger(L, 2) ? lua_tointeger(L, 2) + 1 : 1;
  lua_pushinteger(L, i);
  lua_pushinteger(L, i);
  // Goes through __index, which gives nil past the end; returning that nil alone ends the loop.
  // Elements appended while looping are visited as well.
  if (lua_geti(L, 1, i) == LUA_TNIL) return 1;
  return 2;
}

int ListPairs(lua_State* L) {
  lua_pushcfunction(L, &ListNext);
  lua_pushvalue(L, 1);
  lua_pushinteger(L, 0);
  return 3;
}

}  // namespace

void PushRecord(lua_State* L, std::shared_ptr<Record> record) {
  if (!record) {
    lua_pushnil(L);
    return;
  }
  Core* core = CoreOf(L);
  void* mem = lua_newuserdatauv(L, sizeof(Box), 1);
  Box* b = new (mem) Box();
  // Both raw pointers are taken before the move below empties record.
  b->record = record.get();
  b->boxed = record.get();
  b->shared = std::move(record);
  // Once the metatable is on, the collector destroys the Box even if building the field table
  // raises an error.
  lua_rawgeti(L, LUA_REGISTRYINDEX, core->recordMeta);
  lua_setmetatable(L, -2);
  PushFieldTable(L, b->record->Info());
  lua_setiuservalue(L, -2, 1);
}

bool ToRecord(lua_State* L, int idx, std::shared_ptr<Record>& out) {
  Box* b = ToBox(L, idx);
  if (!b || !b->record) return false;
  // Shares ownership with the box, so out does not depend on the script value staying uncollected.
  // On failure out is left unchanged.
  out = std::shared_ptr<Record>(b->shared, b->record);
  return true;
}

bool IsRecordOf(const Record& record, const std::type_info& type) {
  const RecordInfo& info = record.Info();
  // Matches the exact type only: neither a derived record type nor an info without a type passes.
  return info.type && *info.type == type;
}

void OpenRecords(lua_State* L, Core& core) {
  // Starts empty and gains an entry for each record type PushFieldTable meets. OpenRecords has to
  // run before the first record is pushed, since the push functions find this table and the
  // metatables through the references kept in core.
  lua_newtable(L);
  core.fieldTables = luaL_ref(L, LUA_REGISTRYINDEX);

  static const luaL_Reg recordMeta[] = {{"__index", &RecordIndex},
                                        {"__newindex", &RecordNewIndex},
                                        {"__tostring", &RecordToString},
                                        {nullptr, nullptr}};
  lua_newtable(L);
  luaL_setfuncs(L, recordMeta, 0);
  lua_pushcfunction(L, [](lua_State* S) {
    if (Box* b = ToBox(S, 1)) {
      b->~Box();
      b->magic = 0;
    }
    return 0;
  });
  lua_setfield(L, -2, "__gc");
  lua_pushcfunction(L, [](lua_State* S) {
    Box* a = ToBox(S, 1);
    Box* b = ToBox(S, 2);
    // PushRecord makes a new box each time, so equality goes by the record held and not by the
    // box.
    lua_pushboolean(S, a && b && a->record && a->record == b->record);
    return 1;
  });
  lua_setfield(L, -2, "__eq");
  lua_pushliteral(L, "record");
  lua_setfield(L, -2, "__name");
  // Scripts that call getmetatable get this string instead of the table, so that way does not lead
  // them to __gc and the other handlers.
  lua_pushliteral(L, "locked");
  lua_setfield(L, -2, "__metatable");
  core.recordMeta = luaL_ref(L, LUA_REGISTRYINDEX);

  static const luaL_Reg listMeta[] = {{"__index", &ListIndex}, {"__newindex", &ListNewIndex},
                                      {"__len", &ListLen},     {"__gc", &ListGc},
                                      {"__eq", &ListEq},       {"__pairs", &ListPairs},
                                      {nullptr, nullptr}};
  lua_newtable(L);
  luaL_setfuncs(L, listMeta, 0);
  lua_pushliteral(L, "list");
  lua_setfield(L, -2, "__name");
  lua_pushliteral(L, "locked");
  lua_setfield(L, -2, "__metatable");
  core.listMeta = luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace detail
}  // namespace plat::lua
