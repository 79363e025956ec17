// sample-install: writes the packaged folder of a client install for the main job.
//   sample-install --packed DIR --out DIR --version V --login-url URL [--timeout S]
// See Install.h.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Install.h"

int main(int argc, char** argv) {
  sample::InstallOptions o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--packed") o.packedDir = argv[i + 1];
    else if (a == "--out") o.outDir = argv[i + 1];
    else if (a == "--version") o.version = argv[i + 1];
    else if (a == "--login-url") o.loginUrl = argv[i + 1];
    else if (a == "--timeout") o.timeoutSeconds = std::atoi(argv[i + 1]);
    else {
      std::fprintf(stderr, "sample-install: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (o.packedDir.empty() || o.outDir.empty() || o.version.empty() || o.loginUrl.empty() || o.timeoutSeconds <= 0) {
    std::fprintf(stderr, "usage: sample-install --packed DIR --out DIR --version V --login-url URL [--timeout S]\n");
    return 2;
  }
  std::string why;
  if (!sample::WriteInstall(o, &why)) {
    std::fprintf(stderr, "sample-install: %s\n", why.c_str());
    return 1;
  }
  std::printf("sample-install: %s/%s-base.zip\n", o.outDir.c_str(), o.version.c_str());
  return 0;
}
