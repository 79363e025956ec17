// Writes the .proto of the login reply that bench_transport decodes, from which protoc generates
// the libprotobuf side of its floor.
#include <cstdio>
#include <fstream>

#include "platform/proto/ProtoSchema.h"
#include "records/Session.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.proto\n", argv[0]);
    return 2;
  }
  std::ofstream(argv[1]) << plat::proto::ProtoSchemaText({&UserLoginResponse::Schema()}, "transportpb");
  return 0;
}
