// The hot update's small texts from outside input; the first byte chooses what the rest is
//   0  a done list (JSON kept under a preference key)
//   1  a version text ("main.sub.macro")
//   2  a language file (lines of key = value)
//   3  the update check's reply record (CheckResourceResp)
//   4  the recorded-files list "haveUpFileInfo.txt"
//   5  the file-sum list "basicInfos.txt"
//   6  the packaged archives' list "localFiles.txt"
// Nothing may crash, hang or leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "boot/ResourceUpdateCheck.h"
#include "core/DataUtils.h"
#include "core/ResourceSettings.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/proto/Record.h"
#include "resources/CheckResourceRecords.h"
#include "resources/Localization.h"
#include "resources/ResourceUpdateManager.h"
#include "resources/Unzip.h"
#include "resources/Version.h"
#include "resources/VersionItem.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    std::string pattern = (fs::temp_directory_path() / "nimbly-fuzz-lists-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    return std::string(made);
  }();
  if (size < 1) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 7) {
    case 0:
      if (auto infos = LocalUtils::Utils::FromJson<FileInfos>(rest)) (void)infos->Contains("a/b.zip");
      break;
    case 1: {
      VersionItem v, w;
      (void)v.createVersion(rest);
      (void)w.createVersion("1.2.3");
      (void)v.compareTo(w);
      break;
    }
    case 2:
      (void)Localization::ParseLanguage(rest);
      break;
    case 3: {
      CheckResourceResp resp;
      if (plat::proto::DecodeInto(resp, rest)) (void)plat::proto::ToJsonText(resp);
      break;
    }
    case 4: {
      if (!plat::Files::WriteAll(dir + "/" + Unzip::haveUpListFileName, rest)) std::abort();
      Unzip unzip;
      unzip.LoadUpFileInfo(dir);
      (void)unzip.RecordedFiles();
      break;
    }
    case 5:
      for (const auto& f : ResourceUpdateCheck::ParseFileInfos(rest))
        if (!f || f->filePath.find("\r\n") != std::string::npos) std::abort();
      break;
    case 6:
      for (const std::string& name : ResourceUpdateManager::PackagedArchives(rest, "/pkg/", "1.0.0"))
        if (!name.starts_with("/pkg/") || !name.ends_with(".zip")) std::abort();
      break;
  }
  return 0;
}
