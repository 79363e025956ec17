#include "login/BulletinBoardUIManager.h"

#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Activities.h"

BulletinBoardUIManager::State& BulletinBoardUIManager::state() {
  static State s;
  return s;
}

void BulletinBoardUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::function<void()> update,
                                  std::function<void(plat::SceneObject*)> cacheObj, std::shared_ptr<SixthActivity> data) {
  state().contentData = std::move(data);
  JiaNianHuaUIBase::Show(parent, obj, kAsset, kTypeName, std::move(update), std::move(cacheObj), {});
}

void BulletinBoardUIManager::SetUp() {
  JiaNianHuaUIBase::SetUp();
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) content = lists->At<plat::ui::Label>("labels", 0);
  if (!content) plat::EngineLog::Error("bulletin board: the layout has no text label", sceneObject());
}

void BulletinBoardUIManager::LoadValue() {
  JiaNianHuaUIBase::LoadValue();
  plat::ui::Label* label = content.get();
  if (!label) return;
  const std::shared_ptr<SixthActivity>& data = state().contentData;
  label->SetText(data ? data->activityDescption : std::string());
  // The drag area spans the text's height downwards from the label's top edge; a resizing label
  // has its height as soon as it has its text. The halving truncates toward zero.
  if (auto* box = label->sceneObject()->GetComponent<plat::BoxCollider>()) {
    const int32_t height = label->height();
    box->size.y = static_cast<float>(height);
    box->center.y = static_cast<float>(-height / 2);
  }
}
