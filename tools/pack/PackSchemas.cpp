/*
 * Turns lists of record type names into compiled descriptor sets by writing a .proto text for each
 * schema path and running protoc on it. SchemaText checks the path and looks the names up in the
 * process-wide registry; PackSchemas puts the text into a scratch folder, has RunProtoc compile it
 * there and reads the result back into memory. A scratch folder lives for one schema file, so its
 * output must be read before the loop body ends. The first error stops the work and leaves ok
 * false.
 */
#include "pack/PackSchemas.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <system_error>

#include "platform/io/Files.h"
#include "platform/proto/ProtoSchema.h"
#include "platform/proto/Registry.h"
#include "records/Schemas.h"
#include "resources/RecordTypes.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that protoc
// inherits the packer's environment.
extern char** environ;

namespace pack {

namespace fs = std::filesystem;

namespace {

// Refusing an empty segment also refuses "a//b", a leading or trailing slash and the empty path.
// Dots are refused too, so no ".." can get into the file path that PackSchemas builds from the
// schema path.
bool IsSegment(const std::string& s) {
  if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

// The path's segments; empty when the path is not a schema path.
std::vector<std::string> Segments(const std::string& path) {
  // For "a/b/script" the slashes at 1 and 3 give "a" and "b", then the search from 4 finds none
  // and the rest, "script", ends the loop.
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!IsSegment(seg)) return {};
    out.push_back(seg);
    if (slash == std::string::npos) return out;
    start = slash + 1;
  }
}

// A scratch folder, removed with everything in it.
struct ScratchDir {
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "nimbly-pack-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards. On
    // failure path stays empty, which PackSchemas tests and the destructor skips.
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  std::string path;
};

// Runs protoc with the arguments as given (no shell), its error output into errFile.
bool RunProtoc(const std::string& protoc, const std::vector<std::string>& args, const std::string& errFile,
               std::string& error) {
  std::vector<std::string> all = {protoc};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of all, so all must not change or go away before the spawn. The
  // list has to end with a null pointer.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, protoc.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself instead of setting errno, hence the message built
  // from rc.
  if (rc != 0) {
    error = "cannot run protoc '" + protoc + "': " + std::error_code(rc, std::generic_category()).message();
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait while protoc is still running; EINTR therefore means wait
  // again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "protoc: cannot wait for it";
      return false;
    }
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  auto text = plat::Files::ReadAll(errFile);
  error = "protoc refused the schema: " + (text ? *text : std::string("(no message)"));
  while (!error.empty() && (error.back() == '\n' || error.back() == '\r')) error.pop_back();
  return false;
}

}  // namespace

std::string DefaultProtoc() { return NIMBLY_PROTOC; }

bool SchemaText(const SchemaFile& file, std::string& text, std::string& error) {
  std::vector<std::string> segments = Segments(file.path);
  if (segments.empty()) {
    error = "schema path '" + file.path + "': segments of letters, digits and _ joined by /";
    return false;
  }
  if (file.records.empty()) {
    error = "schema path '" + file.path + "': no record types";
    return false;
  }
  // The registry has to be filled before the Find calls below, which look for the names there.
  records::RegisterRecordTypes();
  resources::RegisterRecordTypes();
  std::vector<const plat::proto::RecordInfo*> roots;
  for (const std::string& name : file.records) {
    const plat::proto::RecordInfo* info = plat::proto::RecordRegistry::Process().Find(name);
    if (!info) {
      error = "schema path '" + file.path + "': no record type '" + name + "'";
      return false;
    }
    roots.push_back(info);
  }
  text = plat::proto::ProtoSchemaText(roots, segments.back());
  return true;
}

SchemasResult PackSchemas(const std::vector<SchemaFile>& files, const std::string& outputFolder,
                          const std::string& protoc) {
  SchemasResult r;
  std::set<std::string> names;
  for (const SchemaFile& file : files) {
    std::string text;
    if (!SchemaText(file, text, r.error)) return r;
    std::string base = Segments(file.path).back();
    // Only the last segment reaches the output name: "a/script" and "b/script" would both become
    // "script.pb.bytes".
    if (!names.insert(base).second) {
      r.error = "schema path '" + file.path + "': another path also ends in '" + base + "'";
      return r;
    }
    ScratchDir dir;
    if (dir.path.empty()) {
      r.error = "cannot make a scratch folder";
      return r;
    }
    // The file's name inside the set is its schema path.
    const std::string relative = file.path + ".proto";
    const fs::path source = fs::path(dir.path) / relative;
    std::error_code ec;
    // The result in ec is not looked at; if the folders are missing, the write below fails and
    // reports it.
    fs::create_directories(source.parent_path(), ec);
    std::string why;
    if (!plat::Files::WriteAll(source.string(), text, &why)) {
      r.error = "cannot write " + source.string() + ": " + why;
      return r;
    }
    const std::string out = (fs::path(dir.path) / "set.pb").string();
    if (!RunProtoc(protoc,
                   {"--proto_path=" + dir.path, "--include_imports", "--descriptor_set_out=" + out, source.string()},
                   (fs::path(dir.path) / "errors.txt").string(), why)) {
      r.error = "schema path '" + file.path + "': " + why;
      return r;
    }
    auto bytes = plat::Files::ReadAll(out);
    if (!bytes || bytes->empty()) {
      r.error = "schema path '" + file.path + "': protoc wrote no descriptor set";
      return r;
    }
    r.files.emplace_back(outputFolder + "/" + base + ".pb.bytes", std::move(*bytes));
  }
  r.ok = true;
  return r;
}

}  // namespace pack
