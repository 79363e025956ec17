/*
 * Extracts zip archives into a target folder on pool workers and brings their results back to the
 * main thread. A run starts in BeginRun, which ends an earlier run and zeroes the counts; each
 * archive then goes through OnUnzip and DoUnZip to Complete. Workers add to pending_ under lk, and
 * Pump, called once a frame, moves that into finished, Progress and the done list and releases the
 * pool after the last archive. With bUp set, written paths are recorded in a list on disk, which
 * runs with both flags off use to leave those files alone.
 */
#include "resources/Unzip.h"

#include <algorithm>
#include <filesystem>
#include <cstdint>

#include "core/ResourceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/FileLoad.h"
#include "platform/io/Files.h"
#include "platform/io/PrefStore.h"
#include "platform/io/ZipArchive.h"
#include "resources/ThreadPool.h"

using plat::Files;

namespace {

std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// The entry's path relative to the target with "." and ".." resolved; nullopt when it is rooted,
// climbs out of the target, or names the target itself.
std::optional<std::string> ConfinedPath(const std::string& name) {
  if (name.empty() || name.front() == '/') return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  // For example "a/./b/../c" collects a and b, drops b at "..", and gives "a/c"; "a/../../b" meets
  // the second ".." with nothing left to drop and is refused, whatever follows. Empty segments
  // from "//" or a trailing slash are skipped.
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string::npos) slash = name.size();
    std::string seg = name.substr(start, slash - start);
    if (seg == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
    } else if (!seg.empty() && seg != ".") {
      parts.push_back(std::move(seg));
    }
    start = slash + 1;
  }
  if (parts.empty()) return std::nullopt;
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out.push_back('/');
    out += p;
  }
  return out;
}

}  // namespace

// Expects a path already resolved by ConfinedPath, since "./" or "x/../" in front would defeat the
// comparison. The ".tmp" prefix test also covers names with more text after it, and the added "/"
// keeps a folder whose name merely begins alike from matching.
bool Unzip::IsStateFile(const std::string& rel) {
  for (const char* name : {plat::PrefStore::kFileName, ResourceSettings::Basic_CONF, haveUpListFileName})
    if (rel == name || rel.rfind(std::string(name) + ".tmp", 0) == 0) return true;
  for (const char* folder : {ResourceSettings::kDownloadFolder, ResourceSettings::kBackUpdateFolder, kTempFolder})
    if (rel == folder || rel.rfind(std::string(folder) + "/", 0) == 0) return true;
  return false;
}

std::mutex& Unzip::haveTag() {
  static std::mutex m;
  return m;
}

Unzip::Unzip() = default;

Unzip::~Unzip() {
  // cancel_ is set first so that a running task returns at its next entry or block; the pool's
  // destructor then joins the workers, whose tasks use this object, before its members go.
  cancel_.store(true);
  if (pool_) {
    pool_->Terminate();
    pool_.reset();
  }
  DetachPump();
}

std::string Unzip::CreateDirIfNotExist(const std::string& targetPath) {
  std::string path = Slashes(targetPath);
  if (!Files::DirectoryExists(path)) {
    std::string why;
    if (!Files::CreateDirectories(path, &why)) plat::EngineLog::Error(why);
  }
  if (path.empty() || path.back() != '/') path.push_back('/');
  return path;
}

// Adds the file's lines to what is already held; the set drops duplicates and the vector keeps
// first-seen order. A missing or unreadable file leaves the list as it is.
void Unzip::LoadUpFileInfo(const std::string& targetPath) {
  std::string file = CreateDirIfNotExist(targetPath) + haveUpListFileName;
  std::lock_guard<std::mutex> g(haveTag());
  if (!Files::Exists(file)) return;
  auto text = Files::ReadAll(file);
  if (!text) return;
  size_t start = 0;
  while (start < text->size()) {
    size_t nl = text->find('\n', start);
    if (nl == std::string::npos) nl = text->size();
    std::string line = text->substr(start, nl - start);
    if (!line.empty() && fileNameSet_.insert(line).second) fileNames_.push_back(line);
    start = nl + 1;
  }
}

void Unzip::SaveUpFileInfo(const std::string& targetPath) {
  std::string file = CreateDirIfNotExist(targetPath) + haveUpListFileName;
  std::lock_guard<std::mutex> g(haveTag());
  std::string text;
  for (const auto& n : fileNames_) {
    text += n;
    text += '\n';
  }
  std::string why;
  if (!Files::WriteAllAtomic(file, text, &why)) plat::EngineLog::Error("cannot save " + file + ": " + why);
}

std::vector<std::string> Unzip::RecordedFiles() const {
  std::lock_guard<std::mutex> g(haveTag());
  return fileNames_;
}

bool Unzip::IsRecorded(const std::string& fullPath) const {
  std::lock_guard<std::mutex> g(haveTag());
  return fileNameSet_.count(fullPath) != 0;
}

void Unzip::Record(const std::string& fullPath) {
  std::lock_guard<std::mutex> g(haveTag());
  if (fileNameSet_.insert(fullPath).second) fileNames_.push_back(fullPath);
}

void Unzip::BeginRun(const std::string& targetPath, size_t count, std::shared_ptr<FileInfos> unzippedFile,
                     int32_t threadCnt) {
  if (pool_) {  // a run still going on this extractor is given up
    cancel_.store(true);
    pool_->Terminate();
    pool_.reset();
    // Only now, with the old workers joined, may the flag drop: any earlier and an old task could
    // carry on writing.
    cancel_.store(false);
  }
  target_ = CreateDirIfNotExist(targetPath);
  // Files of this process's other runs are its own; any other file there was left by a process
  // that ended while writing it.
  for (const auto& f : Files::ListFiles(target_ + kTempFolder))
    if (ResourceSettings::fileName(f).rfind(plat::AtomicFileWriter::TempPrefix(), 0) != 0) Files::Remove(f);
  RemoveTempFolderIfEmpty();
  LoadUpFileInfo(target_);
  {
    plat::Monitor::Lock l(lk);
    pending_ = Pending();
  }
  unzippedFile_ = unzippedFile ? std::move(unzippedFile) : std::make_shared<FileInfos>();
  failed_.clear();
  totalCnt = static_cast<int32_t>(count);
  finished = 0;
  failedCnt = 0;
  Progress = 0;
  pool_ = std::make_unique<ThreadPool>(threadCnt);
  AttachPump();
}

void Unzip::ThreadingUnzip(const std::vector<std::string>& toUnzip, const std::string& targetPath,
                           std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp, bool bunzipLocal) {
  BeginRun(targetPath, toUnzip.size(), std::move(unzippedFile), threadCnt);
  const std::string target = target_;
  for (const auto& archive : toUnzip) {
    pool_->Run(
        [this, target, bUp, bunzipLocal](const std::any& param) {
          const auto& path = std::any_cast<const std::string&>(param);
          Complete(path, OnUnzip(path, target, bUp, bunzipLocal));
        },
        archive);
  }
  pool_->Dispose();
}

plat::Routine Unzip::ThreadingUnzipAndroid(std::vector<std::string> toUnzip, std::string targetPath,
                                           std::shared_ptr<FileInfos> unzippedFile, int32_t threadCnt, bool bUp,
                                           bool bunzipLocal) {
  BeginRun(targetPath, toUnzip.size(), std::move(unzippedFile), threadCnt);
  const std::string target = target_;
  // Identifies this run: after each wait it is compared with pool_, and a difference means the
  // routine must stop without touching the new run.
  ThreadPool* pool = pool_.get();
  // At most one loaded archive per worker is held at once: the next one is loaded only when a
  // worker is free, so memory does not grow with the number and size of the packaged archives.
  const int32_t workers = std::max<int32_t>(threadCnt, 1);
  int32_t handed = 0;
  heldPeak = 0;
  for (const auto& archive : toUnzip) {
    // handed goes up before a load starts, so an archive counts as held while still loading;
    // finished moves only in Pump. With 3 workers, handed 3 and finished 0 gives 3 >= 3 and waits
    // a frame; one completion makes it 2 and the fourth archive is loaded.
    while (handed - finished >= workers) {
      co_yield plat::NextFrame();
      if (pool != pool_.get()) co_return;
    }
    ++handed;
    auto load = plat::FileLoad::Start(archive);
    while (!load->isDone()) co_yield plat::NextFrame();
    if (pool != pool_.get()) co_return;  // another run took this extractor over
    if (load->error()) {
      // A failed load must still be reported, or finished would never reach totalCnt and the run
      // would not end.
      Complete(archive, "cannot load " + archive + ": " + *load->error());
      load->Dispose();
      continue;
    }
    DownInfo info{ResourceSettings::fileName(archive), load->TakeBytes()};
    load->Dispose();
    heldPeak = std::max(heldPeak, handed - finished);
    pool->Run(
        [this, target, bUp, bunzipLocal](const std::any& param) {
          const auto& down = std::any_cast<const DownInfo&>(param);
          Complete(down.fileName, OnUnzip(down.bytes, target, bUp, bunzipLocal));
        },
        std::move(info));
  }
  // There is no yield after the last check of pool, so Pump cannot have released it by now.
  pool->Dispose();
}

// Called from workers and, for a failed load, from the main thread, so it changes only pending_,
// under lk. It must run exactly once per archive, as the end of the run is a count.
void Unzip::Complete(const std::string& archive, const std::optional<std::string>& error) {
  const std::string name = ResourceSettings::fileName(Slashes(archive));
  if (error) plat::EngineLog::Error("Extraction of " + archive + " failed: " + *error);
  plat::Monitor::Lock l(lk);
  ++pending_.finished;
  if (error) pending_.failed.push_back(name);
  else pending_.done.push_back(name);
}

void Unzip::Report(float progress) {
  if (totalCnt <= 0) return;
  plat::Monitor::Lock l(lk);
  pending_.progress += progress / static_cast<float>(totalCnt);
}

bool Unzip::WorkersDone() {
  plat::Monitor::Lock l(lk);
  return finished + pending_.finished >= totalCnt;
}

// Swapping under the lock holds the workers up only briefly; the rest works on the local copy.
// Finished names go into the done list the caller passed in, which a failed archive does not
// enter.
void Unzip::Pump() {
  Pending p;
  {
    plat::Monitor::Lock l(lk);
    std::swap(p, pending_);
  }
  finished += p.finished;
  Progress += p.progress;
  for (auto& n : p.done) unzippedFile_->fileNames.push_back(std::move(n));
  failedCnt += static_cast<int32_t>(p.failed.size());
  failedTotal += static_cast<int32_t>(p.failed.size());
  for (auto& n : p.failed) failed_.push_back(std::move(n));
  if (IsDone() && pool_) {
    pool_.reset();  // every task has reported: the workers are ending
    DetachPump();
    RemoveTempFolderIfEmpty();
  }
}

void Unzip::RemoveTempFolderIfEmpty() {
  // Only an empty folder goes: another run of this process may be writing there.
  std::error_code ec;
  std::filesystem::remove(target_ + kTempFolder, ec);
}

void Unzip::AttachPump() {
  if (driver_ || !plat::Engine::Exists()) return;
  driver_ = &plat::Engine::Current().driver();
  pump_ = driver_->AddPump("unzip", [this] { Pump(); });
}

void Unzip::DetachPump() {
  if (!driver_) return;
  // The stored driver is compared with the current one before use, because its engine may be gone
  // and the pointer stale.
  if (plat::Engine::Exists() && &plat::Engine::Current().driver() == driver_) driver_->RemoveHook(pump_);
  driver_ = nullptr;
  pump_ = 0;
}

std::optional<std::string> Unzip::OnUnzip(const std::vector<uint8_t>& bytes, const std::string& targetPath, bool bUp,
                                          bool bunzipLocal) {
  std::string why;
  auto zip = plat::ZipArchive::OpenMemory(bytes.data(), bytes.size(), &why);
  if (!zip) return why;
  return DoUnZip(*zip, targetPath, bUp, bunzipLocal);
}

std::optional<std::string> Unzip::OnUnzip(const std::string& filePath, const std::string& targetPath, bool bUp,
                                          bool bunzipLocal) {
  std::string why;
  auto zip = plat::ZipArchive::OpenFile(filePath, &why);
  if (!zip) return why;
  return DoUnZip(*zip, targetPath, bUp, bunzipLocal);
}

// Checks the archive's declared sizes before any file is written, then takes its entries in order
// and returns the first failure as text. Files committed before a failure stay in place. Refused
// entries are logged and do not make the archive fail.
std::optional<std::string> Unzip::DoUnZip(plat::ZipArchive& zip, const std::string& targetPathIn, bool bUp,
                                          bool bunzipLocal) {
  std::string target = Slashes(targetPathIn);
  if (target.empty() || target.back() != '/') target.push_back('/');
  const double L = zip.StreamLength() > 0 ? static_cast<double>(zip.StreamLength()) : 1.0;
  std::vector<char> buf(kBufferSize);
  // Progress is handed over in batches; the main thread only looks once per frame.
  float unreported = 0;
  auto report = [&](float r, bool flush) {
    unreported += r;
    // Pieces of 0.004 wait until the third makes 0.012, which is then sent with one lock instead
    // of three.
    if (flush || unreported >= 0.01f) {
      if (unreported > 0) Report(unreported);
      unreported = 0;
    }
  };
  std::string knownFolder;  // a folder made or checked for an earlier entry of this archive
  double sum = 0;           // share of the archive's length reported so far
  {
    std::string why;
    if (!zip.EntriesApart(&why)) return why;
    uint64_t declared = 0;
    for (size_t i = 0; i < zip.EntryCount(); ++i) {
      plat::ZipEntryInfo e;
      if (!zip.Entry(i, e, &why)) return why;
      if (!e.isDirectory && !e.isSymlink) declared += e.size;
    }
    const uint64_t length = zip.StreamLength();
    // With maxExpansion at 100, an archive of 1000 bytes may declare 100000, or maxTotalBytes if
    // that is less. The division test keeps length * maxExpansion from wrapping round to a small
    // limit, and the 1 keeps a zero out of the divisor.
    const uint64_t limit = std::min(limits.maxTotalBytes,
                                    length > UINT64_MAX / std::max<uint64_t>(limits.maxExpansion, 1) ? UINT64_MAX
                                                                                                     : length * limits.maxExpansion);
    if (declared > limit)
      return "the entries declare " + std::to_string(declared) + " bytes, more than the limit of " + std::to_string(limit) +
             " bytes for an archive of " + std::to_string(length) + " bytes";
    if (!Files::CreateDirectories(target, &why)) return why;
  }
  for (size_t i = 0; i < zip.EntryCount(); ++i) {
    if (cancel_.load()) return std::string("cancelled");
    plat::ZipEntryInfo e;
    std::string why;
    if (!zip.Entry(i, e, &why)) return why;
    if (e.isSymlink) {
      plat::EngineLog::Warning("Skipped the link entry " + e.name);
      continue;
    }
    // A backslash reads as a folder separator to the update's file list and as a name character to
    // the file system: such a name has no single reading, so it is refused as a climbing one is.
    if (e.name.find('\\') != std::string::npos) {
      plat::EngineLog::Warning("Skipped the entry " + e.name + ": its name holds a backslash");
      continue;
    }
    auto rel = ConfinedPath(e.name);
    if (!rel) {
      plat::EngineLog::Warning("Skipped the entry " + e.name + ": its path lies outside " + target);
      continue;
    }
    if (IsStateFile(*rel)) {
      plat::EngineLog::Warning("Skipped the entry " + e.name + ": it names one of the client's own files");
      continue;
    }
    const bool isFile = !e.isDirectory;
    const std::string full = target + *rel;
    size_t lastSlash = rel->rfind('/');
    const std::string folder = isFile ? (lastSlash == std::string::npos ? std::string() : rel->substr(0, lastSlash))
                                      : *rel;
    if (isFile && Files::KindOf(full) == Files::Kind::Directory) {
      if (!Files::RemoveTree(full, &why)) return why;
      // The removed tree may have held knownFolder, so that folder has to be made again.
      knownFolder.clear();
    }
    if (!folder.empty() && folder != knownFolder) {
      // Plain files (or links) standing where a folder of this entry must be are removed; the walk
      // stays inside the target folder.
      for (size_t cut = folder.size(); cut != std::string::npos && cut > 0; cut = folder.rfind('/', cut - 1)) {
        std::string at = target + folder.substr(0, cut);
        Files::Kind k = Files::KindOf(at);
        if (k == Files::Kind::File || k == Files::Kind::Symlink) {
          if (!Files::Remove(at, &why)) return why;
        }
      }
      if (!Files::CreateDirectories(target + folder, &why)) return why;
      knownFolder = folder;
    }
    if (!isFile) continue;
    // With both flags off, a file that a bUp run wrote is kept, as this archive's copy would
    // overwrite it. Only 1 / L is reported for it.
    if (!bUp && !bunzipLocal && IsRecorded(full)) {
      report(static_cast<float>(1.0 / L), false);
      continue;
    }
    auto in = zip.OpenEntry(i, &why);
    if (!in) return why;
    plat::AtomicFileWriter out;
    if (!out.Open(full, &why, target + kTempFolder)) return why;
    uint64_t written = 0;
    for (;;) {
      if (cancel_.load()) return std::string("cancelled");
      int64_t n = in->Read(buf.data(), buf.size());
      if (n < 0) return e.name + ": " + in->error();
      if (n == 0) break;
      written += static_cast<uint64_t>(n);
      // The limit above was worked out from declared sizes; this holds the data to them. With 100
      // declared and blocks of 64, the second block makes 128 and is refused before it is written.
      if (written > e.size)
        return e.name + ": damaged entry, it inflates past its declared size of " + std::to_string(e.size) + " bytes";
      double part = static_cast<double>(n) / L;
      sum += part;
      // L is the archive's own length while n counts inflated bytes, so the sum can pass 1. An
      // archive of 1000 bytes read in blocks of 400 reports 0.4 and 0.8, then nothing at 1.2, so
      // these blocks never add more than the archive's share.
      if (sum < 1) report(static_cast<float>(part), false);
      if (!out.Write(buf.data(), static_cast<size_t>(n), &why)) return why;
    }
    if (!out.Commit(false, &why)) return why;
    // Recorded only after the commit, so the list does not name a file that failed to be written.
    if (bUp) Record(full);
  }
  report(0, true);
  // Saved before the return leads to Complete, so the list is written before the archive is
  // reported done, and the sync below covers it too.
  if (bUp) SaveUpFileInfo(target);
  // The done list that will name this archive vouches for its files: they reach the disk first.
  {
    std::string why;
    if (!Files::SyncFileSystem(target, &why)) return why;
  }
  return std::nullopt;
}
