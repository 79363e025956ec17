// nimbly-battle [--content DIR] [--out FILE] [--log FILE] [--level-bytes FILE] [--timing] SETUP.json
//
// Runs the battle of a set-up file headlessly and writes one JSON object (format, outcome, frames,
// battleSeconds, result, digest) to stdout or --out; --log writes the course log whose SHA-256 is
// the digest; --level-bytes takes the level from the protocol-buffer bytes of a start reply;
// --timing prints frames, wall time and the ratio of battle time to wall time on stderr (the wall
// clock never reaches the output). The content defaults to the packed sample content of the build
// tree the tool belongs to. Exit codes: 0 the run ended (the outcome says how), 2 a bad set-up file
// or command line, or a level that did not load (no output; the reason on stderr), 3 missing
// content.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "battle/runner/BattleRunner.h"
#include "battle/runner/BattleSetup.h"

namespace {

constexpr int kBadSetup = 2;
constexpr int kNoContent = 3;

int Usage(const std::string& why) {
  std::cerr << "nimbly-battle: " << why << "\n"
            << "usage: nimbly-battle [--content DIR] [--out FILE] [--log FILE] [--level-bytes FILE] [--timing] "
               "SETUP.json\n";
  return kBadSetup;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return static_cast<bool>(in) || in.eof();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// build/<tree>/tools/battle/nimbly-battle -> build/<tree>/content/data
std::string DefaultContent() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "content/data";
  return (exe.parent_path().parent_path().parent_path() / "content" / "data").string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string content, outFile, logFile, levelBytes, setupFile;
  bool timing = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--content") {
      if (!value(content)) return Usage("--content needs a folder");
    } else if (a == "--out") {
      if (!value(outFile)) return Usage("--out needs a file");
    } else if (a == "--log") {
      if (!value(logFile)) return Usage("--log needs a file");
    } else if (a == "--level-bytes") {
      if (!value(levelBytes)) return Usage("--level-bytes needs a file");
    } else if (a == "--timing") {
      timing = true;
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + a);
    } else if (setupFile.empty()) {
      setupFile = a;
    } else {
      return Usage("more than one set-up file");
    }
  }
  if (setupFile.empty()) return Usage("no set-up file");

  std::string text;
  if (!ReadFile(setupFile, text)) {
    std::cerr << "nimbly-battle: cannot read " << setupFile << "\n";
    return kBadSetup;
  }
  BattleSetup setup;
  std::string error;
  if (!BattleSetup::Parse(text, setup, &error, !levelBytes.empty())) {
    std::cerr << "nimbly-battle: " << setupFile << ": " << error << "\n";
    return kBadSetup;
  }
  if (!levelBytes.empty()) {
    std::string bytes;
    if (!ReadFile(levelBytes, bytes)) {
      std::cerr << "nimbly-battle: cannot read " << levelBytes << "\n";
      return kBadSetup;
    }
    setup.level = BattleSetup::LevelFromBytes(bytes, &error);
    if (!setup.level) {
      std::cerr << "nimbly-battle: " << levelBytes << ": " << error << "\n";
      return kBadSetup;
    }
    if (!setup.Check(&error)) {
      std::cerr << "nimbly-battle: " << levelBytes << ": " << error << "\n";
      return kBadSetup;
    }
  }

  if (content.empty()) content = DefaultContent();
  if (!std::filesystem::is_directory(content)) {
    std::cerr << "nimbly-battle: no content folder " << content << "\n";
    return kNoContent;
  }
  BattleRunner runner;
  if (!runner.Open(content, &error)) {
    std::cerr << "nimbly-battle: content " << content << ": " << error << "\n";
    return kNoContent;
  }
  const auto start = std::chrono::steady_clock::now();
  const BattleRunner::Result r = runner.Run(setup);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  runner.Close();
  if (r.outcome == "error") {
    std::cerr << "nimbly-battle: " << setupFile << ": the level did not load: " << r.error << "\n";
    return kBadSetup;
  }

  const std::string out = r.OutputJson();
  if (outFile.empty()) {
    std::cout << out << std::flush;
  } else if (!WriteFile(outFile, out)) {
    std::cerr << "nimbly-battle: cannot write " << outFile << "\n";
    return 1;
  }
  if (!logFile.empty() && !WriteFile(logFile, r.log)) {
    std::cerr << "nimbly-battle: cannot write " << logFile << "\n";
    return 1;
  }
  if (timing) {
    const double battle = static_cast<double>(r.frames) / 30.0;
    char line[160];
    std::snprintf(line, sizeof line, "timing: %lld frames, %.3f s wall, %.0fx real time\n",
                  static_cast<long long>(r.frames), wall, wall > 0 ? battle / wall : 0.0);
    std::cerr << line;
  }
  return 0;
}
