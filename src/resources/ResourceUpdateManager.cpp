/*
 * Downloads resource archives over HTTP and extracts packaged and downloaded ones, in routines
 * that give up control each frame while they wait. A task loads a FileInfos record of finished
 * work under a key, skips what it lists and saves it again, so a later start carries on from
 * there. Downloads run one after another; background ones (bUp false) also wait for bBeginBackDown
 * and pass each archive to unSingleFile before recording it. Both halves advance one shared
 * progress value. localVersionInfos must be filled beforehand, since its version selects archives
 * and record keys.
 */
#include "resources/ResourceUpdateManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/DataUtils.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/ResourceSettings.h"
#include "core/SysDelegate.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/FileLoad.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/net/HttpClient.h"

namespace fs = std::filesystem;
using plat::Files;

namespace {

// Later tests look for "/" in paths, so paths with backslashes are brought to that form first.
std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// Whether path lies inside folder, compared on their absolute, lexically normal forms.
bool Inside(const std::string& path, const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(path, ec).lexically_normal();
  fs::path f = fs::absolute(folder, ec).lexically_normal();
  if (ec) return false;
  auto rel = p.lexically_relative(f);
  if (rel.empty()) return false;
  // Against the folder /data, the path /data/a/x.zip gives "a/x.zip" and counts as inside.
  // /other/x.zip gives "../other/x.zip" and the folder itself gives ".", so both are turned down.
  auto first = *rel.begin();
  return first != ".." && first != ".";
}

}  // namespace

ResourceUpdateManager::~ResourceUpdateManager() = default;

void ResourceUpdateManager::AfterAwake() { prefHelper = PrefHelper::instance(); }

void ResourceUpdateManager::OnDestroy() {
  // the client quits or the update ends: downloaders still going are told to stop
  if (_httpUpdate && !_httpUpdate->IsDone.load()) _httpUpdate->Close();
  if (_backUpdate && !_backUpdate->IsDone.load()) _backUpdate->Close();
  // Only the client made by Client() is detached here; one supplied through client_ is left as it
  // is.
  if (ownClient_) ownClient_->Detach();
}

// The extraction tasks ask this each frame, so that they stop waiting once the object is disabled
// or about to be destroyed.
bool ResourceUpdateManager::Active() const {
  return sceneObject() && isActiveAndEnabled() && !destroyPending();
}

void ResourceUpdateManager::Clear() {
  if (sceneObject()) plat::Destroy(sceneObject());
}

void ResourceUpdateManager::SetShowBlackUpdate(bool v) {
  showBlackUI = v;
  if (v) SysDelegate::onBattleLoading(0.0f);
}

void ResourceUpdateManager::SetBlackUpdatePress(float v) {
  // The value is stored even while the bar is hidden, because the tasks advance it in small
  // additions.
  _blackUpdatePress = v;
  if (showBlackUI && SysDelegate::onBattleLoading) SysDelegate::onBattleLoading(v);
}

void ResourceUpdateManager::Broadcast(int32_t msg, const plat::Value& payload) {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(msg, payload);
}

plat::net::HttpClient& ResourceUpdateManager::Client() {
  // A client set from outside takes precedence. Otherwise one is made on first use and kept for
  // later downloads; it is attached to the engine's driver only if an engine exists at that
  // moment.
  if (client_) return *client_;
  if (!ownClient_) {
    ownClient_ = std::make_unique<plat::net::HttpClient>();
    if (plat::Engine::Exists()) ownClient_->AttachTo(plat::Engine::Current().driver());
  }
  return *ownClient_;
}

bool ResourceUpdateManager::isCurVersionRes(const std::string& resName, const std::vector<std::string>& tounzip) {
  // The leading slash makes the whole file name count: "a.zip" matches "/res/a.zip" but not
  // "/res/ba.zip".
  const std::string tail = "/" + resName;
  return std::any_of(tounzip.begin(), tounzip.end(), [&](const std::string& p) { return p.ends_with(tail); });
}

bool ResourceUpdateManager::fileInInfos(const std::string& filePath, const FileInfos& localInfos) {
  return localInfos.Contains(filePath);
}

// ---------------------------------------------------------------------------------------------
// Extraction tasks

std::vector<std::string> ResourceUpdateManager::PackagedArchives(std::string_view text, const std::string& base,
                                                                 const std::string& installVersion) {
  std::vector<std::string> tounzip;
  size_t start = 0;
  // The comparison includes the end of the text, so a last line without a newline is still read.
  // For "a\nb" start goes 0, 2, 4 and the loop ends after "b". A blank line leaves just the base
  // path, which the ".zip" test is there to drop.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    std::string piece = Slashes(base + std::string(plat::TrimAscii(text.substr(start, nl - start))));
    // The character after the version keeps longer numbers out: version 1.2.3 accepts
    // "/1.2.3-a.zip" and "/1.2.3.zip" but not "/1.2.30.zip".
    if (piece.ends_with(".zip") && (piece.find("/" + installVersion + "-") != std::string::npos ||
                                    piece.find("/" + installVersion + ".") != std::string::npos))
      tounzip.push_back(std::move(piece));
    start = nl + 1;
  }
  return tounzip;
}

plat::Routine ResourceUpdateManager::checkLocalResourcesUnZip(std::function<void()> onFinished) {
  const std::string installVersion = localVersionInfos.version;
  const std::string key = ResourceSettings::LocalResKey(installVersion);
  auto done = std::make_shared<FileInfos>(FileInfos::Load(key));

  const std::string base = ResourceSettings::LocalResPath();
  auto load = plat::FileLoad::Start(base + kLocalFilesList);
  while (!load->isDone()) co_yield plat::NextFrame();
  // A failed load is only logged: the text stays empty, no archive is found and the task finishes
  // by the short way below.
  std::string text;
  if (load->error()) plat::EngineLog::Error("cannot load the packaged list " + std::string(kLocalFilesList) + ": " +
                                            *load->error());
  else text = load->text();
  load->Dispose();

  std::vector<std::string> tounzip = PackagedArchives(text, base, installVersion);

  // These two steps must stay in this order. The record is first cut down to archives that the
  // package still lists, then recorded archives leave the work list. The other way round, finished
  // archives would already be gone from tounzip and their records would be erased.
  std::erase_if(done->fileNames, [&](const std::string& n) { return !isCurVersionRes(n, tounzip); });
  std::erase_if(tounzip, [&](const std::string& p) { return fileInInfos(p, *done); });
  done->Save(key);

  if (tounzip.empty()) {
    if (onFinished) onFinished();
    if (sdkInit) sdkInit();
    co_return;
  }
  _unzipLocalRes = std::make_unique<Unzip>();
  Unzip* unzip = _unzipLocalRes.get();
  StartRoutine("ThreadingUnzipAndroid", unzip->ThreadingUnzipAndroid(tounzip, ResourceSettings::ResUnzipPath(), done,
                                                                     startUnzipThreadNum, false, true));
  // The wait also ends when the object stops being active. The record is saved in that case too,
  // but onFinished and sdkInit are then not called.
  while (!unzip->IsDone() && Active()) {
    Broadcast(MsgDef::Notify_ShowUnZip, plat::Value(plat::ValueArray{plat::Value(unzip->Progress), plat::Value(true)}));
    co_yield plat::NextFrame();
  }
  done->Save(key);
  LocalUtils::Utils::RequireGC();
  if (onFinished && Active()) {
    onFinished();
    if (sdkInit) sdkInit();
  }
}

plat::Routine ResourceUpdateManager::unzipFiles(Unzip* unzip, std::string key, std::string path, bool bShowUnZip,
                                                bool bUp) {
  auto done = std::make_shared<FileInfos>(FileInfos::Load(key));
  // A missing folder or an empty work list ends the task before the extractor is touched.
  if (!Files::DirectoryExists(path)) co_return;
  std::vector<std::string> archives;
  for (auto& f : Files::ListFiles(path)) {
    std::string p = Slashes(f);
    if (p.ends_with(".zip") && !fileInInfos(p, *done)) archives.push_back(std::move(p));
  }
  if (archives.empty()) co_return;
  // Several threads are used only when there are more archives than startUnzipThreadNum. If that
  // is 4, five archives get 4 threads, while four or fewer get 1.
  const int32_t threads = static_cast<int32_t>(archives.size()) > startUnzipThreadNum ? startUnzipThreadNum : 1;
  unzip->ThreadingUnzip(archives, ResourceSettings::ResUnzipPath(), done, threads, bUp, false);
  for (;;) {
    // Tested before the broadcast, so the record is saved in the same pass in which the extraction
    // ends or the object goes inactive.
    if (unzip->IsDone() || !Active()) {
      done->Save(key);
      co_return;
    }
    if (bShowUnZip)
      Broadcast(MsgDef::Notify_ShowUnZip, plat::Value(plat::ValueArray{plat::Value(unzip->Progress), plat::Value(true)}));
    co_yield plat::NextFrame();
  }
}

plat::Routine ResourceUpdateManager::unSingleFile(Unzip* unzip, std::string key, std::string zippath, bool bUp) {
  auto done = std::make_shared<FileInfos>(FileInfos::Load(key));
  if (!Files::Exists(zippath)) co_return;
  const std::string path = Slashes(zippath);
  // An archive that is already recorded leaves here without moving the bar.
  if (fileInInfos(path, *done)) co_return;
  unzip->ThreadingUnzip({path}, ResourceSettings::ResUnzipPath(), done, 1, bUp, false);
  while (!unzip->IsDone() && Active()) co_yield plat::NextFrame();
  // Adds the extraction half of this archive's share; the download loop has added the other half.
  SetBlackUpdatePress(BlackUpdatePress() + averageValue);
  Debuger::LogFormatArgs("后台解压{0}完成", path, LogLevel::None);
  done->Save(key);
}

// ---------------------------------------------------------------------------------------------
// Downloads

std::shared_ptr<FileInfos> ResourceUpdateManager::checkDownloadUrls(const std::string& key, std::vector<UrlInfo>& urls) {
  auto done = std::make_shared<FileInfos>(FileInfos::Load(key));
  // Walking from the back keeps the indices still to be visited valid after an erase, and the test
  // before the decrement lets an empty list pass without running below zero. The caller's list
  // itself is shortened.
  for (size_t i = urls.size(); i-- > 0;)
    if (done->Contains(urls[i].url)) urls.erase(urls.begin() + static_cast<std::ptrdiff_t>(i));
  return done;
}

std::optional<std::string> ResourceUpdateManager::CheckDownload(const plat::net::HttpExchange& x, const UrlInfo& info) {
  if (x.error()) return *x.error();
  const int status = x.statusCode();
  if (status != 200 && status != 206) return "unexpected status " + std::to_string(status);
  const auto length = static_cast<int64_t>(x.bytes().size());
  // Here even a 206 must carry the whole archive in one reply; joining pieces is what TakeDownload
  // does.
  if (length != info.size)
    return std::string(status == 206 ? "a partial reply" : "a reply") + " of " + std::to_string(length) +
           " bytes where the archive has " + std::to_string(info.size);
  return std::nullopt;
}

namespace {

// The first byte of a 206 reply's "Content-Range: bytes FIRST-LAST/TOTAL"; 0 without one.
int64_t RangeStart(const plat::net::HttpExchange& x) {
  for (const auto& h : x.responseHeaders()) {
    if (!plat::EqualsIgnoreCaseAscii(h.name, "content-range")) continue;
    size_t at = h.value.find_first_of("0123456789");
    // No digits at all gives -1, which is neither 0 nor a possible count of kept bytes, so
    // TakeDownload refuses the reply.
    if (at == std::string::npos) return -1;
    // The number ends at the first character that is no digit: "bytes 500-999/1000" gives 500.
    return std::strtoll(h.value.c_str() + at, nullptr, 10);
  }
  return 0;
}

}  // namespace

// Joins one reply to the bytes kept from earlier ones. No result means that kept now holds the
// complete archive; a text is the reason to try again, and kept then holds whatever a range
// request can build on.
std::optional<std::string> ResourceUpdateManager::TakeDownload(const plat::net::HttpExchange& x, const UrlInfo& info,
                                                               plat::net::Bytes& kept) {
  const int status = x.statusCode();
  // The status is looked at before the error, because a transfer that broke off can still have
  // delivered usable bytes.
  if (status == 200 || status == 206) {
    // A 200 counts from byte 0 even when a range was asked for: a server that ignores the Range
    // header sends everything, and appending that would double the start.
    const int64_t start = status == 206 ? RangeStart(x) : 0;
    if (start == 0) {
      kept.clear();  // the body starts at the archive's first byte
    } else if (start != static_cast<int64_t>(kept.size())) {
      const std::string why = "a partial reply from byte " + std::to_string(start) + " where " +
                              std::to_string(kept.size()) + " bytes are kept";
      // The pieces don't fit together, so the next attempt starts again from the first byte.
      kept.clear();
      return why;
    }
    kept.insert(kept.end(), x.bytes().begin(), x.bytes().end());
    const auto length = static_cast<int64_t>(kept.size());
    // Take an archive of 1000 bytes with 600 kept. A further 400 complete it. If 300 arrive and
    // the transfer broke off, 900 stay for the next request. If 300 arrive without an error, the
    // reply ended at a wrong length and everything is dropped, as it is whenever the total exceeds
    // 1000.
    if (length > info.size || (!x.error() && length != info.size)) {
      kept.clear();
      return std::string(status == 206 ? "a partial reply" : "a reply") + " of " + std::to_string(length) +
             " bytes where the archive has " + std::to_string(info.size);
    }
    if (x.error()) return *x.error();  // broke off: what arrived is kept for a range request
    return std::nullopt;
  }
  // Other statuses leave kept untouched, so an error page from the server does not cost the bytes
  // already received.
  if (x.error()) return *x.error();
  return "unexpected status " + std::to_string(status);
}

std::optional<std::string> ResourceUpdateManager::ConfinedDownloadPath(const std::string& savePath,
                                                                       const std::string& name) {
  // The name has to be a single path component: an empty name, "..", or "a/b.zip" is refused.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
    return std::nullopt;
  std::string dir = Slashes(savePath);
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  std::string full = dir + name;
  // This also tests savePath: a folder outside the persistent data path is refused even when the
  // name itself is acceptable.
  if (!Inside(full, plat::Paths::PersistentDataPath())) return std::nullopt;
  return full;
}

plat::Routine ResourceUpdateManager::doDownloadResources(std::shared_ptr<FileInfos> fileInfos,
                                                         std::vector<UrlInfo> urls, std::string savePath,
                                                         bool bShowDown, bool bUp) {
  downloadError.reset();
  if (!fileInfos) fileInfos = std::make_shared<FileInfos>();
  int64_t total = 0;
  for (const auto& u : urls) total += u.size;
  backDownSize = total;
  savePath = Unzip::CreateDirIfNotExist(savePath);
  // Archives a download of an ended run left half written are dropped before anything is fetched.
  Files::RemoveStaleTemporaries(savePath);
  SetBlackUpdatePress(0);
  // One archive is worth 1/n of the bar, split evenly between transfer and extraction. With 4
  // archives averageValue is 0.125, so a background archive adds 0.125 twice. The test for an
  // empty list avoids dividing by zero.
  averageValue = urls.empty() ? 0.0f : 0.5f / static_cast<float>(urls.size());
  if (urls.empty()) co_return;

  const std::string installVersion = localVersionInfos.version;
  // The two kinds of download keep separate records: one belongs to the remote version being
  // fetched, the other to the installed version.
  const std::string doneKey =
      bUp ? ResourceSettings::updatedKey(remoteVersion) : ResourceSettings::backUpdateKey(installVersion);
  int64_t finishedBytes = 0;
  for (const UrlInfo& info : urls) {
    while (!_canDown) co_yield plat::NextFrame();
    if (!bUp)
      while (!bBeginBackDown) co_yield plat::NextFrame();

    const std::string name = ResourceSettings::fileName(info.url);
    const auto filePath = ConfinedDownloadPath(savePath, name);
    if (!filePath) {
      // One refused name ends the whole task, not just this archive, and downloadError tells the
      // caller why.
      downloadError = "refused the file name of " + info.url;
      plat::EngineLog::Error("Download stopped: " + *downloadError);
      co_return;
    }

    // The archive's first bytes, kept from transfers that broke off; a retry asks for the rest.
    plat::net::Bytes kept;
    bool got = false;
    // There is no limit on attempts: a failed transfer waits kRetrySeconds and asks again until
    // the archive is complete or the task is ended.
    while (!got) {
      // Progress, not a failure: at information level, so a normal start logs no error line.
      plat::EngineLog::Info("开始下载 " + info.url);
      plat::net::Headers headers;
      // With 600 bytes kept the header reads "bytes=600-", which asks for everything from the
      // 601st byte on.
      if (!kept.empty()) headers.push_back({"Range", "bytes=" + std::to_string(kept.size()) + "-"});
      auto x = Client().Download(info.url, headers);
      // The client may outlive this task (it can be shared): a task ended mid-transfer, with the
      // update object destroyed, cancels its transfer.
      struct CancelUnlessDone {
        // Held by reference, so that the x.reset() after a finished transfer leaves the destructor
        // nothing to do.
        std::shared_ptr<plat::net::HttpExchange>& x;
        ~CancelUnlessDone() {
          if (x && !x->isDone()) x->Dispose();
        }
      } cancelUnlessDone{x};
      // A resumed transfer's kept share of the bar was shown before it broke off.
      float seen = kept.empty() || info.size <= 0
                       ? 0.0f
                       : static_cast<float>(static_cast<double>(kept.size()) / static_cast<double>(info.size));
      while (!x->isDone()) {
        float fraction = x->progress();
        if (!kept.empty() && info.size > 0)
          fraction = std::min(1.0f, static_cast<float>(static_cast<double>(kept.size() + x->bytesReceived()) /
                                                       static_cast<double>(info.size)));
        // Before the reply's head arrives nothing is known yet: that counts as no progress, not as a
        // transfer without a figure.
        if (fraction < 0 && x->bytesReceived() == 0) fraction = 0;
        int64_t soFar = finishedBytes;
        if (fraction >= 0) {
          // Only the growth since the last frame is added. Going from 0.3 to 0.5 with an
          // averageValue of 0.125 moves the bar by 0.025.
          SetBlackUpdatePress(BlackUpdatePress() + (fraction - seen) * averageValue);
          soFar = finishedBytes + static_cast<int64_t>(fraction * static_cast<float>(info.size));
          seen = fraction;
        } else {
          // A transfer without a figure fills this archive's share once.
          SetBlackUpdatePress(BlackUpdatePress() + (1 - seen) * averageValue);
          // With seen at 1, later frames without a figure add nothing more.
          seen = 1;
        }
        if (bShowDown)
          Broadcast(MsgDef::Notify_ShowDown, plat::Value(plat::ValueArray{plat::Value(soFar), plat::Value(total)}));
        co_yield plat::NextFrame();
      }
      // The bytes and the status are taken before Dispose lets go of the exchange.
      auto failure = TakeDownload(*x, info, kept);
      const int status = x->statusCode();
      x->Dispose();
      x.reset();
      if (failure) {
        Debuger::LogFormatArgs("下载出错,{0}", *failure);
        // Stays set through the retries and is cleared once the archive has arrived.
        failingDownload = info.url + " (status " + std::to_string(status) + "): " + *failure;
        if (downloadFailed) downloadFailed(*failingDownload);
        co_yield plat::WaitSeconds(kRetrySeconds);
        continue;
      }
      got = true;
      failingDownload.reset();
    }
    backDownSize -= info.size;
    finishedBytes += info.size;
    std::string why;
    const bool stored = Files::WriteAllAtomic(
        *filePath, std::string_view(reinterpret_cast<const char*>(kept.data()), kept.size()), &why);
    // Swapping with an empty buffer gives the memory back, whereas clear() would hold on to it
    // while the archive is extracted.
    plat::net::Bytes().swap(kept);
    // Unlike a failed transfer, a failed write is not repeated: the task ends here.
    if (!stored) {
      downloadError = why;
      plat::EngineLog::Error("Download stopped: " + why);
      co_return;
    }

    if (!bUp) {
      if (!_unzipBackUpdateRes) _unzipBackUpdateRes = std::make_unique<Unzip>();
      // One extractor serves all background archives and its failure count carries on from one to
      // the next, so only a rise during this extraction tells that this archive failed.
      const int32_t failedBefore = _unzipBackUpdateRes->failedTotal;
      co_yield unSingleFile(_unzipBackUpdateRes.get(), ResourceSettings::unzipBackUpdateKey(installVersion), *filePath,
                            false);
      if (_unzipBackUpdateRes->failedTotal > failedBefore) {
        // Not recorded as done: the next start fetches it again.
        plat::EngineLog::Error("the background archive " + name + " did not extract");
        continue;
      }
    }
    // Reached only once the archive is stored and, in the background, extracted without a new
    // failure. Saving after each archive means that an interruption loses at most the entry of the
    // one in progress.
    fileInfos->fileNames.push_back(name);
    fileInfos->Save(doneKey);
    LocalUtils::Utils::RequireGC();
  }
}
