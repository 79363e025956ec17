#pragma once
// Records of the hot-update check "CheckResource": what the client reports (its resource version,
// device and channel values, the sum of every resource file it holds) and what the server answers
// (a status bit set and the archives of a foreground and a background update).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "resources/UpdateRecords.h"

// One resource file and its MD5 sum as the server gives it (size 0 for records read from the
// file-sum list).
struct SavedFileInfo : plat::proto::Record {
  NIMBLY_RECORD(SavedFileInfo);
  std::string filePath;
  std::string md5;
  int64_t size = 0;
  static constexpr auto kFields = Fields(PBF(1, filePath), PBF(2, md5), PBF(3, size));
};

// One archive of an update on the wire (the downloads work on the plain UrlInfo).
struct UrlInfoRecord : plat::proto::Record {
  NIMBLY_RECORD(UrlInfoRecord);
  std::string url;
  int64_t size = 0;
  static constexpr auto kFields = Fields(PBF(1, url), PBF(2, size));
  UrlInfo ToUrlInfo() const { return UrlInfo{url, size}; }
};

struct CheckResourceReq : plat::proto::Record {
  NIMBLY_RECORD(CheckResourceReq);
  std::string version;  // the resource version to report
  std::string udid;
  std::string zoneTag;
  std::string channel;
  std::string platform;
  std::string idfa;
  std::string imei;
  std::string androidid;
  bool hasBackUpdated = false;
  std::string installVersion;
  std::vector<std::shared_ptr<SavedFileInfo>> fileInfos;
  static constexpr auto kFields =
      Fields(PBF(1, version), PBF(2, udid), PBF(3, zoneTag), PBF(4, channel), PBF(5, platform), PBF(6, idfa),
             PBF(7, imei), PBF(8, androidid), PBF(9, hasBackUpdated), PBF(10, installVersion), PBF(11, fileInfos));
};

struct CheckResourceResp : plat::proto::Record {
  NIMBLY_RECORD(CheckResourceResp);
  int32_t status = 0;  // CheckResourceStatus bits
  std::vector<std::shared_ptr<UrlInfoRecord>> updateFiles;
  std::vector<std::shared_ptr<UrlInfoRecord>> backUpdateFiles;
  std::string storeUrl;
  std::string version;    // the resource version after the foreground update
  int64_t noHintSize = 0;  // foreground bytes up to which no question is asked
  std::string bundleUrl;  // base address of bundles fetched on demand
  std::vector<std::shared_ptr<SavedFileInfo>> updateSavedFiles;
  std::vector<std::shared_ptr<SavedFileInfo>> backUpdateSavedFiles;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, updateFiles), PBF(3, backUpdateFiles), PBF(4, storeUrl), PBF(5, version),
             PBF(6, noHintSize), PBF(7, bundleUrl), PBF(9, updateSavedFiles), PBF(10, backUpdateSavedFiles));
};

struct CheckResourceStatus {
  static constexpr int32_t update = 1;           // foreground update
  static constexpr int32_t backUpdate = 2;       // background update
  static constexpr int32_t updateFromStore = 4;  // update the application from the store
  static constexpr int32_t updateDownload = 8;   // the same
};

// Records of a download check that no command sends or receives.
struct CheckDownloadReq : plat::proto::Record {
  NIMBLY_RECORD(CheckDownloadReq);
  int32_t majorVersion = 0, subVersion = 0, macroVersion = 0;
  int32_t backMajorVersion = 0, backSubVersion = 0, backMacroVersion = 0;
  static constexpr auto kFields = Fields(PBF(1, majorVersion), PBF(2, subVersion), PBF(3, macroVersion),
                                         PBF(4, backMajorVersion), PBF(5, backSubVersion), PBF(6, backMacroVersion));
};
struct CheckDownloadResp : plat::proto::Record {
  NIMBLY_RECORD(CheckDownloadResp);
  int32_t updateType = 0, size = 0, mainVersion = 0, subVersion = 0, macroVersion = 0;
  std::string url;
  static constexpr auto kFields = Fields(PBF(1, updateType), PBF(2, size), PBF(3, mainVersion), PBF(4, subVersion),
                                         PBF(5, macroVersion), PBF(6, url));
};
struct CheckDownloadBackReq : plat::proto::Record {
  NIMBLY_RECORD(CheckDownloadBackReq);
  int32_t majorVersion = 0, subVersion = 0, macroVersion = 0;
  static constexpr auto kFields = Fields(PBF(1, majorVersion), PBF(2, subVersion), PBF(3, macroVersion));
};
struct CheckDownloadBackResp : plat::proto::Record {
  NIMBLY_RECORD(CheckDownloadBackResp);
  bool update = false;
  int32_t size = 0, majorVersion = 0, subVersion = 0, macroVersion = 0;
  std::string url;
  static constexpr auto kFields = Fields(PBF(1, update), PBF(2, size), PBF(3, majorVersion), PBF(4, subVersion),
                                         PBF(5, macroVersion), PBF(6, url));
};
struct DownloadFileItem : plat::proto::Record {
  NIMBLY_RECORD(DownloadFileItem);
  std::string url;
  std::string fileName;
  static constexpr auto kFields = Fields(PBF(1, url), PBF(2, fileName));
};
