#pragma once
// The record types of this library in the process-wide registry (platform/proto/Registry.h).

namespace net {

// Adds every record type of this library (and the envelope instances it defines) to the registry,
// under the library name "net"; again changes nothing. A name taken by another type stops the
// process with a message naming it.
void RegisterRecordTypes();

}  // namespace net
