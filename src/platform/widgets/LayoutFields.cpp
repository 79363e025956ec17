/*
 * Packs JSON into flat arrays of slots, kinds and text, reads typed component fields back out of
 * that pack, and writes fields as JSON for an export. Values enter by parsing text, from a json
 * tree or by copying another packed value, and refer to each other by index and offset, so they
 * survive growth of the arrays. A field reader takes values by key, notes what it took, and throws
 * on a wrong shape. References to other nodes are only queued on the build, since their targets
 * may not exist yet. The writer mirrors the reader: values equal to their default are mostly left
 * out, and nodes are named by their path from the exported root.
 */
#include "platform/widgets/LayoutFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/widgets/Layout.h"

namespace plat::ui {

using nlohmann::json;

namespace {

// The value of one hex digit in either case, or -1 for any other character, which the caller must
// test before combining digits.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes six or eight digits without a leading sign and writes out only on success. "ff8000" gives
// 255/255, 128/255 and 0/255, so about (1, 0.502, 0).
bool ParseHexColor(const std::string& s, Color& out) {
  if (s.size() != 6 && s.size() != 8) return false;
  // Alpha starts at 1 and keeps it when only six digits are given.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < s.size(); i += 2) {
    int a = Hex(s[i]), b = Hex(s[i + 1]);
    if (a < 0 || b < 0) return false;
    ch[i / 2] = static_cast<float>(a * 16 + b) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

}  // namespace

// ------------------------------------------------------------------ packed values

double PackedValues::Value::Number() const {
  switch (kind()) {
    case Kind::Integer: return static_cast<double>(slot().integer);
    // Values above INT64_MAX are kept as the same 64 bits in the signed field. Without the cast
    // back, 2^63 would come out negative.
    case Kind::Unsigned: return static_cast<double>(static_cast<uint64_t>(slot().integer));
    case Kind::Float: {
      double d;
      // The double's bits were copied into the integer field, so they are copied back, not
      // converted.
      std::memcpy(&d, &slot().integer, sizeof d);
      return d;
    }
    default: return 0;
  }
}

PackedValues::Value PackedValues::Value::Find(std::string_view key) const {
  if (!IsObject()) return {};
  // Searched from the end so that the last of several equal keys wins: parsing {"a":1,"a":2} keeps
  // both members, and "a" finds 2.
  for (size_t i = size(); i-- > 0;)
    if ((*this)[i].Key() == key) return (*this)[i];
  return {};
}

// Returns an offset and not a pointer, because text_ may move as it grows. No terminator is
// stored, so the length must be kept beside the offset.
uint32_t PackedValues::AddText(std::string_view text) {
  const auto at = static_cast<uint32_t>(text_.size());
  text_.append(text);
  return at;
}

// Equal names share one piece of text: the second "type" key gets the offset of the first. Text
// values go through AddText and are not shared.
uint32_t PackedValues::AddName(std::string_view text) {
  auto [it, added] = names_.try_emplace(std::string(text), 0u);
  if (added) it->second = AddText(text);
  return it->second;
}

// The slot is reserved before it is filled, so the returned index comes before those of the
// value's members. The skipped keys apply to this value's own members only, not to deeper ones.
uint32_t PackedValues::Add(const json& value, std::initializer_list<std::string_view> skip) {
  const auto at = static_cast<uint32_t>(slots_.size());
  slots_.emplace_back();
  kinds_.push_back(Kind::Null);
  Fill(at, value, skip);
  return at;
}

// An array's or object's members take consecutive slots (so a member is found by its index), and
// each member's own members follow later.
void PackedValues::Fill(uint32_t at, const json& value, std::initializer_list<std::string_view> skip) {
  Kind kind = Kind::Null;
  int64_t bits = 0;
  uint32_t first = 0, count = 0;
  switch (value.type()) {
    case json::value_t::boolean:
      kind = Kind::Bool;
      bits = value.get<bool>() ? 1 : 0;
      break;
    case json::value_t::number_integer:
      kind = Kind::Integer;
      bits = value.get<int64_t>();
      break;
    case json::value_t::number_unsigned: {
      const uint64_t u = value.get<uint64_t>();
      // The JSON parser reports non-negative whole numbers as unsigned, so 5 arrives here and -5
      // in the case above. Both become Integer; Unsigned is left for what int64_t cannot hold.
      kind = u > static_cast<uint64_t>(INT64_MAX) ? Kind::Unsigned : Kind::Integer;
      bits = static_cast<int64_t>(u);
      break;
    }
    case json::value_t::number_float: {
      kind = Kind::Float;
      const double d = value.get<double>();
      std::memcpy(&bits, &d, sizeof d);
      break;
    }
    case json::value_t::string: {
      kind = Kind::Text;
      const std::string& t = value.get_ref<const std::string&>();
      first = AddText(t);
      count = static_cast<uint32_t>(t.size());
      break;
    }
    case json::value_t::array:
    case json::value_t::object: {
      const bool object = value.is_object();
      kind = object ? Kind::Object : Kind::Array;
      // Pointers into the source tree, which is not changed here, so no subtree is copied. The
      // members are gathered first because their number after skipping decides the size of the
      // block.
      std::vector<const json*> members;
      std::vector<std::string_view> keys;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (object && std::find(skip.begin(), skip.end(), std::string_view(it.key())) != skip.end()) continue;
        members.push_back(&*it);
        if (object) keys.push_back(it.key());
      }
      // The whole block is reserved before any member is filled, which keeps siblings adjacent.
      // For {"a":1,"b":[2,3]} placed at slot 0, a and b take slots 1 and 2, and the numbers 2 and
      // 3 take slots 3 and 4.
      first = static_cast<uint32_t>(slots_.size());
      count = static_cast<uint32_t>(members.size());
      slots_.resize(slots_.size() + members.size());
      kinds_.resize(kinds_.size() + members.size(), Kind::Null);
      for (size_t i = 0; i < members.size(); ++i) {
        const auto m = first + static_cast<uint32_t>(i);
        if (object) {
          // The key is set by the parent. Filling the member writes its other parts and leaves the
          // key alone.
          slots_[m].key = AddName(keys[i]);
          slots_[m].keyLength = static_cast<uint32_t>(keys[i].size());
        }
        // The skip list is not passed on, so a nested object keeps a member whose key was skipped
        // higher up.
        Fill(m, *members[i], {});
      }
      break;
    }
    // Null, and kinds with no packed form such as binary, stay Null.
    default: break;
  }
  // Written last and by index: the nested calls may have moved the arrays, so a reference to the
  // slot taken earlier could dangle.
  kinds_[at] = kind;
  slots_[at].first = first;
  slots_[at].count = count;
  slots_[at].integer = bits;
}

// Like Add, but from a packed value, which may belong to this same pack. The skipped keys again
// apply to the top object only.
uint32_t PackedValues::Copy(Value value, std::initializer_list<std::string_view> skip) {
  const auto at = static_cast<uint32_t>(slots_.size());
  slots_.emplace_back();
  kinds_.push_back(Kind::Null);
  FillFrom(at, value, skip);
  return at;
}

void PackedValues::FillFrom(uint32_t at, Value value, std::initializer_list<std::string_view> skip) {
  const Kind kind = value.kind();
  // A copy of the slot, since growing slots_ below could move the original when the source is this
  // pack.
  const Slot from = value.slot();
  uint32_t first = 0, count = 0;
  if (kind == Kind::Text) {
    const std::string_view t = value.Text();
    // the text may lie in this pack's own buffer, which appending can move
    const std::string copy(t);
    first = AddText(copy);
    count = static_cast<uint32_t>(copy.size());
  } else if (kind == Kind::Array || kind == Kind::Object) {
    // Indexes of the members to keep. They index the source, while the copies are numbered without
    // gaps: skipping member 1 of 3 keeps 0 and 2, which become 0 and 1.
    std::vector<uint32_t> members;
    for (uint32_t i = 0; i < from.count; ++i)
      if (kind != Kind::Object || std::find(skip.begin(), skip.end(), value[i].Key()) == skip.end())
        members.push_back(i);
    first = static_cast<uint32_t>(slots_.size());
    count = static_cast<uint32_t>(members.size());
    slots_.resize(slots_.size() + members.size());
    kinds_.resize(kinds_.size() + members.size(), Kind::Null);
    for (size_t i = 0; i < members.size(); ++i) {
      const Value m = value[members[i]];
      const auto to = first + static_cast<uint32_t>(i);
      if (kind == Kind::Object) {
        // Copied out first for the same reason as the text above: AddName may grow the buffer that
        // the view points into.
        const std::string key(m.Key());
        slots_[to].key = AddName(key);
        slots_[to].keyLength = static_cast<uint32_t>(key.size());
      }
      FillFrom(to, m, {});
    }
  }
  kinds_[at] = kind;
  slots_[at].first = first;
  slots_[at].count = count;
  // Carries over the bits of a bool or number unchanged, whatever the kind.
  slots_[at].integer = from.integer;
}

// The parser's events packed as they come: the members of every open array or object wait on one
// stack, and when it closes they move, together, to the end of the slots (so a value's members
// always come before it), and the closed value waits as a member of its own parent.
class PackedValues::Reader {
 public:
  explicit Reader(PackedValues& pack) : pack_(pack) {}
  uint32_t root() const { return root_; }
  const std::string& error() const { return error_; }

  bool null() { return Scalar(Kind::Null, 0); }
  bool boolean(bool v) { return Scalar(Kind::Bool, v ? 1 : 0); }
  bool number_integer(int64_t v) { return Scalar(Kind::Integer, v); }
  // Splits at INT64_MAX just as Fill does, so a number gets the same kind whether it comes from
  // text or from a json tree.
  bool number_unsigned(uint64_t v) {
    return Scalar(v > static_cast<uint64_t>(INT64_MAX) ? Kind::Unsigned : Kind::Integer, static_cast<int64_t>(v));
  }
  bool number_float(double v, const std::string&) {
    int64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Scalar(Kind::Float, bits);
  }
  // The text goes straight into the pack while the slot itself waits with its siblings. That works
  // because the slot holds an offset that later additions do not change.
  bool string(std::string& v) {
    Slot s = Keyed();
    s.first = pack_.AddText(v);
    s.count = static_cast<uint32_t>(v.size());
    return Push(Kind::Text, s);
  }
  bool binary(json::binary_t&) { return Scalar(Kind::Null, 0); }
  bool start_object(std::size_t) { return Open(Kind::Object); }
  bool start_array(std::size_t) { return Open(Kind::Array); }
  // Only remembered here; the value that follows picks it up through Keyed.
  bool key(std::string& k) {
    key_ = pack_.AddName(k);
    keyLength_ = static_cast<uint32_t>(k.size());
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // Returning false stops the parser, and the message is kept for Parse to hand on instead of
  // being thrown.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = e.what();
    return false;
  }

 private:
  struct Frame {
    Kind kind;
    // Taken when the container opens, because the keys inside it overwrite key_ before it closes.
    Slot slot;  // its key, when it is an object's member
    size_t from;  // its first member on the stack
  };
  // A new slot with the key just read, when the value is an object's member.
  Slot Keyed() {
    Slot s;
    // An array's elements must not get a key: key_ still holds the last one read, perhaps that of
    // the array itself.
    if (!open_.empty() && open_.back().kind == Kind::Object) {
      s.key = key_;
      s.keyLength = keyLength_;
    }
    return s;
  }
  bool Scalar(Kind kind, int64_t bits) {
    Slot s = Keyed();
    s.integer = bits;
    return Push(kind, s);
  }
  bool Push(Kind kind, const Slot& s) {
    // With nothing open this is the top value. It has no siblings to wait for, so it is placed at
    // once, after all it contains.
    if (open_.empty()) {
      root_ = Place(kind, s);
      return true;
    }
    waitingSlots_.push_back(s);
    waitingKinds_.push_back(kind);
    return true;
  }
  uint32_t Place(Kind kind, const Slot& s) {
    pack_.slots_.push_back(s);
    pack_.kinds_.push_back(kind);
    return static_cast<uint32_t>(pack_.slots_.size() - 1);
  }
  bool Open(Kind kind) {
    // Remembers the height of the waiting stack; whatever lies above it when the container closes
    // is its members.
    open_.push_back({kind, Keyed(), waitingSlots_.size()});
    return true;
  }
  // For {"a":1,"b":[2,3]} the array closes first and puts 2 and 3 in slots 0 and 1, then waits as
  // b. The object then puts a and b in slots 2 and 3, and is itself placed as the root in slot 4.
  bool Close() {
    Frame f = open_.back();
    open_.pop_back();
    const size_t n = waitingSlots_.size() - f.from;
    // Must be read before the insert below, as it is the index the first member is about to get.
    // An empty container gets count 0.
    f.slot.first = static_cast<uint32_t>(pack_.slots_.size());
    f.slot.count = static_cast<uint32_t>(n);
    pack_.slots_.insert(pack_.slots_.end(), waitingSlots_.begin() + static_cast<ptrdiff_t>(f.from), waitingSlots_.end());
    pack_.kinds_.insert(pack_.kinds_.end(), waitingKinds_.begin() + static_cast<ptrdiff_t>(f.from), waitingKinds_.end());
    // Drops the moved members, so that the closed container is pushed right after its own earlier
    // siblings.
    waitingSlots_.resize(f.from);
    waitingKinds_.resize(f.from);
    // The frame was popped above, so this lands in the parent's members, or becomes the root when
    // there is no parent.
    return Push(f.kind, f.slot);
  }

  PackedValues& pack_;
  std::vector<Frame> open_;
  std::vector<Slot> waitingSlots_;
  std::vector<Kind> waitingKinds_;
  uint32_t key_ = 0, keyLength_ = 0;
  // Stays kNone until the top value is complete.
  uint32_t root_ = kNone;
  std::string error_;
};

uint32_t PackedValues::Parse(std::string_view text, std::string* error) {
  Reader reader(*this);
  const bool ok = json::sax_parse(text.begin(), text.end(), &reader);
  // Both tests matter: text after a complete value, as in "1 2", fails although a root has already
  // been placed.
  if (!ok || reader.root() == kNone) {
    if (error) *error = reader.error();
    return kNone;
  }
  return reader.root();
}

void PackedValues::Shrink() {
  // The name table serves only to share names while adding. Existing values do not need it; names
  // added afterwards would be stored anew.
  names_ = {};
  slots_.shrink_to_fit();
  kinds_.shrink_to_fit();
  text_.shrink_to_fit();
}

// ------------------------------------------------------------------ reader

using Value = PackedValues::Value;

FieldReader::FieldReader(Value entry, LayoutBuild& build, SceneObject* node, std::string where)
    : entry_(entry), build_(build), node_(node), where_(std::move(where)) {}

// Does not return. The Read methods count on that, both to skip what follows and to end without a
// return value.
void FieldReader::Fail(const std::string& what) const { throw LayoutError(where_ + ": " + what); }

// Notes the key only when it is present, so that Unread can tell which fields no reader asked for.
// A field must be taken through here or it will be reported as unread.
Value FieldReader::Take(const char* key) {
  Value v = entry_.Find(key);
  if (v) read_.emplace_back(key);
  return v;
}

std::vector<std::string> FieldReader::Keys() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < entry_.size(); ++i) {
    // These two belong to every component entry and are not fields of its type.
    const std::string_view k = entry_[i].Key();
    if (k != "type" && k != "enabled") out.emplace_back(k);
  }
  return out;
}

std::vector<std::string> FieldReader::Unread() const {
  std::vector<std::string> out;
  for (auto& k : Keys())
    if (std::find(read_.begin(), read_.end(), k) == read_.end()) out.push_back(k);
  // in key order, as a parsed object lists them
  std::sort(out.begin(), out.end());
  return out;
}

// As in the other Read methods, a missing field returns false and leaves out as it was, so the
// component keeps its own value; a wrong type throws.
bool FieldReader::Read(const char* key, bool& out) {
  const Value v = Take(key);
  if (!v) return false;
  if (!v.IsBool()) Fail("field " + Quote(key) + " must be true or false");
  out = v.Bool();
  return true;
}

bool FieldReader::Read(const char* key, int& out) {
  const Value v = Take(key);
  if (!v) return false;
  if (v.IsInteger()) {
    // Unsigned is tested first because the stored bits of such a number look signed:
    // 18446744073709551615 has the bits of -1 and would otherwise seem in range.
    if (v.kind() == PackedValues::Kind::Unsigned || v.Integer() < INT32_MIN || v.Integer() > INT32_MAX)
      Fail("field " + Quote(key) + " is out of range");
    out = static_cast<int>(v.Integer());
    return true;
  }
  if (v.IsFloat()) {
    double d = v.Number();
    // Accepts 3.0 as 3 but not 3.5. The range test comes before the cast, which is undefined for
    // values an int cannot hold, and it also turns away infinity.
    if (std::floor(d) == d && d >= INT32_MIN && d <= INT32_MAX) {
      out = static_cast<int>(d);
      return true;
    }
  }
  Fail("field " + Quote(key) + " must be a whole number");
}

bool FieldReader::Read(const char* key, float& out) {
  const Value v = Take(key);
  if (!v) return false;
  if (!v.IsNumber()) Fail("field " + Quote(key) + " must be a number");
  double d = v.Number();
  // Text cannot spell NaN or infinity in JSON, but a template built from a json tree in memory can
  // hold them.
  if (!std::isfinite(d)) Fail("field " + Quote(key) + " must be a finite number");
  out = static_cast<float>(d);
  return true;
}

bool FieldReader::Read(const char* key, std::string& out) {
  const Value v = Take(key);
  if (!v) return false;
  if (!v.IsText()) Fail("field " + Quote(key) + " must be a text");
  out = std::string(v.Text());
  return true;
}

namespace {
// Needs exactly N numbers, whole or not. N comes from the caller's array, so the length test and
// the message always match the type being read.
template <size_t N>
void ReadFloats(const FieldReader& r, const Value& v, const char* key, float (&out)[N]) {
  if (!v.IsArray() || v.size() != N) r.Fail("field '" + std::string(key) + "' must be an array of " + std::to_string(N) + " numbers");
  for (size_t i = 0; i < N; ++i) {
    if (!v[i].IsNumber()) r.Fail("field '" + std::string(key) + "' must be an array of " + std::to_string(N) + " numbers");
    out[i] = static_cast<float>(v[i].Number());
  }
}
}  // namespace

bool FieldReader::Read(const char* key, Vec2& out) {
  const Value v = Take(key);
  if (!v) return false;
  float f[2];
  ReadFloats(*this, v, key, f);
  out = {f[0], f[1]};
  return true;
}

bool FieldReader::Read(const char* key, Vec3& out) {
  const Value v = Take(key);
  if (!v) return false;
  float f[3];
  ReadFloats(*this, v, key, f);
  out = {f[0], f[1], f[2]};
  return true;
}

bool FieldReader::Read(const char* key, Vec4& out) {
  const Value v = Take(key);
  if (!v) return false;
  float f[4];
  ReadFloats(*this, v, key, f);
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

bool FieldReader::Read(const char* key, Color& out) {
  const Value v = Take(key);
  if (!v) return false;
  if (!v.IsText() || !ParseHexColor(std::string(v.Text()), out))
    Fail("field " + Quote(key) + " must be a colour \"rrggbb\" or \"rrggbbaa\"");
  return true;
}

bool FieldReader::Read(const char* key, AnimationCurve& out) {
  const Value v = Take(key);
  if (!v) return false;
  if (!v.IsArray()) Fail("field " + Quote(key) + " must be an array of keys [time, value, inTangent, outTangent]");
  // Collected apart, so the curve is replaced only after every key has been read; a bad key throws
  // first. An empty array gives a curve without keys.
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < v.size(); ++i) {
    float f[4];
    ReadFloats(*this, v[i], key, f);
    keys.push_back({f[0], f[1], f[2], f[3]});
  }
  out = AnimationCurve(std::move(keys));
  return true;
}

bool FieldReader::ReadName(const char* key, const std::vector<std::string_view>& names, int& index) {
  const Value v = Take(key);
  if (!v) return false;
  // Only for the error messages, which list the accepted names.
  std::string list;
  for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  if (v.IsText()) {
    const std::string s(v.Text());
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        // The position in names is the result, so the order of that list must match the meaning
        // the caller gives the index. The match is exact, including case.
        index = static_cast<int>(i);
        return true;
      }
    Fail("field " + Quote(key) + ": unknown value " + Quote(s) + " (one of " + list + ")");
  }
  Fail("field " + Quote(key) + " must be one of " + list);
}

void FieldReader::ReadRef(const char* key, std::function<void(SceneObject*)> apply) {
  const Value v = Take(key);
  if (!v) return;
  // An explicit null counts as read but queues nothing, so apply is not called.
  if (v.IsNull()) return;
  if (!v.IsText()) Fail("field " + Quote(key) + " must be a node path");
  std::string path(v.Text());
  // The error text is prepared now, because the queued function runs later and must not depend on
  // this reader still existing.
  std::string where = where_ + ": field " + Quote(key);
  LayoutBuild* b = &build_;
  // The path may name a node that is built later than this one, so it is looked up only when the
  // tree is complete. An unknown path therefore fails at that point, not here.
  build_.Defer([b, path, where, apply = std::move(apply)] {
    SceneObject* o = b->Resolve(path);
    if (!o) throw LayoutError(where + ": no node " + Quote(path));
    apply(o);
  });
}

void FieldReader::ReadRefList(const char* key, std::function<void(std::vector<SceneObject*>)> apply,
                              std::function<const char*(SceneObject*)> check) {
  const Value v = Take(key);
  if (!v) return;
  if (!v.IsArray()) Fail("field " + Quote(key) + " must be an array of node paths");
  std::vector<std::string> paths;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].IsText()) Fail("field " + Quote(key) + " must be an array of node paths");
    paths.emplace_back(v[i].Text());
  }
  std::string where = where_ + ": field " + Quote(key);
  LayoutBuild* b = &build_;
  build_.Defer([b, paths, where, apply = std::move(apply), check = std::move(check)] {
    std::vector<SceneObject*> nodes;
    for (size_t i = 0; i < paths.size(); ++i) {
      SceneObject* o = b->Resolve(paths[i]);
      if (!o) throw LayoutError(where + " [" + std::to_string(i) + "]: no node " + Quote(paths[i]));
      // The optional check returns the name of what the node lacks, or null when it is fine.
      if (check)
        if (const char* missing = check(o))
          throw LayoutError(where + " [" + std::to_string(i) + "]: node " + Quote(paths[i]) + " has no " + missing);
      nodes.push_back(o);
    }
    // Called once with all nodes in the order of the paths, repeats included, and only if each was
    // found and passed the check. An empty array still calls it, with an empty list.
    apply(std::move(nodes));
  });
}

void FieldReader::ReadNotifications(const char* key, NotificationList& list) {
  const Value v = Take(key);
  if (!v) return;
  const char* shape = " must be an array of {\"target\": node path, \"method\": name}";
  if (!v.IsArray()) Fail("field " + Quote(key) + shape);
  // The queued functions add to the component's own list, so that list must stay in place until
  // the build has run them.
  NotificationList* out = &list;
  for (size_t i = 0; i < v.size(); ++i) {
    const Value n = v[i];
    const Value m = n.Find("method");
    // Find gives nothing for a value that is not an object, so looking up the method before this
    // test does no harm.
    if (!n.IsObject() || !m || !m.IsText() || m.Text().empty()) Fail("field " + Quote(key) + shape);
    for (size_t k = 0; k < n.size(); ++k)
      if (n[k].Key() != "target" && n[k].Key() != "method")
        Fail("field " + Quote(key) + ": unknown key " + Quote(std::string(n[k].Key())));
    const Value target = n.Find("target");
    if (target && !target.IsText()) Fail("field " + Quote(key) + shape);
    // Without a target the message goes to the root of the template, not to the node that holds
    // the field.
    std::string path = target ? std::string(target.Text()) : std::string(".");
    std::string method(m.Text());
    std::string where = where_ + ": field " + Quote(key) + " [" + std::to_string(i) + "]";
    LayoutBuild* b = &build_;
    // Each entry is queued on its own, with its index in the error text, so a bad path is reported
    // by its position.
    build_.Defer([b, path, method, where, out] {
      SceneObject* o = b->Resolve(path);
      if (!o) throw LayoutError(where + ": no node " + Quote(path));
      out->Add(Notification::Message(o, method));
    });
  }
}

// ------------------------------------------------------------------ writer

FieldWriter::FieldWriter(json& entry, const LayoutExport& ex) : entry_(entry), ex_(ex) {}

// Goes through the shortest decimal that gives the same float back. Widening 0.1f directly would
// export 0.10000000149011612; this way the file shows 0.1.
double FieldWriter::Number(float v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

// Clamps each channel to 0..1 and rounds to a byte: 0.5 gives 127.5, rounded to 128, or "80".
// Alpha is left out at 255, which matches the reader's default of 1.
std::string FieldWriter::HexColor(Color c) {
  auto b = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
  char buf[16];
  if (b(c.a) == 255)
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", b(c.r), b(c.g), b(c.b));
  else
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
  return buf;
}

// A value equal to def is not written, here and in the overloads below. Reading it back then
// leaves the field untouched, so def must be the value a fresh component has.
void FieldWriter::Write(const char* key, bool v, bool def) {
  if (v != def) entry_[key] = v;
}
void FieldWriter::Write(const char* key, int v, int def) {
  if (v != def) entry_[key] = v;
}
void FieldWriter::Write(const char* key, float v, float def) {
  if (v != def) entry_[key] = Number(v);
}
void FieldWriter::Write(const char* key, const std::string& v, const std::string& def) {
  if (v != def) entry_[key] = v;
}
void FieldWriter::Write(const char* key, Vec2 v, Vec2 def) {
  if (!(v == def)) entry_[key] = json::array({Number(v.x), Number(v.y)});
}
void FieldWriter::Write(const char* key, Vec3 v, Vec3 def) {
  if (!(v == def)) entry_[key] = json::array({Number(v.x), Number(v.y), Number(v.z)});
}
void FieldWriter::Write(const char* key, Vec4 v, Vec4 def) {
  if (!(v == def)) entry_[key] = json::array({Number(v.x), Number(v.y), Number(v.z), Number(v.w)});
}
void FieldWriter::Write(const char* key, Color v, Color def) {
  // Compared in the written form, so colours that differ by less than a byte step, or only beyond
  // the clamped range, count as equal.
  if (HexColor(v) != HexColor(def)) entry_[key] = HexColor(v);
}
void FieldWriter::Write(const char* key, const AnimationCurve& v, const AnimationCurve& def) {
  if (v == def) return;
  json keys = json::array();
  for (auto& k : v.keys())
    keys.push_back(json::array({Number(k.time), Number(k.value), Number(k.inTangent), Number(k.outTangent)}));
  entry_[key] = keys;
}

// Has no default to compare with, so the name is written on every call.
void FieldWriter::WriteName(const char* key, std::string_view name) { entry_[key] = std::string(name); }

void FieldWriter::WriteRef(const char* key, const SceneObject* target) {
  if (!target) return;
  std::string p = ex_.PathOf(target);
  // An empty path means the target lies outside the exported tree. No path could name it, so the
  // field is left out.
  if (!p.empty()) entry_[key] = p;
}

void FieldWriter::WriteRefList(const char* key, const std::vector<SceneObject*>& targets) {
  json arr = json::array();
  for (auto* t : targets) {
    // Null targets and those outside the tree are dropped, so later ones move up: of three targets
    // with the second outside, two paths remain.
    std::string p = t ? ex_.PathOf(t) : std::string();
    if (!p.empty()) arr.push_back(p);
  }
  // Written even when empty, unlike the notifications below.
  entry_[key] = arr;
}

void FieldWriter::WriteNotifications(const char* key, const NotificationList& list) {
  json arr = json::array();
  for (auto& n : list.items()) {
    // Only message notifications can be given as a target and a method name; the others are not
    // exported.
    if (!n.isMessage()) continue;
    // The object comes first; otherwise a component stands for the object it sits on.
    const SceneObject* target = n.object ? n.object.get() : (n.component ? n.component->sceneObject() : nullptr);
    std::string p = target ? ex_.PathOf(target) : std::string();
    if (p.empty()) continue;
    // A list of pairs that begin with a string becomes a JSON object, so this is {"method": ...}
    // and not a nested array.
    json e = {{"method", n.method}};
    // The root is what the reader assumes when the target is missing, so it need not be written.
    if (p != ".") e["target"] = p;
    arr.push_back(e);
  }
  if (!arr.empty()) entry_[key] = arr;
}

}  // namespace plat::ui
