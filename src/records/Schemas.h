#pragma once
// The schemas of every record of this library, for the .proto writer and the script binding.
#include <vector>

#include "platform/proto/Schema.h"

namespace records {

// Every record type, and the envelope of the main sync reply; each once.
std::vector<const plat::proto::RecordInfo*> AllSchemas();

}  // namespace records
