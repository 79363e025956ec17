/*
 * Sends the CheckResource request, acts on the status bits of the answer and runs the downloads as
 * routines on the update object. checkUpdateResources starts a guard routine and then the request;
 * whichever ends first sets a shared flag and the other is ignored. OnAnswer picks one branch, and
 * AfterForeground can chain a background update onto a foreground one. Both flows follow the same
 * path: fetch, extract, compare MD5 sums, delete the archives, record the result last. After a
 * wait the download routines test whether the object is still active, since it can be destroyed
 * meanwhile.
 */
#include "boot/ResourceUpdateCheck.h"

#include <algorithm>
#include <cctype>

#include "boot/UpTips.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/PrefHelper.h"
#include "core/ResourceSettings.h"
#include "core/SysDelegate.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "resources/ResManager.h"
#include "resources/ResourceUpdateManager.h"
#include "resources/VersionItem.h"

namespace {

// An unset hook gives an empty text, so the request still goes out when a platform value has no
// provider.
std::string Hook(const DelegateSlot<std::string()>& slot) { return slot ? slot() : std::string(); }

// Null records are dropped, so the result can be shorter than the list.
std::vector<UrlInfo> Plain(const std::vector<std::shared_ptr<UrlInfoRecord>>& list) {
  std::vector<UrlInfo> out;
  for (const auto& u : list)
    if (u) out.push_back(u->ToUrlInfo());
  return out;
}

// Without a message centre the tip is dropped.
void BroadcastTip(std::shared_ptr<UpTips> tip) {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_UpTips, plat::Value(std::move(tip)));
}

}  // namespace

// Installs the default sender; replacing `send` has to happen after this has run. With no HTTP
// component the error comes back synchronously, before `send` returns.
void ResourceUpdateCheck::AfterAwake() {
  send = [](std::shared_ptr<CheckResourceReq> req, OnServerResponse<CheckResourceResp> onResponse) {
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http) {
      onResponse(std::string("InitError"), nullptr);
      return;
    }
    http->Request<CheckResourceReq, CheckResourceResp>(kCommand, std::move(req), std::move(onResponse),
                                                       {.showLoading = false, .includeOther = false});
  };
}

// Looked up afresh on every call and null when the object or the component is gone, so callers
// test it; the version getters then work with an empty packaged version.
ResourceUpdateManager* ResourceUpdateCheck::Manager() const {
  return sceneObject() ? sceneObject()->GetComponent<ResourceUpdateManager>() : nullptr;
}

// A pending destruction counts as inactive, so a routine that still gets a step on a dying object
// does not go on with the update.
bool ResourceUpdateCheck::Active() const { return sceneObject() && isActiveAndEnabled() && !destroyPending(); }

// Takes the whole scene object, including the ResourceUpdateManager beside this component, so
// callers do it as their last step.
void ResourceUpdateCheck::Clear() {
  if (sceneObject()) plat::Destroy(sceneObject());
}

std::string ResourceUpdateCheck::checkVersion() {
  const std::string packaged = Manager() ? Manager()->localVersionInfos.version : std::string();
  const std::string stored = PrefHelper::instance()->checkString(ResourceSettings::versionKey());
  if (stored.empty()) return packaged;
  // Compared by the first three numbers of each text.
  VersionItem storedItem, packagedItem;
  if (!storedItem.createVersion(stored)) {
    plat::EngineLog::Error("the stored resource version \"" + stored + "\" is no version; the packaged one is reported");
    return packaged;
  }
  packagedItem.createVersion(packaged);  // no version: it counts as 0.0.0 (logged)
  // On a tie the packaged version is reported. Stored "1.2.5" against packaged "1.2.3" gives
  // "1.2.5"; once a client packaged as "1.3.0" is installed, the same stored text loses and
  // "1.3.0" is reported.
  return storedItem.compareTo(packagedItem) > 0 ? stored : packaged;
}

// The flag is kept per packaged version, so a client installed with another version starts without
// it and can be offered the background update again.
bool ResourceUpdateCheck::hasBackUpdated() {
  const std::string install = Manager() ? Manager()->localVersionInfos.version : std::string();
  return PrefHelper::instance()->checkBool(ResourceSettings::hasBackUpdated(install));
}

// ------------------------------------------------------------------ the file-sum list

ResourceUpdateCheck::SavedFiles ResourceUpdateCheck::readFileInfos() {
  // An absent or unreadable list gives an empty result, and the check then reports no sums.
  const std::string path = plat::PathCombine(ResourceSettings::ResRoot(), ResourceSettings::Basic_CONF);
  auto text = plat::Files::ReadAll(path);
  if (!text) return {};
  return ParseFileInfos(*text);
}

ResourceUpdateCheck::SavedFiles ResourceUpdateCheck::ParseFileInfos(std::string_view text) {
  SavedFiles out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // A last line without CR LF is still read: `end` becomes the text's size, and `start` then
    // passes it and ends the loop.
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(start, end - start));
    start = end + 2;
    if (line.empty()) continue;
    const size_t comma = line.find(',');
    if (comma == std::string::npos) {
      plat::EngineLog::Warning(std::string(ResourceSettings::Basic_CONF) + ": the line \"" + line +
                               "\" has no sum and is skipped");
      continue;
    }
    auto info = std::make_shared<SavedFileInfo>();
    info->filePath = line.substr(0, comma);
    const size_t next = line.find(',', comma + 1);
    // The sum runs to the second comma, and what follows is ignored: in "ui/a.ab,9e10,42" the
    // commas are at 7 and 12, so 4 characters from index 8 give "9e10".
    info->md5 = line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    out.push_back(std::move(info));
  }
  return out;
}

// Merges into the list on disk and rewrites it whole, keeping the order of existing entries and
// appending new paths. With `overwrite` false a path already listed keeps its old sum.
bool ResourceUpdateCheck::saveFileInfos(const SavedFiles& updatedFiles, bool overwrite) {
  SavedFiles list = readFileInfos();
  std::map<std::string, size_t> index;
  // For a path listed twice, emplace keeps the index of the first entry, so an overwrite changes
  // that one.
  for (size_t i = 0; i < list.size(); ++i) index.emplace(list[i]->filePath, i);
  for (const auto& f : updatedFiles) {
    if (!f) continue;
    auto it = index.find(f->filePath);
    if (it == index.end()) {
      index.emplace(f->filePath, list.size());
      // Stores a copy, so later changes to the merged list do not reach the caller's record.
      list.push_back(std::make_shared<SavedFileInfo>(*f));
    } else if (overwrite) {
      list[it->second]->md5 = f->md5;
      list[it->second]->size = f->size;
    }
  }
  std::string text;
  // The size is not written, so it does not survive a reload of the list.
  for (const auto& f : list) text += f->filePath + "," + f->md5 + "\r\n";
  const std::string path = plat::PathCombine(ResourceSettings::ResRoot(), ResourceSettings::Basic_CONF);
  std::string why;
  if (plat::Files::WriteAllAtomic(path, text, &why)) return true;
  plat::EngineLog::Error(std::string("cannot write ") + ResourceSettings::Basic_CONF + ": " + why);
  return false;
}

// Refuses empty and absolute paths, drive prefixes such as "C:", embedded NULs and ".." segments.
// Backslashes are turned into slashes first, so that "a\..\b" is split and refused as well.
std::optional<std::string> ResourceUpdateCheck::DataFileOf(const std::string& filePath) {
  std::string p = filePath;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty() || p.front() == '/' || p.find('\0') != std::string::npos ||
      (p.size() > 1 && p[1] == ':'))
    return std::nullopt;
  size_t start = 0;
  while (start <= p.size()) {
    size_t slash = p.find('/', start);
    if (slash == std::string::npos) slash = p.size();
    const std::string seg = p.substr(start, slash - start);
    // Compares whole segments: "a/../b" is refused, while "a..b/c" passes.
    if (seg == "..") return std::nullopt;
    start = slash + 1;
  }
  return plat::PathCombine(ResourceSettings::ResRoot(), p);
}

// Stops at the first file that fails and returns the reason; an empty list passes. Each file is
// read whole into memory, so large files cost time and memory here.
std::optional<std::string> ResourceUpdateCheck::CheckSums(const SavedFiles& files) {
  for (const auto& f : files) {
    if (!f) continue;
    auto path = DataFileOf(f->filePath);
    if (!path) return "the listed file \"" + f->filePath + "\" is not a path inside the data folder";
    auto content = plat::Files::ReadAll(*path);
    if (!content) return "the updated file " + f->filePath + " is missing";
    // The listed sum is lowered first, so a list written with upper-case hex digits still matches.
    if (plat::crypto::Md5Hex(std::string_view(*content)) != plat::ToLowerAscii(f->md5))
      return "the updated file " + f->filePath + " does not match its sum " + f->md5;
  }
  return std::nullopt;
}

// ------------------------------------------------------------------ the check

void ResourceUpdateCheck::checkUpdateResources(std::function<void(bool)> onFinished) {
  auto req = std::make_shared<CheckResourceReq>();
  req->version = checkVersion();
  req->zoneTag = Hook(SysDelegate::zoneTag);
  req->udid = Hook(SysDelegate::udid);
  req->channel = Hook(SysDelegate::channel);
  req->platform = Hook(SysDelegate::platform);
  req->idfa = Hook(SysDelegate::idfa);
  req->imei = Hook(SysDelegate::imei);
  req->androidid = Hook(SysDelegate::androidid);
  req->hasBackUpdated = hasBackUpdated();
  // Stays the packaged version even when `version` above reports a newer, downloaded one.
  req->installVersion = Manager() ? Manager()->localVersionInfos.version : std::string();
  req->fileInfos = readFileInfos();

  // Shared by the guard and the answer callback, either of which may outlive the other. The first
  // to set it owns the outcome, so onFinished is not called by both.
  auto answered = std::make_shared<bool>(false);
  plat::LiveRef<ResourceUpdateCheck> self(this);
  // Started before the request because `send` may answer synchronously, and the callback must find
  // the guard running to stop it.
  StartRoutine("AnswerGuard", AnswerGuard(answered, onFinished));
  if (!send) {
    *answered = true;
    StopRoutine("AnswerGuard");
    OnAnswer(std::string("InitError"), nullptr, std::move(onFinished));
    return;
  }
  send(std::move(req), [self, answered, onFinished](const std::optional<std::string>& err,
                                                    std::shared_ptr<CheckResourceResp> resp) {
    if (*answered) {
      plat::EngineLog::Warning("a late answer to the update check is ignored");
      return;
    }
    *answered = true;
    // An answer for a component that has been destroyed is dropped without calling onFinished.
    ResourceUpdateCheck* me = self.get();
    if (!me) return;
    me->StopRoutine("AnswerGuard");
    me->OnAnswer(err, std::move(resp), onFinished);
  });
}

plat::Routine ResourceUpdateCheck::AnswerGuard(std::shared_ptr<bool> answered, std::function<void(bool)> onFinished) {
  // The grace time lets the transport report its own time-out first; the guard is for exchanges
  // that end without a callback.
  co_yield plat::WaitRealSeconds(static_cast<double>(HttpBehaviour::TIME_OUT_SEC) + answerGraceSeconds);
  if (*answered) co_return;
  *answered = true;
  plat::EngineLog::Error("the update check got no answer; start-up offers a retry");
  if (onFinished) onFinished(false);
}

void ResourceUpdateCheck::OnAnswer(const std::optional<std::string>& err, std::shared_ptr<CheckResourceResp> resp,
                                   std::function<void(bool)> onFinished) {
  // An error that is present but empty counts as no error, yet a null response still fails, with
  // the text "no reply".
  if ((err && !err->empty()) || !resp) {
    const std::string text = err && !err->empty() ? *err : std::string("no reply");
    plat::EngineLog::Error("服务器返回错误码 :" + text);
    // "InitError" is the transport's failed retryable request; every other failure is offered
    // the same retry rather than leaving start-up waiting.
    if (onFinished) onFinished(false);
    return;
  }
  // Handed on before the status is looked at, so the address also takes effect when there is
  // nothing to update.
  if (!resp->bundleUrl.empty())
    if (auto* res = ResManager::instance()) res->DownBundlePath(resp->bundleUrl);

  const int32_t status = resp->status;
  if (status == 0) {
    if (onFinished) {
      onFinished(true);
      Clear();
    }
    return;
  }
  // Tested before the update bits, so these win: status 5 (1 + 4) shows the store tip and
  // downloads nothing. onFinished is not called on this branch, which keeps start-up waiting.
  if (status & (CheckResourceStatus::updateFromStore | CheckResourceStatus::updateDownload)) {
    ShowStoreTip(resp->storeUrl);
    return;
  }
  // The bit counts only with files to fetch. Status 3 with files runs the foreground update and
  // leaves the background part to AfterForeground; status 3 without them falls through to the
  // background branch below.
  if ((status & CheckResourceStatus::update) && !resp->updateFiles.empty()) {
    plat::LiveRef<ResourceUpdateCheck> self(this);
    StartRoutine("downloadUpdateResource",
                 downloadUpdateResource(resp->version, resp->noHintSize, Plain(resp->updateFiles),
                                        resp->updateSavedFiles, [self, resp, onFinished](Outcome o) {
                                          if (auto* me = self.get()) me->AfterForeground(o, resp, onFinished);
                                        }));
    return;
  }
  if ((status & CheckResourceStatus::backUpdate) && !resp->backUpdateFiles.empty() && !hasBackUpdated()) {
    // Called before the download starts, so the game does not wait for the background files.
    if (onFinished) onFinished(true);
    downloadBackUpdateResource(Plain(resp->backUpdateFiles), resp->backUpdateSavedFiles);
    return;
  }
  // Nothing to do: the game starts and no update object is left behind to look like a running
  // background download.
  if (onFinished) onFinished(true);
  Clear();
}

// Puts up a fresh tip after either button, as the callback calls this method again. The live
// reference ends that cycle once the update object is gone.
void ResourceUpdateCheck::ShowStoreTip(std::string storeUrl) {
  auto tip = std::make_shared<UpTips>();
  tip->tipsType = 1;
  tip->tipsStr = storeUrl;
  plat::LiveRef<ResourceUpdateCheck> self(this);
  tip->onFinished = [self, storeUrl](bool yes) {
    if (yes && SysDelegate::DownFromAppStore) SysDelegate::DownFromAppStore(storeUrl);
    // Start-up stops here: the tip stays up so the window keeps saying why.
    if (auto* me = self.get()) me->ShowStoreTip(storeUrl);
  };
  BroadcastTip(std::move(tip));
}

void ResourceUpdateCheck::AfterForeground(Outcome outcome, std::shared_ptr<CheckResourceResp> resp,
                                          std::function<void(bool)> onFinished) {
  // The update object is left in place here, unlike on the paths that end in Clear.
  if (outcome == Outcome::Failed) {
    if (onFinished) onFinished(false);
    return;
  }
  // The sums go to disk before the game is let in. A declined update records nothing but still
  // starts the game with the files it has.
  if (outcome == Outcome::Done) saveFileInfos(resp->updateSavedFiles, true);
  if (onFinished && Active()) onFinished(true);
  // Active is asked again because onFinished may have destroyed the update object.
  if ((resp->status & CheckResourceStatus::backUpdate) && !resp->backUpdateFiles.empty() && Active())
    downloadBackUpdateResource(Plain(resp->backUpdateFiles), resp->backUpdateSavedFiles);
  else
    Clear();
}

// ------------------------------------------------------------------ the foreground update

plat::Routine ResourceUpdateCheck::downloadUpdateResource(std::string remoteVersion, int64_t noHintSize,
                                                          std::vector<UrlInfo> urls, SavedFiles savedFiles,
                                                          std::function<void(Outcome)> onFinished) {
  ResourceUpdateManager* m = Manager();
  if (!m) {
    if (onFinished) onFinished(Outcome::Failed);
    co_return;
  }
  PrefHelper* prefs = PrefHelper::instance();
  // Both lists are kept per remote version, so progress on one version is not mistaken for
  // progress on another.
  const std::string doneKey = ResourceSettings::updatedKey(remoteVersion);
  const std::string unzipKey = ResourceSettings::unzipUpdateKey(remoteVersion);
  m->remoteVersion = remoteVersion;
  // The steps below work with what `urls` holds after this call. If it is empty, the tip and the
  // download are skipped, but extraction and the sum check still run.
  auto done = m->checkDownloadUrls(doneKey, urls);
  bool hasDownload = true;
  bool failed = false;
  if (!urls.empty()) {
    int64_t total = 0;
    for (const auto& u : urls) total += u.size;
    // Asks only above the threshold; a total equal to it downloads silently. With a threshold of
    // 1048576 bytes, a total of 3145728 asks and shows "3.00", the size in MB.
    if (total > noHintSize) {
      auto answer = std::make_shared<std::optional<bool>>();
      auto tip = std::make_shared<UpTips>();
      tip->tipsType = 2;
      tip->tipsStr = StringFormatArgs("{0:F2}", static_cast<double>(total) / 1024.0 / 1024.0);
      // The answer lives in shared memory because the tip may call back after this routine has
      // ended.
      tip->onFinished = [answer](bool yes) { *answer = yes; };
      BroadcastTip(std::move(tip));
      while (!answer->has_value() && Active()) co_yield plat::NextFrame();
      // No answer means the wait ended because the object became inactive; that counts as no, and
      // the Active test further down then ends the task.
      hasDownload = answer->value_or(false);
    }
    if (hasDownload && Active()) {
      m->_httpUpdate = std::make_unique<HttpDownLoad>();
      co_yield m->doDownloadResources(done, urls, ResourceSettings::DownloadPath(), true, true);
      // Does not return at once: the clean-up and the failure report below must still run.
      if (m->downloadError) {
        plat::EngineLog::Error("the foreground update stopped: " + *m->downloadError);
        failed = true;
      }
    }
  }
  if (!Active()) co_return;  // the update object is gone: nobody waits for this task
  if (!hasDownload) {
    plat::EngineLog::Warning("the foreground update was declined: nothing of it is recorded");
    if (onFinished) onFinished(Outcome::Declined);
    co_return;
  }
  done->Save(doneKey);
  // After a failed download nothing is extracted, so a partial set of archives does not reach the
  // data folder.
  if (!failed) {
    m->_unzipUpdateRes = std::make_unique<Unzip>();
    co_yield m->unzipFiles(m->_unzipUpdateRes.get(), unzipKey, ResourceSettings::DownloadPath(), true, true);
    if (!Active()) co_return;
    if (m->_unzipUpdateRes->failedCnt > 0) {
      plat::EngineLog::Error(StringFormatArgs("{0} archive(s) of the foreground update did not extract",
                                              m->_unzipUpdateRes->failedCnt));
      failed = true;
    }
  }
  // Must follow the extraction, since it reads the extracted files and not the archives.
  if (!failed)
    if (auto bad = CheckSums(savedFiles)) {
      plat::EngineLog::Error("the foreground update is refused: " + *bad);
      failed = true;
    }
  // Done on success and on failure alike, so no archives are left over for the next attempt.
  if (plat::Files::DirectoryExists(ResourceSettings::DownloadPath()))
    plat::Files::RemoveTree(ResourceSettings::DownloadPath());
  if (failed) {
    // Fetched and extracted again at the next check; the version stays where it was.
    prefs->saveString(doneKey, "");
    prefs->saveString(unzipKey, "");
    if (onFinished) onFinished(Outcome::Failed);
    co_return;
  }
  // Saved only after every check has passed, because checkVersion reports this value to the server
  // from now on.
  prefs->saveString(ResourceSettings::versionKey(), remoteVersion);
  if (onFinished) onFinished(Outcome::Done);
}

// ------------------------------------------------------------------ the background update

void ResourceUpdateCheck::downloadBackUpdateResource(std::vector<UrlInfo> urls, SavedFiles backUpdateFiles) {
  // An unset hook counts as a refusal.
  if (!SysDelegate::allowBackUpdate || !SysDelegate::allowBackUpdate()) return;
  StartRoutine("downloadBackUpdateResource", BackUpdateTask(std::move(urls), std::move(backUpdateFiles)));
}

plat::Routine ResourceUpdateCheck::BackUpdateTask(std::vector<UrlInfo> urls, SavedFiles backUpdateFiles) {
  ResourceUpdateManager* m = Manager();
  if (!m) co_return;
  const double started = plat::Engine::Current().clock().realtimeD();
  // The lists here are keyed by the packaged version, not by a remote one as in the foreground
  // update, and resVersion is left alone.
  const std::string install = m->localVersionInfos.version;
  const std::string doneKey = ResourceSettings::backUpdateKey(install);
  const std::string unzipKey = ResourceSettings::unzipBackUpdateKey(install);
  auto done = m->checkDownloadUrls(doneKey, urls);
  bool failed = false;
  if (!urls.empty()) {
    m->_backUpdate = std::make_unique<HttpDownLoad>();
    // There is no separate extraction step after this, unlike in the foreground flow; the failures
    // of extraction are read from the manager below.
    co_yield m->doDownloadResources(done, urls, ResourceSettings::BackUpdatePath(), false, false);
    if (m->downloadError) {
      plat::EngineLog::Error("the background update stopped: " + *m->downloadError);
      failed = true;
    }
  }
  if (Active()) {
    // Every background archive had its own extraction run: count the failures of all of them.
    if (!failed && m->_unzipBackUpdateRes && m->_unzipBackUpdateRes->failedTotal > 0) {
      plat::EngineLog::Error(StringFormatArgs("{0} archive(s) of the background update did not extract",
                                              m->_unzipBackUpdateRes->failedTotal));
      failed = true;
    }
    // Runs even when no address was left to fetch, so files from an earlier run are compared again
    // before the flag is saved.
    if (!failed)
      if (auto bad = CheckSums(backUpdateFiles)) {
        plat::EngineLog::Error("the background update is not recorded: " + *bad);
        failed = true;
      }
    if (plat::Files::DirectoryExists(ResourceSettings::BackUpdatePath()))
      plat::Files::RemoveTree(ResourceSettings::BackUpdatePath());
    PrefHelper* prefs = PrefHelper::instance();
    // Also set when a download or an extraction failed, not just for a sum that differs.
    backSumsFailed = failed;
    if (failed) {
      // Its files stay as extracted (the game already runs on them); the next start reports the
      // old sums, is offered the background update again and fetches its archives anew.
      prefs->saveString(doneKey, "");
      prefs->saveString(unzipKey, "");
    } else {
      // The sums first: the flag vouches for them, so it is saved only once they are.
      if (saveFileInfos(backUpdateFiles, false)) prefs->saveBool(ResourceSettings::hasBackUpdated(install), true);
    }
  }
  m->showBlackUI = false;
  const double took = plat::Engine::Current().clock().realtimeD() - started;
  plat::EngineLog::Info(StringFormatArgs("下载并解压完成 用时{0}seconds", took));
  co_yield plat::NextFrame();
  // Destroys the object this routine runs on, so nothing may follow it.
  Clear();
}

// Reports completion straight away without checking anything. The co_return makes the function a
// coroutine; without it the body would have to return a Routine itself.
plat::Routine ResourceUpdateCheck::CheckBinAudit(std::function<void()> onFinished) {
  if (onFinished) onFinished();
  co_return;
}
