// Horse replies from outside input merged the way the horse windows merge them. Byte 0 picks the
// reply type (modulo the number of types); the rest is its bytes. A reply that decodes must encode
// and decode back to an equal record, and its generals, player and bag items go into a session
// holder's caches (horses::StoreReply), over a cached general and bag items under the names the
// seeds use. Nothing may crash, hang or trip a sanitizer, and the caches keep their rules: the
// cached record of a merged general stays the object the cache held, with the reply's name; the
// player record stays the holder's; no bag item below a count of 1 stays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "generals/horses/HorseReplies.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "net/RecordTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "records/ConquestTavern.h"
#include "records/Horses.h"
#include "records/Schemas.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

struct World {
  plat::Engine engine;
  NimblyHttpWrapper* holder = nullptr;
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    records::RegisterRecordTypes();
    net::RegisterRecordTypes();
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  }
};

// The caches as each input finds them: one general ("guanyu") and two bag items.
void Prime(NimblyHttpWrapper& w) {
  w.wuJCache.NimblyClear();
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = "guanyu";
  w.wuJCache.NimblyUpdateWuJiangDetail(g);
  for (const char* id : {"horse_concise", "horse_talent_scroll"}) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = id;
    i->count = 5;
    w.wuJCache.NimblyUpdatePackageItem(i);
  }
}

void GeneralMerged(NimblyHttpWrapper& w, const std::shared_ptr<NimblyWuJiang>& from,
                   const std::shared_ptr<NimblyWuJiang>& heldGuanyu) {
  if (!from) return;
  const auto cached = w.wuJCache.NimblyFindWuJiangDetail(from->name);
  Check(cached != nullptr && cached->name == from->name);
  if (from->name == "guanyu") Check(cached == heldGuanyu);
}

template <class Resp>
void Run(NimblyHttpWrapper& w, const uint8_t* data, size_t size) {
  auto reply = plat::proto::Decode<Resp>(data, size);
  if (!reply) return;
  auto back = plat::proto::Decode<Resp>(plat::proto::Encode(*reply));
  Check(back && plat::proto::Equal(*back, *reply));
  Prime(w);
  const auto heldGuanyu = w.wuJCache.NimblyFindWuJiangDetail("guanyu");
  const auto heldPlayer = w.playerInfo;
  horses::StoreReply(w, *reply);
  if constexpr (requires { reply->wuJiang->name; }) GeneralMerged(w, reply->wuJiang, heldGuanyu);
  if constexpr (requires { reply->anotherWuJiang->name; }) GeneralMerged(w, reply->anotherWuJiang, heldGuanyu);
  Check(w.playerInfo == heldPlayer);
  for (const auto& item : w.wuJCache.packageItems) Check(item && item->count >= 1);
}

using Runner = void (*)(NimblyHttpWrapper&, const uint8_t*, size_t);
constexpr Runner kReplies[] = {
    &Run<NimblyInitHorseResp>,           &Run<NimblyHorseDetailPB>,           &Run<NimblyEquipHorseResp>,
    &Run<NimblyUnloadHorseResp>,         &Run<NimblyChangeHorseResp>,         &Run<NimblyEatFodderResp>,
    &Run<NimblyAutoEatFodderResp>,       &Run<NimblyHorseBreakupResp>,        &Run<NimblyHorseConciseResp>,
    &Run<SaveConciseResp>,               &Run<NimblyHorseCompoundResp>,       &Run<NimblyHorseDecomposeResp>,
    &Run<NimblyBatchHorseDecomposeResp>, &Run<NimblyHorseSoulCountResp>,      &Run<NimblyHorseTalentRefreshResp>,
    &Run<NimblyHorseTalentRefreshSureResp>, &Run<NimblyHorseTalentCustomGetResp>, &Run<UpdatelHorsesResp>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  kReplies[data[0] % std::size(kReplies)](*world.holder, data + 1, size - 1);
  return 0;
}
