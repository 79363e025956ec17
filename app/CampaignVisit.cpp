#include "CampaignVisit.h"

#include <cstdio>

#include "core/NimblyLoading.h"
#include "modes/stages/pveNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UiSystem.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kCampaignButton = "ui_win_main/bottomwindow/bottom/buttons/Chuzheng";
constexpr const char* kPopup = "ui_win_pvexiaoguandetail";
constexpr const char* kLauncher = "ui_win_BattleTemp";

plat::SceneObject* Find(const std::string& path) {
  for (plat::SceneObject* r : plat::Engine::Current().scene().roots())
    if (r->name() == "root")
      if (plat::SceneObject* o = r->Find(path)) return o;
  return nullptr;
}

pveNimblyUIManager* Campaign() {
  UIController* c = UIController::instance();
  plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
  return o ? o->GetComponent<pveNimblyUIManager>() : nullptr;
}

}  // namespace

bool CampaignVisit::Current(const std::string& window) {
  UIController* c = UIController::instance();
  NimblyLoading* loading = NimblyLoading::instance();
  return c && c->currentWindow == window && !c->isShowingWindow && !(loading && loading->isLoading());
}

void CampaignVisit::Next(Step s) {
  step_ = s;
  frames_ = 0;
}

// Presses the pointer on the object's centre in one frame and releases it in the next; true once
// released.
bool CampaignVisit::Tap(const std::string& path) {
  plat::InputState& input = plat::InputState::Current();
  if (pressed_) {
    input.ReleaseMouseButton(0);
    pressed_ = false;
    return true;
  }
  plat::SceneObject* o = Find(path);
  if (!o) return false;
  plat::Vec3 world = o->position();
  if (auto* box = o->GetComponent<plat::BoxCollider>()) world = o->TransformPoint(box->center);
  plat::ui::EventCamera* ec = plat::ui::UiSystem::Get().CameraFor(o->layer());
  if (!ec || !ec->camera()) return false;
  const plat::Vec3 s = plat::ui::WorldToScreenPoint(*ec->camera(), world);
  input.SetMousePosition(plat::Vec2{s.x, s.y});
  input.PressMouseButton(0);
  pressed_ = true;
  return false;
}

bool CampaignVisit::Run() {
  if (step_ == Step::Done) return true;
  if (++frames_ > kBoundFrames) {
    std::printf("campaign visit: gave up waiting (current window %s)\n",
                UIController::instance() ? UIController::instance()->currentWindow.c_str() : "?");
    Next(Step::Done);
    return true;
  }
  switch (step_) {
    case Step::Open:
      if (frames_ == 1) std::puts("player: opens the campaign");
      if (Tap(kCampaignButton)) Next(Step::WaitCampaign);
      return false;
    case Step::WaitCampaign: {
      if (!Current(pveNimblyUIManager::kWindowName)) return false;
      pveNimblyUIManager* w = Campaign();
      if (!w || !w->pveInfo) return false;
      chapter_ = pveNimblyUIManager::statics().currentDaGuan;
      stage_ = w->pveInfo->currentXiaoGuanIndex;
      std::printf("campaign window: chapter %d \"%s\", stars %s%s, progress stage %d\n", chapter_,
                  w->title ? w->title->text().c_str() : "", w->currentStar ? w->currentStar->text().c_str() : "",
                  w->needStar ? w->needStar->text().c_str() : "", stage_);
      std::printf("player: taps stage %d-%d\n", chapter_, stage_);
      Next(Step::TapStage);
      return false;
    }
    case Step::TapStage:
      if (Tap(std::string(pveNimblyUIManager::kWindowName) + "/map/xiaoguans/xiaoguan" + std::to_string(stage_) + "/icon"))
        Next(Step::WaitPopup);
      return false;
    case Step::WaitPopup:
      if (Current(kPopup)) Next(Step::Fight);
      return false;
    case Step::Fight: {
      // The stage popup's fight button: the popup goes back to the campaign window and then
      // broadcasts the main formation's line-up.
      if (frames_ == 1) {
        NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
        const NimblyFormation* f = h ? h->BattleFormation().get() : nullptr;
        std::printf("player: taps fight in the stage popup with the main formation: %zu generals, %zu wise-skill ids\n",
                    f ? f->wuJiangs.size() : 0, f ? f->wiseSkillIds.size() : 0);
      }
      if (Tap(std::string(kPopup) + "/TiaoZhan")) Next(Step::WaitLauncher);
      return false;
    }
    case Step::WaitLauncher:
      if (!Current(kLauncher)) return false;
      std::printf("campaign window: fight started on stage %d-%d, the stage cursor now at %d-%d\n", chapter_, stage_,
                  pveNimblyUIManager::statics().currentDaGuan, pveNimblyUIManager::statics().currentXiaoGuan);
      std::puts("main road: campaign battle launched");
      launched_ = true;
      Next(Step::Done);
      return true;
    case Step::Done:
      return true;
  }
  return true;
}
