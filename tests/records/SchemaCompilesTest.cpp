// The schema of every registered record, as the record benchmark hands it to protoc, gives C++
// code that compiles: protoc's C++ generator runs over it into a temporary folder and the compiler
// checks the source it wrote (syntax and types only, no object code). protoc alone accepts names
// that clash in the generated code (two fields that differ only in case share one set of
// lower-cased accessors), so the compiler has the last word.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Oracle.h"
#include "platform/proto/ProtoSchema.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a command line, its error output into errors; the exit status.
int RunCommand(const std::string& command, const fs::path& errors) {
  const int rc = std::system((command + " 2>'" + errors.string() + "'").c_str());
  return rc == -1 ? -1 : WEXITSTATUS(rc);
}

struct TempFolder {
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "nimbly-schema-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  fs::path path;
};

TEST(SchemaCompiles, EveryRegisteredRecordThroughProtocsCppGenerator) {
  TempFolder dir;
  ASSERT_FALSE(dir.path.empty());
  const fs::path proto = dir.path / "records.proto";
  std::ofstream(proto) << plat::proto::ProtoSchemaText(records_test::AllRegistered(), "nimbly_pb");
  const std::string d = dir.path.string();
  ASSERT_EQ(RunCommand(std::string("'") + NIMBLY_PROTOC + "' --proto_path='" + d + "' --cpp_out='" + d + "' '" +
                    proto.string() + "'",
                dir.path / "protoc.txt"),
            0)
      << ReadAll(dir.path / "protoc.txt");
  ASSERT_TRUE(fs::exists(dir.path / "records.pb.cc"));
  EXPECT_EQ(RunCommand(std::string("'") + NIMBLY_CXX + "' -std=c++17 -fsyntax-only -w -I'" + d + "' '" + d +
                    "/records.pb.cc'",
                dir.path / "compiler.txt"),
            0)
      << ReadAll(dir.path / "compiler.txt").substr(0, 4000);
}

}  // namespace
