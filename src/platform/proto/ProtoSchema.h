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
//
// Field names are the records' own, except where two fields of one record differ only in case
// ("bossId" and "bossID"): protoc's C++ generator lower-cases names for its accessors, so both
// would become bossid() and the generated code would not compile. The field with the higher
// number then takes the name "<name>_<number>" ("bossID_6"; more "_" are added while that, too,
// is taken). Only the schema text carries that name: the wire, which knows only numbers, and the
// records themselves are unchanged.
#include <string>
#include <string_view>
#include <vector>

#include "platform/proto/Schema.h"

namespace plat::proto {

std::string ProtoMessageName(const RecordInfo& info);
// The schema's name of each field of the record, in the order of info.fields.
std::vector<std::string> ProtoFieldNames(const RecordInfo& info);
std::string ProtoSchemaText(const std::vector<const RecordInfo*>& roots, std::string_view package = {});

}  // namespace plat::proto
