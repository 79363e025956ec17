#pragma once
// The hot update's manager: a singleton component on the scene object "updateObj" that the boot
// chain creates. This part holds its fields and the download and extraction tasks (all
// frame-stepped, on the main thread):
//  - checkLocalResourcesUnZip: the first-start extraction of the packaged archives;
//  - unzipFiles: extraction of a foreground update's downloaded folder;
//  - unSingleFile: extraction of one background archive right after its download;
//  - doDownloadResources: the download task of a foreground or background update.
// The update check and the update flows that call them live with the update check.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileInfos.h"
#include "core/PrefHelper.h"
#include "core/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpClient.h"
#include "resources/HttpDownLoad.h"
#include "resources/Unzip.h"
#include "resources/UpdateRecords.h"

class ResourceUpdateManager : public SingletonBehaviour<ResourceUpdateManager> {
 public:
  static constexpr const char* kObjectName = "updateObj";
  static constexpr const char* kLocalFilesList = "localFiles.txt";
  static constexpr double kRetrySeconds = 5;

  ~ResourceUpdateManager() override;

  // ---- fields ----
  UnzipHint localVersionInfos;  // the packaged resource version (installVersion)
  PrefHelper* prefHelper = nullptr;
  std::unique_ptr<Unzip> _unzipLocalRes;
  std::unique_ptr<HttpDownLoad> _httpUpdate;
  std::unique_ptr<HttpDownLoad> _backUpdate;
  std::unique_ptr<Unzip> _unzipUpdateRes;
  std::unique_ptr<Unzip> _unzipBackUpdateRes;  // made once, reused for every background archive
  bool bCloseBackDownTips = false;
  bool bBeginBackDown = false;
  int32_t startUnzipThreadNum = 3;
  int32_t downUnzipThreadNum = 1;
  float _blackUpdatePress = 0;
  bool showBlackUI = false;
  float averageValue = 0;
  bool _canDown = true;
  int64_t backDownSize = 0;
  // The version text of the foreground update now running: its download done list is kept under
  // "updated_" + remoteVersion. Set by the foreground update before it starts the download task.
  std::string remoteVersion;
  // Run after the first-start extraction, where the platform bridge starts its SDK; set by start-up.
  std::function<void()> sdkInit;
  // Why the last download task stopped before its end (a refused name, a file that could not be
  // written); empty when it ran through.
  std::optional<std::string> downloadError;
  // The archive download that failed last, while it is being fetched again: its address, the
  // reply's status and the reason ("<address> (status <n>): <reason>"); cleared once an archive
  // arrives. downloadFailed, when set, hears each failure with the same text.
  std::optional<std::string> failingDownload;
  std::function<void(const std::string& failure)> downloadFailed;

  // ---- properties ----
  // False pauses every download between archives.
  bool CanDown() const { return _canDown; }
  void SetCanDown(bool v) { _canDown = v; }
  // The background progress is shown; switching it on reports 0 through SysDelegate::onBattleLoading.
  bool bShowBlackUpdate() const { return showBlackUI; }
  void SetShowBlackUpdate(bool v);
  // Background progress 0..1; passed to SysDelegate::onBattleLoading while it is shown.
  float BlackUpdatePress() const { return _blackUpdatePress; }
  void SetBlackUpdatePress(float v);

  // ---- extraction ----
  plat::Routine checkLocalResourcesUnZip(std::function<void()> onFinished);
  // The archives of the packaged list's text (one name a line, under `base`) that belong to the
  // installed version.
  static std::vector<std::string> PackagedArchives(std::string_view listText, const std::string& base,
                                                   const std::string& installVersion);
  plat::Routine unzipFiles(Unzip* unzip, std::string key, std::string path, bool bShowUnZip, bool bUp);
  plat::Routine unSingleFile(Unzip* unzip, std::string key, std::string zippath, bool bUp);
  // Some entry of tounzip ends with "/" + resName.
  static bool isCurVersionRes(const std::string& resName, const std::vector<std::string>& tounzip);
  // filePath ends with "/" followed by a name of the done list.
  static bool fileInInfos(const std::string& filePath, const FileInfos& localInfos);

  // ---- downloads ----
  // The done list under key; every archive it names is removed from urls.
  std::shared_ptr<FileInfos> checkDownloadUrls(const std::string& key, std::vector<UrlInfo>& urls);
  plat::Routine doDownloadResources(std::shared_ptr<FileInfos> fileInfos, std::vector<UrlInfo> urls,
                                    std::string savePath, bool bShowDown, bool bUp);

  // Destroys the update object: from then on no update runs.
  void Clear();

  // The HTTP client of the downloads; by default the manager's own, polled by the frame driver.
  // Start-up points it at the engine's client, which then carries every exchange of the process.
  // A download cut short by the manager's destruction is cancelled on whichever client it runs.
  void SetHttpClient(plat::net::HttpClient* client) { client_ = client; }

  // The failure of a finished GET of an archive, or nothing when its body is the whole archive:
  // an error text, a status other than 200 and 206, or a body that is not the listed size.
  static std::optional<std::string> CheckDownload(const plat::net::HttpExchange& x, const UrlInfo& info);
  // Takes a finished GET of an archive into `kept` (the archive's first bytes so far): a 200 starts
  // over, a 206 continues from the byte its Content-Range names, which must be the next one. Nothing
  // when kept now holds the whole archive; else the failure, with kept holding what a retry may
  // ask the rest of (emptied when the reply was whole but of another length than listed).
  static std::optional<std::string> TakeDownload(const plat::net::HttpExchange& x, const UrlInfo& info,
                                                 plat::net::Bytes& kept);
  // savePath + name, when name is one plain file name (not empty, no "/" or "\", not "." or "..")
  // and the result lies inside the persistent data path; otherwise nothing.
  static std::optional<std::string> ConfinedDownloadPath(const std::string& savePath, const std::string& name);

 protected:
  void AfterAwake() override;
  void OnDestroy() override;

 private:
  bool Active() const;
  plat::net::HttpClient& Client();
  void Broadcast(int32_t msg, const plat::Value& payload);

  plat::net::HttpClient* client_ = nullptr;
  std::unique_ptr<plat::net::HttpClient> ownClient_;
};
