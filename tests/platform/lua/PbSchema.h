#pragma once
// Schema text compiled by protoc into the FileDescriptorSet that pb.load takes.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pb_test {

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// protoc --descriptor_set_out --include_imports over one file; empty (with the errors in *errors)
// when protoc refuses it.
inline std::string CompileSchema(const std::string& fileName, const std::string& text, std::string* errors = nullptr) {
  char dirTemplate[] = "/tmp/nimbly-pb-XXXXXX";
  const char* made = mkdtemp(dirTemplate);
  if (!made) return {};
  std::filesystem::path dir = made;
  std::filesystem::create_directories((dir / fileName).parent_path());
  std::ofstream(dir / fileName) << text;
  std::string cmd = std::string("'") + NIMBLY_PROTOC + "' --proto_path='" + dir.string() + "' --include_imports" +
                    " --descriptor_set_out='" + (dir / "out.pb").string() + "' '" + (dir / fileName).string() +
                    "' 2>'" + (dir / "errors.txt").string() + "'";
  int status = std::system(cmd.c_str());
  std::string out = status == 0 ? ReadAll(dir / "out.pb") : std::string();
  if (errors) *errors = ReadAll(dir / "errors.txt");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return out;
}

}  // namespace pb_test
