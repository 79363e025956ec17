/*
 * Carries out the field operations for members that hold one record or a list of records. The
 * functions get the member as an untyped pointer and reach what is inside through the RecordHolder
 * or RecordList that the FieldOps context points to. For the contents they call the element type's
 * RecordInfo, whose functions may come back here for deeper records, so nesting is handled by
 * recursion. Null holders, null lists and empty lists are told apart, and each output form treats
 * them in its own way.
 */
#include "platform/proto/RecordMembers.h"

#include <string>

#include "platform/proto/detail/Formats.h"
#include "platform/proto/Record.h"
#include "platform/proto/detail/Wire.h"

namespace plat::proto::detail {

namespace {

// The casts are unchecked: a single member's ops must carry a RecordHolder as context, and a
// list's ops a RecordList.
const RecordHolder& Holder(const FieldOps& ops) { return *static_cast<const RecordHolder*>(ops.context); }
const RecordList& List(const FieldOps& ops) { return *static_cast<const RecordList*>(ops.context); }

// The body's length is known only after it is written, so room for lengthBytes bytes is set aside
// first and EndLen settles it. The result goes back to the caller as the guess for its next
// record. A body of 127 bytes needs one length byte, one of 128 needs two.
void WriteRecord(Writer& w, const RecordInfo& info, const Record& rec, uint32_t number, int& lengthBytes) {
  // A tag has at most 32 bits, which is five varint bytes of seven bits each.
  w.Ensure(5);
  w.RawVarint(number << 3 | kLen);
  size_t mark = w.BeginLen(lengthBytes);
  info.encode(rec, w);
  lengthBytes = w.EndLen(mark, lengthBytes);
}

void ReadRecord(Reader& r, const RecordInfo& info, Record& rec, uint32_t wireType, uint32_t number, const char* name,
                int depth) {
  if (wireType != kLen) r.WrongWireType(number, name, wireType);
  // The sub-reader ends where this record ends, which is what stops the decoding loop inside it.
  Reader sub = r.Sub();
  // The outermost record has depth 0. The limit keeps deeply nested input from using up the stack
  // through recursion.
  if (depth + 1 > kMaxDepth) r.Fail("messages nested too deeply");
  info.decode(rec, sub, depth + 1);
}

// Equality of two held records (either may be null).
bool EqualHeld(const RecordHolder& h, const Record* a, const Record* b, Difference* d) {
  // Covers two nulls as well as one record shared by both sides, which needs no walk.
  if (a == b) return true;
  if (!a || !b) {
    if (d) {
      d->left = a ? "{...}" : "null";
      d->right = b ? "{...}" : "null";
    }
    return false;
  }
  return h.schema().equal(*a, *b, d);
}

std::string Index(size_t i) { return Concat({"[", std::to_string(i), "]"}); }

}  // namespace

// ---- One record ----

void EncodeRecordMember(const FieldOps& ops, Writer& w, const void* m, uint32_t number) {
  const RecordHolder& h = Holder(ops);
  if (const Record* rec = h.get(m)) {
    int lengthBytes = 1;
    WriteRecord(w, h.schema(), *rec, number, lengthBytes);
  }
}

void DecodeRecordMember(const FieldOps& ops, Reader& r, void* m, uint32_t wireType, uint32_t number, const char* name,
                        int depth) {
  const RecordHolder& h = Holder(ops);
  // Tested before make is called, so that a field of the wrong type does not first create a
  // record.
  if (wireType != kLen) r.WrongWireType(number, name, wireType);
  ReadRecord(r, h.schema(), *h.make(m), wireType, number, name, depth);
}

bool EqualRecordMember(const FieldOps& ops, const void* a, const void* b, Difference* d) {
  const RecordHolder& h = Holder(ops);
  return EqualHeld(h, h.get(a), h.get(b), d);
}

// A null record leaves no trace in the dump, whereas the JSON form writes an explicit null.
void DumpRecordMember(const FieldOps& ops, TextOut& o, const char* name, const void* m) {
  const RecordHolder& h = Holder(ops);
  if (const Record* rec = h.get(m)) {
    o.Open(name);
    h.schema().dump(*rec, o);
    o.Close();
  }
}

void ToJsonRecordMember(const FieldOps& ops, JsonOut& o, const void* m) {
  const RecordHolder& h = Holder(ops);
  if (const Record* rec = h.get(m)) {
    h.schema().toJson(*rec, o);
  } else {
    o.Null();
  }
}

void FromJsonRecordMember(const FieldOps& ops, const JsonIn& in, void* m) {
  const RecordHolder& h = Holder(ops);
  if (in.IsNull()) {
    if (h.nullable) h.reset(m);  // a record held by value keeps its initial value
    return;
  }
  h.schema().fromJson(*h.make(m), in);
}

// A null source also clears the destination, so no old record stays behind.
void CopyRecordMember(const FieldOps& ops, void* dst, const void* src) {
  const RecordHolder& h = Holder(ops);
  if (const Record* rec = h.get(src)) {
    h.clone(dst, *rec);
  } else if (h.nullable) {
    h.reset(dst);
  }
}

// ---- Lists of records ----

void EncodeRecordList(const FieldOps& ops, Writer& w, const void* m, uint32_t number) {
  const RecordList& l = List(ops);
  if (!l.present(m)) return;
  const void* v = l.vector(m);
  size_t n = l.size(v);
  if (!n) return;
  const RecordInfo& info = l.element.schema();
  int lengthBytes = 1;  // records of a list are often alike: reserve what the previous one needed
  for (size_t i = 0; i < n; ++i) {
    const Record* rec = l.element.get(l.at(v, i));
    if (rec) WriteRecord(w, info, *rec, number, lengthBytes);  // a null element writes nothing
  }
}

void DecodeRecordList(const FieldOps& ops, Reader& r, void* m, uint32_t wireType, uint32_t number, const char* name,
                      int depth) {
  const RecordList& l = List(ops);
  if (wireType != kLen) r.WrongWireType(number, name, wireType);
  void* v = l.engage(m);
  // Done for the first element only; counting again at each one would scan the same bytes over and
  // over. For field 4 the tag looked for is 4 << 3 | 2 = 34.
  if (l.size(v) == 0) l.reserve(v, r.CountRun(number << 3 | kLen));
  // Each call reads one element and appends it, so elements already in the list stay.
  ReadRecord(r, l.element.schema(), *l.element.make(l.append(v)), wireType, number, name, depth);
}

// A null list and an empty one differ here, reported as "null" and "list of 0", although both
// encode to no bytes.
bool EqualRecordList(const FieldOps& ops, const void* a, const void* b, Difference* d) {
  const RecordList& l = List(ops);
  bool pa = l.present(a), pb = l.present(b);
  if (!pa || !pb) {
    if (pa == pb) return true;
    if (d) {
      d->left = pa ? Concat({"list of ", std::to_string(l.size(l.vector(a)))}) : "null";
      d->right = pb ? Concat({"list of ", std::to_string(l.size(l.vector(b)))}) : "null";
    }
    return false;
  }
  const void* va = l.vector(a);
  const void* vb = l.vector(b);
  size_t na = l.size(va), nb = l.size(vb);
  // The shared length is compared first, so a differing element is reported ahead of a differing
  // size.
  size_t n = na < nb ? na : nb;
  for (size_t i = 0; i < n; ++i) {
    if (!EqualHeld(l.element, l.element.get(l.at(va, i)), l.element.get(l.at(vb, i)), d)) {
      if (d) d->Prefix(Index(i));
      return false;
    }
  }
  if (na == nb) return true;
  if (d) {
    // Names the first index that only one side has. Sizes 2 and 3 give the path "[2]" with "absent
    // (size 2)" against "present (size 3)".
    d->path = Index(n);
    d->left = Concat({na > n ? "present" : "absent", " (size ", std::to_string(na), ")"});
    d->right = Concat({nb > n ? "present" : "absent", " (size ", std::to_string(nb), ")"});
  }
  return false;
}

// Null elements are left out, so the dump can show fewer blocks than the list has elements.
void DumpRecordList(const FieldOps& ops, TextOut& o, const char* name, const void* m) {
  const RecordList& l = List(ops);
  if (!l.present(m)) return;
  const void* v = l.vector(m);
  const RecordInfo& info = l.element.schema();
  for (size_t i = 0, n = l.size(v); i < n; ++i) {
    if (const Record* rec = l.element.get(l.at(v, i))) {
      o.Open(name);
      info.dump(*rec, o);
      o.Close();
    }
  }
}

// Keeps what the wire form loses: a null list is null, an empty one is [], and a null element
// holds its place.
void ToJsonRecordList(const FieldOps& ops, JsonOut& o, const void* m) {
  const RecordList& l = List(ops);
  if (!l.present(m)) {
    o.Null();
    return;
  }
  const void* v = l.vector(m);
  const RecordInfo& info = l.element.schema();
  o.BeginArray();
  for (size_t i = 0, n = l.size(v); i < n; ++i) {
    if (const Record* rec = l.element.get(l.at(v, i))) {
      info.toJson(*rec, o);
    } else {
      o.Null();
    }
  }
  o.EndArray();
}

void FromJsonRecordList(const FieldOps& ops, const JsonIn& in, void* m) {
  const RecordList& l = List(ops);
  if (in.IsNull()) {
    l.disengage(m);
    return;
  }
  in.ExpectArray();
  void* v = l.engage(m);
  // JSON replaces the list, so elements put there by the constructor go. Decoding from bytes
  // appends instead.
  l.clear(v);
  size_t n = in.Size();
  l.reserve(v, n);
  const RecordInfo& info = l.element.schema();
  for (size_t i = 0; i < n; ++i) {
    JsonIn item = in.At(i);
    // Appended before the null test, so that a null element still takes up its index.
    void* holder = l.append(v);
    if (item.IsNull()) {
      if (!l.element.nullable) item.Fail("a list element cannot be null");
      continue;
    }
    info.fromJson(*l.element.make(holder), item);
  }
}

void CopyRecordList(const FieldOps& ops, void* dst, const void* src) {
  const RecordList& l = List(ops);
  if (!l.present(src)) {
    l.disengage(dst);
    return;
  }
  const void* vs = l.vector(src);
  void* vd = l.engage(dst);
  // Drops the elements that an earlier plain assignment may have shared with the source. The two
  // lists must not be the same one, or this would empty the source too.
  l.clear(vd);
  size_t n = l.size(vs);
  l.reserve(vd, n);
  for (size_t i = 0; i < n; ++i) {
    void* holder = l.append(vd);
    // For a null element the newly appended holder is left as it is, which keeps sizes and
    // positions equal.
    if (const Record* rec = l.element.get(l.at(vs, i))) l.element.clone(holder, *rec);
  }
}

}  // namespace plat::proto::detail
