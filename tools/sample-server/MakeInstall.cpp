// sample-install: writes the packaged folder of a client install for the main job.
//   sample-install --content DIR --out DIR --version V --login-url URL [--timeout S]
// The packaged archive "<V>-base.zip" holds the files below the content folder and the
// configuration "localconfig.json" with the login server's address; "localFiles.txt" lists it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "UpdateService.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::string content, out, version, loginUrl, timeout = "10";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--content") content = argv[i + 1];
    else if (a == "--out") out = argv[i + 1];
    else if (a == "--version") version = argv[i + 1];
    else if (a == "--login-url") loginUrl = argv[i + 1];
    else if (a == "--timeout") timeout = argv[i + 1];
    else {
      std::fprintf(stderr, "sample-install: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (content.empty() || out.empty() || version.empty() || loginUrl.empty()) {
    std::fprintf(stderr, "usage: sample-install --content DIR --out DIR --version V --login-url URL [--timeout S]\n");
    return 2;
  }
  std::error_code ec;
  const fs::path staging = fs::path(out) / ".staging";
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  fs::copy(content, staging, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    std::fprintf(stderr, "sample-install: cannot copy %s: %s\n", content.c_str(), ec.message().c_str());
    return 1;
  }
  nlohmann::json config = nlohmann::json::object();
  if (std::ifstream in(staging / "localconfig.json"); in) config = nlohmann::json::parse(in, nullptr, false);
  if (!config.is_object()) config = nlohmann::json::object();
  config["LoginURL"] = loginUrl;
  config["timeout"] = timeout;
  std::ofstream(staging / "localconfig.json") << config.dump(2) << "\n";

  const std::string zipName = version + "-base.zip";
  std::vector<std::pair<std::string, std::string>> files;
  std::string why;
  if (!sample::UpdateService::WriteArchive(staging.string(), (fs::path(out) / zipName).string(), files, &why)) {
    std::fprintf(stderr, "sample-install: %s\n", why.c_str());
    return 1;
  }
  fs::remove_all(staging, ec);
  std::ofstream(fs::path(out) / "localFiles.txt") << zipName << "\n";
  std::printf("sample-install: %s with %zu files\n", (fs::path(out) / zipName).string().c_str(), files.size());
  return 0;
}
