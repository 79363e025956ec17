#pragma once
// The record types of this library in the process-wide registry (platform/proto/Registry.h).

namespace resources {

// Adds every record type of this library to the registry, under the library name "resources";
// again changes nothing. A name taken by another type stops the process with a message naming it.
void RegisterRecordTypes();

}  // namespace resources
