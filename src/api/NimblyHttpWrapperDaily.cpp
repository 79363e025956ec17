// The daily rewards of the player: the daily-task list and its claims, the vitality boxes, the
// month's sign-in, the level-up popup, the summon of a general and the free-power windows.
#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "api/Catalogue.h"
#include "api/DailyTaskTable.h"
#include "core/NimblySort.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPVECache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/DailyRewards.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ResTableContainer.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<DailyTaskResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDailyTaskVitalityRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SignResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<GetTotalSignRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerLevelupInfoExt>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySummonResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetFreePowerResp>);

namespace {

// Whether the list of this argument keeps a task of this type.
bool TypeKept(int32_t listType, int32_t taskType) {
  switch (listType) {
    case -1: return true;
    case 2: return taskType == 0 || taskType == 2 || taskType == 3;
    case 1: return taskType == 1;
    default: return false;
  }
}

// The "sort" cell of the task's row as a whole number: a missing or empty cell is 0, and so is a
// cell that is no decimal number (logged).
int32_t SortKey(const NimblyHttpWrapper& w, const std::string& taskId) {
  if (!w.dailyTaskCell) return 0;
  const std::string cell = w.dailyTaskCell(taskId, "sort");
  const std::string_view text = plat::TrimAscii(cell);
  if (text.empty()) return 0;
  int32_t key = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
  if (ec != std::errc() || end != text.data() + text.size()) {
    plat::EngineLog::Warning("DailyTask: the sort cell of " + taskId + " is not a whole number; sorted as 0");
    return 0;
  }
  return key;
}

}  // namespace

namespace api {

void BindDailyTaskTable(NimblyHttpWrapper& w) {
  w.dailyTaskCell = [](const std::string& taskId, const std::string& column) {
    if (taskId.empty()) return std::string();
    std::shared_ptr<IResTable> table = ResTableContainer::GetTable("DailyTask");
    if (!table) return std::string();
    return table->Get(std::string_view(taskId), column).value_or(std::string());
  };
}

int32_t DailyTaskSortKey(const NimblyHttpWrapper& w, const std::string& taskId) { return SortKey(w, taskId); }

}  // namespace api

// ---- daily tasks ----

void NimblyHttpWrapper::NimblysyncDailyTask(int32_t taskType,
                                            std::function<void(std::shared_ptr<DailyTaskInfo>)> onFinished,
                                            OnError) {
  // Each kept task with its two keys, read once per call (a table cell costs far more than a
  // comparison).
  struct Keyed {
    std::shared_ptr<NimblyTaskContent> task;
    bool finished;
    int32_t key;
  };
  std::vector<Keyed> kept;
  kept.reserve(taskCache.taskContents.size());
  for (const auto& t : taskCache.taskContents) {
    if (!t || !TypeKept(taskType, t->taskType) || !NimblyisValid(*t)) continue;
    kept.push_back(Keyed{t, t->curTime >= t->totalTime, SortKey(*this, t->taskId)});
  }
  std::sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) {
    if (a.finished != b.finished) return a.finished;
    return a.key < b.key;
  });
  auto info = std::make_shared<DailyTaskInfo>();
  info->tasks.reserve(kept.size());
  for (auto& k : kept) info->tasks.push_back(std::move(k.task));
  api::Call(onFinished, std::move(info));
}

void NimblyHttpWrapper::NimblyclickDailyTaskReward(const std::string& taskId,
                                                   std::function<void(bool, bool)> onFinished, OnError onError) {
  std::shared_ptr<NimblyTaskContent> task;
  for (const auto& t : taskCache.taskContents) {
    if (t && t->taskId == taskId) {
      task = t;
      break;
    }
  }
  if (!task) {
    // The vitality the reward adds is the cached task's: without it there is nothing to claim.
    plat::EngineLog::Warning("NimblyclickDailyTaskReward: the task is not cached; nothing sent");
    return api::Call(onError);
  }
  api::Queued<DailyTaskResp>(
      *this, "clickReward", api::Accept(taskId), std::move(onError), api::kNoRetry,
      [task = std::move(task), onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        api::MergePlayer(w, resp->playerInfo);
        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        if (w.dailyTaskBoxCache) {
          // A refused claim adds nothing: the task was not claimed.
          if (resp->success) w.dailyTaskBoxCache->UpdateVitality(*task);
          w.dailyTaskBoxCache->UpdatedailyTaskVitalityBoxes(resp->dailyTaskVitalityBoxes);
        }
        api::Call(onFinished, resp->success, resp->levelup);
      });
}

void NimblyHttpWrapper::NimblygetVitalityBoxreWard(
    const std::string& boxId, std::function<void(std::shared_ptr<NimblyDailyTaskVitalityRewardResp>)> onFinished,
    OnError onError) {
  api::Queued<NimblyDailyTaskVitalityRewardResp>(
      *this, "getVitalityBoxreWard", api::Accept(boxId), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        api::MergePlayer(w, resp->playerInfo);
        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        if (w.dailyTaskBoxCache) w.dailyTaskBoxCache->UpdatedailyTaskVitalityBoxes(resp->dailyTaskVitalityBoxes);
        api::Call(onFinished, resp);
      });
}

// ---- sign-in ----

void NimblyHttpWrapper::NimblyGetSignInitResp(std::function<void(std::shared_ptr<SignInitResp>)> onFinished,
                                              OnError) {
  api::Call(onFinished, signCache.signInitResp);
}

void NimblyHttpWrapper::NimblySignToday(int32_t day, std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<SignReq>();
  req->day = day;
  api::Queued<SignResp>(*this, "SignToday", std::move(req), std::move(onError), api::kDefault,
                        [day, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                          api::MergePlayer(w, resp->playerInfo);
                          w.wuJCache.NimblyUpdateWuJiangInfo(resp->info);
                          w.wuJCache.NimblyUpdatePackageItem(resp->packageItem);
                          w.signCache.NimblyUpdateSignInitResp(day, resp);
                          api::Call(onFinished, resp->success);
                        });
}

void NimblyHttpWrapper::NimblyGetTotalSignReward(std::function<void(bool)> onFinished, OnError onError) {
  api::Queued<GetTotalSignRewardResp>(*this, "GetTotalSignReward", api::Accept(), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        api::MergePlayer(w, resp->playerInfo);
                                        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                        w.signCache.NimblyUpdateTotalSignReward(resp->totalSignReward);
                                        api::Call(onFinished, resp->success);
                                      });
}

// ---- level-up ----

void NimblyHttpWrapper::NimblygetPlayerLevelUp(std::shared_ptr<ServerAccept> req,
                                               std::function<void(std::shared_ptr<NimblyPlayerLevelUpInfo>)> onFinished,
                                               OnError onError) {
  if (!req) req = api::Accept();
  api::Queued<NimblyPlayerLevelupInfoExt>(
      *this, "getPlayerLevelUp", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // A reply that arrives before the game has been entered is dropped whole.
        if (!w.isEnteredGame) return;
        api::MergePlayer(w, resp->playerInfo);
        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        if (resp->hasNewDaGuanUnlock) {
          w.NimblyHasNewDaGuanUnlock = true;
          if (const auto& chapter = resp->levelUpGuanQiaInfo) {
            w.pveCache.currentDaGuanIndex = chapter->currentDaGuanID;
            w.pveCache.currentXiaoGuanIndex = chapter->currentXiaoGuanID;
            w.pveCache.UpdateDaGuanDetails(chapter->pveDaGuanDetails);
          }
        }
        api::Call(onFinished, resp->levelupInfo);
      });
}

// ---- summon ----

void NimblyHttpWrapper::NimblyInitSummon(std::function<void(std::vector<std::shared_ptr<WuJiangBase>>)> onFinished,
                                         OnError) {
  if (onFinished) onFinished(NimblyGetSummonWuJiangs());
}

void NimblyHttpWrapper::NimblySummonWuJiang(const std::string& wuJiangName, std::function<void(bool)> onFinished,
                                            OnError onError) {
  auto req = std::make_shared<NimblySummonReq>();
  req->name = wuJiangName;
  api::Queued<NimblySummonResp>(*this, "SummonWuJiang", std::move(req), std::move(onError), api::kDefault,
                                [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                  w.wuJCache.NimblyUpdateWuJiangInfo(resp->wuJiangBase);
                                  api::Call(onFinished, resp->success);
                                });
}

// ---- free power ----

std::vector<std::shared_ptr<WuJiangBase>> NimblyHttpWrapper::NimblyGetFreePowerWuJiangs() const {
  std::vector<std::shared_ptr<WuJiangBase>> list = NimblyGetAllWuJiangs();
  std::erase(list, nullptr);
  std::unordered_map<const WuJiangBase*, int32_t> power;
  power.reserve(list.size());
  for (const auto& g : list) power.emplace(g.get(), NimblyAssetHelper::NimblyFreePowerCount(g->name, g->star));
  const auto order = NimblySort<WuJiangBase>::By(
      [&power](const WuJiangBase& x, const WuJiangBase& y) {
        const int32_t px = power.at(&x), py = power.at(&y);
        return px == py ? 0 : (px > py ? -1 : 1);
      },
      [](const WuJiangBase& x, const WuJiangBase& y) { return x.level == y.level ? 0 : (x.level > y.level ? -1 : 1); });
  std::sort(list.begin(), list.end(), [&order](const auto& a, const auto& b) { return order.Compare(*a, *b) < 0; });
  return list;
}

void NimblyHttpWrapper::NimblyInitFreePower(std::function<void(std::shared_ptr<NimblyFreePowerResp>)> onFinished,
                                            OnError) {
  api::Call(onFinished, freePowerInit);
}

void NimblyHttpWrapper::NimblyGetFreePower(int32_t id, const std::string& wuJiangName, int32_t clickCount,
                                           std::function<void(std::shared_ptr<NimblyGetFreePowerResp>)> onFinished,
                                           OnError onError) {
  auto req = std::make_shared<NimblyGetFreePowerReq>();
  req->id = id;
  req->wuJiangName = wuJiangName;
  req->clickCount = clickCount;
  api::Queued<NimblyGetFreePowerResp>(*this, "GetFreePower", std::move(req), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        if (resp->freePowerResp && w.freePowerInit &&
                                            w.freePowerInit != resp->freePowerResp)
                                          w.freePowerInit->CopyFrom(*resp->freePowerResp);
                                        api::MergePlayer(w, resp->playerInfo);
                                        api::Call(onFinished, resp);
                                      });
}
