/*
 * Shows one material with its bag count against the number needed, and remembers the difference
 * for the add button. Binding looks the widgets up on first use, then stores the item id and
 * _lackCount, which a later click hands to the drop guide together with UpdateValue. A bind
 * therefore has to come before a click can mean anything.
 */
#include "ui/NimblyWiseSkillAdvanceItem.h"

#include <cstdlib>

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/OverlayWidgets.h"
#include "ui/detail/WiseSkillDropGuide.h"

namespace {

using overlay_detail::ChildAt;

}  // namespace

void NimblyWiseSkillAdvanceItem::InitUi() {
  _hasInit = true;
  plat::SceneObject* o = sceneObject();
  _shade = o->Find("Sprite_shade");
  _hint = o->Find("Sprite_hint");
  _frame = ChildAt<plat::ui::Sprite>(o, "Sprite_frame");
  _icon = ChildAt<plat::ui::Sprite>(o, "Sprite_icon");
  _name = ChildAt<plat::ui::Label>(o, "Label_name");
  _own = ChildAt<plat::ui::Label>(o, "Label_own");
  _addBtn = o->Find("AddBtn");
  if (plat::SceneObject* btn = _addBtn.get()) {
    // The handler goes through a LiveRef, so a click that arrives when the item is gone does
    // nothing.
    plat::LiveRef<NimblyWiseSkillAdvanceItem> self(this);
    btn->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (NimblyWiseSkillAdvanceItem* item = self.get()) item->OnAddBtnNimblyClick(sender);
    };
  }
}

void NimblyWiseSkillAdvanceItem::NimblyBindValue(const std::string& itemId, int32_t requiredNum) {
  if (!_hasInit) InitUi();
  _itemId = itemId;
  NimblyAtlasHelper::NimblyBindDropSprite(_icon.get(), itemId, false);
  NimblyStarHelper::NimblyBindItemFrame(_frame.get(), NimblyDropHelper::NimblyDropColor(itemId), false);
  if (plat::SceneObject* h = _hint.get()) h->SetActive(WiseSkillNimblyUIManager::CheckIsWiseSkillFragment(itemId));
  if (plat::ui::Label* l = _name.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(itemId));
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  // Without a NimblyHttpWrapper instance the bag counts as empty, so the shade shows.
  const int32_t held = holder ? holder->NimblyGetPackageItemNum(itemId) : 0;
  if (plat::ui::Label* l = _own.get()) l->SetText(std::to_string(held) + "/" + std::to_string(requiredNum));
  if (plat::SceneObject* s = _shade.get()) s->SetActive(held < 1);
  // Holding 3 of 10 stores 7; the subtraction is done in 64 bits so that it cannot overflow.
  _lackCount = static_cast<int32_t>(std::llabs(static_cast<int64_t>(held) - requiredNum));
}

void NimblyWiseSkillAdvanceItem::OnAddBtnNimblyClick(plat::SceneObject*) {
  // UpdateValue is read at the click, so a callback assigned after binding still reaches the
  // guide.
  wiseskill_detail::OpenDropGuide(
      plat::ValueArray{plat::Value(_itemId), plat::Value(_lackCount), wiseskill_detail::RefreshParameter(UpdateValue)});
}
