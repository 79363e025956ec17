// The catalogue's building blocks that need the records or the event bus (see api/Catalogue.h).
#include "api/Catalogue.h"

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace api {

std::shared_ptr<ServerAccept> Accept(std::string accStr) {
  auto req = std::make_shared<ServerAccept>();
  req->accStr = std::move(accStr);
  return req;
}

std::shared_ptr<NimblyWuJiangReq> WuJiangReq(const std::string& name) {
  auto req = std::make_shared<NimblyWuJiangReq>();
  req->wuJiangName = name;
  return req;
}

// The three parts merge independently: a null player is skipped, yet the generals and items are
// still passed to the cache, even when empty.
void MergeRewardParts(NimblyHttpWrapper& w, const std::shared_ptr<NimblyPlayerInfo>& player,
                      const std::vector<std::shared_ptr<WuJiangBase>>& generals,
                      const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& items) {
  MergePlayer(w, player);
  w.wuJCache.NimblyUpdateWuJiangs(generals);
  w.wuJCache.NimblyUpdatePackageItems(items);
}

// Copies into the existing record instead of replacing the pointer, so other holders of that
// record see the new values. Without a current record the source is dropped, and a source that is
// the current record itself is not copied.
void MergePlayer(NimblyHttpWrapper& w, const std::shared_ptr<NimblyPlayerInfo>& source) {
  if (source && w.playerInfo && w.playerInfo != source) w.playerInfo->CopyFrom(*source);
}

void MergeFormation(NimblyHttpWrapper& w, const std::shared_ptr<NimblyFormation>& source) {
  if (source) w.wuJCache.NimblyUpdateFormation(source);
}

void MergeKillNum(NimblyHttpWrapper& w, const std::string& wuJiangName, int32_t killNum) {
  w.wuJCache.NimblyUpdateWuJiangKillNum(wuJiangName, killNum);
}

// MergePlayer does not broadcast, so a caller that wants listeners told must call this after
// merging. Without a bus instance it does nothing.
void NotifyPlayerInfoChanged() {
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
}

// True means refused, so the caller must stop there; the error callback, if set, has already run
// by then. An acceptable name returns false with no log and no callback. The log gives only the
// refused name's length, never its text.
bool RefuseCommand(std::string_view operation, std::string_view url, const OnError& onError) {
  if (IsSendableCommandName(url)) return false;
  plat::EngineLog::Error(std::string(operation) + ": refused a command name of " + std::to_string(url.size()) +
                         " bytes that is not 1 to 64 ASCII letters, digits, '_' or blanks; nothing sent");
  if (onError) onError();
  return true;
}

namespace detail {

// Only writes the log; skipping the merge and the callback is left to the caller.
void LogNoRecord(const std::string& url) {
  plat::EngineLog::Error("reply of " + url + " without its record: nothing merged, no callback");
}

void LogNullOnFinished(const std::string& url) {
  plat::EngineLog::Error("Delegate 'onFinished' can't be null: " + url + " not sent");
}

}  // namespace detail

}  // namespace api
