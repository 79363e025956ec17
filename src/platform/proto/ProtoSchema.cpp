#include "platform/proto/ProtoSchema.h"

#include <set>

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
  if (!seen.insert(&info).second) return;
  order.push_back(&info);
  for (const auto& f : info.fields)
    if (f.kind == Kind::Record && f.record) Collect(f.record(), order, seen);
}

}  // namespace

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

std::string ProtoSchemaText(const std::vector<const RecordInfo*>& roots, std::string_view package) {
  std::vector<const RecordInfo*> order;
  std::set<const RecordInfo*> seen;
  for (const RecordInfo* r : roots) Collect(*r, order, seen);

  std::string out = "syntax = \"proto2\";\n";
  if (!package.empty()) out += Concat({"package ", package, ";\n"});
  for (const RecordInfo* info : order) {
    out += Concat({"\nmessage ", ProtoMessageName(*info), " {\n"});
    for (const auto& f : info->fields) {
      if (f.label == Label::Map && f.mapValueIsList) {
        out += Concat({"  message ", f.name, "List {\n    repeated ", ValueType(f.kind, f.record), " list = 1;\n  }\n"});
      }
    }
    for (const auto& f : info->fields) {
      out += "  ";
      std::string type = ValueType(f.kind, f.record);
      switch (f.label) {
        case Label::Required: out += Concat({"required ", type}); break;
        case Label::Optional: out += Concat({"optional ", type}); break;
        case Label::Repeated: out += Concat({"repeated ", type}); break;
        case Label::Map:
          out += Concat({"map<", ScalarType(f.keyKind), ", ", f.mapValueIsList ? Concat({f.name, "List"}) : type, ">"});
          break;
      }
      out += Concat({" ", f.name, " = ", std::to_string(f.number), ";\n"});
    }
    out += "}\n";
  }
  return out;
}

}  // namespace plat::proto
