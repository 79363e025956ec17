#include "login/noticeNimblyUIManager.h"

#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ResourceManager.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DFxContainer.h"

void noticeNimblyUIManager::NimblyInitOther() {
  hideTopWindow = true;
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) {
    content = lists->At<plat::ui::Label>("labels", 0);
    scrollView = lists->At<plat::ui::ScrollView>("objects", 0);
  }
  if (auto* effects = sceneObject()->GetComponent<UI3DFxContainer>())
    if (!effects->ui3dFx.empty()) fx = effects->ui3dFx.front();
  if (!content) plat::EngineLog::Error("notice window: the layout has no text label", sceneObject());
}

void noticeNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Every open starts from the packaged notice unless it is given a text.
  notice.clear();
  activity.clear();
  onCloseAction = nullptr;
  if (pars && pars->size() >= 2) {
    notice = (*pars)[0].AsText();
    activity = (*pars)[1].AsText();
  }
  if (pars && pars->size() >= 3) onCloseAction = BoxedAction::From((*pars)[2]);
  laidOut_ = false;
  StopRoutine("BindValue");
  StartRoutine("BindValue", BindValue(plat::LiveRef<noticeNimblyUIManager>(this)));
  if (onFinished) onFinished();
}

plat::Routine noticeNimblyUIManager::BindValue(plat::LiveRef<noticeNimblyUIManager> self) {
  if (!self) co_return;
  std::string text = self->notice;
  if (text.empty())
    if (ResourceManager* rm = ResourceManager::instance()) text = rm->LoadNotice();
  plat::ui::Label* label = self->content.get();
  if (!label) co_return;
  label->SetText(std::move(text));
  plat::LiveRef<plat::BoxCollider> box(label->sceneObject()->GetComponentInChildren<plat::BoxCollider>(true));
  // The label has its laid-out size once the frame has ended.
  co_yield plat::WaitEndOfFrame();
  if (!self) co_return;
  if (plat::ui::Label* laid = self->content.get()) {
    const float width = static_cast<float>(laid->width());
    const float height = static_cast<float>(laid->height());
    if (plat::BoxCollider* b = box.get()) {
      b->size = plat::Vec3{width, height, 0};
      b->center = plat::Vec3{width / 2, -height / 2, 0};
    }
  }
  if (plat::ui::ScrollView* view = self->scrollView.get()) view->ResetPosition();
  self->laidOut_ = true;
}

void noticeNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (UI3DFX* effect = fx.get()) effect->Play(nullptr);
}

void noticeNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<noticeNimblyUIManager> self(this);
  if (NimblyShadow* shadow = NimblyShadow::instance())
    shadow->BindBackgroundClickAction([self](plat::SceneObject* sender) {
      if (self) self->OnCloseBtnNimblyClick(sender);
    });
}

void noticeNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  // The action outlives the window, which is gone by the time the return has finished.
  std::function<void()> after = onCloseAction;
  NimblyReturnBack(sceneObject(), [after] {
    if (after) after();
  });
}

const UIHandlers& noticeNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<noticeNimblyUIManager>(UIManager::Handlers())
                                      .NIMBLY_ON(noticeNimblyUIManager, OnCloseBtnNimblyClick);
  return table;
}
