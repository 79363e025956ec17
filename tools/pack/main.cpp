// nimbly-pack: builds the client's data files from readable sources.
//   nimbly-pack bundles <source folder> <output folder> [--platform NAME]
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pack/PackBundles.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: nimbly-pack <command> ...\n"
               "  bundles <source folder> <output folder> [--platform NAME]\n"
               "      builds one bundle file per bundle of the sources, the asset mapping and the manifest bundle\n");
  return 2;
}

int Bundles(const std::vector<std::string>& args) {
  pack::BundlesOptions o;
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--platform" && i + 1 < args.size())
      o.platform = args[++i];
    else if (args[i].rfind("--", 0) == 0)
      return Usage();
    else
      plain.push_back(args[i]);
  }
  if (plain.size() != 2) return Usage();
  o.sourceDir = plain[0];
  o.outDir = plain[1];
  pack::BundlesResult r = pack::PackBundles(o);
  for (const auto& w : r.warnings) std::fprintf(stderr, "nimbly-pack: warning: %s\n", w.c_str());
  if (!r.ok) {
    std::fprintf(stderr, "nimbly-pack: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("nimbly-pack: %zu assets in %zu bundles written to %s\n", r.assetCount, r.bundles.size() - 1, o.outDir.c_str());
  for (const auto& b : r.bundles) std::printf("  %s\n", b.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::vector<std::pair<const char*, std::function<int(const std::vector<std::string>&)>>> commands = {
      {"bundles", Bundles},
  };
  std::vector<std::string> rest(argv + 2, argv + argc);
  for (const auto& [name, run] : commands)
    if (std::strcmp(argv[1], name) == 0) return run(rest);
  return Usage();
}
