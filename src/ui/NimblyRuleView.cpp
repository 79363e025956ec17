#include "ui/NimblyRuleView.h"

#include "core/Format.h"
#include "core/LocalPlayerData.h"
#include "core/PresentationDelegate.h"
#include "core/SceneUtils.h"
#include "core/UIDelegate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/UIController.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

namespace {

std::string Cell(const char* table, int32_t type, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, std::to_string(type), column).value_or(std::string());
}

int32_t DepthOffset() {
  UIController* c = UIController::instance();
  return c ? c->CalcDepthOffset() : 3;
}

OnClickWrapper* ClickAt(plat::SceneObject* root, size_t i) {
  plat::SceneObject* o = ObjectAt(root, "clicks", i);
  return o ? o->GetOrAddComponent<OnClickWrapper>() : nullptr;
}

// Caches one asset in a group, then creates it under parent, active; null (logged) when there is
// no cache or no instance.
void CreateCached(const char* group, const char* asset, plat::SceneObject* parent,
                  std::function<void(plat::SceneObject*)> onCreated) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error(StringFormatArgs("{0}: no asset cache", asset));
    return;
  }
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  cache->CacheAssets(false, group, nullptr, [parentRef, asset, onCreated = std::move(onCreated)] {
    ObjectCache* c = ObjectCache::instance();
    plat::SceneObject* obj = c ? c->CreateObject(asset, true) : nullptr;
    if (!obj) {
      plat::EngineLog::Error(StringFormatArgs("{0}: no instance", asset));
      return;
    }
    if (plat::SceneObject* p = parentRef.get()) LocalUtils::Utils::MakeRelation(obj, p, true);
    obj->SetActive(true);
    onCreated(obj);
  }, std::vector<std::string>{asset});
}

}  // namespace

std::string NimblyRuleText(const std::string& content) { return StringFormatArgs("[e2c9b7]{0}[-]", content); }

// ---- rule view ----

void NimblyRuleView::SetUp() {
  plat::SceneObject* o = sceneObject();
  panel = At<plat::ui::Panel>(o, "panels", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  content = At<plat::ui::Label>(o, "labels", 1);
  if (plat::SceneObject* region = ObjectAt(o, "objects", 0)) scrollView = region->GetOrAddComponent<plat::ui::ScrollView>();
  stretchNimblyClick = ClickAt(o, 0);
  closeBtnNimblyClick = ClickAt(o, 1);
}

void NimblyRuleView::ShowRuleView(plat::SceneObject* parent, plat::SceneObject* viewObj, int32_t ruleType,
                                  Finished onFinished) {
  if (viewObj) {
    viewObj->SetActive(true);
    return;
  }
  CreateCached(kGroup, kAssetName, parent, [ruleType, onFinished = std::move(onFinished)](plat::SceneObject* obj) {
    obj->AddComponent<NimblyRuleView>()->Show(ruleType);
    if (onFinished) onFinished(obj);
  });
}

void NimblyRuleView::Show(int32_t ruleType) {
  if (plat::ui::Label* t = title.get()) t->SetText(Cell(NimblyRuleTbl::Rule_table, ruleType, NimblyRuleTbl::Rule_title));
  if (plat::ui::Label* c = content.get()) {
    c->SetText(NimblyRuleText(Cell(NimblyRuleTbl::Rule_table, ruleType, NimblyRuleTbl::Rule_content)));
    // Dragging the text scrolls it: its collider covers the whole label.
    if (auto* box = c->sceneObject()->GetComponentInChildren<plat::BoxCollider>(true)) {
      const float w = static_cast<float>(c->width()), h = static_cast<float>(c->height());
      box->size = {w, h, box->size.z};
      box->center = {w / 2, -h / 2, box->center.z};
    }
  }
  const int32_t offset = DepthOffset();
  if (UIDelegate::ResetAnchor) UIDelegate::ResetAnchor(sceneObject());
  if (plat::ui::Panel* p = panel.get()) p->depth = offset - 1;
  if (plat::ui::ScrollView* v = scrollView.get())
    if (plat::ui::Panel* p = v->panel()) p->depth = offset;
  plat::LiveRef<NimblyRuleView> self(this);
  auto close = [self](plat::SceneObject* sender) {
    if (NimblyRuleView* v = self.get()) v->OnCloseBtnNimblyClick(sender);
  };
  if (OnClickWrapper* w = stretchNimblyClick.get()) w->onClick = close;
  if (OnClickWrapper* w = closeBtnNimblyClick.get()) w->onClick = close;
}

void NimblyRuleView::OnCloseBtnNimblyClick(plat::SceneObject*) { Hide(); }

void NimblyRuleView::Hide() {
  sceneObject()->SetActive(false);
  if (PresentationDelegate::enableConquerMapMove) PresentationDelegate::enableConquerMapMove();
}

void NimblyRuleView::OnDestroy() {
  if (ObjectCache* c = ObjectCache::instance()) c->ClearGroup(kGroup, false);
}

// ---- rule dialog ----

std::string NimblyRuleDialogView::FlagKey(int32_t type) { return "RuleDialog_" + std::to_string(type); }

void NimblyRuleDialogView::SetUp() {
  plat::SceneObject* o = sceneObject();
  panel = At<plat::ui::Panel>(o, "panels", 0);
  title = At<plat::ui::Label>(o, "labels", 0);
  content = At<plat::ui::Label>(o, "labels", 1);
  onStretchNimblyClick = ClickAt(o, 0);
  onSureBtnNimblyClick = ClickAt(o, 1);
}

void NimblyRuleDialogView::ShowRuleDialogView(plat::SceneObject* parent, int32_t type, std::function<void()> onFinished,
                                              std::function<void()> onInitFinished) {
  const std::string key = FlagKey(type);
  if (!LocalPlayerData::GetBool(key, true)) {
    if (onFinished) onFinished();
    if (onInitFinished) onInitFinished();
    return;
  }
  CreateCached(kGroup, kAssetName, parent,
               [type, key, onFinished = std::move(onFinished), onInitFinished = std::move(onInitFinished)](plat::SceneObject* obj) {
                 obj->AddComponent<NimblyRuleDialogView>()->Show(type, onFinished);
                 LocalPlayerData::SetBool(key, false);
                 if (onInitFinished) onInitFinished();
               });
}

void NimblyRuleDialogView::Show(int32_t type, std::function<void()> onFinished) {
  if (plat::ui::Label* t = title.get()) t->SetText(Cell(NimblyRuleDialogTbl::table, type, NimblyRuleDialogTbl::title));
  if (plat::ui::Label* c = content.get())
    c->SetText(NimblyRuleText(Cell(NimblyRuleDialogTbl::table, type, NimblyRuleDialogTbl::content)));
  if (plat::ui::Panel* p = panel.get()) p->depth = DepthOffset() + kDepthAbove;
  if (UIDelegate::ResetAnchor) UIDelegate::ResetAnchor(sceneObject());
  plat::LiveRef<NimblyRuleDialogView> self(this);
  auto close = [self](plat::SceneObject* sender) {
    if (NimblyRuleDialogView* v = self.get()) v->OnCloseBtnNimblyClick(sender);
  };
  if (OnClickWrapper* w = onStretchNimblyClick.get()) w->onClick = close;
  if (OnClickWrapper* w = onSureBtnNimblyClick.get()) w->onClick = close;
  OnFinished = std::move(onFinished);
}

void NimblyRuleDialogView::OnCloseBtnNimblyClick(plat::SceneObject*) { Hide(); }

void NimblyRuleDialogView::Hide() {
  sceneObject()->SetActive(false);
  if (!OnFinished) return;
  std::function<void()> done = std::move(OnFinished);
  OnFinished = nullptr;
  done();
  plat::Destroy(sceneObject());
  if (ObjectCache* c = ObjectCache::instance()) c->ClearGroup(kGroup, false);
}
