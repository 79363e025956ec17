#include "platform/io/Paths.h"

#include <cstdlib>

namespace plat {

namespace {

std::string DefaultPersistentPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return PathCombine(xdg, "nimbly-client");
  if (const char* home = std::getenv("HOME"); home && *home)
    return PathCombine(PathCombine(home, ".local/share"), "nimbly-client");
  return "persistent";
}

struct PathState {
  std::string persistent = DefaultPersistentPath();
  std::string streaming = "StreamingAssets";
  RuntimePlatform platform = RuntimePlatform::Android;
};

PathState& State() {
  static PathState s;
  return s;
}

}  // namespace

const std::string& Paths::PersistentDataPath() { return State().persistent; }
void Paths::SetPersistentDataPath(std::string path) { State().persistent = std::move(path); }
const std::string& Paths::StreamingAssetsPath() { return State().streaming; }
void Paths::SetStreamingAssetsPath(std::string path) { State().streaming = std::move(path); }
RuntimePlatform Paths::Platform() { return State().platform; }
void Paths::SetPlatform(RuntimePlatform p) { State().platform = p; }
void Paths::Reset() { State() = PathState(); }

std::string PathCombine(std::string_view first, std::string_view second) {
  if (second.empty()) return std::string(first);
  if (first.empty() || second.front() == '/') return std::string(second);
  std::string out(first);
  if (out.back() != '/' && out.back() != '\\') out.push_back('/');
  out.append(second);
  return out;
}

}  // namespace plat
