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
#include "records/Schemas.h"

namespace {

struct World {
  plat::Engine engine;
  NimblyHttpWrapper* holder = nullptr;
  mainNimblyUIManager* window = nullptr;
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    records::RegisterRecordTypes();
    net::RegisterRecordTypes();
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
  static World* world = new World();
  // Arbitrary bytes.
  if (auto reply = plat::proto::Decode<NimblyMainPBRespExt>(data, size)) Read(*world, reply);
  // A valid reply whose lists take lengths from the first bytes (0 to 255 entries each).
  if (size >= 4) {
    // The sample player's reply is encoded once; each input decodes its own copy to change.
    static const auto base = plat::proto::Encode(*sample::BuildMainSync());
    auto reply = plat::proto::Decode<NimblyMainPBRespExt>(base);
    if (!reply) return 0;
    Resize(reply->wuJiangs, data[0]);
    Resize(reply->conditionGiftResps, data[1] % 8);
    reply->nextPassRewardLevelId.resize(data[2] % 5, 7);
    reply->weekActivities.resize(data[3] % 20, true);
    reply->fxsName.resize(data[3] % 3, "fx");
    if (reply->resp && reply->resp->formation) reply->resp->formation->wuJiangs.resize(data[2] % 7, "wujiang_x");
    Read(*world, reply);
  }
  return 0;
}
