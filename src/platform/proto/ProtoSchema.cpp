/*
 * Writes a proto2 schema for the record types reachable from a set of roots. The types are
 * gathered first, each once, and every one then becomes a message with its fields' labels, types,
 * names and numbers. Defaults are not in the field table: they are found by encoding a freshly
 * created record and reading its wire bytes back. Names are adapted on the way, both to the
 * characters a message name may have and to avoid fields that differ only in case.
 */
#include "platform/proto/ProtoSchema.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "platform/proto/Record.h"
#include "platform/proto/detail/Formats.h"

namespace plat::proto {

namespace {

const char* ScalarType(Kind k) {
  switch (k) {
    case Kind::Int32: return "int32";
    case Kind::Int64: return "int64";
    case Kind::Bool: return "bool";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::Text: return "string";
    case Kind::Bytes: return "bytes";
    // The schema declares no enums; int32 has the same varint encoding.
    case Kind::Enum: return "int32";
    case Kind::Record: break;
  }
  return "";
}

std::string ValueType(Kind k, const RecordInfo& (*record)()) {
  if (k == Kind::Record) return ProtoMessageName(record());
  return ScalarType(k);
}

void Collect(const RecordInfo& info, std::vector<const RecordInfo*>& order, std::set<const RecordInfo*>& seen) {
  // Marked before the fields are followed, so a type that contains itself, directly or through
  // others, ends the recursion here.
  if (!seen.insert(&info).second) return;
  order.push_back(&info);
  for (const auto& f : info.fields)
    if (f.kind == Kind::Record && f.record) Collect(f.record(), order, seen);
}

// Seven bits a byte, lowest first, with the high bit saying that more follow: 0xAC 0x02 gives 44 +
// (2 << 7) = 300. Answers false when the input ends early or the tenth byte still asks for more; p
// has moved by then.
bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& v) {
  v = 0;
  for (int shift = 0; shift < 64 && p < end; shift += 7) {
    uint8_t b = *p++;
    v |= static_cast<uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return true;
  }
  return false;
}

std::string Quoted(const uint8_t* p, size_t n) {
  std::string out = "\"";
  for (size_t i = 0; i < n; ++i) {
    uint8_t c = p[i];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    }
  }
  return out + "\"";
}

// The callers pass 17 digits for a double and 9 for a float, enough for each to read back exactly.
std::string FloatText(double v, int digits) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}

// The "[default = ...]" text of each required scalar field whose value in a freshly constructed
// record is not the type's zero, by field number: read from the record's own encoding, where every
// required field is written.
std::map<int, std::string> Defaults(const RecordInfo& info) {
  std::map<int, std::string> out;
  // A type that cannot be created gets no defaults.
  if (!info.create) return out;
  std::shared_ptr<Record> fresh = info.create();
  if (!fresh) return out;
  Bytes bytes = Encode(*fresh);
  const uint8_t* p = bytes.data();
  const uint8_t* end = p + bytes.size();
  while (p < end) {
    uint64_t tag = 0;
    if (!ReadVarint(p, end, tag)) break;
    // The tag holds the field number above its low three bits, which are the wire type: 0x10 is
    // field 2 as a varint.
    const FieldInfo* f = info.FindField(static_cast<int>(tag >> 3));
    // Other fields are still read below, since their bytes must be passed over to reach the next
    // tag; they just leave text empty.
    bool scalar = f && f->label == Label::Required && f->kind != Kind::Record;
    std::string text;
    switch (tag & 7) {
      case 0: {
        uint64_t v = 0;
        if (!ReadVarint(p, end, v)) return out;
        if (!scalar || v == 0) break;
        // For the 32-bit kinds only the low half of the varint counts, so a negative value
        // sign-extended to 64 bits comes out as the same negative number.
        if (f->kind == Kind::Bool) text = "true";
        else if (f->kind == Kind::Int64) text = std::to_string(static_cast<int64_t>(v));
        else text = std::to_string(static_cast<int32_t>(static_cast<uint32_t>(v)));
        break;
      }
      case 1: {
        if (end - p < 8) return out;
        uint64_t bits = 0;
        std::memcpy(&bits, p, 8);
        p += 8;
        double d = 0;
        std::memcpy(&d, &bits, 8);
        // The bits are tested, not the value, so a default of -0.0 is kept.
        if (scalar && bits != 0) text = FloatText(d, 17);
        break;
      }
      case 5: {
        if (end - p < 4) return out;
        uint32_t bits = 0;
        std::memcpy(&bits, p, 4);
        p += 4;
        float fl = 0;
        std::memcpy(&fl, &bits, 4);
        if (scalar && bits != 0) text = FloatText(fl, 9);
        break;
      }
      case 2: {
        uint64_t n = 0;
        // The length is checked against the bytes left before p moves, so the loop cannot run past
        // the end.
        if (!ReadVarint(p, end, n) || n > static_cast<uint64_t>(end - p)) return out;
        if (scalar && n > 0 && (f->kind == Kind::Text || f->kind == Kind::Bytes)) text = Quoted(p, n);
        p += n;
        break;
      }
      // The length of any other wire type is not known here, so the reading stops with the
      // defaults found so far.
      default: return out;
    }
    // Text is only set when scalar holds, so f is not null here.
    if (!text.empty()) out[f->number] = text;
  }
  return out;
}

}  // namespace

// Each run of other characters between words becomes one underscore, and runs at either end
// vanish: "Map<Foo, Bar>" gives "Map_Foo_Bar".
std::string ProtoMessageName(const RecordInfo& info) {
  std::string out;
  bool gap = false;
  for (char c : info.name) {
    bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!word || c == ' ') {
      gap = true;
      continue;
    }
    if (gap && !out.empty()) out += '_';
    gap = false;
    out += c;
  }
  return out;
}

// Gives one name per field in table order, so that names[i] belongs to info.fields[i]. Names
// differing only in case count as a clash.
std::vector<std::string> ProtoFieldNames(const RecordInfo& info) {
  auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  // The fields stand in ascending number order (the field table checks it), so the lower number
  // keeps its name.
  std::set<std::string> taken;  // every field's own name, lower-cased
  for (const auto& f : info.fields) taken.insert(lower(f.name));
  std::set<std::string> used;  // the names given so far, lower-cased
  std::vector<std::string> out;
  out.reserve(info.fields.size());
  for (const FieldInfo& f : info.fields) {
    std::string name = f.name;
    if (used.count(lower(name))) {
      // With "hp" as field 1 and "HP" as field 4, the second becomes "HP_4"; if some field is
      // itself called "hp_4", underscores are added until the name is free.
      name = Concat({f.name, "_", std::to_string(f.number)});
      while (used.count(lower(name)) || taken.count(lower(name))) name += '_';
    }
    used.insert(lower(name));
    out.push_back(std::move(name));
  }
  return out;
}

std::string ProtoSchemaText(const std::vector<const RecordInfo*>& roots, std::string_view package) {
  std::vector<const RecordInfo*> order;
  std::set<const RecordInfo*> seen;
  for (const RecordInfo* r : roots) Collect(*r, order, seen);

  std::string out = "syntax = \"proto2\";\n";
  if (!package.empty()) out += Concat({"package ", package, ";\n"});
  for (const RecordInfo* info : order) {
    std::map<int, std::string> defaults = Defaults(*info);
    const std::vector<std::string> names = ProtoFieldNames(*info);
    out += Concat({"\nmessage ", ProtoMessageName(*info), " {\n"});
    for (size_t i = 0; i < info->fields.size(); ++i) {
      const auto& f = info->fields[i];
      // A protobuf map value cannot be repeated, so a map of lists gets a nested message holding
      // the list. A field "units" yields "unitsList", which the map line below then names as its
      // value type.
      if (f.label == Label::Map && f.mapValueIsList) {
        out += Concat({"  message ", names[i], "List {\n    repeated ", ValueType(f.kind, f.record), " list = 1;\n  }\n"});
      }
    }
    for (size_t i = 0; i < info->fields.size(); ++i) {
      const auto& f = info->fields[i];
      out += "  ";
      std::string type = ValueType(f.kind, f.record);
      switch (f.label) {
        case Label::Required: out += Concat({"required ", type}); break;
        case Label::Optional: out += Concat({"optional ", type}); break;
        case Label::Repeated: out += Concat({"repeated ", type}); break;
        case Label::Map:
          out += Concat({"map<", ScalarType(f.keyKind), ", ", f.mapValueIsList ? Concat({names[i], "List"}) : type, ">"});
          break;
      }
      out += Concat({" ", names[i], " = ", std::to_string(f.number)});
      if (auto d = defaults.find(f.number); d != defaults.end()) out += Concat({" [default = ", d->second, "]"});
      out += ";\n";
    }
    out += "}\n";
  }
  return out;
}

}  // namespace plat::proto
