/*
 * Takes the box's widgets from its WidgetLists once, then draws a record's state into them on each
 * bind. SetUp and BindParts both call TakeWidgets, so a bind still works when the lists arrive
 * after SetUp. BindParts checks the widgets it draws for null, so an asset may leave some out.
 */
#include "ui/VitalityBoxWidget.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/OnClickWrapper.h"
#include "ui/PressedPanel.h"
#include "ui/UI3DFX.h"

void VitalityBoxWidget::SetUp() { TakeWidgets(); }

void VitalityBoxWidget::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  if (taken_ || !o->GetComponent<plat::ui::WidgetLists>()) return;
  taken_ = true;
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  vitalityLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  detailPanel = plat::ui::At<plat::ui::Panel>(o, "panels", 0);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "clicks", 0)) {
    clickReceiver = c->GetOrAddComponent<OnClickWrapper>();
    // The handler holds a LiveRef, not this, because the click object can outlive the widget.
    plat::LiveRef<VitalityBoxWidget> self(this);
    clickReceiver->onClick = [self](plat::SceneObject*) {
      if (VitalityBoxWidget* w = self.get()) w->OnBoxClick();
    };
  }
  rewardCells.clear();
  // A missing object still adds a null entry, so cell i stays at index i.
  for (size_t i = 0; i < kRewardCells; ++i) {
    plat::SceneObject* cell = plat::ui::ObjectAt(o, "objects", i);
    rewardCells.emplace_back(cell ? cell->GetOrAddComponent<NimblyRewardItemProp>() : nullptr);
  }
  glow = plat::ui::At<UI3DFX>(o, "effects", 0);
  if (plat::ui::Panel* p = detailPanel.get()) p->sceneObject()->SetActive(false);
}

void VitalityBoxWidget::BindParts(const std::string& iconSprite, bool claimable, const std::string& threshold,
                                  const std::vector<std::shared_ptr<NimblyRewardItem>>& items, size_t shownRewards) {
  TakeWidgets();
  if (plat::ui::Sprite* s = icon.get()) {
    s->SetSpriteName(iconSprite);
    // Comes after the name so that the size is that of the new icon.
    s->MakePixelPerfect();
  }
  if (UI3DFX* fx = glow.get()) {
    if (claimable) {
      // A glow already playing is left running, so a rebind does not restart it.
      if (!fx->IsPlaying()) fx->Play(nullptr);
    } else {
      fx->Stop();
    }
  }
  if (plat::ui::Label* l = vitalityLabel.get()) l->SetText(threshold);
  // With two shown rewards and one named item, cell 0 is bound, cell 1 is hidden, and cells 2 and
  // 3 are not touched.
  for (size_t i = 0; i < shownRewards && i < rewardCells.size(); ++i) {
    NimblyRewardItemProp* cell = rewardCells[i].get();
    if (!cell) continue;
    const std::shared_ptr<NimblyRewardItem> item = i < items.size() ? items[i] : nullptr;
    const bool shown = item && !item->itemName.empty();
    cell->sceneObject()->SetActive(shown);
    if (shown) cell->BindValue(item, false);
  }
}

void VitalityBoxWidget::OnPress(bool isDown) { ShowPanelWhilePressed(detailPanel.get(), depth, isDown); }
