#include "resources/ResourceUpdateManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/DataUtils.h"
#include "core/Debuger.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/FileLoad.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/net/HttpClient.h"

namespace fs = std::filesystem;
using plat::Files;

namespace {

std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Whether path lies inside folder, compared on their absolute, lexically normal forms.
bool Inside(const std::string& path, const std::string& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(path, ec).lexically_normal();
  fs::path f = fs::absolute(folder, ec).lexically_normal();
  if (ec) return false;
  auto rel = p.lexically_relative(f);
  if (rel.empty()) return false;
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
  if (ownClient_) ownClient_->Detach();
}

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
  _blackUpdatePress = v;
  if (showBlackUI && SysDelegate::onBattleLoading) SysDelegate::onBattleLoading(v);
}

void ResourceUpdateManager::Broadcast(int32_t msg, const plat::Value& payload) {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(msg, payload);
}

plat::net::HttpClient& ResourceUpdateManager::Client() {
  if (client_) return *client_;
  if (!ownClient_) {
    ownClient_ = std::make_unique<plat::net::HttpClient>();
    if (plat::Engine::Exists()) ownClient_->AttachTo(plat::Engine::Current().driver());
  }
  return *ownClient_;
}

bool ResourceUpdateManager::isCurVersionRes(const std::string& resName, const std::vector<std::string>& tounzip) {
  const std::string tail = "/" + resName;
  return std::any_of(tounzip.begin(), tounzip.end(), [&](const std::string& p) { return EndsWith(p, tail); });
}

bool ResourceUpdateManager::fileInInfos(const std::string& filePath, const FileInfos& localInfos) {
  return localInfos.Contains(filePath);
}

// ---------------------------------------------------------------------------------------------
// Extraction tasks

plat::Routine ResourceUpdateManager::checkLocalResourcesUnZip(std::function<void()> onFinished) {
  const std::string installVersion = localVersionInfos.version;
  const std::string key = ResourceSettings::LocalResKey(installVersion);
  auto done = std::make_shared<FileInfos>(FileInfos::Load(key));

  const std::string base = ResourceSettings::LocalResPath();
  auto load = plat::FileLoad::Start(base + kLocalFilesList);
  while (!load->isDone()) co_yield plat::NextFrame();
  std::string text;
  if (load->error()) plat::EngineLog::Error("cannot load the packaged list " + std::string(kLocalFilesList) + ": " +
                                            *load->error());
  else text = load->text();
  load->Dispose();

  std::vector<std::string> tounzip;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    std::string piece = Slashes(base + Trim(text.substr(start, nl - start)));
    if (EndsWith(piece, ".zip") && (piece.find("/" + installVersion + "-") != std::string::npos ||
                                    piece.find("/" + installVersion + ".") != std::string::npos))
      tounzip.push_back(std::move(piece));
    start = nl + 1;
  }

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
  if (!Files::DirectoryExists(path)) co_return;
  std::vector<std::string> archives;
  for (auto& f : Files::ListFiles(path)) {
    std::string p = Slashes(f);
    if (EndsWith(p, ".zip") && !fileInInfos(p, *done)) archives.push_back(std::move(p));
  }
  if (archives.empty()) co_return;
  const int32_t threads = static_cast<int32_t>(archives.size()) > startUnzipThreadNum ? startUnzipThreadNum : 1;
  unzip->ThreadingUnzip(archives, ResourceSettings::ResUnzipPath(), done, threads, bUp, false);
  for (;;) {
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
  if (fileInInfos(path, *done)) co_return;
  unzip->ThreadingUnzip({path}, ResourceSettings::ResUnzipPath(), done, 1, bUp, false);
  while (!unzip->IsDone() && Active()) co_yield plat::NextFrame();
  SetBlackUpdatePress(BlackUpdatePress() + averageValue);
  Debuger::LogFormatArgs("后台解压{0}完成", path, LogLevel::None);
  done->Save(key);
}

// ---------------------------------------------------------------------------------------------
// Downloads

std::shared_ptr<FileInfos> ResourceUpdateManager::checkDownloadUrls(const std::string& key, std::vector<UrlInfo>& urls) {
  auto done = std::make_shared<FileInfos>(FileInfos::Load(key));
  for (size_t i = urls.size(); i-- > 0;)
    if (done->Contains(urls[i].url)) urls.erase(urls.begin() + static_cast<std::ptrdiff_t>(i));
  return done;
}

std::optional<std::string> ResourceUpdateManager::CheckDownload(const plat::net::HttpExchange& x, const UrlInfo& info) {
  if (x.error()) return *x.error();
  const int status = x.statusCode();
  if (status != 200 && status != 206) return "unexpected status " + std::to_string(status);
  const auto length = static_cast<int64_t>(x.bytes().size());
  if (status == 206 && length != info.size)
    return "a partial reply of " + std::to_string(length) + " bytes where the archive has " +
           std::to_string(info.size);
  return std::nullopt;
}

std::optional<std::string> ResourceUpdateManager::ConfinedDownloadPath(const std::string& savePath,
                                                                       const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
    return std::nullopt;
  std::string dir = Slashes(savePath);
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  std::string full = dir + name;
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
  SetBlackUpdatePress(0);
  averageValue = urls.empty() ? 0.0f : 0.5f / static_cast<float>(urls.size());
  if (urls.empty()) co_return;

  const std::string installVersion = localVersionInfos.version;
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
      downloadError = "refused the file name of " + info.url;
      plat::EngineLog::Error("Download stopped: " + *downloadError);
      co_return;
    }

    std::shared_ptr<plat::net::HttpExchange> got;
    while (!got) {
      plat::EngineLog::Error("开始下载 " + info.url);
      auto x = Client().Get(info.url);
      float seen = 0;
      while (!x->isDone()) {
        float fraction = x->progress();
        // Before the reply's head arrives nothing is known yet: that counts as no progress, not as a
        // transfer without a figure.
        if (fraction < 0 && x->bytesReceived() == 0) fraction = 0;
        int64_t soFar = finishedBytes;
        if (fraction >= 0) {
          SetBlackUpdatePress(BlackUpdatePress() + (fraction - seen) * averageValue);
          soFar = finishedBytes + static_cast<int64_t>(fraction * static_cast<float>(info.size));
          seen = fraction;
        } else {
          // A transfer without a figure fills this archive's share once.
          SetBlackUpdatePress(BlackUpdatePress() + (1 - seen) * averageValue);
          seen = 1;
        }
        if (bShowDown)
          Broadcast(MsgDef::Notify_ShowDown, plat::Value(plat::ValueArray{plat::Value(soFar), plat::Value(total)}));
        co_yield plat::NextFrame();
      }
      if (auto failure = CheckDownload(*x, info)) {
        Debuger::LogFormatArgs("下载出错,{0}", *failure);
        x->Dispose();
        x.reset();
        co_yield plat::WaitSeconds(kRetrySeconds);
        continue;
      }
      got = std::move(x);
    }
    backDownSize -= info.size;
    finishedBytes += info.size;
    std::string why;
    const auto& body = got->bytes();
    const bool stored = Files::WriteAllAtomic(
        *filePath, std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), &why);
    got->Dispose();
    got.reset();
    if (!stored) {
      downloadError = why;
      plat::EngineLog::Error("Download stopped: " + why);
      co_return;
    }

    if (!bUp) {
      if (!_unzipBackUpdateRes) _unzipBackUpdateRes = std::make_unique<Unzip>();
      const int32_t failedBefore = _unzipBackUpdateRes->failedTotal;
      co_yield unSingleFile(_unzipBackUpdateRes.get(), ResourceSettings::unzipBackUpdateKey(installVersion), *filePath,
                            false);
      if (_unzipBackUpdateRes->failedTotal > failedBefore) {
        // Not recorded as done: the next start fetches it again.
        plat::EngineLog::Error("the background archive " + name + " did not extract");
        continue;
      }
    }
    fileInfos->fileNames.push_back(name);
    fileInfos->Save(doneKey);
    LocalUtils::Utils::RequireGC();
  }
}
