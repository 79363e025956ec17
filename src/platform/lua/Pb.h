#pragma once
// The scripts' schema-driven protocol-buffer module "pb", over libprotobuf's DescriptorPool and
// DynamicMessageFactory (one pool per VM, kept in the VM's registry and freed with it):
//   pb.load(bytes)              adds a FileDescriptorSet (protoc --descriptor_set_out
//                               --include_imports) to the pool; a file already loaded with the same
//                               content is skipped; a file of the same name with other content, or
//                               a name defined twice, is an error (the files of the set before it
//                               stay loaded). Returns true.
//   pb.encode(fullName, table)  the message's bytes, by the record codec's rules: every required
//                               field written (its schema default when the table lacks it, nested
//                               required messages included), optional fields and messages only
//                               when the table holds them, lists unpacked, map entries in key order
//   pb.decode(fullName, bytes)  a table: every required or presence-less scalar field (its default
//                               when absent), optional fields and messages only when on the wire,
//                               lists as arrays, maps as tables; packed lists accepted, unknown
//                               fields skipped; a known field with another wire type, damaged
//                               bytes or messages nested deeper than 64 are errors
// Enums travel as their numbers (pb.encode also takes a value's name). A table key that the message
// lacks, or a value of the wrong kind, is an error naming the field path ("leaves[2].tag").
// Every failure is a script error; the native bodies run to their end before it is raised.
//
// "pb.io": pb.io.read(name) -> the bytes of a schema file from the host's schema loader, or nil when
// it has none. The module never touches the file system: the name goes to the loader as it is.
#include <lua.hpp>

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Value.h"

namespace plat::lua {

class Vm;

// Nesting limit of pb.encode and pb.decode, in messages below the top one.
inline constexpr int kPbMaxDepth = 64;

int OpenPb(lua_State* L);

// The host's schema loader: the schema file's bytes, or nothing when it has none.
using SchemaLoader = std::function<std::optional<plat::Bytes>(const std::string& name)>;

// Adds "pb" and the wire modules "pb.buffer", "pb.slice", "pb.conv" to package.preload.
void AddPbModules(Vm& vm);
// Adds "pb.io" over the given loader (the VM keeps it until it closes).
void AddPbIo(Vm& vm, SchemaLoader loader);

}  // namespace plat::lua
