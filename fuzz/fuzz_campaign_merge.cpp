// Campaign replies from outside input merged into held cache entries, as the caches merge them.
// The first byte chooses the reply (even: a chapter with its stages, the reply of
// "LoadPVEDaGuanDetail"; odd: the event stage state of "ActivityPveDetail") and, in bits 1 and 2,
// how many stages the held entry has (0 to 3); the rest is the reply's bytes. Nothing may crash,
// hang or trip a sanitizer, and the merges keep their identity rules: the held entry stays the
// cached object; its stage objects stay when the stage counts agree and are new copies (never the
// reply's own records) otherwise; the box, drop and recommendation lists are the reply's list
// objects; every merged value equals the reply's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/Record.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

template <class S>
void StagesMerged(const std::vector<std::shared_ptr<S>>& now, const std::vector<std::shared_ptr<S>>& held,
                  const std::vector<std::shared_ptr<S>>& from) {
  Check(now.size() == from.size());
  for (size_t i = 0; i < now.size(); ++i) {
    Check(now[i] != nullptr && now[i] != from[i]);
    if (held.size() == from.size()) {
      Check(now[i] == held[i]);
    } else {
      for (const auto& h : held) Check(now[i] != h);
    }
    Check(plat::proto::Equal(*now[i], *from[i]));
  }
}

template <class T>
void RoundTrip(const T& record) {
  auto back = plat::proto::Decode<T>(plat::proto::Encode(record));
  Check(back && plat::proto::Equal(*back, record));
}

void Chapter(const uint8_t* data, size_t size, size_t heldStages) {
  auto reply = plat::proto::Decode<NimblyDaGuanDetail>(data, size);
  if (!reply) return;
  const int32_t id = reply->info ? reply->info->id : 1;
  NimblyPVECache cache;
  auto entry = std::make_shared<NimblyDaGuanIndex>();
  entry->id = id;
  entry->difficulty = 7;
  cache.daGuans = {entry};
  auto held = std::make_shared<NimblyDaGuanDetail>();
  held->info = std::make_shared<NimblyDaGuanInfo>();
  held->info->id = id;
  for (size_t i = 0; i < heldStages; ++i) {
    held->xiaoGuans.push_back(std::make_shared<NimblyXiaoGuan>());
    held->xiaoGuans.back()->daguanID = id;
    held->xiaoGuans.back()->id = static_cast<int32_t>(i) + 1;
  }
  cache.UpdateDaGuanDetails({held});
  const auto heldInfo = held->info;
  const auto heldList = held->xiaoGuans;

  const auto merged = cache.NimblyUpdateDaGuanDetail(reply);
  if (!reply->info) {
    Check(merged == reply);  // no key: kept as it came
    Check(cache.daGuanDetails.size() == 2);
    return;
  }
  Check(merged == held && held->info == heldInfo);
  Check(plat::proto::Equal(*heldInfo, *reply->info));
  Check(heldInfo->boxStatusList.SameList(reply->info->boxStatusList));
  Check(entry->boxStatusList.SameList(reply->info->boxStatusList));
  Check(entry->difficulty == 7);  // the index keeps its difficulty
  StagesMerged(held->xiaoGuans, heldList, reply->xiaoGuans);

  // The reply's stages merged one by one go into the cached stage at position id - 1, or nowhere.
  for (const auto& s : reply->xiaoGuans) {
    auto at = cache.NimblyUpdateXiaoGuan(s);
    const bool inside = s->daguanID == id && s->id >= 1 && static_cast<size_t>(s->id) <= held->xiaoGuans.size();
    Check((at != nullptr) == inside);
    if (at) Check(at == held->xiaoGuans[static_cast<size_t>(s->id) - 1] && plat::proto::Equal(*at, *s));
  }
  NimblyInitPVEResp state;
  state.daguans = cache.DaGuans();
  state.currentDaGuan = held;
  Check(state.FindDaGuanIndex(id) == entry);
  RoundTrip(state);
}

void Event(const uint8_t* data, size_t size, size_t heldStages) {
  auto reply = plat::proto::Decode<ActivityPveInitResp>(data, size);
  if (!reply) return;
  RoundTrip(*reply);
  if (!reply->detail) return;
  const auto& group = *reply->detail;
  // The chains: every stage's predecessor names it; a walk back ends within the group's size.
  for (const auto& s : group.xiaoGuans) {
    auto before = group.FindXiaoGuanFromNextID(s->guanqiaId);
    if (before) Check(before->nextGuanQiaId == s->guanqiaId);
    auto step = s;
    for (size_t n = 0; step && n <= group.xiaoGuans.size(); ++n) step = group.FindXiaoGuanFromNextID(step->guanqiaId);
    auto found = group.FindXiaoGuan(s->guanqiaId);
    Check(found && found->guanqiaId == s->guanqiaId);
  }

  NimblyWuJiangCache cache;
  auto held = std::make_shared<ActivityItem>();
  held->wuJiang = group.wuJiang;
  for (size_t i = 0; i < heldStages; ++i) held->xiaoGuans.push_back(std::make_shared<ActivityXiaoGuan>());
  Check(cache.UpdateActivityItem(held) == held);
  const auto heldList = held->xiaoGuans;
  Check(cache.UpdateActivityItem(reply->detail) == held);
  Check(held->wuJiang == group.wuJiang);
  Check(held->recommendWujiangs.SameList(group.recommendWujiangs));
  StagesMerged(held->xiaoGuans, heldList, group.xiaoGuans);
  for (size_t i = 0; i < held->xiaoGuans.size(); ++i)
    Check(held->xiaoGuans[i]->dropItems.SameList(group.xiaoGuans[i]->dropItems));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t heldStages = (data[0] >> 1) & 3;
  if (data[0] % 2 == 0) {
    Chapter(data + 1, size - 1, heldStages);
  } else {
    Event(data + 1, size - 1, heldStages);
  }
  return 0;
}
