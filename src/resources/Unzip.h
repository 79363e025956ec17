#pragma once
// One extraction run: archives extracted into a target folder by a pool of worker threads, while
// the main thread polls IsDone() and Progress.
//
// Threads: the workers only touch the archives, the files they write, the recorded-files list
// (under the class-wide lock) and the results they hand over (under lk). The main thread takes the
// results over in Pump(), which the frame driver runs once per frame while a run goes on (without
// an engine, call it yourself): only then do `finished`, `Progress` and the caller's done list
// change, so the main thread reads them without a lock.
//
// Entries are confined to the target folder: an entry whose path resolves outside it (a rooted
// name, ".." segments that climb out) and every symbolic-link entry are skipped and logged, and
// the clean-up that deletes plain files in the way of a folder never looks above the target. So is
// every entry that names one of the client's own files in the data folder (IsStateFile). Each
// file is written under a temporary name in the target's temporary folder (kTempFolder) and renamed
// into place once whole. An archive that fails
// (damaged, unreadable, a file that cannot be written) still counts as finished, so IsDone() is
// reached, but its name does not enter the done list and it is counted in failedCnt (this run) and
// failedTotal (every run of this extractor, which serves one background archive per run).
//
// What an archive writes is bounded: an entry that inflates past its declared size is damaged and
// fails its archive; an archive whose entries share stored bytes is refused; an archive whose
// entries declare more than the limit in total (`limits`) is refused before anything is written.
#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/FileInfos.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Routine.h"
#include "platform/io/Monitor.h"

namespace plat {
class ZipArchive;
}
class ThreadPool;

class Unzip {
 public:
  static constexpr const char* haveUpListFileName = "haveUpFileInfo.txt";
  // The folder under the target that holds files while they are written; a run's start removes
  // what a process that ended mid-write left there.
  static constexpr const char* kTempFolder = ".unzip-tmp";
  static constexpr size_t kBufferSize = 4096;

  // The most one archive may extract to: the smaller of maxTotalBytes and maxExpansion times the
  // archive's own length.
  struct Limits {
    uint64_t maxTotalBytes = uint64_t{1} << 30;
    uint64_t maxExpansion = 200;
  };
  Limits limits;  // set before a run starts

  Unzip();
  // Stops a run that is still going (workers stop at their next entry or chunk) and waits for them.
  ~Unzip();
  Unzip(const Unzip&) = delete;
  Unzip& operator=(const Unzip&) = delete;

  // Extracts the archive files listed by path into targetPath with threadCnt workers; returns at
  // once. bUp records every written file in the recorded-files list; unless bUp or bunzipLocal is
  // set, files that the list holds are left untouched. Names of extracted archives are added to
  // *unzippedFile (on the main thread, by Pump).
  void ThreadingUnzip(const std::vector<std::string>& toUnzip, const std::string& targetPath,
                      std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp, bool bunzipLocal);
  // The same for archives packaged with the client: a frame-stepped task that loads each archive
  // whole through the engine's file loader and hands its bytes to the pool, loading the next one
  // only while fewer than threadCnt are held. The extractor must outlive the task.
  plat::Routine ThreadingUnzipAndroid(std::vector<std::string> toUnzip, std::string targetPath,
                                      std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp,
                                      bool bunzipLocal);

  // Whether a path relative to the data folder names one of the client's own files there (the
  // preferences, the file-sum list, the recorded-files list, the download folders): an archive
  // entry of that name is skipped.
  static bool IsStateFile(const std::string& rel);
  // Creates the folder when missing; the path with "\" turned into "/" and ending in "/".
  static std::string CreateDirIfNotExist(const std::string& targetPath);
  // Appends every line of the recorded-files list under targetPath, when it exists, to fileNames.
  void LoadUpFileInfo(const std::string& targetPath);
  // Writes fileNames to the recorded-files list under targetPath, replacing it.
  void SaveUpFileInfo(const std::string& targetPath);

  // Extracts one archive (from memory or from a file) into targetPath (which ends in "/"); the
  // failure, or nothing. Progress reports go to this run's Progress.
  std::optional<std::string> OnUnzip(const std::vector<uint8_t>& bytes, const std::string& targetPath, bool bUp,
                                     bool bunzipLocal);
  std::optional<std::string> OnUnzip(const std::string& filePath, const std::string& targetPath, bool bUp,
                                     bool bunzipLocal);

  // Takes over what the workers have finished since the last call (main thread).
  void Pump();

  bool IsDone() const { return finished == totalCnt; }
  // Whether every archive of the run has been reported by the workers, taken over or not.
  bool WorkersDone();
  // A copy of the recorded-files list.
  std::vector<std::string> RecordedFiles() const;
  // Archive names of this run that failed (after Pump).
  const std::vector<std::string>& failedFiles() const { return failed_; }

  plat::Monitor lk;      // guards the results not yet taken over by Pump
  int32_t finished = 0;  // archives completed, failed ones included
  int32_t totalCnt = 0;
  int32_t failedCnt = 0;    // archives of the current run that failed
  int32_t failedTotal = 0;  // archives that failed over every run of this extractor
  float Progress = 0;    // about 0 to 1 over the run
  // The most packaged archives ThreadingUnzipAndroid held in memory at once (at most threadCnt).
  int32_t heldPeak = 0;

 private:
  struct Pending {
    int32_t finished = 0;
    float progress = 0;
    std::vector<std::string> done;
    std::vector<std::string> failed;
  };
  void BeginRun(const std::string& targetPath, size_t count, std::shared_ptr<FileInfos> unzippedFile,
                int32_t threadCnt);
  void AttachPump();
  void DetachPump();
  void RemoveTempFolderIfEmpty();
  void Complete(const std::string& archive, const std::optional<std::string>& error);
  void Report(float progress);
  std::optional<std::string> DoUnZip(plat::ZipArchive& zip, const std::string& targetPath, bool bUp, bool bunzipLocal);
  bool IsRecorded(const std::string& fullPath) const;
  void Record(const std::string& fullPath);

  // The class-wide lock over every extractor's recorded-files list and its file.
  static std::mutex& haveTag();
  std::vector<std::string> fileNames_;  // under haveTag
  std::unordered_set<std::string> fileNameSet_;

  Pending pending_;  // under lk
  std::shared_ptr<FileInfos> unzippedFile_;
  std::vector<std::string> failed_;
  std::string target_;
  std::unique_ptr<ThreadPool> pool_;
  std::atomic<bool> cancel_{false};
  plat::FrameDriver* driver_ = nullptr;
  plat::FrameDriver::HookId pump_ = 0;
};
