/*
 * Presents an item that can be spent for experience and turns clicks on it into callbacks. SetUp
 * collects the widgets by list position and wires the two click receivers; binding then stores the
 * item and draws it according to the bag count. A click on the cell reports the stored item
 * through DoOnIntensifyItemNimblyClick, or shows a toast when the bag has none, while the add
 * button opens the drop guide.
 */
#include "ui/NimblyWiseSkillIntesifyItem.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/WiseSkillDropGuide.h"

void NimblyWiseSkillIntesifyItem::SetUp() {
  _hasInitUi = true;
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  // The positions are a contract with the asset's WidgetLists: reordering a list there rebinds
  // these fields to other widgets.
  _hint = lists->ObjectAt("objects", 0);
  _shade = lists->ObjectAt("objects", 1);
  _addBtn = lists->ObjectAt("objects", 2);
  _icon = lists->At<plat::ui::Sprite>("sprites", 0);
  _frame = lists->At<plat::ui::Sprite>("sprites", 1);
  _exp = lists->At<plat::ui::Label>("labels", 0);
  _own = lists->At<plat::ui::Label>("labels", 1);
  plat::LiveRef<NimblyWiseSkillIntesifyItem> self(this);
  // Reuses a wrapper already on the object, and returns null for a missing receiver so that its
  // wiring is skipped.
  const auto wrap = [](plat::SceneObject* o) -> OnClickWrapper* {
    if (!o) return nullptr;
    auto* w = o->GetComponent<OnClickWrapper>();
    return w ? w : o->AddComponent<OnClickWrapper>();
  };
  if (OnClickWrapper* w = wrap(lists->ObjectAt("clicks", 0)))
    w->onClick = [self](plat::SceneObject* s) {
      if (auto* c = self.get()) c->OnIntensifyItemNimblyClick(s);
    };
  if (OnClickWrapper* w = wrap(lists->ObjectAt("clicks", 1)))
    w->onClick = [self](plat::SceneObject* s) {
      if (auto* c = self.get()) c->OnAddBtnNimblyClick(s);
    };
}

void NimblyWiseSkillIntesifyItem::NimblyBindValue(const std::shared_ptr<NimblyIntensifyItem>& item) {
  _intensifyItem = item;
  // A null item leaves the old texts and icons in place, but since _intensifyItem is now empty, a
  // click on the cell ends in the toast.
  if (!item) return;
  _itemId = item->itemId;
  count = item->exp;
  NimblyAtlasHelper::NimblyBindDropSprite(_icon.get(), item->itemId, false);
  NimblyStarHelper::NimblyBindItemFrame(_frame.get(), NimblyDropHelper::NimblyDropColor(item->itemId), false);
  if (plat::ui::Label* l = _exp.get()) l->SetText(StringFormatArgs("【Exp+{0}】", item->exp));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t held = h ? h->NimblyGetPackageItemNum(item->itemId) : 0;
  if (plat::ui::Label* l = _own.get()) {
    l->SetText("x" + std::to_string(held));
    // Count, shade and add button are complementary: at 0 the label hides and the other two
    // appear, at 1 or more it is the reverse.
    l->sceneObject()->SetActive(held > 0);
  }
  if (plat::SceneObject* o = _hint.get()) o->SetActive(WiseSkillNimblyUIManager::CheckIsWiseSkillFragment(item->itemId));
  if (plat::SceneObject* o = _shade.get()) o->SetActive(held < 1);
  if (plat::SceneObject* o = _addBtn.get()) o->SetActive(held < 1);
}

void NimblyWiseSkillIntesifyItem::OnIntensifyItemNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The bag is asked again at the click, because the count drawn at binding may have changed
  // since.
  if (_intensifyItem && h && h->NimblyGetPackageItemNum(_itemId) > 0) {
    if (DoOnIntensifyItemNimblyClick) DoOnIntensifyItemNimblyClick(_intensifyItem, this);
    return;
  }
  // Falls back to the raw key as text when no localisation function is set.
  if (NimblyFloatView* v = NimblyFloatView::instance())
    v->NimblyShow(SysDelegate::getLocalStr ? SysDelegate::getLocalStr("wiseSkill_materialLack") : "wiseSkill_materialLack",
                  2.0f, 0.5f);
}

void NimblyWiseSkillIntesifyItem::OnAddBtnNimblyClick(plat::SceneObject*) {
  // The last entry is left empty, so no refresh callback is passed to the guide.
  wiseskill_detail::OpenDropGuide(plat::ValueArray{plat::Value(_itemId), plat::Value(count), plat::Value()});
  if (DoOnAddBtnNimblyClick) DoOnAddBtnNimblyClick();
}
