// Main sync replies from outside: arbitrary bytes decoded as NimblyMainPBRespExt, then, when they
// decode, applied to the session caches (NimblyOnMainSync) and read by the main window's bindings
// over them (the player bar, the hint dots, the navigation bar's button test, the popup flags).
// The first bytes also pick list lengths for a valid reply of the sample player, so valid replies
// with unusual list lengths (empty, one, many entries) are applied as well. Nothing may crash, and
// nothing may allocate without bound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MainSyncContent.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "net/RecordTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "records/AllRecords.h"
#include "records/Generals.h"
#include "records/Schemas.h"

namespace {

// The engine, the holder and the main window with its labels, made afresh for every input (a few
// dozen objects, about a millisecond in the sanitizer tree), so that every input starts from the
// same state: no record, cache entry, statics entry or routine of an earlier input is left. The
// engine's end drops the holder's bin of released records too, which the holder lets go of a slice
// a frame and which, with no frames run here, grew by every input's records before.
struct World {
  plat::Engine engine;
  NimblyHttpWrapper* holder = nullptr;
  mainNimblyUIManager* window = nullptr;
  World() {
    mainNimblyUIManager::ResetStatics();
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    plat::SceneObject* w = plat::SceneObject::Create(mainNimblyUIManager::kWindowName);
    window = w->AddComponent<mainNimblyUIManager>();
    auto label = [w](const char* name) {
      plat::SceneObject* o = plat::SceneObject::Create(name);
      o->SetParent(w);
      return o->AddComponent<plat::ui::Label>();
    };
    window->level = label("level");
    window->nickName = label("nickName");
    window->silver = label("silver");
    window->gold = label("gold");
    window->power = label("power");
    window->maxPower = label("maxPower");
    window->fight = label("fight");
    window->vipLevel = label("vipLevel");
    plat::SceneObject* e = plat::SceneObject::Create("exp");
    e->SetParent(w);
    window->exp = e->AddComponent<plat::ui::Slider>();
    for (auto* hint : {&window->zhaoXiangHint, &window->pvpHint, &window->freeLookForHint, &window->huoDongHint,
                       &window->jiangCeHint, &window->packageHint}) {
      plat::SceneObject* o = plat::SceneObject::Create("hint");
      o->SetParent(w);
      *hint = o;
    }
  }
  ~World() { mainNimblyUIManager::ResetStatics(); }
};

template <class T>
void Resize(std::vector<std::shared_ptr<T>>& list, size_t n) {
  if (list.empty()) return;
  const auto first = list.front();
  list.resize(n);
  for (auto& item : list)
    if (!item) item = first;
}

void Read(World& w, const std::shared_ptr<NimblyMainPBRespExt>& reply) {
  NimblyHttpWrapper& h = *w.holder;
  std::shared_ptr<NimblyMainPBResponse> answer;
  h.NimblyOnMainSync(reply, [&answer](std::shared_ptr<NimblyMainPBResponse> r) { answer = std::move(r); });
  mainNimblyUIManager& m = *w.window;
  m.resp = answer;
  if (h.NimblyPlayerInfo()) {
    m.NimblyInitPlayerInfo(*h.NimblyPlayerInfo());
    m.NimblyUpdatePlayerInfo(*h.NimblyPlayerInfo());
    m.NimblysetPowerText(h.NimblyPlayerInfo()->power, h.NimblyPlayerInfo()->maxPower);
  }
  for (auto* l : {m.level.get(), m.silver.get(), m.gold.get(), m.power.get(), m.fight.get()})
    if (l) (void)mainNimblyUIManager::ReadNumber(l->text());
  m.LoadHint();
  const int32_t stage = h.CurrentLevelId();
  for (const char* name : {"Chuzheng", "Liezhuan", "HuntSoul", "WuJiang", "ZhaoXiang", "HuoDong", "DianJiang", "pvpLadder",
                           "Package", "Other"})
    (void)BaseNimblyUIManager::ButtonShown(name, h.NimblyPlayerInfo().get(), h.NimblySysInfo().get(), stage);
  (void)BaseNimblyUIManager::StageTitle(stage);
  (void)h.NimblyGetAllWuJiangs();
  (void)h.NimblyGetTomarrowGift();
  (void)h.NimblyGetTrrigerConditionGift();
  (void)h.NimblyShowRouletteActivity();
  (void)h.NimblyShowLimitWuJiangActivity();
  (void)h.NimblyTopFight();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    records::RegisterRecordTypes();
    net::RegisterRecordTypes();
    return true;
  }();
  (void)registered;
  auto world = std::make_unique<World>();
  // Arbitrary bytes.
  if (auto reply = plat::proto::Decode<NimblyMainPBRespExt>(data, size)) Read(*world, reply);
  // A valid reply whose lists take lengths from the first bytes (0 to 255 entries each).
  if (size >= 4) {
    // The sample player's reply is decoded once and shared by every input: each input applies a
    // copy of its top record (and of the two records it changes below it) whose other members are
    // the shared records. Its encoding after each input shows that no input changed a shared
    // record: the next input would start from another reply.
    static const auto encoded = plat::proto::Encode(*sample::BuildMainSync());
    static const auto base = plat::proto::Decode<NimblyMainPBRespExt>(encoded);
    if (!base) __builtin_trap();
    auto reply = std::make_shared<NimblyMainPBRespExt>(*base);
    if (base->resp) {
      reply->resp = std::make_shared<NimblyMainPBResponse>(*base->resp);
      if (base->resp->formation) reply->resp->formation = std::make_shared<NimblyFormation>(*base->resp->formation);
    }
    Resize(reply->wuJiangs, data[0]);
    Resize(reply->conditionGiftResps, data[1] % 8);
    reply->nextPassRewardLevelId.resize(data[2] % 5, 7);
    reply->weekActivities.resize(data[3] % 20, true);
    reply->fxsName.resize(data[3] % 3, "fx");
    if (reply->resp && reply->resp->formation) reply->resp->formation->wuJiangs.resize(data[2] % 7, "wujiang_x");
    Read(*world, reply);
    world.reset();
    reply.reset();
    if (plat::proto::Encode(*base) != encoded) __builtin_trap();
  }
  return 0;
}
