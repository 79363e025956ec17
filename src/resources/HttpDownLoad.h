#pragma once
// The threaded downloader: fetches a list of archives one after the other on a background thread
// of its own, storing each whole under a folder. The update manager makes one per download and
// stops it when the client quits; the update downloads themselves run on the main thread
// (ResourceUpdateManager::doDownloadResources).
//
// Threads: Download() hands *fileInfos to the downloader thread, which adds the name of every
// archive it stored; the caller reads it again only once IsDone is set (or after Close() and the
// object's destruction). The counters and flags may be read at any time.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/FileInfos.h"
#include "platform/io/BackgroundThread.h"
#include "platform/io/Monitor.h"
#include "resources/UpdateRecords.h"

class HttpDownLoad {
 public:
  // A failed transfer is tried again after this pause (broken off by Close).
  static constexpr int kRetryMilliseconds = 5000;

  HttpDownLoad();
  // Stops a download still going and waits for its thread.
  ~HttpDownLoad();
  HttpDownLoad(const HttpDownLoad&) = delete;
  HttpDownLoad& operator=(const HttpDownLoad&) = delete;

  // Clears the flags and sizes, sums the sizes and starts the thread. False when a download of
  // this object is still going.
  bool Download(std::vector<UrlInfo> urlInfos, std::string savePath, std::shared_ptr<FileInfos> fileInfos);
  // Tells the download to stop.
  void Close();
  bool IsStopped() const { return _isStop.load(); }

  std::atomic<float> Progress{0};
  std::atomic<bool> IsDone{false};
  std::atomic<int64_t> curDonwSize{0};
  std::atomic<int64_t> allSize{0};

 private:
  void Run(std::vector<UrlInfo> urlInfos, std::string savePath, std::shared_ptr<FileInfos> fileInfos);
  // Waits up to ms, or less when Close is called.
  void Pause(int ms);

  std::atomic<bool> _isStop{false};
  std::unique_ptr<plat::BackgroundThread> _downloadThread;
  plat::Monitor stopMonitor_;
};
