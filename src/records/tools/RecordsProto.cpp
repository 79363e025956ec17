// Writes the .proto of the main sync reply (and every record it reaches) to the given file, in the
// package "nimbly_pb", for the libprotobuf code that the record benchmark compares against. The
// benchmark decodes that reply alone; the schema of every record is checked through protoc and the
// compiler by the record suites (SchemaCompiles).
#include <fstream>
#include <iostream>

#include "platform/proto/ProtoSchema.h"
#include "records/MainSync.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: records_proto <output.proto>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << plat::proto::ProtoSchemaText({&NimblyMainPBRespExt::Schema()}, "nimbly_pb");
  out.close();
  if (!out) {
    std::cerr << "records_proto: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
