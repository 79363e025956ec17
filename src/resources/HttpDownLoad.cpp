#include "resources/HttpDownLoad.h"

#include <chrono>

#include "core/ResourceSettings.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/net/HttpClient.h"
#include "resources/ResourceUpdateManager.h"
#include "resources/Unzip.h"

HttpDownLoad::HttpDownLoad() = default;

HttpDownLoad::~HttpDownLoad() {
  Close();
  _downloadThread.reset();
}

bool HttpDownLoad::Download(std::vector<UrlInfo> urlInfos, std::string savePath, std::shared_ptr<FileInfos> fileInfos) {
  if (_downloadThread && _downloadThread->IsAlive()) return false;
  _downloadThread.reset();
  _isStop.store(false);
  IsDone.store(false);
  curDonwSize.store(0);
  int64_t all = 0;
  for (const auto& u : urlInfos) all += u.size;
  allSize.store(all);
  if (!fileInfos) fileInfos = std::make_shared<FileInfos>();
  _downloadThread = std::make_unique<plat::BackgroundThread>();
  _downloadThread->SetBackground(true);
  return _downloadThread->Start([this, urls = std::move(urlInfos), path = std::move(savePath), fileInfos]() mutable {
    Run(std::move(urls), std::move(path), std::move(fileInfos));
  });
}

void HttpDownLoad::Close() {
  _isStop.store(true);
  plat::Monitor::Lock l(stopMonitor_);
  stopMonitor_.PulseAll();
}

void HttpDownLoad::Pause(int ms) {
  plat::Monitor::Lock l(stopMonitor_);
  if (_isStop.load()) return;
  (void)stopMonitor_.WaitFor(std::chrono::milliseconds(ms));
}

void HttpDownLoad::Run(std::vector<UrlInfo> urlInfos, std::string savePath, std::shared_ptr<FileInfos> fileInfos) {
  Progress.store(0);
  const std::string dir = Unzip::CreateDirIfNotExist(savePath);
  // Archives a download of an ended run left half written are dropped before anything is fetched.
  plat::Files::RemoveStaleTemporaries(dir);
  plat::net::HttpClient client;
  int64_t stored = 0;
  for (const auto& info : urlInfos) {
    if (_isStop.load()) break;
    const std::string name = ResourceSettings::fileName(info.url);
    auto path = ResourceUpdateManager::ConfinedDownloadPath(dir, name);
    if (!path) {
      plat::EngineLog::Error("Refused the download name of " + info.url);
      _isStop.store(true);
      break;
    }
    for (;;) {
      if (_isStop.load()) break;
      auto x = client.Get(info.url, {{"Connection", "close"}});
      while (!x->isDone() && !_isStop.load()) {
        client.Poll();
        curDonwSize.store(stored + x->bytesReceived());
        if (allSize.load() > 0)
          Progress.store(static_cast<float>(static_cast<double>(curDonwSize.load()) / static_cast<double>(allSize.load())));
        if (!x->isDone()) Pause(5);
      }
      if (_isStop.load()) {
        x->Dispose();
        break;
      }
      std::optional<std::string> failure = ResourceUpdateManager::CheckDownload(*x, info);
      if (!failure) {
        plat::AtomicFileWriter out;
        std::string why;
        bool ok = out.Open(*path, &why);
        const auto& body = x->bytes();
        for (size_t at = 0; ok && at < body.size() && !_isStop.load(); at += 4096)
          ok = out.Write(body.data() + at, std::min<size_t>(4096, body.size() - at), &why);
        if (ok && !_isStop.load()) ok = out.Commit(true, &why);
        if (_isStop.load()) break;
        if (!ok) {
          plat::EngineLog::Error("cannot store " + *path + ": " + why);
          _isStop.store(true);
          break;
        }
        stored += static_cast<int64_t>(body.size());
        curDonwSize.store(stored);
        fileInfos->fileNames.push_back(name);
        break;
      }
      plat::EngineLog::Error("Download of " + info.url + " failed: " + *failure);
      x->Dispose();
      Pause(kRetryMilliseconds);
    }
  }
  if (!_isStop.load()) {
    Progress.store(1);
    IsDone.store(true);
  }
}
