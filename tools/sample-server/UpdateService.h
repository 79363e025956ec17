#pragma once
// The hot update as the sample server offers it: "CheckResource" and the archives it names.
//
// A sample update is a folder with "update.json":
//   {"version": "1.0.1",            the resource version after the foreground update
//    "noHintSize": 10485760,        foreground bytes up to which the client asks nothing
//    "storeUrl": "...", "bundleUrl": "...",
//    "foreground": [{"name": "1.0.1-fg.zip", "dir": "foreground",
//                    "config": {"MacroVersion": 1}}],
//    "background": [{"name": "1.0.0-bg.zip", "dir": "background"}]}
// Each archive is built (ZIP) from the files below its folder, into the folder the server's GETs
// are served from, under "update/"; every file's MD5 sum is listed with the answer. An archive
// with "config" also carries the configuration bundle: the packed content's (packedDir) with
// those values changed, pointed at loginUrl with timeoutSeconds as the install is.
//
// The answer: bit 1 with the foreground archives when the client reports a version older than
// "version"; bit 2 with the background archives while the client has not finished them.
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "GameServer.h"
#include "SampleServer.h"
#include "resources/CheckResourceRecords.h"

namespace sample {

class UpdateService {
 public:
  struct Archive {
    std::string name;
    int64_t size = 0;
    std::vector<std::pair<std::string, std::string>> files;  // path below the data folder, MD5
  };

  // Reads the sample update of contentDir and writes its archives into fileRoot + "/update".
  bool Load(const std::string& contentDir, const std::string& fileRoot, std::string* why);
  // Registers "CheckResource" (answered by Answer, then by `adjust` when set).
  void Install(GameServer& game, SampleServer& server);
  std::shared_ptr<CheckResourceResp> Answer(const CheckResourceReq& req, const std::string& baseUrl) const;

  // Builds a ZIP of the files below dir (relative names, "/" separated); their sums into files.
  static bool WriteArchive(const std::string& dir, const std::string& zipPath,
                           std::vector<std::pair<std::string, std::string>>& files, std::string* why);

  // Where an archive's changed configuration starts from (set before Load).
  std::string packedDir;
  std::string loginUrl;
  int timeoutSeconds = 10;
  // Further keys a changed configuration carries (the chat bus's address), set before Load.
  std::map<std::string, std::string> textConfig;
  std::map<std::string, int> numberConfig;

  std::string version;
  int64_t noHintSize = 0;
  std::string storeUrl;
  std::string bundleUrl;
  std::vector<Archive> foreground, background;
  // Tests change answers here.
  std::function<void(const CheckResourceReq&, CheckResourceResp&)> adjust;
};

}  // namespace sample
