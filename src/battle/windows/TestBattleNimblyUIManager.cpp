/*
 * Turns the messages of a running battle into HUD work. Init looks up or makes the scene children,
 * subscribes and asks for the HUD's assets; after that the enable and disable hooks keep the
 * subscription in step. A created unit gets a floating text and a life bar, and a boss of the Red
 * camp an icon as well. Damage goes to the icon and the bar, death removes the bar, and vanishing
 * or the battle's end removes the text. The handlers fetch the managers anew and skip the work of
 * one that is absent.
 */
#include "battle/windows/TestBattleNimblyUIManager.h"

#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "core/AudioManager.h"
#include "core/DecreaseBloodPayload.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UiRoot.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/DialogManager.h"
#include "ui/ScaleManager.h"

namespace {

// Null both for a value that holds no scene object and for an object without a Soldier, so callers
// need a single test.
Soldier* UnitOf(const plat::Value& v) {
  plat::SceneObject* o = v.AsEngine<plat::SceneObject>();
  return o ? o->GetComponent<Soldier>() : nullptr;
}

}  // namespace

void TestBattleNimblyUIManager::RegisterComponent() {
  plat::TypeRegistry::Instance().Register<TestBattleNimblyUIManager>(kClassName);
}

// The test sits here and not in Init: a second direct call of Init would repeat the lookups and
// the cache request, and only its subscription is guarded.
void TestBattleNimblyUIManager::FirstFrame() {
  if (!initialised_) Init();
}

void TestBattleNimblyUIManager::Init() {
  initialised_ = true;
  if (ScaleManager* scale = ScaleManager::instance()) scale->Init();
  if (plat::SceneObject* parent = sceneObject()->parent()) parent->GetOrAddComponent<plat::ui::UiRoot>();
  if (DialogManager* dialogs = DialogManager::instance()) dialogs->InitDialog();
  ResTableContainer::LoadTables();
  if (AudioManager* audio = AudioManager::instance()) audio->InitAudios(nullptr);
  BattleCamera* cam = BattleCamera::instance();
  // Without a BattleCamera the reference stays empty, and AddPerson then passes null on as the
  // camera.
  battleCamera = plat::LiveRef<plat::Camera>(cam ? cam->Camera() : nullptr);
  plat::SceneObject* parent = sceneObject()->Find("wuJiangParent");
  if (!parent) {
    parent = plat::SceneObject::Create("wuJiangParent");
    parent->SetParent(sceneObject(), false);
  }
  wuJiangParent = plat::LiveRef<plat::SceneObject>(parent);
  comboRoot = plat::LiveRef<plat::SceneObject>(sceneObject()->Find("comboRoot"));
  if (plat::SceneObject* l = sceneObject()->Find("comboRoot/comboCountLabel")) comboCountLabel = l->GetComponent<plat::ui::Label>();
  ComboHint = plat::LiveRef<plat::SceneObject>(sceneObject()->Find("comboRoot/ComboHint"));
  // Subscribing comes before the assets are requested, so AddPerson can run while assetsReady is
  // still false. The icon path makes its own cache request for that reason.
  Subscribe(true);
  if (ObjectCache* cache = ObjectCache::instance()) {
    plat::LiveRef<TestBattleNimblyUIManager> self(this);
    // The callback may run after the component or the cache has gone, so it tests both again.
    // assetsReady is set only once both warm-ups have been asked for.
    cache->CacheAssets(false, kGroup, nullptr, [self] {
      ObjectCache* c = ObjectCache::instance();
      if (!self || !c) return;
      c->WarmupInstances(kHudBlood, kBloodWarm);
      c->WarmupInstances(kHudText, kTextWarm);
      self->assetsReady = true;
    }, {kHudText, kHudBlood, kIcon, kHudTextItem, kHudTitleItem});
  } else {
    plat::EngineLog::Error("TestBattle: no asset cache; the HUD's assets are not cached", this);
  }
  if (plat::SceneObject* root = comboRoot.get()) root->SetActive(false);
}

void TestBattleNimblyUIManager::Subscribe(bool on) {
  auto* bus = MsgCenter::instance();
  // The flag makes a repeated call do nothing, as when OnEnable follows Init. Without a bus the
  // flag keeps its value, so a later call can still subscribe.
  if (!bus || subscribed_ == on) return;
  subscribed_ = on;
  using W = TestBattleNimblyUIManager;
  // One table serves both directions, so each action removed names the same object and method as
  // the one added. A new event needs only a row here.
  const std::pair<int32_t, MsgAction> table[] = {
      {MsgDef::Notify_SoldierCreate, MsgAction(this, &W::AddPerson)},
      {MsgDef::Notify_SoldierDead, MsgAction(this, &W::PersonDead)},
      {MsgDef::Notify_SoldierVanish, MsgAction(this, &W::PersonVanish)},
      {MsgDef::Notify_DecreaseBlood, MsgAction(this, &W::DecreaseBlood)},
      {MsgDef::Notify_BattleEnd, MsgAction(this, &W::battleEnd)},
  };
  for (const auto& [id, action] : table) {
    if (on) bus->Subscribe(id, action);
    else bus->Unsubscribe(id, action);
  }
}

void TestBattleNimblyUIManager::OnDisable() { Subscribe(false); }

// Enabling before Init must not subscribe, because the camera and the icon parent have not been
// taken yet.
void TestBattleNimblyUIManager::OnEnable() {
  if (initialised_) Subscribe(true);
}

void TestBattleNimblyUIManager::AddPerson(const plat::Value& value) {
  Soldier* unit = UnitOf(value);
  if (!unit) return;
  plat::SceneObject* o = unit->sceneObject();
  // A unit 1.8 high hands 2.0 to both the text and the bar.
  const float height = unit->Height() + kAboveHead;
  if (HUDTextManager* texts = HUDTextManager::instance())
    texts->NimblyCreateHudText(battleCamera.get(), o, kHudText, height, kTextOffset);
  if (HudTitleManager* titles = HudTitleManager::instance()) {
    const std::vector<plat::Value> values{plat::Value(unit->TotalLife()), plat::Value(unit->camp), plat::Value(unit->Hp())};
    titles->CreateHudTitle(battleCamera.get(), o, kHudBlood, values, height, NimblyHudTitleKind::Of<NimblyHudBloodTitle>());
  }
  if (unit->camp != Soldier::CampType::Red || !unit->IsBoss()) return;
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  // Both references are live ones: the unit may be destroyed before the icon asset is ready, and
  // then no icon is placed.
  plat::LiveRef<TestBattleNimblyUIManager> self(this);
  plat::LiveRef<plat::SceneObject> unitRef(o);
  cache->CacheAssets(false, kGroup, nullptr, [self, unitRef] {
    if (self && unitRef) self->PlaceIcon(unitRef.get());
  }, {kIcon});
}

void TestBattleNimblyUIManager::PlaceIcon(plat::SceneObject* unit) {
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* parent = wuJiangParent.get();
  if (!cache || !parent) return;
  plat::SceneObject* icon = cache->CreateObject(kIcon, false);
  if (!icon) return;
  icon->SetParent(parent, true);
  icon->SetActive(true);
  auto* card = icon->GetOrAddComponent<NimblyFightWuJiang>();
  card->wujiangId = unit->name();
  card->NimblyIsPrologue = false;
  card->NimblyInit(unit);
  // Icons run leftwards in order of arrival: with startX 0 they stand at x = 0, -120, -240. cnt
  // rises only after an icon was really created, so a failed creation leaves no gap.
  icon->SetLocalPosition(plat::Vec3{startX - kIconStep * static_cast<float>(cnt), 0, 0});
  icon->SetActive(true);
  ++cnt;
  card->NimblyReset();
  fightWuJiangs.emplace_back(card);
}

// Icons already destroyed read as null and are passed over, so fightWuJiangs needs no pruning.
NimblyFightWuJiang* TestBattleNimblyUIManager::IconOf(const plat::SceneObject* unit) const {
  if (!unit) return nullptr;
  for (const auto& ref : fightWuJiangs)
    if (NimblyFightWuJiang* card = ref.get(); card && card->NimblyBindSoldier.get() == unit) return card;
  return nullptr;
}

// Only the bar goes at death; the floating text stays until PersonVanish or battleEnd.
void TestBattleNimblyUIManager::PersonDead(const plat::Value& value) {
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  HudTitleManager* titles = HudTitleManager::instance();
  if (o && titles) titles->DestroyHudTitle(o);
}

void TestBattleNimblyUIManager::PersonVanish(const plat::Value& value) {
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  HUDTextManager* texts = HUDTextManager::instance();
  if (o && texts) texts->NimblyDestroyHudText(o);
}

void TestBattleNimblyUIManager::DecreaseBlood(const plat::Value& payload) {
  DecreaseBloodPayload blood;
  // blood.unit may be dereferenced only after Read has succeeded; a payload it rejects is dropped.
  if (!blood.Read(payload)) return;
  const int64_t amount = blood.amount;
  plat::SceneObject* o = blood.unit->AsEngine<plat::SceneObject>();
  if (!o) return;
  if (NimblyFightWuJiang* card = IconOf(o)) card->NimblyDecreaseBlood(amount);
  if (HudTitleManager* titles = HudTitleManager::instance()) titles->UpdateValue(o, {plat::Value(amount)});
}

void TestBattleNimblyUIManager::battleEnd(const plat::Value&) {
  HUDTextManager* texts = HUDTextManager::instance();
  if (LevelBehaviour* d = LevelBehaviour::instance(); d && texts) {
    const LevelBehaviour::SoldierList us = d->GetUs(Soldier::CampType::Red);
    const LevelBehaviour::SoldierList them = d->GetEnemies(Soldier::CampType::Red);
    // Both lists are taken from the Red camp's point of view, so together they cover the two
    // sides.
    for (const auto* list : {&us, &them})
      for (const auto& ref : *list)
        if (Soldier* s = ref.get()) texts->NimblyDestroyHudText(s->sceneObject());
  }
  // Counting down keeps the remaining indices valid even if a child leaves the list at once: three
  // children go as 2, 1, 0, and with none the loop does not start. The icons are cleared even when
  // the text manager is absent.
  if (plat::SceneObject* parent = wuJiangParent.get())
    for (size_t i = parent->childCount(); i-- > 0;) plat::Destroy(parent->GetChild(i));
}
