#pragma once
// Writes the protocol-buffer schema (.proto text, proto2) of records, so that other protocol-buffer
// implementations (libprotobuf, the script modules) read and write the same bytes.
//
// Every record reachable from the roots becomes one message, named after its C++ type with
// non-alphanumeric runs turned into "_" ("NimblyObjPackage<LuaResp>" -> "NimblyObjPackage_LuaResp").
// Labels: fields always written are "required"; nullable and optional-presence ones and records
// held by std::shared_ptr "optional"; lists "repeated" (unpacked); maps "map<K, V>". Enums are
// int32. A map whose value is a list gets a nested wrapper message "<field>List" with the list as
// its field 1, "repeated T list = 1".
#include <string>
#include <string_view>
#include <vector>

#include "platform/proto/Schema.h"

namespace plat::proto {

std::string ProtoMessageName(const RecordInfo& info);
std::string ProtoSchemaText(const std::vector<const RecordInfo*>& roots, std::string_view package = {});

}  // namespace plat::proto
