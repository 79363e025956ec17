/*
 * Turns a record's compile-time field list into its encoder and its run-time RecordInfo. Elem
 * knows how one value is written, read, compared and printed; Member and ListOps add how a field
 * holds such values; ErasedOps and OpsFor hide the member type behind FieldOps function pointers.
 * SchemaOf builds the description on first use through MakeInfo, which checks the field list at
 * compile time and measures member offsets. Encoding then runs as code generated per record, while
 * the other operations reach members by offset and call the same FieldOps.
 */
#pragma once
// The field walking behind every record, for the codec's own sources and, through
// platform/proto/RecordDefinitions.h, the .cpp files that define records. Each NIMBLY_RECORD_IMPL
// line compiles that record's field table, its encoder (straight-line code, scalars and
// texts inline: the hot path of every request) and its create/copy/move. Everything else is
// shared, to keep hundreds of records cheap to compile: decoding and the generic operations walk
// the field table (Record.cpp), members holding records go through one implementation for all
// record types (RecordMembers.cpp), and the operations of the common member types (scalars,
// texts, their optionals and lists, a few maps) are compiled once in this library.
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/proto/detail/Formats.h"
#include "platform/proto/Record.h"
#include "platform/proto/RecordMembers.h"
#include "platform/proto/SharedList.h"
#include "platform/proto/detail/Wire.h"

namespace plat::proto::detail {

// The text is the whole signature of this function with T spelled inside it, so it has to go
// through CleanTypeName before it can serve as a record's name.
template <class T>
constexpr std::string_view RawTypeName() {
  return __PRETTY_FUNCTION__;
}
// The type's name as the compiler spells it, without anonymous-namespace prefixes.
std::string CleanTypeName(std::string_view prettyFunction);

template <class T>
inline constexpr bool kIsRecord = std::is_base_of_v<Record, T>;

// A tag is the field number shifted left by three with the wire type in the low three bits: field
// 2 with the length-delimited type 2 gives 18.
template <uint32_t N, uint32_t W>
inline constexpr uint32_t kTag = (N << 3) | W;

[[noreturn]] void ThrowDepth(const Reader& r);

// ---------------------------------------------------------------------------------------------
// Elements: one value of a field, without its tag.

template <class E, class = void>
struct Elem {
  // The condition depends on E, so it fails only when this primary template is instantiated, that
  // is, when a member type matches none of the specialisations below.
  static_assert(sizeof(E) == 0,
                "unsupported record member type: use int32_t, int64_t, bool, float, double, an int32 "
                "enum, std::string, plat::Bytes, a record, std::shared_ptr<record>, or std::optional/"
                "std::vector/std::map of these");
};

// What the varint-coded types share. Being packable means that a list of them is also accepted as
// one length-delimited run when read, although it is written with a tag per element.
template <class E, Kind K>
struct VarintElem {
  static constexpr Kind kind = K;
  static constexpr uint32_t wire = kVarint;
  static constexpr bool packable = true;
  static constexpr bool message = false;
  // A varint carries seven bits per byte, so 64 bits need up to ten bytes. WriteField adds this to
  // the tag's room and reserves both at once.
  static constexpr size_t maxSize = 10;
  static bool Equal(const E& a, const E& b) { return a == b; }
  static void Copy(E& d, const E& s) { d = s; }
};

template <>
struct Elem<int32_t> : VarintElem<int32_t, Kind::Int32> {
  // Widened with its sign before writing, as protobuf's int32 requires: -1 takes ten bytes on the
  // wire, not five. Casting straight to an unsigned 32-bit value would change the bytes.
  static void Write(Writer& w, int32_t v) { w.RawVarint(static_cast<uint64_t>(static_cast<int64_t>(v))); }
  // Keeps the low 32 bits, which undoes the sign extension of Write: the ten-byte form of -1 comes
  // back as -1. A larger value from the wire is cut to 32 bits without an error.
  static void Read(Reader& r, int32_t& v, int) { v = static_cast<int32_t>(static_cast<uint32_t>(r.Varint())); }
  static void Dump(TextOut& o, int32_t v) { o.Int(v); }
  static void ToJson(JsonOut& o, int32_t v) { o.Int(v); }
  static void FromJson(const JsonIn& in, int32_t& v) { v = in.Int32(); }
  static std::string Show(int32_t v) { return ValueText(static_cast<int64_t>(v)); }
};

template <>
struct Elem<int64_t> : VarintElem<int64_t, Kind::Int64> {
  static void Write(Writer& w, int64_t v) { w.RawVarint(static_cast<uint64_t>(v)); }
  static void Read(Reader& r, int64_t& v, int) { v = static_cast<int64_t>(r.Varint()); }
  static void Dump(TextOut& o, int64_t v) { o.Int(v); }
  static void ToJson(JsonOut& o, int64_t v) { o.Int(v); }
  static void FromJson(const JsonIn& in, int64_t& v) { v = in.Int64(); }
  static std::string Show(int64_t v) { return ValueText(v); }
};

template <>
struct Elem<bool> : VarintElem<bool, Kind::Bool> {
  static void Write(Writer& w, bool v) { w.RawVarint(v ? 1 : 0); }
  static void Read(Reader& r, bool& v, int) { v = r.Varint() != 0; }
  static void Dump(TextOut& o, bool v) { o.Bool(v); }
  static void ToJson(JsonOut& o, bool v) { o.Bool(v); }
  static void FromJson(const JsonIn& in, bool& v) { v = in.Bool(); }
  static std::string Show(bool v) { return ValueText(v); }
};

template <class E>
struct Elem<E, std::enable_if_t<std::is_enum_v<E>>> : VarintElem<E, Kind::Enum> {
  // Values travel as int32 through the casts below, so another width or an unsigned type could
  // change a number on its way out and back.
  static_assert(sizeof(E) == 4 && std::is_signed_v<std::underlying_type_t<E>>,
                "record enums need a signed 32-bit underlying type");
  static void Write(Writer& w, E v) { w.RawVarint(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v)))); }
  // The number is not checked against the named enumerators, so a value this program does not know
  // is kept and is written again unchanged.
  static void Read(Reader& r, E& v, int) { v = static_cast<E>(static_cast<int32_t>(static_cast<uint32_t>(r.Varint()))); }
  static void Dump(TextOut& o, E v) { o.Int(static_cast<int32_t>(v)); }
  static void ToJson(JsonOut& o, E v) { o.Int(static_cast<int32_t>(v)); }
  static void FromJson(const JsonIn& in, E& v) { v = static_cast<E>(in.Int32()); }
  static std::string Show(E v) { return ValueText(static_cast<int64_t>(static_cast<int32_t>(v))); }
};

template <>
struct Elem<float> {
  static constexpr Kind kind = Kind::Float;
  static constexpr uint32_t wire = kFixed32;
  static constexpr bool packable = true;
  static constexpr bool message = false;
  static constexpr size_t maxSize = 4;
  // The bits are copied with memcpy because reading a float through an integer pointer breaks the
  // aliasing rules. The payload NaN or the sign of zero thus reaches the wire as it is.
  static void Write(Writer& w, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    w.RawFixed32(bits);
  }
  static void Read(Reader& r, float& v, int) {
    uint32_t bits = r.Fixed32();
    std::memcpy(&v, &bits, 4);
  }
  // Bit-for-bit: NaN equals NaN, and -0 differs from 0 as it does on the wire.
  static bool Equal(float a, float b) { return std::memcmp(&a, &b, 4) == 0 || (std::isnan(a) && std::isnan(b)); }
  static void Copy(float& d, float s) { d = s; }
  static void Dump(TextOut& o, float v) { o.Float(v); }
  static void ToJson(JsonOut& o, float v) { o.Float(v); }
  static void FromJson(const JsonIn& in, float& v) { v = in.Float(); }
  static std::string Show(float v) { return ValueText(v); }
};

template <>
struct Elem<double> {
  static constexpr Kind kind = Kind::Double;
  static constexpr uint32_t wire = kFixed64;
  static constexpr bool packable = true;
  static constexpr bool message = false;
  static constexpr size_t maxSize = 8;
  static void Write(Writer& w, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    w.RawFixed64(bits);
  }
  static void Read(Reader& r, double& v, int) {
    uint64_t bits = r.Fixed64();
    std::memcpy(&v, &bits, 8);
  }
  // The same rule as for float: identical bits or two NaNs are equal, so 0.0 and -0.0 are reported
  // as a difference.
  static bool Equal(double a, double b) { return std::memcmp(&a, &b, 8) == 0 || (std::isnan(a) && std::isnan(b)); }
  static void Copy(double& d, double s) { d = s; }
  static void Dump(TextOut& o, double v) { o.Double(v); }
  static void ToJson(JsonOut& o, double v) { o.Double(v); }
  static void FromJson(const JsonIn& in, double& v) { v = in.Double(); }
  static std::string Show(double v) { return ValueText(v); }
};

template <class S, Kind K>
struct LenElem {
  static constexpr Kind kind = K;
  static constexpr uint32_t wire = kLen;
  static constexpr bool packable = false;
  static constexpr bool message = false;
  static void Write(Writer& w, const S& v) {
    // One reservation covers the length and the payload. Five varint bytes carry 35 bits, which is
    // enough for any length below 32 GiB.
    w.Ensure(5 + v.size());
    w.RawVarint(v.size());
    w.RawBytes(v.data(), v.size());
  }
  static void Read(Reader& r, S& v, int) {
    size_t n;
    const uint8_t* at = r.Len(n);
    // Replaces the old contents, so when a single text field occurs twice the last occurrence
    // wins. The bytes are copied out of the input, which need not outlive the record.
    v.assign(reinterpret_cast<const typename S::value_type*>(at), reinterpret_cast<const typename S::value_type*>(at) + n);
  }
  static bool Equal(const S& a, const S& b) { return a == b; }
  static void Copy(S& d, const S& s) { d = s; }
  static std::string Show(const S& v) { return ValueText(v); }
};

template <>
struct Elem<std::string> : LenElem<std::string, Kind::Text> {
  static constexpr size_t maxSize = 0;  // sized by Write itself
  static void Dump(TextOut& o, const std::string& v) { o.Text(v); }
  static void ToJson(JsonOut& o, const std::string& v) { o.Text(v); }
  static void FromJson(const JsonIn& in, std::string& v) { v = in.Text(); }
};

template <>
struct Elem<plat::Bytes> : LenElem<plat::Bytes, Kind::Bytes> {
  static constexpr size_t maxSize = 0;
  static void Dump(TextOut& o, const plat::Bytes& v) { o.Bytes(v); }
  static void ToJson(JsonOut& o, const plat::Bytes& v) { o.Bytes(v); }
  static void FromJson(const JsonIn& in, plat::Bytes& v) { v = in.Bytes(); }
};

// A nested record held by value.
template <class R>
struct Elem<R, std::enable_if_t<kIsRecord<R>>> {
  static constexpr Kind kind = Kind::Record;
  static constexpr uint32_t wire = kLen;
  static constexpr bool packable = false;
  static constexpr bool message = true;
  static constexpr size_t maxSize = 0;
  static const RecordInfo& Schema() { return R::Schema(); }
  static void Write(Writer& w, const R& v) {
    // The encoder is looked up once per record type, on the first write, and then called directly.
    // Fetching it here rather than while the schema is being built also lets a record type contain
    // itself through a pointer or a list.
    static const auto encode = R::Schema().encode;
    // The length stands before a payload whose size is known only after encoding, so BeginLen
    // marks the place and EndLen completes it. The two calls must pair up around encode.
    size_t mark = w.BeginLen();
    encode(v, w);
    w.EndLen(mark);
  }
  // Inside a list: the length takes as many bytes as the previous element's did.
  static void WriteHinted(Writer& w, const R& v, int& lengthBytes) {
    static const auto encode = R::Schema().encode;
    size_t mark = w.BeginLen(lengthBytes);
    encode(v, w);
    // The returned count becomes the guess for the next element. Neighbouring records tend to be
    // of similar size: after one of 200 bytes, whose length takes two varint bytes, the next one
    // starts with room for two.
    lengthBytes = w.EndLen(mark, lengthBytes);
  }
  static void Read(Reader& r, R& v, int depth) {
    static const auto decode = R::Schema().decode;
    Reader sub = r.Sub();
    // The nesting level is passed down by value and checked before going deeper, so nested input
    // ends in an error instead of exhausting the stack.
    if (depth + 1 > kMaxDepth) ThrowDepth(r);
    // Decoding merges into v: fields that are absent from this payload keep the values they had.
    // The sub-reader ends with the payload, so the nested record cannot read into its parent's
    // next field.
    decode(v, sub, depth + 1);
  }
  static bool Equal(const R& a, const R& b, Difference* d) { return R::Schema().equal(a, b, d); }
  // Goes through the field table, so records nested in this one are cloned too, where plain
  // assignment would share those held by pointer.
  static void Copy(R& d, const R& s) { R::Schema().deepCopy(d, s); }
  static void DumpBody(TextOut& o, const R& v) { R::Schema().dump(v, o); }
  static void ToJson(JsonOut& o, const R& v) { R::Schema().toJson(v, o); }
  static void FromJson(const JsonIn& in, R& v) { R::Schema().fromJson(v, in); }
};

// A nested record held by reference; null writes nothing.
template <class R>
struct Elem<std::shared_ptr<R>, std::enable_if_t<kIsRecord<R>>> {
  using Value = Elem<R>;
  static constexpr Kind kind = Kind::Record;
  static constexpr uint32_t wire = kLen;
  static constexpr bool packable = false;
  static constexpr bool message = true;
  static constexpr size_t maxSize = 0;
  static const RecordInfo& Schema() { return R::Schema(); }
  static void Write(Writer& w, const std::shared_ptr<R>& v) {
    if (v) {
      Value::Write(w, *v);
    } else {
      // The caller has already written the tag, which must be followed by a length. Zero makes
      // this an empty message, so a reader gets a default record here and not a null.
      w.Ensure(1);
      w.RawVarint(0);
    }
  }
  static void Read(Reader& r, std::shared_ptr<R>& v, int depth) {
    // A record already held is reused, so a second occurrence of the field merges into the first,
    // as protobuf asks of nested messages.
    if (!v) v = std::make_shared<R>();
    Value::Read(r, *v, depth);
  }
  static bool Equal(const std::shared_ptr<R>& a, const std::shared_ptr<R>& b, Difference* d) {
    // One null makes the two unequal even if the other record has nothing but default values. The
    // report shows just which side is null, without listing the record's fields.
    if (!a || !b) {
      if (!a && !b) return true;
      if (d) {
        d->left = a ? "{...}" : "null";
        d->right = b ? "{...}" : "null";
      }
      return false;
    }
    // Two pointers to the same record are equal without walking its fields, which saves time for
    // records shared between caches.
    return a == b || Value::Equal(*a, *b, d);
  }
  static void Copy(std::shared_ptr<R>& d, const std::shared_ptr<R>& s) {
    if (!s) {
      d.reset();
      return;
    }
    // The copy is completed in a new record before the pointer is replaced. Other owners of the
    // old record keep it unchanged, and an exception while copying leaves d as it was.
    auto fresh = std::make_shared<R>();
    Value::Copy(*fresh, *s);
    d = std::move(fresh);
  }
  static void DumpBody(TextOut& o, const std::shared_ptr<R>& v) {
    if (v) Value::DumpBody(o, *v);
  }
  static void ToJson(JsonOut& o, const std::shared_ptr<R>& v) {
    if (v) {
      Value::ToJson(o, *v);
    } else {
      o.Null();
    }
  }
  static void FromJson(const JsonIn& in, std::shared_ptr<R>& v) {
    if (in.IsNull()) {
      v.reset();
      return;
    }
    // JSON is merged into the record already held, so its other owners see the new values as well.
    // A null above only drops this holder's pointer and leaves the record to them.
    if (!v) v = std::make_shared<R>();
    Value::FromJson(in, *v);
  }
};

// Equality of any element, with or without a difference report.
template <class E>
bool ElemEqual(const E& a, const E& b, Difference* d) {
  // Records fill in the report themselves, down to the field that differs. For scalars and texts
  // it is filled in here, and the callers then add the path from the inside out.
  if constexpr (Elem<E>::message) {
    return Elem<E>::Equal(a, b, d);
  } else {
    if (Elem<E>::Equal(a, b)) return true;
    if (d) {
      d->left = Elem<E>::Show(a);
      d->right = Elem<E>::Show(b);
    }
    return false;
  }
}

// One element written as field N (tag included).
template <uint32_t N, class E>
inline void WriteField(Writer& w, const E& v) {
  using EL = Elem<E>;
  if constexpr (EL::maxSize > 0) {
    // A tag takes at most five bytes, since a field number has 29 bits and the wire type three.
    // Tag and value fit in one reservation when the value has a known maximum size.
    w.Ensure(5 + EL::maxSize);
    w.template Tag<kTag<N, EL::wire>>();
    EL::Write(w, v);
  } else {
    // Texts, bytes and records have no maximum size, so only the tag is reserved here and their
    // own Write makes room for the rest.
    w.Ensure(5);
    w.template Tag<kTag<N, EL::wire>>();
    EL::Write(w, v);
  }
}

// One element written as field `number` (tag included).
template <class E>
inline void WriteFieldAt(Writer& w, uint32_t number, const E& v) {
  using EL = Elem<E>;
  w.Ensure(5 + EL::maxSize);
  // The tag is computed at run time, because the erased operations get the field number as an
  // argument. Field 6 holding a varint gives 48, a single byte.
  w.RawVarint(number << 3 | EL::wire);
  EL::Write(w, v);
}

// One element as a text-format field.
template <class E>
void DumpField(TextOut& o, const char* name, const E& v) {
  if constexpr (Elem<E>::message) {
    o.Open(name);
    Elem<E>::DumpBody(o, v);
    o.Close();
  } else {
    o.Name(name);
    Elem<E>::Dump(o, v);
    o.End();
  }
}

inline void CheckWire(const Reader& r, uint32_t wt, uint32_t expected, uint32_t number, const char* name) {
  if (wt != expected) r.WrongWireType(number, name, wt);
}

// Reads one occurrence of a list field: a single element, or a packed run of scalars.
template <class E, class List, class Add>
void ReadListOccurrence(Reader& r, List& list, uint32_t wt, uint32_t number, const char* name, int depth, Add&& add) {
  using EL = Elem<E>;
  // The element's own wire type is tested first. A text is itself length-delimited and not
  // packable, so its payload is never taken for a packed run.
  if (wt == EL::wire) {
    // Done for the first element only, when the list is still empty: the run of equal tags ahead
    // is counted and the vector allocated once instead of growing step by step.
    if (list.empty()) list.reserve(r.CountRun(number << 3 | wt));
    add(r, depth);
    return;
  }
  if constexpr (EL::packable) {
    if (wt == kLen) {
      Reader run = r.Sub();
      // Fixed-size elements can be counted from the length of the run: 12 bytes of floats make 3.
      // Varints differ in size, so for them the vector grows as it is filled.
      if constexpr (EL::wire == kFixed32 || EL::wire == kFixed64) list.reserve(list.size() + run.Left() / EL::maxSize);
      while (!run.AtEnd()) add(run, depth);
      return;
    }
  }
  // Reached when the input has neither the element's wire type nor, for packable elements, a
  // packed run.
  r.WrongWireType(number, name, wt);
}

// ---------------------------------------------------------------------------------------------
// Members: how a field holds its elements.

template <class E>
constexpr void DescribeElem(FieldInfo& f) {
  f.kind = Elem<E>::kind;
  // Stores the address of the schema function and does not call it. A record that contains a list
  // of its own type would otherwise need its description while that description is still being
  // built.
  if constexpr (Elem<E>::message) f.record = &Elem<E>::Schema;
}

// A required single element (a record by value included).
template <class M>
struct SingleMember {
  using EL = Elem<M>;
  static constexpr Label label = Label::Required;
  static constexpr void Describe(FieldInfo& f) { DescribeElem<M>(f); }
  static void Encode(Writer& w, const M& v, uint32_t number) {
    WriteFieldAt(w, number, v);
  }
  static void Decode(Reader& r, M& v, uint32_t wt, uint32_t number, const char* name, int depth) {
    CheckWire(r, wt, EL::wire, number, name);
    // Reads straight into the member: a repeated scalar overwrites the earlier one, while a nested
    // record merges.
    EL::Read(r, v, depth);
  }
  static bool Equal(const M& a, const M& b, Difference* d) { return ElemEqual(a, b, d); }
  static void Dump(TextOut& o, const char* name, const M& v) { DumpField(o, name, v); }
  static void ToJson(JsonOut& o, const M& v) { EL::ToJson(o, v); }
  static void FromJson(const JsonIn& in, M& v) {
    if (in.IsNull()) return;  // null for a value that cannot be null: keep the initial value
    EL::FromJson(in, v);
  }
  static void Copy(M& d, const M& s) { EL::Copy(d, s); }
};

// Catches the member types without a form of their own below. An unsupported type also lands here
// and then fails on the message in the primary Elem.
template <class M>
struct Member : SingleMember<M> {};

// Bytes are one value, not a list of small numbers.
template <>
struct Member<plat::Bytes> : SingleMember<plat::Bytes> {};

// An optional-presence value (nullable text included): written only when it holds a value.
template <class E>
struct OptionalMember {
  using EL = Elem<E>;
  static constexpr Label label = Label::Optional;
  static constexpr void Describe(FieldInfo& f) { DescribeElem<E>(f); }
  static void Encode(Writer& w, const std::optional<E>& v, uint32_t number) {
    // Presence decides, not the value: an optional int32 holding 0 as field 3 is written as the
    // bytes 24 0, while an empty one writes nothing.
    if (v) WriteFieldAt(w, number, *v);
  }
  static void Decode(Reader& r, std::optional<E>& v, uint32_t wt, uint32_t number, const char* name, int depth) {
    CheckWire(r, wt, EL::wire, number, name);
    // Created only when absent, so that a second occurrence of a nested record merges into the
    // value already read.
    if (!v) v.emplace();
    EL::Read(r, *v, depth);
  }
  static bool Equal(const std::optional<E>& a, const std::optional<E>& b, Difference* d) {
    if (a && b) return ElemEqual(*a, *b, d);
    if (!a && !b) return true;
    if (d) {
      // Both sides start as null and the side that holds a value is then overwritten, so the
      // report names the present value against null.
      d->left = "null";
      d->right = "null";
      if constexpr (EL::message) {
        (a ? d->left : d->right) = "{...}";
      } else {
        (a ? d->left : d->right) = EL::Show(a ? *a : *b);
      }
    }
    return false;
  }
  static void Dump(TextOut& o, const char* name, const std::optional<E>& v) {
    if (v) DumpField(o, name, *v);
  }
  static void ToJson(JsonOut& o, const std::optional<E>& v) {
    if (v) {
      EL::ToJson(o, *v);
    } else {
      o.Null();
    }
  }
  static void FromJson(const JsonIn& in, std::optional<E>& v) {
    // Null clears an optional value, whereas a required member keeps what it had.
    if (in.IsNull()) {
      v.reset();
      return;
    }
    if (!v) v.emplace();
    EL::FromJson(in, *v);
  }
  static void Copy(std::optional<E>& d, const std::optional<E>& s) {
    if (!s) {
      d.reset();
      return;
    }
    if (!d) d.emplace();
    EL::Copy(*d, *s);
  }
};

template <class E>
struct Member<std::optional<E>> : OptionalMember<E> {};
// An exact specialisation wins over the partial ones for std::optional<E> and
// std::optional<std::vector<E>>, so nullable bytes remain one value on the wire.
template <>
struct Member<std::optional<plat::Bytes>> : OptionalMember<plat::Bytes> {};

template <class E>
struct ListOps {
  using EL = Elem<E>;
  using List = std::vector<E>;
  static void Encode(Writer& w, const List& list, uint32_t number) {
    // Members that are lists of records take the type-erased path through OpsFor. In this header
    // the record branches of ListOps serve lists of records held as map values, so a change to the
    // list rules has to be made in both places.
    if constexpr (EL::message) {
      int lengthBytes = 1;
      for (const auto& v : list) {
        if constexpr (kIsRecord<E>) {
          w.Ensure(5);
          w.RawVarint(number << 3 | kLen);
          Elem<E>::WriteHinted(w, v, lengthBytes);
        } else {
          // Positions are not kept: a list of three with a null in the middle is read back as two
          // elements.
          if (!v) continue;  // a null element writes nothing, as a null record does
          w.Ensure(5);
          w.RawVarint(number << 3 | kLen);
          Elem<typename E::element_type>::WriteHinted(w, *v, lengthBytes);
        }
      }
    } else {
      // Every element gets its own tag: {1, 2} as field 6 becomes 48 1 48 2. The cast turns what
      // std::vector<bool> yields into a plain bool.
      for (const auto& v : list) WriteFieldAt(w, number, static_cast<const E&>(v));
    }
  }
  static void Decode(Reader& r, List& list, uint32_t wt, uint32_t number, const char* name, int depth) {
    ReadListOccurrence<E>(r, list, wt, number, name, depth, [&list](Reader& in, int dep) {
      if constexpr (EL::message) {
        // The record is appended first and decoded in place, which avoids moving it afterwards.
        list.emplace_back();
        EL::Read(in, list.back(), dep);
      } else {
        // Read into a local because std::vector<bool> has no bool element that a reference could
        // bind to.
        E v{};
        EL::Read(in, v, dep);
        list.push_back(std::move(v));
      }
    });
  }
  static bool Equal(const List& a, const List& b, Difference* d) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
      if (!ElemEqual<E>(a[i], b[i], d)) {
        // The element has already written the inner part of the path, and the index is put in
        // front of it, so that the outermost name ends up first.
        if (d) d->Prefix("[" + std::to_string(i) + "]");
        return false;
      }
    }
    if (a.size() == b.size()) return true;
    if (d) {
      // The common part was equal, so the lists differ at the first index that one of them lacks.
      // For {1, 2} against {1, 2, 3} the path is [2], left is "absent (size 2)" and right is
      // "present (size 3)".
      d->path = "[" + std::to_string(n) + "]";
      d->left = a.size() > n ? "present" : "absent";
      d->right = b.size() > n ? "present" : "absent";
      d->left += " (size " + std::to_string(a.size()) + ")";
      d->right += " (size " + std::to_string(b.size()) + ")";
    }
    return false;
  }
  static void Dump(TextOut& o, const char* name, const List& list) {
    // An empty list leaves no trace in the dump, just as it writes no bytes.
    if (list.empty()) return;
    if constexpr (EL::message) {
      for (const auto& v : list) {
        if constexpr (!kIsRecord<E>) {
          if (!v) continue;
          DumpField(o, name, *v);
        } else {
          DumpField(o, name, v);
        }
      }
    } else {
      // Scalars and texts share one line in brackets, such as "name: [1, 2]", while records above
      // get a block each.
      o.Name(name);
      o.ListBegin();
      for (const auto& v : list) {
        o.ListItem();
        EL::Dump(o, static_cast<const E&>(v));
      }
      o.ListEnd();
      o.End();
    }
  }
  static void ToJson(JsonOut& o, const List& list) {
    o.BeginArray();
    for (const auto& v : list) EL::ToJson(o, static_cast<const E&>(v));
    o.EndArray();
  }
  static void FromJson(const JsonIn& in, List& list) {
    // Checked before the list is cleared, so a value of the wrong type leaves the old elements in
    // place. A bad element found later leaves the list partly filled.
    in.ExpectArray();
    size_t n = in.Size();
    // JSON replaces the list, unlike decoding, where every occurrence of the field appends to it.
    list.clear();
    list.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      JsonIn item = in.At(i);
      if constexpr (EL::message) {
        list.emplace_back();
        if constexpr (kIsRecord<E>) {
          if (item.IsNull()) item.Fail("a list element cannot be null");
        }
        EL::FromJson(item, list.back());
      } else {
        E v{};
        EL::FromJson(item, v);
        list.push_back(std::move(v));
      }
    }
  }
  static void Copy(List& d, const List& s) {
    if constexpr (EL::message) {
      // The destination is emptied before the source is read, so d and s must be two different
      // lists. Starting from new elements also means that nothing of the old records remains in
      // the copies.
      d.clear();
      d.resize(s.size());
      for (size_t i = 0; i < s.size(); ++i) EL::Copy(d[i], s[i]);
    } else {
      d = s;
    }
  }
};

template <class E>
struct Member<std::vector<E>> {
  using Ops = ListOps<E>;
  static constexpr Label label = Label::Repeated;
  static constexpr void Describe(FieldInfo& f) { DescribeElem<E>(f); }
  static void Encode(Writer& w, const std::vector<E>& v, uint32_t number) {
    Ops::Encode(w, v, number);
  }
  static void Decode(Reader& r, std::vector<E>& v, uint32_t wt, uint32_t number, const char* name, int depth) {
    Ops::Decode(r, v, wt, number, name, depth);
  }
  static bool Equal(const std::vector<E>& a, const std::vector<E>& b, Difference* d) { return Ops::Equal(a, b, d); }
  static void Dump(TextOut& o, const char* name, const std::vector<E>& v) { Ops::Dump(o, name, v); }
  static void ToJson(JsonOut& o, const std::vector<E>& v) { Ops::ToJson(o, v); }
  static void FromJson(const JsonIn& in, std::vector<E>& v) {
    // This list cannot be null, so a JSON null is read as an empty one.
    if (in.IsNull()) {
      v.clear();
      return;
    }
    Ops::FromJson(in, v);
  }
  static void Copy(std::vector<E>& d, const std::vector<E>& s) { Ops::Copy(d, s); }
};

// A list held by reference (SharedList.h): the list's encoding; a deep copy is a list of its own.
template <class E>
struct Member<SharedList<E>> {
  static_assert(!Elem<E>::message, "a shared list holds numbers, flags, enums or texts");
  using Ops = ListOps<E>;
  static constexpr Label label = Label::Repeated;
  static constexpr void Describe(FieldInfo& f) { DescribeElem<E>(f); }
  static void Encode(Writer& w, const SharedList<E>& v, uint32_t number) { Ops::Encode(w, v.list(), number); }
  static void Decode(Reader& r, SharedList<E>& v, uint32_t wt, uint32_t number, const char* name, int depth) {
    // Appends to the list object itself, so other records that share it see the decoded elements.
    Ops::Decode(r, v.list(), wt, number, name, depth);
  }
  static bool Equal(const SharedList<E>& a, const SharedList<E>& b, Difference* d) {
    return Ops::Equal(a.list(), b.list(), d);
  }
  static void Dump(TextOut& o, const char* name, const SharedList<E>& v) { Ops::Dump(o, name, v.list()); }
  static void ToJson(JsonOut& o, const SharedList<E>& v) { Ops::ToJson(o, v.list()); }
  static void FromJson(const JsonIn& in, SharedList<E>& v) {
    // Built apart and then assigned, which gives this record a new list. Records that share the
    // old list keep it, and a value that fails to parse leaves the member untouched.
    std::vector<E> list;
    if (!in.IsNull()) Ops::FromJson(in, list);
    v = std::move(list);
  }
  static void Copy(SharedList<E>& d, const SharedList<E>& s) { d = s.list(); }
};

// A list that may be null.
template <class E>
struct Member<std::optional<std::vector<E>>> {
  using Ops = ListOps<E>;
  using List = std::vector<E>;
  static constexpr Label label = Label::Repeated;
  static constexpr void Describe(FieldInfo& f) {
    DescribeElem<E>(f);
    f.nullableList = true;
  }
  static void Encode(Writer& w, const std::optional<List>& v, uint32_t number) {
    // Neither a null list nor an empty one writes any bytes, so the two cannot be told apart after
    // decoding: both come back null in a new record. JSON keeps the difference as null and [].
    if (v) Ops::Encode(w, *v, number);
  }
  static void Decode(Reader& r, std::optional<List>& v, uint32_t wt, uint32_t number, const char* name, int depth) {
    if (v) {
      Ops::Decode(r, *v, wt, number, name, depth);
      return;
    }
    List list;  // an empty packed run leaves the list null: only an element makes it non-null
    Ops::Decode(r, list, wt, number, name, depth);
    if (!list.empty()) v = std::move(list);
  }
  static bool Equal(const std::optional<List>& a, const std::optional<List>& b, Difference* d) {
    if (a && b) return Ops::Equal(*a, *b, d);
    if (!a && !b) return true;
    // A null list differs from an empty one here: the report then reads "null" against "list of
    // 0".
    if (d) {
      d->left = a ? "list of " + std::to_string(a->size()) : "null";
      d->right = b ? "list of " + std::to_string(b->size()) : "null";
    }
    return false;
  }
  static void Dump(TextOut& o, const char* name, const std::optional<List>& v) {
    if (v) Ops::Dump(o, name, *v);
  }
  static void ToJson(JsonOut& o, const std::optional<List>& v) {
    if (v) {
      Ops::ToJson(o, *v);
    } else {
      o.Null();
    }
  }
  static void FromJson(const JsonIn& in, std::optional<List>& v) {
    if (in.IsNull()) {
      v.reset();
      return;
    }
    if (!v) v.emplace();
    Ops::FromJson(in, *v);
  }
  static void Copy(std::optional<List>& d, const std::optional<List>& s) {
    if (!s) {
      d.reset();
      return;
    }
    if (!d) d.emplace();
    Ops::Copy(*d, *s);
  }
};

// ---- Maps ----

template <class K>
struct MapKey {
  static_assert(std::is_same_v<K, int32_t> || std::is_same_v<K, int64_t> || std::is_same_v<K, bool> ||
                    std::is_same_v<K, std::string> || std::is_enum_v<K>,
                "map keys are int32_t, int64_t, bool, std::string or an int32 enum");
  // JSON object keys are texts, so numbers, flags and enums are spelled out here and read back by
  // Parse. An enum key appears as its number.
  static std::string Text(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
      return k;
    } else if constexpr (std::is_same_v<K, bool>) {
      return k ? "true" : "false";
    } else {
      return std::to_string(static_cast<int64_t>(k));
    }
  }
  // The key as it shows in a difference path: texts quoted, numbers as they are.
  static std::string Path(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
      return "[" + ValueText(std::string_view(k)) + "]";
    } else {
      return "[" + Text(k) + "]";
    }
  }
  static K Parse(const JsonIn& at, const std::string& text);
};

int64_t ParseMapKeyInt(const JsonIn& at, const std::string& text, int64_t lo, int64_t hi);
bool ParseMapKeyBool(const JsonIn& at, const std::string& text);

template <class K>
K MapKey<K>::Parse(const JsonIn& at, const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<K, bool>) {
    return ParseMapKeyBool(at, text);
  } else if constexpr (std::is_same_v<K, int64_t>) {
    return ParseMapKeyInt(at, text, INT64_MIN, INT64_MAX);
  } else {
    // Keys of int32 and enum type pass the 32-bit limits to the parser, so that the cast back to K
    // does not cut a parsed value.
    return static_cast<K>(ParseMapKeyInt(at, text, INT32_MIN, INT32_MAX));
  }
}

// The value of a map entry: an element, or a list wrapped in a record of one repeated field.
template <class V>
struct MapValue {
  using EL = Elem<V>;
  static constexpr bool list = false;
  static constexpr void Describe(FieldInfo& f) { DescribeElem<V>(f); }
  static void Write(Writer& w, const V& v) {
    if constexpr (EL::message && !kIsRecord<V>) {
      if (!v) {  // a null record value is written as an empty one
        // Five bytes for the tag and one for the zero length. Since the entry says nothing of
        // null, it is read back as a default record.
        w.Ensure(6);
        w.template Tag<kTag<2, kLen>>();
        w.RawVarint(0);
        return;
      }
    }
    WriteField<2>(w, v);
  }
  static void Read(Reader& r, V& v, uint32_t wt, int depth) {
    CheckWire(r, wt, EL::wire, 2, "value");
    EL::Read(r, v, depth);
  }
  // An entry that arrives without a value still gets a record, so a decoded map holds no null
  // pointers. Other value types are already complete after V{}.
  static void Fresh(V& v) {
    if constexpr (EL::message && !kIsRecord<V>) v = std::make_shared<typename V::element_type>();
  }
  static bool Equal(const V& a, const V& b, Difference* d) { return ElemEqual(a, b, d); }
  static void Dump(TextOut& o, const V& v) {
    if constexpr (EL::message && !kIsRecord<V>) {
      o.Open("value");
      // The value block is opened for a null record too, so each entry of the dump shows a key and
      // a value.
      if (v) EL::DumpBody(o, v);
      o.Close();
    } else {
      DumpField(o, "value", v);
    }
  }
  static void ToJson(JsonOut& o, const V& v) { EL::ToJson(o, v); }
  static void FromJson(const JsonIn& in, V& v) { EL::FromJson(in, v); }
  static void Copy(V& d, const V& s) { EL::Copy(d, s); }
};

template <class E>
struct MapValue<std::vector<E>> {
  using Ops = ListOps<E>;
  using List = std::vector<E>;
  static constexpr bool list = true;
  static constexpr void Describe(FieldInfo& f) {
    DescribeElem<E>(f);
    f.mapValueIsList = true;
  }
  // Protobuf map values cannot be repeated, so the list is wrapped in a message with the list as
  // its field 1. The list {5, 6} of int32 gives the wrapped payload 8 5 8 6, placed under tag 18.
  static void Write(Writer& w, const List& v) {
    w.Ensure(5);
    w.template Tag<kTag<2, kLen>>();
    size_t mark = w.BeginLen();
    Ops::Encode(w, v, 1);
    w.EndLen(mark);
  }
  static void Read(Reader& r, List& v, uint32_t wt, int depth) {
    CheckWire(r, wt, kLen, 2, "value");
    Reader sub = r.Sub();
    // The wrapper is a message of its own and counts as one level of nesting, although no record
    // type stands for it.
    if (depth + 1 > kMaxDepth) ThrowDepth(r);
    while (!sub.AtEnd()) {
      uint32_t tag = sub.Tag();
      if ((tag >> 3) == 1) {
        // The wrapper may hold many occurrences of field 1, packed or not, and each adds to v.
        // Other field numbers are skipped so that unknown data does not stop the decoding.
        Ops::Decode(sub, v, tag & 7, 1, "list", depth + 1);
      } else {
        sub.Skip(tag & 7, tag >> 3, depth + 1);
      }
    }
  }
  static void Fresh(List&) {}
  static bool Equal(const List& a, const List& b, Difference* d) { return Ops::Equal(a, b, d); }
  static void Dump(TextOut& o, const List& v) {
    o.Open("value");
    Ops::Dump(o, "list", v);
    o.Close();
  }
  static void ToJson(JsonOut& o, const List& v) { Ops::ToJson(o, v); }
  static void FromJson(const JsonIn& in, List& v) {
    if (in.IsNull()) {
      v.clear();
      return;
    }
    Ops::FromJson(in, v);
  }
  static void Copy(List& d, const List& s) { Ops::Copy(d, s); }
};

template <class K, class V>
struct Member<std::map<K, V>> {
  using Map = std::map<K, V>;
  using KE = Elem<K>;
  using VT = MapValue<V>;
  static constexpr Label label = Label::Map;
  static constexpr void Describe(FieldInfo& f) {
    f.keyKind = KE::kind;
    VT::Describe(f);
  }
  static void Encode(Writer& w, const Map& m, uint32_t number) {
    // std::map iterates in key order, so equal maps give the same bytes however they were filled.
    for (const auto& [k, v] : m) {
      w.Ensure(5);
      w.RawVarint(number << 3 | kLen);
      size_t mark = w.BeginLen();
      // Key and value are written even at their defaults: an entry with key 0 still carries its
      // key field.
      WriteField<1>(w, k);
      VT::Write(w, v);
      w.EndLen(mark);
    }
  }
  static void Decode(Reader& r, Map& m, uint32_t wt, uint32_t number, const char* name, int depth) {
    CheckWire(r, wt, kLen, number, name);
    Reader entry = r.Sub();
    if (depth + 1 > kMaxDepth) ThrowDepth(r);
    // Key and value may come in either order and either may be missing, in which case the default
    // stands: an entry with no fields adds the key 0 or an empty text.
    K key{};
    V value{};
    bool valueSeen = false;
    while (!entry.AtEnd()) {
      uint32_t tag = entry.Tag();
      uint32_t num = tag >> 3;
      if (num == 1) {
        CheckWire(entry, tag & 7, KE::wire, 1, "key");
        KE::Read(entry, key, depth + 1);
      } else if (num == 2) {
        valueSeen = true;
        VT::Read(entry, value, tag & 7, depth + 1);
      } else {
        entry.Skip(tag & 7, num, depth + 1);
      }
    }
    // Has to wait until the whole entry is read, since a value may follow the key or precede it.
    if (!valueSeen) VT::Fresh(value);
    // The last entry for a key wins, and it replaces the earlier value instead of merging with it.
    // An error inside the entry is thrown before this point, so a half-read entry is not stored.
    m.insert_or_assign(std::move(key), std::move(value));
  }
  static bool Equal(const Map& a, const Map& b, Difference* d) {
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
      if (ia->first != ib->first) {
        if (d) {
          // Both maps are sorted, so at the first unequal pair the smaller key is the one the
          // other map lacks. For keys {1, 3} against {1, 2} the pair is 3 and 2: the path is [2],
          // left is absent and right is present.
          const K& missing = ia->first < ib->first ? ia->first : ib->first;
          d->path = MapKey<K>::Path(missing);
          d->left = ia->first < ib->first ? "present" : "absent";
          d->right = ia->first < ib->first ? "absent" : "present";
        }
        return false;
      }
      if (!VT::Equal(ia->second, ib->second, d)) {
        if (d) d->Prefix(MapKey<K>::Path(ia->first));
        return false;
      }
    }
    if (ia == a.end() && ib == b.end()) return true;
    if (d) {
      // One map ended first and everything before was equal, so the next key of the longer map is
      // the first difference.
      const K& extra = ia != a.end() ? ia->first : ib->first;
      d->path = MapKey<K>::Path(extra);
      d->left = ia != a.end() ? "present" : "absent";
      d->right = ia != a.end() ? "absent" : "present";
    }
    return false;
  }
  static void Dump(TextOut& o, const char* name, const Map& m) {
    for (const auto& [k, v] : m) {
      o.Open(name);
      DumpField(o, "key", k);
      VT::Dump(o, v);
      o.Close();
    }
  }
  static void ToJson(JsonOut& o, const Map& m) {
    o.BeginObject();
    for (const auto& [k, v] : m) {
      o.Key(MapKey<K>::Text(k));
      VT::ToJson(o, v);
    }
    o.EndObject();
  }
  static void FromJson(const JsonIn& in, Map& m) {
    // The map is replaced and not merged. It is emptied before the entries are read, so an entry
    // that fails leaves just the ones stored before it.
    m.clear();
    if (in.IsNull()) return;
    in.ExpectObject();
    for (const auto& [text, value] : in.Members()) {
      K key = MapKey<K>::Parse(value, text);
      V v{};
      // Gives the value a record to read into. A JSON null still ends as a null pointer, because
      // the element's FromJson resets it.
      VT::Fresh(v);
      VT::FromJson(value, v);
      m.insert_or_assign(std::move(key), std::move(v));
    }
  }
  static void Copy(Map& d, const Map& s) {
    // The destination is emptied first, so d and s must be different maps. Values are copied
    // deeply: the copy owns its records.
    d.clear();
    for (const auto& [k, v] : s) {
      V copy{};
      VT::Copy(copy, v);
      d.emplace(k, std::move(copy));
    }
  }
};

// ---------------------------------------------------------------------------------------------
// Operations per member type, behind the field tables.

// Members that are not records: the traits above, behind type-erased entry points. The common
// types are compiled once in this library (see the extern declarations at the end).
template <class M>
struct ErasedOps {
  // Declared here and defined outside the class on purpose: functions defined inside a class are
  // inline, and an extern template declaration does not keep inline functions from being
  // instantiated in every source.
  static void Encode(const FieldOps&, Writer& w, const void* m, uint32_t number);
  static void Decode(const FieldOps&, Reader& r, void* m, uint32_t wt, uint32_t number, const char* name, int depth);
  static bool Equal(const FieldOps&, const void* a, const void* b, Difference* d);
  static void Dump(const FieldOps&, TextOut& o, const char* name, const void* m);
  static void ToJson(const FieldOps&, JsonOut& o, const void* m);
  static void FromJson(const FieldOps&, const JsonIn& in, void* m);
  static void Copy(const FieldOps&, void* d, const void* s);
  static void Assign(const FieldOps&, void* d, const void* s);
  static constexpr FieldOps Make() {
    // Describe is run on a temporary at compile time to learn the kinds and flags of M, so they
    // are stated once, in Member. The null context is fine because these functions ignore their
    // FieldOps argument.
    FieldInfo f{};
    Member<M>::Describe(f);
    return FieldOps{&Encode, &Decode, &Equal, &Dump, &ToJson, &FromJson, &Copy, &Assign, nullptr, Member<M>::label,
                    f.kind, f.keyKind, f.nullableList, f.mapValueIsList, f.record};
  }
  static constexpr FieldOps kOps = Make();
};

template <class M>
void ErasedOps<M>::Encode(const FieldOps&, Writer& w, const void* m, uint32_t number) {
  // The pointer must be that of a member of exactly type M. Nothing checks this at run time: it
  // holds because the offset and the operations in a FieldInfo come from the same field.
  Member<M>::Encode(w, *static_cast<const M*>(m), number);
}
template <class M>
void ErasedOps<M>::Decode(const FieldOps&, Reader& r, void* m, uint32_t wt, uint32_t number, const char* name,
                          int depth) {
  Member<M>::Decode(r, *static_cast<M*>(m), wt, number, name, depth);
}
template <class M>
bool ErasedOps<M>::Equal(const FieldOps&, const void* a, const void* b, Difference* d) {
  return Member<M>::Equal(*static_cast<const M*>(a), *static_cast<const M*>(b), d);
}
template <class M>
void ErasedOps<M>::Dump(const FieldOps&, TextOut& o, const char* name, const void* m) {
  Member<M>::Dump(o, name, *static_cast<const M*>(m));
}
template <class M>
void ErasedOps<M>::ToJson(const FieldOps&, JsonOut& o, const void* m) {
  Member<M>::ToJson(o, *static_cast<const M*>(m));
}
template <class M>
void ErasedOps<M>::FromJson(const FieldOps&, const JsonIn& in, void* m) {
  Member<M>::FromJson(in, *static_cast<M*>(m));
}
template <class M>
void ErasedOps<M>::Copy(const FieldOps&, void* d, const void* s) {
  Member<M>::Copy(*static_cast<M*>(d), *static_cast<const M*>(s));
}
template <class M>
void ErasedOps<M>::Assign(const FieldOps&, void* d, const void* s) {
  *static_cast<M*>(d) = *static_cast<const M*>(s);
}

// A member assigned as it stands (a record by value, a pointer to one, a list of either).
template <class M>
void AssignMember(const FieldOps&, void* d, const void* s) {
  *static_cast<M*>(d) = *static_cast<const M*>(s);
}

// Members that hold records: a few functions per record type, the rest in RecordMembers.cpp.
template <class H, class = void>
struct HolderOf;

template <class R>
struct HolderOf<R, std::enable_if_t<kIsRecord<R>>> {  // a record held by value
  // The cast goes to R first and from there to Record, so the compiler adjusts the address if the
  // Record base does not stand at the start of R.
  static const Record* Get(const void* h) { return static_cast<const R*>(h); }
  static Record* Make(void* h) { return static_cast<R*>(h); }
  // A record held by value cannot be null, so there is nothing to do. Callers look at the nullable
  // flag when the difference matters.
  static void Reset(void*) {}
  static void Clone(void* h, const Record& src) { R::Schema().deepCopy(*static_cast<R*>(h), src); }
  static std::shared_ptr<Record> Share(const void*) { return nullptr; }
  static void Set(void* h, const std::shared_ptr<Record>& src) { *static_cast<R*>(h) = static_cast<const R&>(*src); }
  static constexpr RecordHolder kHolder = {&R::Schema, false, &Get, &Make, &Reset, &Clone, &Share, &Set};
  static constexpr Label label = Label::Required;
};

template <class R>
struct HolderOf<std::shared_ptr<R>, std::enable_if_t<kIsRecord<R>>> {
  using P = std::shared_ptr<R>;
  static const Record* Get(const void* h) { return static_cast<const P*>(h)->get(); }
  // New records come from the type's own create(), so that its allocation is compiled once.
  static Record* Make(void* h) {
    P& p = *static_cast<P*>(h);
    // An existing record is returned as it is, so decoding into it merges and keeps its identity.
    if (!p) p = std::static_pointer_cast<R>(R::Schema().create());
    return p.get();
  }
  static void Reset(void* h) { static_cast<P*>(h)->reset(); }
  static void Clone(void* h, const Record& src) {
    const RecordInfo& info = R::Schema();
    // The clone is filled before the holder is changed, and the record held so far is released,
    // not overwritten, so its other owners are unaffected.
    std::shared_ptr<Record> copy = info.create();
    info.deepCopy(*copy, src);
    *static_cast<P*>(h) = std::static_pointer_cast<R>(std::move(copy));
  }
  static std::shared_ptr<Record> Share(const void* h) { return *static_cast<const P*>(h); }
  // Takes a share in src itself and copies no fields; a null src makes the holder null. The cast
  // is unchecked, so src has to be an R.
  static void Set(void* h, const std::shared_ptr<Record>& src) { *static_cast<P*>(h) = std::static_pointer_cast<R>(src); }
  static constexpr RecordHolder kHolder = {&R::Schema, true, &Get, &Make, &Reset, &Clone, &Share, &Set};
  static constexpr Label label = Label::Optional;
};

template <class H, class = void>
inline constexpr bool kIsHolder = false;
// HolderOf is only declared for other types, so naming its kHolder there is a substitution
// failure, which selects the false default instead of causing an error.
template <class H>
inline constexpr bool kIsHolder<H, std::void_t<decltype(HolderOf<H>::kHolder)>> = true;

template <class L, class = void>
struct ListOf;

template <class H>
struct ListOf<std::vector<H>, std::enable_if_t<kIsHolder<H>>> {
  using V = std::vector<H>;
  static bool Present(const void*) { return true; }
  static void* Engage(void* l) { return l; }
  static void Disengage(void* l) { static_cast<V*>(l)->clear(); }
  static const void* Vector(const void* l) { return l; }
  static size_t Size(const void* v) { return static_cast<const V*>(v)->size(); }
  // The index must be below the size, as there is no range check.
  static const void* At(const void* v, size_t i) { return static_cast<const V*>(v)->data() + i; }
  // The address is good until the vector grows again, so the new element has to be filled before
  // the next Append unless enough room was reserved.
  static void* Append(void* v) { return &static_cast<V*>(v)->emplace_back(); }
  static void Clear(void* v) { static_cast<V*>(v)->clear(); }
  static void Reserve(void* v, size_t n) { static_cast<V*>(v)->reserve(n); }
  static constexpr RecordList kList = {HolderOf<H>::kHolder, &Present, &Engage, &Disengage, &Vector,
                                       &Size, &At, &Append, &Clear, &Reserve};
  static constexpr bool nullable = false;
};

template <class H>
struct ListOf<std::optional<std::vector<H>>, std::enable_if_t<kIsHolder<H>>> {
  using Inner = ListOf<std::vector<H>>;
  using O = std::optional<std::vector<H>>;
  static bool Present(const void* l) { return static_cast<const O*>(l)->has_value(); }
  // Leaves a list that exists as it is and returns the address of the vector inside the optional,
  // which is what the element functions expect.
  static void* Engage(void* l) {
    O& o = *static_cast<O*>(l);
    if (!o) o.emplace();
    return &*o;
  }
  static void Disengage(void* l) { static_cast<O*>(l)->reset(); }
  // The list must be present: dereferencing an empty optional is undefined, so Present has to be
  // asked first. The first star follows the pointer and the second opens the optional.
  static const void* Vector(const void* l) { return &**static_cast<const O*>(l); }
  // The functions taken from Inner work on the vector, so they must be given the result of Engage
  // or Vector and not the address of the optional.
  static constexpr RecordList kList = {HolderOf<H>::kHolder, &Present, &Engage, &Disengage, &Vector,
                                       &Inner::Size, &Inner::At, &Inner::Append, &Inner::Clear, &Inner::Reserve};
  static constexpr bool nullable = true;
};

template <class L, class = void>
inline constexpr bool kIsRecordList = false;
template <class L>
inline constexpr bool kIsRecordList<L, std::void_t<decltype(ListOf<L>::kList)>> = true;

// The operations of a member type.
template <class M, class = void>
struct OpsFor {
  static constexpr const FieldOps& kOps = ErasedOps<M>::kOps;
};

// A shared list: the operations of its member, marked so that raw readers know the member's form.
template <class E>
struct OpsFor<SharedList<E>> {
  static constexpr FieldOps Make() {
    FieldOps ops = ErasedOps<SharedList<E>>::Make();
    // The member functions ignore the context, so it can serve as a plain mark. IsSharedList
    // compares its address, not the value stored there.
    ops.context = &kSharedListMark;
    return ops;
  }
  static constexpr FieldOps kOps = Make();
};

template <class M>
struct OpsFor<M, std::enable_if_t<kIsHolder<M>>> {
  // The functions are the same for every record type and learn the type from the context, which
  // points to the holder's functions. The context must therefore be a RecordHolder here and a
  // RecordList in the list version below; mixing them up would compile, since it is a void
  // pointer.
  static constexpr FieldOps kOps = {&EncodeRecordMember, &DecodeRecordMember, &EqualRecordMember,
                                    &DumpRecordMember,   &ToJsonRecordMember, &FromJsonRecordMember,
                                    &CopyRecordMember,   &AssignMember<M>,    &HolderOf<M>::kHolder, HolderOf<M>::label,
                                    Kind::Record,        Kind::Int32,         false,
                                    false,               HolderOf<M>::kHolder.schema};
};

template <class M>
struct OpsFor<M, std::enable_if_t<kIsRecordList<M>>> {
  static constexpr FieldOps kOps = {&EncodeRecordList, &DecodeRecordList, &EqualRecordList,
                                    &DumpRecordList,   &ToJsonRecordList, &FromJsonRecordList,
                                    &CopyRecordList,   &AssignMember<M>,  &ListOf<M>::kList, Label::Repeated,
                                    Kind::Record,      Kind::Int32,       ListOf<M>::nullable,
                                    false,             ListOf<M>::kList.element.schema};
};

// Single scalars and texts, which the codec's loops handle directly.
enum Direct : uint8_t { kNotDirect, kDirectInt32, kDirectInt64, kDirectBool, kDirectFloat, kDirectDouble,
                        kDirectText, kDirectBytes, kDirectEnum };
template <class M>
constexpr uint8_t DirectOf() {
  // Types are matched exactly, so optionals, lists and maps are not direct. The enum case also
  // names Elem<M>::kind, which instantiates Elem and with it the check of the enum's underlying
  // type.
  if constexpr (std::is_same_v<M, int32_t>) return kDirectInt32;
  else if constexpr (std::is_same_v<M, int64_t>) return kDirectInt64;
  else if constexpr (std::is_same_v<M, bool>) return kDirectBool;
  else if constexpr (std::is_same_v<M, float>) return kDirectFloat;
  else if constexpr (std::is_same_v<M, double>) return kDirectDouble;
  else if constexpr (std::is_same_v<M, std::string>) return kDirectText;
  else if constexpr (std::is_same_v<M, plat::Bytes>) return kDirectBytes;
  else if constexpr (std::is_enum_v<M>) return (void)Elem<M>::kind, kDirectEnum;
  else return kNotDirect;
}

// Decoding and the generic operations of every record, walking its field table (Record.cpp).
void DecodeByTable(Record& rec, Reader& r, int depth);
bool EqualByTable(const Record& a, const Record& b, Difference* d);
void DumpByTable(const Record& rec, TextOut& o);
void ToJsonByTable(const Record& rec, JsonOut& o);
void FromJsonByTable(Record& rec, const JsonIn& in);
void DeepCopyByTable(Record& dst, const Record& src);
// Fills in what the codec's loops need of each field.
void FinishFields(std::vector<FieldInfo>& fields);

// ---------------------------------------------------------------------------------------------
// Records: the field table, described once per record type.

template <class T, size_t I>
constexpr const auto& FieldAt() {
  return FieldGet<I>(T::kFields);
}
template <class T, size_t I>
using FieldType = std::remove_cvref_t<decltype(FieldAt<T, I>())>;
template <class T, size_t I>
using MemberType = typename FieldType<T, I>::Member;

template <class T, size_t... I>
constexpr bool Ascending(std::index_sequence<I...>) {
  // The leading 0 makes the first field number at least 1 and keeps the array from being empty for
  // a record without fields. Numbers 2, 5, 5 fail, as does any list that starts with 0.
  constexpr int numbers[] = {0, FieldType<T, I>::number...};
  for (size_t i = 1; i < sizeof(numbers) / sizeof(numbers[0]); ++i)
    if (numbers[i] <= numbers[i - 1]) return false;
  return true;
}

template <class T>
using Indices = std::make_index_sequence<std::remove_cvref_t<decltype(T::kFields)>::size>;

// Encoding is compiled per record (straight-line code, scalars and texts inline): it is the hot
// path of every request. Decoding walks the field table (Record.cpp).
template <class T, size_t I>
inline void EncodeOne(const T& obj, Writer& w) {
  using M = MemberType<T, I>;
  constexpr uint32_t number = static_cast<uint32_t>(FieldType<T, I>::number);
  const M& m = obj.*(FieldAt<T, I>().ptr);
  // Chosen at compile time: single scalars and texts are written inline with a constant tag, and
  // the rest goes through one indirect call with the operations passed along, since record members
  // need their context.
  if constexpr (DirectOf<M>() != kNotDirect) {
    WriteField<number>(w, m);
  } else {
    constexpr const FieldOps& ops = OpsFor<M>::kOps;
    ops.encode(ops, w, &m, number);
  }
}
// The comma fold runs from left to right, so the fields are written in the order of kFields, which
// MakeInfo requires to be ascending by number.
template <class T, size_t... I>
void EncodeFields(const T& obj, Writer& w, std::index_sequence<I...>) {
  (EncodeOne<T, I>(obj, w), ...);
}
template <class T>
void EncodeRecord(const Record& rec, Writer& w) {
  // The cast is unchecked, so rec must really be a T. This holds when the encoder is taken from
  // the record's own schema.
  EncodeFields(static_cast<const T&>(rec), w, Indices<T>{});
}

inline FieldInfo MakeField(int number, const char* name, const FieldOps& ops, size_t offset, uint8_t direct,
                           CopyRule copy) {
  FieldInfo f;
  f.number = number;
  f.name = name;
  f.label = ops.label;
  f.kind = ops.kind;
  f.record = ops.record;
  f.nullableList = ops.nullableList;
  f.keyKind = ops.keyKind;
  f.mapValueIsList = ops.mapValueIsList;
  f.offset = offset;
  // Only the address is kept, so the operations must live as long as the program. The kOps
  // constants do, being static.
  f.ops = &ops;
  f.direct = direct;
  f.copy = copy;
  return f;
}

// Which copy rules a member type takes: Into needs a record, the list rules a list of records.
template <class M>
inline constexpr bool kIsSharedRecordList = false;
template <class R>
inline constexpr bool kIsSharedRecordList<std::vector<std::shared_ptr<R>>> = kIsRecord<R>;

template <class M>
constexpr bool CopyRuleFits(CopyRule rule) {
  switch (rule) {
    case CopyRule::Plain:
    case CopyRule::Never:
      return true;
    case CopyRule::Into:
      return kIsHolder<M>;
    // A rule added to CopyRule without a case of its own ends here and is accepted only for
    // vectors of shared records.
    default:
      return kIsSharedRecordList<M>;
  }
}

template <class T, size_t... I>
constexpr bool CopyRulesFit(std::index_sequence<I...>) {
  // For a record without fields the fold is empty and yields true.
  return (CopyRuleFits<MemberType<T, I>>(FieldAt<T, I>().copy) && ...);
}

template <class T, size_t... I>
std::vector<FieldInfo> DescribeFields(std::index_sequence<I...>) {
  if constexpr (sizeof...(I) == 0) {
    return {};
  } else {
    // Offsets are measured on a real object, because offsetof is not guaranteed for types with a
    // base class like these. T must be default-constructible, and its constructor must not ask for
    // SchemaOf<T>, whose static is still being initialised at this point.
    const T probe{};
    // Offsets count from the Record part and not from T, since the code that walks the table has
    // nothing but a Record to start from.
    const char* base = reinterpret_cast<const char*>(static_cast<const Record*>(&probe));
    const FieldInfo fields[] = {
        MakeField(FieldType<T, I>::number, FieldAt<T, I>().name, OpsFor<MemberType<T, I>>::kOps,
                  static_cast<size_t>(reinterpret_cast<const char*>(&(probe.*(FieldAt<T, I>().ptr))) - base),
                  DirectOf<MemberType<T, I>>(), FieldAt<T, I>().copy)...};
    std::vector<FieldInfo> out(fields, fields + sizeof...(I));
    // Has to run before the table is handed out, because MakeField leaves tag and tagSize at their
    // defaults.
    FinishFields(out);
    return out;
  }
}

template <class T>
RecordInfo MakeInfo() {
  static_assert(kIsRecord<T>, "a record derives from plat::proto::Record");
  // Catches a NIMBLY_RECORD line copied from another record, which would otherwise give this type
  // the other one's schema.
  static_assert(std::is_same_v<typename T::Self, T>, "NIMBLY_RECORD names another type than its record");
  static_assert(Ascending<T>(Indices<T>{}), "list the fields in ascending, unique number order");
  static_assert(CopyRulesFit<T>(Indices<T>{}),
                "copy rule on a field that cannot take it: Into needs a record, the list rules a "
                "std::vector<std::shared_ptr<record>>");
  RecordInfo info;
  // Anonymous-namespace prefixes are dropped, so two such types of the same name in different
  // sources get equal names, and RecordRegistry::Add refuses the second.
  info.name = CleanTypeName(RawTypeName<T>());
  info.type = &typeid(T);
  info.fields = DescribeFields<T>(Indices<T>{});
  // The pointer is made as a T and then converted, so it destroys the object as a T whatever type
  // the last owner sees.
  info.create = [] { return std::shared_ptr<Record>(std::make_shared<T>()); };
  // The encoder is generated for T, while the table-driven functions below are the same for all
  // records and find their way by the record's own schema.
  info.encode = &EncodeRecord<T>;
  info.decode = &DecodeByTable;
  info.equal = &EqualByTable;
  info.dump = &DumpByTable;
  info.toJson = &ToJsonByTable;
  info.fromJson = &FromJsonByTable;
  info.deepCopy = &DeepCopyByTable;
  // Both records must be of type T, as in move and copyFrom below; the casts do not check it.
  info.assign = [](Record& d, const Record& s) { static_cast<T&>(d) = static_cast<const T&>(s); };
  info.move = [](Record& d, Record& s) { static_cast<T&>(d) = std::move(static_cast<T&>(s)); };
  // Called on T itself, so a CopyFrom that T declares is used in place of the one it inherits.
  info.copyFrom = [](Record& d, const Record& s) { static_cast<T&>(d).CopyFrom(static_cast<const T&>(s)); };
  return info;
}

// The member types whose operations this library compiles once (Record.cpp); everywhere else they
// are declared, not compiled.
#define NIMBLY_PROTO_COMMON_SCALARS(X) \
  X(int32_t) X(int64_t) X(bool) X(float) X(double) X(std::string) X(plat::Bytes)
// Covers the four ways a field can hold a scalar or text. Prefix is extern to declare the
// instantiations and empty to define them.
#define NIMBLY_PROTO_FORMS(Prefix, T)                         \
  Prefix template struct ErasedOps<T>;                        \
  Prefix template struct ErasedOps<std::optional<T>>;         \
  Prefix template struct ErasedOps<std::vector<T>>;           \
  Prefix template struct ErasedOps<std::optional<std::vector<T>>>;
// Written out one by one, because std::map<K, V> passed as a macro argument would be split at its
// comma.
#define NIMBLY_PROTO_COMMON_MAPS(Prefix)                                      \
  Prefix template struct ErasedOps<std::map<std::string, int32_t>>;           \
  Prefix template struct ErasedOps<std::map<std::string, int64_t>>;           \
  Prefix template struct ErasedOps<std::map<std::string, std::string>>;       \
  Prefix template struct ErasedOps<std::map<int32_t, int32_t>>;               \
  Prefix template struct ErasedOps<std::map<int32_t, std::string>>;
#define NIMBLY_PROTO_EXTERN_FORMS(T) NIMBLY_PROTO_FORMS(extern, T)
// A source that includes this header relies on the library for these types, so each type declared
// here needs its definition there, or linking fails. Other member types are compiled where they
// are used.
NIMBLY_PROTO_COMMON_SCALARS(NIMBLY_PROTO_EXTERN_FORMS)
NIMBLY_PROTO_COMMON_MAPS(extern)

}  // namespace plat::proto::detail

namespace plat::proto {

template <class T>
const RecordInfo& SchemaOf() {
  // Built on the first call, with later calls returning the same object. Its address is what
  // RecordRegistry compares to recognise a type that is added twice.
  static const RecordInfo info = detail::MakeInfo<T>();
  return info;
}

}  // namespace plat::proto
