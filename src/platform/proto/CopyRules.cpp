// The default CopyFrom of records: each field of the table by its copy rule (CopyRule, Schema.h).
#include <cstring>
#include <string>

#include "platform/proto/Record.h"
#include "platform/proto/detail/RecordImpl.h"
#include "platform/proto/RecordMembers.h"

namespace plat::proto {

namespace {

using detail::Direct;

// Finds a field's storage by its byte offset from the Record base, so the offset must come from
// the table of the record's own type.
void* At(Record& rec, const FieldInfo& f) { return reinterpret_cast<char*>(&rec) + f.offset; }
const void* At(const Record& rec, const FieldInfo& f) { return reinterpret_cast<const char*>(&rec) + f.offset; }

// The source record copied into the one the holder has, which keeps its identity; a holder without
// one gets a fresh record. A null source leaves the holder as it is.
void Into(const RecordHolder& h, void* dst, const void* src) {
  const Record* from = h.get(src);
  // When both holders share one record there is nothing to copy, and the call ends before make.
  if (!from || h.get(dst) == from) return;
  h.schema().copyFrom(*h.make(dst), *from);
}

// Appends a fresh copy of a source element (null for a null one).
void AppendCopy(const RecordList& l, void* vec, const void* srcElement) {
  // The append comes first even for a null source element, so the copy keeps the source's length
  // and positions.
  void* added = l.append(vec);
  if (const Record* from = l.element.get(srcElement)) l.element.schema().copyFrom(*l.element.make(added), *from);
}

// Adds to what the destination already holds: 2 elements and a source of 3 give 5. The room is
// reserved once for the total.
void AppendCopies(const RecordList& l, void* d, const void* s) {
  const size_t n = l.size(s);
  l.reserve(d, l.size(d) + n);
  for (size_t i = 0; i < n; ++i) AppendCopy(l, d, l.at(s, i));
}

// The old elements are dropped, so unlike EachInto this does not keep the destination's records.
void Refill(const RecordList& l, void* d, const void* s) {
  l.clear(d);
  AppendCopies(l, d, s);
}

// Both lists must have the same length, since the count comes from d and also indexes s; the
// callers compare the sizes first. A null source element leaves its counterpart as it was.
void EachInto(const RecordList& l, void* d, const void* s) {
  for (size_t i = 0, n = l.size(d); i < n; ++i) Into(l.element, const_cast<void*>(l.at(d, i)), l.at(s, i));
}

// Both lengths are read before anything changes, as they decide between copying element by
// element, refilling and handing over to the field's own assign.
void CopyList(const FieldInfo& f, void* d, const void* s) {
  const RecordList& l = *static_cast<const RecordList*>(f.ops->context);
  const size_t dn = l.size(d);
  const size_t sn = l.size(s);
  switch (f.copy) {
    case CopyRule::Refill:
      Refill(l, d, s);
      break;
    case CopyRule::AppendCopies:
      AppendCopies(l, d, s);
      break;
    case CopyRule::EachOrRefill:
      if (dn == sn) EachInto(l, d, s);
      else Refill(l, d, s);
      break;
    case CopyRule::EachOrAdopt:
      if (dn == sn) EachInto(l, d, s);
      else f.ops->assign(*f.ops, d, s);
      break;
    // With lengths such as 2 and 3 neither branch applies and the destination stays as it is.
    case CopyRule::AdoptWhenEmptyElseEach:
      if (dn == 0) f.ops->assign(*f.ops, d, s);
      else if (dn == sn) EachInto(l, d, s);
      break;
    // An empty source does not clear the destination.
    case CopyRule::KeepWhenSourceEmpty:
      if (sn != 0) f.ops->assign(*f.ops, d, s);
      break;
    // Lists of equal length are left alone, whatever their elements hold.
    case CopyRule::AdoptOtherLength:
      if (dn != sn) f.ops->assign(*f.ops, d, s);
      break;
    // CopyByRules handles these before it gets here; they are listed so that the switch names
    // them.
    case CopyRule::Plain:
    case CopyRule::Never:
    case CopyRule::Into:
      break;
  }
}

template <class V>
void Set(void* d, const void* s) {
  *static_cast<V*>(d) = *static_cast<const V*>(s);
}

// The common storage types are assigned in place; any other goes through the field's ops.
void AssignPlain(const FieldInfo& f, void* d, const void* s) {
  switch (f.direct) {
    case detail::kDirectInt32: Set<int32_t>(d, s); return;
    // The field's declared type is an enum, so its four bytes are copied rather than accessed as
    // an int32_t. This needs enums of exactly that size.
    case detail::kDirectEnum: std::memcpy(d, s, sizeof(int32_t)); return;
    case detail::kDirectInt64: Set<int64_t>(d, s); return;
    case detail::kDirectBool: Set<bool>(d, s); return;
    case detail::kDirectFloat: Set<float>(d, s); return;
    case detail::kDirectDouble: Set<double>(d, s); return;
    case detail::kDirectText: Set<std::string>(d, s); return;
    case detail::kDirectBytes: Set<Bytes>(d, s); return;
    default: f.ops->assign(*f.ops, d, s); return;
  }
}

}  // namespace

void CopyByRules(Record& dst, const Record& src) {
  if (&dst == &src) return;
  const RecordInfo& info = dst.Info();
  // The field offsets hold for one record type only, so a source with another table changes
  // nothing. The tables are compared by address.
  if (&src.Info() != &info) return;
  for (const FieldInfo& f : info.fields) {
    void* d = At(dst, f);
    const void* s = At(src, f);
    switch (f.copy) {
      case CopyRule::Plain:
        AssignPlain(f, d, s);
        break;
      case CopyRule::Never:
        break;
      case CopyRule::Into:
        Into(*static_cast<const RecordHolder*>(f.ops->context), d, s);
        break;
      // Every rule not named above concerns a list, and CopyList reads the ops context as a
      // RecordList.
      default:
        CopyList(f, d, s);
        break;
    }
  }
}

}  // namespace plat::proto
