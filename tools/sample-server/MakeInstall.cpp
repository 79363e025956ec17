// sample-install: writes the packaged folder of a client install for the main job.
//   sample-install --packed DIR --out DIR --version V --login-url URL [--timeout S]
//                  [--chat-host H --chat-port P]
// See Install.h. The chat options write "chatHost" and "chatPort" into the configuration beside
// "LoginURL".
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "Install.h"

int main(int argc, char** argv) {
  sample::InstallOptions o;
  std::string chatHost, chatPort;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--packed") o.packedDir = argv[i + 1];
    else if (a == "--out") o.outDir = argv[i + 1];
    else if (a == "--version") o.version = argv[i + 1];
    else if (a == "--login-url") o.loginUrl = argv[i + 1];
    else if (a == "--timeout") o.timeoutSeconds = std::atoi(argv[i + 1]);
    else if (a == "--chat-host") chatHost = argv[i + 1];
    else if (a == "--chat-port") chatPort = argv[i + 1];
    else {
      std::fprintf(stderr, "sample-install: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (o.packedDir.empty() || o.outDir.empty() || o.version.empty() || o.loginUrl.empty() || o.timeoutSeconds <= 0) {
    std::fprintf(stderr, "usage: sample-install --packed DIR --out DIR --version V --login-url URL [--timeout S] "
                         "[--chat-host H --chat-port P]\n");
    return 2;
  }
  if (chatHost.empty() != chatPort.empty()) {
    std::fprintf(stderr, "sample-install: --chat-host and --chat-port go together\n");
    return 2;
  }
  if (!chatPort.empty()) {
    char* end = nullptr;
    const long port = std::strtol(chatPort.c_str(), &end, 10);
    if (!end || *end != '\0' || port < 1 || port > 65535) {
      std::fprintf(stderr, "sample-install: bad chat port %s\n", chatPort.c_str());
      return 2;
    }
    o.configChanges = nlohmann::json{{"chatHost", chatHost}, {"chatPort", port}}.dump();
  }
  std::string why;
  if (!sample::WriteInstall(o, &why)) {
    std::fprintf(stderr, "sample-install: %s\n", why.c_str());
    return 1;
  }
  std::printf("sample-install: %s/%s-base.zip\n", o.outDir.c_str(), o.version.c_str());
  return 0;
}
