#pragma once
// The record types of this library in the process-wide registry (platform/proto/Registry.h), for
// the .proto writer and the script binding.
#include <vector>

#include "platform/proto/Schema.h"

namespace records {

// Adds every record type of this library to the registry, under the library name "records"; again
// changes nothing. A name taken by another type stops the process with a message naming it.
void RegisterRecordTypes();

// Every record type of this library (the main sync instance of the envelope included), each once,
// by name.
std::vector<const plat::proto::RecordInfo*> AllSchemas();

}  // namespace records
