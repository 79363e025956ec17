#pragma once
// The field names of a record in tag order, tags counted from 1 without gaps (a gap or a tag out
// of range names itself instead).
#include <string>
#include <vector>

#include "platform/proto/Record.h"

inline std::vector<std::string> NamesByTag(const plat::proto::RecordInfo& info) {
  std::vector<std::string> names(info.fields.size());
  for (const auto& f : info.fields) {
    if (f.number < 1 || static_cast<size_t>(f.number) > names.size()) return {"tag " + std::to_string(f.number) + " out of order"};
    names[static_cast<size_t>(f.number) - 1] = f.name;
  }
  return names;
}
