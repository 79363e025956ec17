#pragma once
// The hot-update check "CheckResource" and the two update flows, on the update object "updateObj"
// next to ResourceUpdateManager (whose download and extraction tasks they drive). It reports the
// resource version, the device and channel values and the MD5 sum of every resource file the
// client holds (the file-sum list "basicInfos.txt"), and follows the server's status bits:
// 0 start; 1 a foreground update, then start; 2 start, then a background update; 4 or 8 the store
// tip, and start-up stops there.
//
// Every path ends in the completion callback or a visible tip: an error answer, a failed archive,
// a declined download and an answer that never comes (the transport ends some exchanges without
// a callback) all call back. The sums of an update's files are checked before they are recorded:
// a foreground update whose files do not match reports failure (start-up offers a retry) after
// emptying its done lists, so the retry fetches the archives again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "net/HttpBehaviour.h"
#include "platform/engine/Routine.h"
#include "resources/CheckResourceRecords.h"
#include "resources/UpdateRecords.h"

class ResourceUpdateManager;

class ResourceUpdateCheck : public SingletonBehaviour<ResourceUpdateCheck> {
 public:
  static constexpr const char* kCommand = "CheckResource";
  using SavedFiles = std::vector<std::shared_ptr<SavedFileInfo>>;
  using Sender = std::function<void(std::shared_ptr<CheckResourceReq>, OnServerResponse<CheckResourceResp>)>;

  // Runs the check; onFinished(true): the game may start; false: start-up should offer a retry.
  void checkUpdateResources(std::function<void(bool)> onFinished);
  // The preference "resVersion" when it is newer than the packaged version, comparing the first
  // three numbers of each (further pieces are ignored); otherwise the packaged version, also when
  // the stored text is no version (logged).
  std::string checkVersion();
  bool hasBackUpdated();
  // The file-sum list "basicInfos.txt": one "path,md5" line each, CR LF ended.
  SavedFiles readFileInfos();
  // The lines of a file-sum list's text; a line without a sum is skipped with a warning.
  static SavedFiles ParseFileInfos(std::string_view text);
  // False (and logged) when the list cannot be written.
  bool saveFileInfos(const SavedFiles& updatedFiles, bool overwrite);
  SavedFiles CheckFileInfos() { return readFileInfos(); }

  // The foreground update: downloads into "download", extracts, checks the sums; the result tells
  // whether the update's files are in place (false: declined, failed or a sum that differs).
  enum class Outcome { Done, Declined, Failed };
  plat::Routine downloadUpdateResource(std::string remoteVersion, int64_t noHintSize, std::vector<UrlInfo> urls,
                                       SavedFiles savedFiles, std::function<void(Outcome)> onFinished);
  // Starts the background update when SysDelegate::allowBackUpdate answers true.
  void downloadBackUpdateResource(std::vector<UrlInfo> urls, SavedFiles backUpdateFiles);
  plat::Routine CheckBinAudit(std::function<void()> onFinished);
  void init() {}
  void DesotroyProgress() {}
  // Destroys the update object.
  void Clear();

  // Whether each listed file exists under the persistent data path with its MD5 sum; the first
  // file that does not (and why) otherwise.
  static std::optional<std::string> CheckSums(const SavedFiles& files);
  // A file-sum path as a file under the persistent data path; nothing for a path that leaves it.
  static std::optional<std::string> DataFileOf(const std::string& filePath);

  // How the check goes out; by default the transport's typed request.
  Sender send;
  // Seconds past the transport's time-out after which an unanswered check counts as failed.
  double answerGraceSeconds = 5;
  // Set when the last background update's sums differed (its lists were emptied for a refetch).
  bool backSumsFailed = false;

 protected:
  void AfterAwake() override;

 private:
  ResourceUpdateManager* Manager() const;
  bool Active() const;
  void OnAnswer(const std::optional<std::string>& err, std::shared_ptr<CheckResourceResp> resp,
                std::function<void(bool)> onFinished);
  void AfterForeground(Outcome outcome, std::shared_ptr<CheckResourceResp> resp, std::function<void(bool)> onFinished);
  void ShowStoreTip(std::string storeUrl);
  plat::Routine BackUpdateTask(std::vector<UrlInfo> urls, SavedFiles backUpdateFiles);
  plat::Routine AnswerGuard(std::shared_ptr<bool> answered, std::function<void(bool)> onFinished);
};
