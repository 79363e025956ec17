/*
 * Shows another player's summary and up to five of their generals as 3D models with a cell under
 * each. Opening takes the player record, caches the scene assets, loads the scene and fills the
 * labels. Enabling builds the window's own camera, and the 3D step then shows the scene and places
 * the models by a fixed layout. Deactivating destroys the camera and the models and recycles the
 * helper's content, so a later opening starts afresh. The cache and model callbacks check a
 * LiveRef before they touch the window or the 3D helper.
 */
#include "hub/playerdetailNimblyUIManager.h"
#include "hub/HubWindowHelpers.h"

#include <utility>

#include "battle/ModelComponents.h"
#include "battle/hud/HudTitleManager.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/SceneCamera.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseskillDesView.h"

namespace {

using widget_steps::SetText;

using hub_detail::ListsOf;

// The scene asset of a scene name.
std::string SceneAsset(const std::string& scene) { return "scene_" + scene; }

}  // namespace

// ---- the window ----

const std::vector<playerdetailNimblyUIManager::Place>& playerdetailNimblyUIManager::Layout(size_t count) {
  // Row n holds n + 1 places, each with a scene position, a rotation and the x of its cell. Two
  // generals, for example, use row 1: models at x -1.4 and 1.4, cells at -160 and 160. Raising
  // kCells needs a further row here.
  static const std::vector<std::vector<Place>> layouts = {
      {{{0, 2.75f, 27.5f}, {0, 180, 0}, 0}},
      {{{-1.4f, 2.75f, 27.5f}, {0, 175, 0}, -160}, {{1.4f, 2.75f, 27.5f}, {0, 185, 0}, 160}},
      {{{-2.5f, 2.75f, 27.5f}, {0, 170, 0}, -320}, {{0, 2.75f, 27}, {0, 180, 0}, 0}, {{2.5f, 2.75f, 27.5f}, {0, 170, 0}, 320}},
      {{{-2.8f, 2.75f, 28}, {0, 165, 0}, -360},
       {{-1, 2.75f, 27.5f}, {0, 175, 0}, -120},
       {{1, 2.75f, 27.5f}, {0, 185, 0}, 120},
       {{2.8f, 2.75f, 28}, {0, 195, 0}, 360}},
      {{{-2.8f, 2.75f, 27.5f}, {0, 165, 0}, -400},
       {{-1.5f, 2.75f, 29}, {0, 175, 0}, -200},
       {{0, 2.75f, 28.2f}, {0, 180, 0}, 0},
       {{1.5f, 2.75f, 29}, {-6.9f, 180, 0}, 200},
       {{2.8f, 2.75f, 27.5f}, {0, 195, 0}, 400}},
  };
  static const std::vector<Place> none;
  // A count of 0 or above 5 gives the empty list, so callers must not index it without checking
  // the count.
  return count >= 1 && count <= layouts.size() ? layouts[count - 1] : none;
}

void playerdetailNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  hideTopWindow = true;
  plat::ui::WidgetLists* lists = ListsOf(sceneObject());
  if (!lists) return;
  fight = lists->At<plat::ui::Label>("labels", 0);
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* o = lists->ObjectAt("objects", i);
    if (!o) continue;
    // A cell component already on the object is reused, so no second one is added to it.
    auto* cell = o->GetComponent<NimblyPVPOpponentWuJiangItem>();
    if (!cell) cell = o->AddComponent<NimblyPVPOpponentWuJiangItem>();
    wujiangs[i] = cell;
  }
  const size_t labelCount = lists->Get("labels").size();
  // Labels 1 to 4 are bound together or not at all: a layout with four labels or fewer has just
  // the fight value.
  if (labelCount > 4) {
    playerName = lists->At<plat::ui::Label>("labels", 1);
    armyName = lists->At<plat::ui::Label>("labels", 2);
    vipLabel = lists->At<plat::ui::Label>("labels", 3);
    level = lists->At<plat::ui::Label>("labels", 4);
  }
  // Remembers which layout this is; NimblyLoadValue leaves out the name, VIP and legion part when
  // it is false.
  hasVipLabel_ = vipLabel.get() != nullptr;
  // Objects 0 to 4 are the cells, so the legion and fight objects exist only in a layout with
  // exactly seven.
  if (lists->Get("objects").size() == 7) {
    armyObj = lists->ObjectAt("objects", 5);
    fightObj = lists->ObjectAt("objects", 6);
  }
}

void playerdetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Without a record the window still opens: the later steps test oppInfo and skip the player's
  // data.
  oppInfo = pars && !pars->empty() ? (*pars)[0].As<NimblyPlayerBaseInfo>() : nullptr;
  if (!oppInfo) plat::EngineLog::Warning("the player detail window was opened without a player; it shows nothing");
  NimblyLoadOtherParam(pars);
  std::vector<std::string> assets;
  // Virtual, as are NimblyLoadOtherParam and NimblyLoadValue, so a derived window can change the
  // assets, parameters and values while this order stays. Parameters are read before the assets
  // are listed.
  NimblyCheckAssets(assets);
  plat::LiveRef<playerdetailNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    if (playerdetailNimblyUIManager* w = self.get()) {
      if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->Load3DSence(SceneName);
      w->NimblyLoadValue();
    }
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance()) cache->CacheAssets(false, kGroup, nullptr, cached, std::move(assets));
  else cached();
}

void playerdetailNimblyUIManager::NimblyCheckAssets(std::vector<std::string>& assets) {
  NimblyAddAsset(assets, SceneAsset(SceneName));
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->checkLightMapNames(SceneName, assets);
}

void playerdetailNimblyUIManager::NimblyLoadOtherParam(const Pars&) {}

void playerdetailNimblyUIManager::NimblyDoEnable() {
  // Enabling again keeps the existing camera; NimblyDeActive clears the reference so that the next
  // opening builds a new one.
  if (cfwCam.get()) return;
  plat::Camera* cam = ui_scene::MakeSceneCamera(kCameraName, {0, 4.2f, 19.5f}, {359, 0, 0}, 35);
  cfwCam = cam->sceneObject();
  PlayerCamera = cam;
}

void playerdetailNimblyUIManager::NimblyDoShow3D() {
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(SceneName, {0, 0, 0}, {0, 0, 0});
  if (oppInfo) NimblyLoadWuJiangs(oppInfo->wuJiangs);
}

void playerdetailNimblyUIManager::NimblyLoadValue() {
  if (!oppInfo) return;
  // Writes the computed value back into the shared record, so other holders of that record see it
  // as well.
  oppInfo->fight = static_cast<int32_t>(oppInfo->GetFight());
  SetText(fight, std::to_string(oppInfo->GetFight()));
  NimblyInitWiseSkillData(&oppInfo->wiseskillDatas, nullptr, NimblyWiseskillDesPanelOffset::PlayerDetail);
  BindBossItemSprite(oppInfo->bossID);
  SetText(level, StringFormatArgs(SysDelegate::Localised("level"), oppInfo->level));
  if (!hasVipLabel_) return;
  SetText(playerName, oppInfo->playerName);
  SetText(vipLabel, "VIP" + std::to_string(oppInfo->vipLevel));
  // An empty legion name means no legion: the legion object is hidden, a placeholder text is set
  // and the fight line moves from x -393 to -285.
  const bool legion = !oppInfo->armyName.empty();
  if (plat::SceneObject* a = armyObj.get()) a->SetActive(legion);
  SetText(armyName, legion ? oppInfo->armyName : SysDelegate::Localised("playerNoArmy"));
  if (plat::SceneObject* f = fightObj.get()) f->SetLocalPosition({legion ? kArmyFightX : kNoArmyFightX, -5, 0});
}

void playerdetailNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  if (plat::SceneObject* c = cfwCam.get()) plat::Destroy(c);
  cfwCam = nullptr;
  PlayerCamera = nullptr;
  // Destroys the models and their titles while the helper's root still holds them, before
  // RecycleAll runs on the helper.
  NimblyClearWuJiangs();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll();
}

void playerdetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void playerdetailNimblyUIManager::NimblyLoadWuJiangs(const std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>>& all) {
  // A player shows at most one formation: the first five generals.
  std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>> shown;
  // Null entries are dropped and take no place: three entries with one null show two generals in
  // the layout for two.
  for (const auto& w : all)
    if (w && shown.size() < kCells) shown.push_back(w);
  const std::vector<Place>& places = Layout(shown.size());
  // Models of an earlier call are recycled before new ones are loaded.
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll3DModel();
  for (size_t i = 0; i < kCells; ++i) {
    NimblyPVPOpponentWuJiangItem* cell = wujiangs[i].get();
    if (i < shown.size()) {
      // In range because shown holds at most kCells entries and Layout returns as many places as
      // it is asked for.
      const Place& p = places[i];
      NimblyLoad3D(*shown[i], p.pos, p.rotate, {1, 1, 1});
      if (cell) {
        // Only the cell's x differs between layouts. The model is loaded even when the cell is
        // missing.
        cell->sceneObject()->SetLocalPosition({p.cellX, 0, 0});
        cell->sceneObject()->SetActive(true);
        cell->NimblyBindValue(*shown[i]);
      }
    } else if (cell) {
      // Hides cells left over from a record with more generals.
      cell->sceneObject()->SetActive(false);
    }
  }
}

void playerdetailNimblyUIManager::NimblyLoad3D(const NimblyPlayerWuJiangInfo& w, plat::Vec3 pos, plat::Vec3 rotate,
                                               plat::Vec3 size) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h) return;
  std::vector<std::string> actions;
  // Only the "stand" action is loaded. If the table or the entry is missing the list stays empty
  // and the model appears without an animation.
  if (auto table = ResTableContainer::GetTable("mainAni"))
    if (auto stand = table->Get(w.wuJiangName, "stand"); stand && !stand->empty()) actions.push_back(*stand);
  // Name and star are copied since the completion callback may run after the record `w` refers to
  // is gone.
  const std::string name = w.wuJiangName;
  const int32_t star = w.star;
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  h->DoLoad3DModel(
      h->UI3DGroup(), name, w.weaponHandType, w.weaponModelName, w.weaponAssistName, {-100, 0, 0}, rotate, size, false,
      actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [helper, actions, name, star, pos](plat::SceneObject* model) {
        NimblyUI3DHelper* x = helper.get();
        // The load may have failed, or the helper may have gone in the meantime; either way there
        // is nothing to place.
        if (!model || !x) return;
        if (HudTitleManager* titles = HudTitleManager::instance()) titles->UpdateValue(model, {});
        NimblyDoAni(model, actions);
        x->LoadWuJiangFx(model, name, star, std::string(), nullptr);
        x->SetPosition(model, pos, false);
      },
      true, false);
}

void playerdetailNimblyUIManager::NimblyClearWuJiangs() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  plat::SceneObject* root = h ? h->Root() : nullptr;
  if (!root) return;
  // Collected first and destroyed afterwards, so that the child list is not changed while it is
  // walked.
  std::vector<plat::SceneObject*> models;
  // A name that begins with "scene_", such as "scene_pvpnew", belongs to the scene and is kept;
  // every other child of the root counts as a model.
  for (plat::SceneObject* c : root->children())
    if (c->name().rfind("scene_", 0) != 0) models.push_back(c);
  HudTitleManager* titles = HudTitleManager::instance();
  for (auto it = models.rbegin(); it != models.rend(); ++it) {
    // The title is removed while its model still exists, as the model is the key it is looked up
    // by.
    if (titles) titles->DestroyHudTitle(*it);
    plat::Destroy(*it);
  }
}

void playerdetailNimblyUIManager::NimblyDoAni(plat::SceneObject* obj, const std::vector<std::string>& actions) {
  if (!obj || actions.empty()) return;
  // Only the first action is bound and played, so its place in the list matters.
  if (AnimationBehaviour* ani = ModelWrapper::BindAni(obj, 1, actions.front(), 0.1f)) ani->Play(1, false, false);
}

const UIHandlers& playerdetailNimblyUIManager::Handlers() const {
  using M = playerdetailNimblyUIManager;
  // Built once, adding the close button to the handlers of the wise skill base window.
  static const UIHandlers table = UIHandlers::Of<M>(WiseSkillDisplayNimblyUIManager::Handlers()).NIMBLY_ON(M, OnCloseBtnNimblyClick);
  return table;
}

namespace hub {
void RegisterPlayerDetailTypes() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<playerdetailNimblyUIManager>("playerdetailNimblyUIManager");
  types.Register<NimblyPVPOpponentWuJiangItem>("NimblyPVPOpponentWuJiangItem");
}
}  // namespace hub
