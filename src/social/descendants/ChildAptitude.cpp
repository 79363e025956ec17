/*
 * Carries a press on a bound object through to a filled popup. OnPress passes the stored record to
 * ShowChildItemView, which reuses the popup held by viewObj() or, when there is none, caches the
 * asset, creates the popup and hands it back through a callback to be kept there. Both paths end
 * in Show, which handles press and release alike and writes to the widgets resolved in SetUp.
 * BindValue has to supply a record first, since presses without one are ignored.
 */
#include "social/descendants/ChildAptitude.h"

#include <string>

#include "platform/physics/Collider.h"
#include "platform/widgets/WidgetLists.h"
#include "core/SysDelegate.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "social/descendants/DescendantImages.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

plat::LiveRef<plat::SceneObject>& ChildShowAptitude::viewObj() {
  // A function-local static is built on the first call, so it does not depend on initialisation
  // order between source files. The reference returned lets OnPress store the new popup in it.
  static plat::LiveRef<plat::SceneObject> shared;
  return shared;
}

void ChildShowAptitude::BindValue(const std::shared_ptr<Descendant>& child, bool isPartner) {
  // Binding again swaps only the record and the partner flag; the collider and parent are set on
  // the first call, so parent stays the window that was current then.
  if (!isInit) {
    isInit = true;
    auto* box = sceneObject()->GetOrAddComponent<plat::BoxCollider>();
    box->size = {kColliderSize, kColliderSize, 0};
    if (UIController* c = UIController::instance()) parent = c->CurrentWindowObject();
  }
  clickChild = child;
  isShowPartner = isPartner;
}

void ChildShowAptitude::OnPress(bool isDown) {
  if (!clickChild) return;
  ChildAptitudeWindow::ShowChildItemView(parent.get(), viewObj().get(), clickChild, isShowPartner, isDown,
                                         [](plat::SceneObject* o) {
                                           // Keeps the first live popup: one created later does
                                           // not replace it.
                                           if (!viewObj().get()) viewObj() = o;
                                         });
}

void ChildAptitudeWindow::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  title = At<plat::ui::Label>(o, "labels", 0);
  quality = At<plat::ui::Label>(o, "labels", 1);
  nameLabel = At<plat::ui::Label>(o, "labels", 2);
  leader = At<plat::ui::Label>(o, "labels", 3);
  force = At<plat::ui::Label>(o, "labels", 4);
  IQ = At<plat::ui::Label>(o, "labels", 5);
  political = At<plat::ui::Label>(o, "labels", 6);
  owner = At<plat::ui::Label>(o, "labels", 7);
  mother = At<plat::ui::Label>(o, "labels", 8);
  detailPanel = At<plat::ui::Panel>(o, "panels", 0);
  headIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
}

void ChildAptitudeWindow::ShowChildItemView(plat::SceneObject* parent, plat::SceneObject* viewObj,
                                            const std::shared_ptr<Descendant>& child, bool isPartner, bool isPress,
                                            std::function<void(plat::SceneObject*)> onFinished) {
  if (viewObj) {
    plat::SceneObject* now = viewObj->parent();
    // The comparison is by name, not by pointer. A popup without a parent is moved whenever one is
    // given, and a null parent leaves it where it is.
    if (parent && (!now || now->name() != parent->name())) viewObj->SetParent(parent, false);
    viewObj->SetActive(true);
    if (auto* w = viewObj->GetComponent<ChildAptitudeWindow>()) w->Show(child, isPartner, isPress);
    return;
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  // The callback may run after the window has gone, so it holds a LiveRef instead of the raw
  // pointer, while the captured shared_ptr keeps the record alive.
  plat::LiveRef<plat::SceneObject> under(parent);
  cache->CacheAssets(false, kGroup, nullptr,
                     [under, child, isPartner, isPress, onFinished = std::move(onFinished)] {
                       ObjectCache* c = ObjectCache::instance();
                       plat::SceneObject* o = c ? c->CreateObject(kAssetName, true, under.get()) : nullptr;
                       if (!o) return;
                       auto* w = o->GetOrAddComponent<ChildAptitudeWindow>();
                       w->Show(child, isPartner, isPress);
                       if (onFinished) onFinished(o);
                     },
                     {kAssetName});
}

void ChildAptitudeWindow::Show(const std::shared_ptr<Descendant>& child, bool isPartner, bool isPress) {
  plat::ui::Panel* p = detailPanel.get();
  // Set before the early return below, so a release hides the panel without needing a record.
  if (p) p->sceneObject()->SetActive(isPress);
  if (!isPress || !child) return;
  SetText(title, SysDelegate::Localised(isPartner ? "Descendant_Partneraptitude" : "Descendant_ChildAptitude"));
  NimblyAtlasHelper::NimblyBindSprite(headIcon.get(), descendant::GetHeadAtlas(*child, isPartner),
                                      descendant::GetHeadIcon(*child, isPartner), false);
  NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), descendant::GetColorID(*child, isPartner), false);
  const Partner* partner = isPartner ? child->partner.get() : nullptr;
  // Past this line a null partner means the child's own data is wanted, which the conditional
  // expressions below rely on.
  if (isPartner && !partner) return;
  const int32_t q = partner ? partner->qulity : child->qulity;
  const std::string& name = partner ? partner->name : child->name;
  const Aptitude* a = partner ? partner->aptitude.get() : child->aptitude.get();
  const std::string& ownerName = partner ? partner->ownerName : child->ownerName;
  const std::string& monther = partner ? partner->monther : child->monther;
  SetText(quality, SysDelegate::Localised("Descendant_Quality") + std::to_string(q));
  SetText(nameLabel, name);
  SetText(leader, std::to_string(a ? a->leader : 0));
  SetText(force, std::to_string(a ? a->force : 0));
  SetText(IQ, std::to_string(a ? a->IQ : 0));
  SetText(political, std::to_string(a ? a->political : 0));
  SetText(owner, ownerName);
  SetText(mother, monther.empty() ? SysDelegate::Localised("Descendant_Unknown") : NimblyDropHelper::NimblyDropTitle(monther));
  if (p) {
    UIController* c = UIController::instance();
    // Worked out afresh on each press: an offset of 40 gives depth 37, and without a controller it
    // is -3.
    p->depth = (c ? c->CalcDepthOffset() : 0) - 3;
  }
}
