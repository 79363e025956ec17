/*
 * Carries a sub-panel from creation to closing: the asset is cached and cloned under a parent,
 * SetUp binds the widgets, Show fills them and hooks the close button, and closing deactivates the
 * object. The general and the refresh callback stay on the component until replaced. The detail
 * window is looked up anew for each use and may be absent.
 */
#include "generals/WuJiangDetailUIBase.h"

#include "core/SceneUtils.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/MarkChangedHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"

void WuJiangDetailUIBaseCore::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  panel = lists->At<plat::ui::Panel>("panels", 0);
  successPanel = lists->At<plat::ui::Panel>("panels", 1);
  closeBtnNimblyClick = lists->ObjectAt("clicks", 0);
}

void WuJiangDetailUIBaseCore::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t) {
  sceneObject()->SetActive(true);
  MarkChangedHelper::ResetAnchor(sceneObject());
  if (plat::ui::Panel* p = panel.get()) p->sceneObject()->SetActive(true);
  wuJiang = std::move(wuJ);
  onPropUpdate = std::move(update);
  // Must follow the two assignments above, since an override fills its widgets from wuJiang.
  NimblyLoadValue();
  if (plat::SceneObject* c = closeBtnNimblyClick.get()) {
    // Assigning onClick replaces the handler of an earlier opening, so reopening leaves one close
    // action. The live reference turns a click after the component is gone into a no-op.
    plat::LiveRef<WuJiangDetailUIBaseCore> self(this);
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (auto* s = self.get()) s->OnCloseBtnNimblyClick(sender);
    };
  }
}

void WuJiangDetailUIBaseCore::ChangeWuJiang(std::shared_ptr<NimblyWuJiang> wuJ) {
  wuJiang = std::move(wuJ);
  NimblyLoadValue();
}

void WuJiangDetailUIBaseCore::OnCloseBtnNimblyClick(plat::SceneObject*) {
  if (wujiangdetailNimblyUIManager* w = DetailWindow()) w->NimblyClickBackground();
  sceneObject()->SetActive(false);
}

void WuJiangDetailUIBaseCore::OnDestroy() {
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kGroup, false);
}

wujiangdetailNimblyUIManager* WuJiangDetailUIBaseCore::DetailWindow() {
  UIController* c = UIController::instance();
  return c ? dynamic_cast<wujiangdetailNimblyUIManager*>(c->uiManager.get()) : nullptr;
}

void WuJiangDetailUIBaseCore::SetPositionX(plat::SceneObject* obj, float x) {
  if (!obj) return;
  plat::Vec3 p = obj->localPosition();
  p.x = x;
  obj->SetLocalPosition(p);
}

void WuJiangDetailUIBaseCore::RaisePanels(int32_t panelAbove, int32_t successAbove) {
  UIController* c = UIController::instance();
  auto* detail = c ? dynamic_cast<wujiangdetailNimblyUIManager*>(c->uiManager.get()) : nullptr;
  // With the window at depth 20 and panelAbove 5 the main panel lands at 25; without the window it
  // lands at 5.
  const int32_t base = detail ? detail->depth : 0;
  if (plat::ui::Panel* p = panel.get()) p->depth = base + panelAbove;
  if (plat::ui::Panel* p = successPanel.get()) p->depth = base + successAbove;
}

void WuJiangDetailUIBaseCore::CreateClone(plat::SceneObject* parent, const std::string& assetName,
                                          std::function<void(plat::SceneObject*)> onCreated) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  // The callback may run after the parent or the cache is gone, so the parent is held by live
  // reference and the cache is fetched again inside; if either is missing, no clone is made.
  plat::LiveRef<plat::SceneObject> holder(parent);
  cache->CacheAssets(false, kGroup, nullptr,
                     [holder, assetName, onCreated = std::move(onCreated)] {
                       ObjectCache* c = ObjectCache::instance();
                       plat::SceneObject* p = holder.get();
                       if (!c || !p) return;
                       plat::SceneObject* o = c->CreateObject(assetName, true);
                       if (!o) return;
                       LocalUtils::Utils::MakeRelation(o, p, true);
                       if (onCreated) onCreated(o);
                     },
                     {assetName});
}
