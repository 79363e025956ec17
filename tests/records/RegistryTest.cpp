// Every record type declared in src/ is in the registry, registered by its library's call: the
// names of the NIMBLY_RECORD declarations found in the sources are the names the registry holds,
// and its template instances are instances of declared templates. (That each of them compiles
// under protoc and round-trips through libprotobuf is RecordSchema and RecordRoundTrip.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Oracle.h"
#include "platform/proto/Registry.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The last component of a qualified name ("NimblyTaskContent::NimblyReward" -> "NimblyReward").
std::string Last(const std::string& name) {
  const size_t at = name.rfind("::");
  return at == std::string::npos ? name : name.substr(at + 2);
}

struct Declared {
  std::map<std::string, std::string> records;  // name -> where declared
  std::set<std::string> templates;
  std::set<std::string> twice;
};

// The NIMBLY_RECORD(...) and NIMBLY_TEMPLATE_RECORD(...) lines of the sources, outside comments and
// macro definitions.
Declared ScanSources(const fs::path& src) {
  Declared out;
  const std::regex record(R"(\bNIMBLY_RECORD(?:_OWN_COPY)?\((\w+)\))");
  const std::regex templ(R"(\bNIMBLY_TEMPLATE_RECORD\((\w+)\))");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    bool continued = false;
    for (int number = 1; std::getline(in, line); ++number) {
      const bool inMacro = continued || line.find("#define") != std::string::npos;
      continued = !line.empty() && line.back() == '\\' && inMacro;
      const size_t first = line.find_first_not_of(" \t");
      if (inMacro || first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
      std::smatch m;
      if (std::regex_search(line, m, record)) {
        const std::string where = fs::relative(entry.path(), src).string() + ":" + std::to_string(number);
        if (!out.records.emplace(m[1], where).second) out.twice.insert(m[1]);
      }
      if (std::regex_search(line, m, templ)) out.templates.insert(m[1]);
    }
  }
  return out;
}

TEST(RecordRegistry, EveryRecordDeclaredInTheSourcesIsRegistered) {
  const std::string root = testing_support::SourceDir();
  const Declared declared = ScanSources(fs::path(root) / "src");
  ASSERT_GT(declared.records.size(), 250u) << "the scan found too few records to be right";
  EXPECT_TRUE(declared.twice.empty()) << "record names declared twice: " << ::testing::PrintToString(declared.twice);

  std::set<std::string> registered;
  for (const auto* info : records_test::AllRegistered()) {
    const size_t open = info->name.find('<');
    if (open == std::string::npos) {
      registered.insert(Last(info->name));
    } else {
      EXPECT_TRUE(declared.templates.count(Last(info->name.substr(0, open)))) << info->name;
    }
  }
  std::ostringstream missing;
  for (const auto& [name, where] : declared.records)
    if (!registered.count(name)) missing << "\n  " << name << " (" << where << ")";
  EXPECT_EQ(missing.str(), "") << "declared but not registered (a NIMBLY_RECORD_IMPL line or the file's "
                                  "unit in its library's registration call is missing)";
  std::ostringstream stray;
  for (const auto& name : registered)
    if (!declared.records.count(name)) stray << "\n  " << name;
  EXPECT_EQ(stray.str(), "") << "registered but not found in the sources";
  // The transport's own records, which a hand-kept list once left out.
  for (const char* name : {"LoginRequestEncode", "LoginRequest", "ConnectServer", "LoginResponse", "UserLoginRequest",
                           "ZoneStatus", "UserLoginResponse", "NoPBRequest", "ByteRequest", "LuaResp"})
    EXPECT_TRUE(registered.count(name)) << name;
}

}  // namespace
