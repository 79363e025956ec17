/*
 * Fills one title card from one drawn item. Setting the item stores it and runs the whole binding:
 * the widgets are read afresh, title, icon and soul marker are set whatever the name, and then the
 * name's prefix decides. A general returns early, while souls and other items go on to the count
 * branch. Both branches empty the count, stars or badge that the other may have left, so a card
 * can be bound again with a different item.
 */
#include "generals/growth/NimblyTitleScript.h"

#include <string>
#include <utility>

#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Draws.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"
#include "ui/WiseSkillNimblyUIManager.h"

void NimblyTitleScript::RegisterComponent() {
  plat::TypeRegistry::Instance().Register<NimblyTitleScript>(kClassName);
  // A card template may carry the component itself.
  auto& layouts = plat::ui::LayoutRegistry::Instance();
  // An entry already found under this name is kept, so calling this again does not register the
  // layout twice.
  if (!layouts.Find(kClassName)) layouts.Register<NimblyTitleScript>(kClassName);
}

// The card's widgets, read again on every binding: a card made by a template gets the component
// before its widgets are in place.
void NimblyTitleScript::BindWidgets() {
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists the references keep what an earlier binding gave them, or stay empty.
  if (!lists) return;
  nameLabel = lists->At<plat::ui::Label>("labels", 0);
  countLabel = lists->At<plat::ui::Label>("labels", 1);
  icon = lists->At<plat::ui::Sprite>("sprites", 0);
  frame = lists->At<plat::ui::Sprite>("sprites", 1);
  talent = lists->At<plat::ui::Sprite>("sprites", 2);
  soulMarker = lists->ObjectAt("objects", 0);
  starRoot = lists->ObjectAt("objects", 1);
  fx = lists->At<UI3DFX>("effects", 0);
}

void NimblyTitleScript::NimblyRespWuJiang(std::shared_ptr<NimblyLookForRespItem> item) {
  item_ = std::move(item);
  NimblyBindValue(item_);
}

void NimblyTitleScript::PlayFx() {
  // An effect still playing runs on, so binding again does not start it over.
  if (UI3DFX* f = fx.get(); f && !f->IsPlaying()) f->Play(nullptr);
}

void NimblyTitleScript::NimblyBindValue(const std::shared_ptr<NimblyLookForRespItem>& item) {
  BindWidgets();
  // A null item leaves the card looking as it did, although the setter has already stored the
  // null.
  if (!item) return;
  const std::string& name = item->name;
  if (plat::ui::Label* l = nameLabel.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(name));
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, true);
  if (plat::SceneObject* m = soulMarker.get()) m->SetActive(name.starts_with("soul_") || name.starts_with("chip_"));
  if (name.starts_with("wujiang_")) {
    if (plat::ui::Label* l = countLabel.get()) l->SetText("");
    if (plat::SceneObject* stars = starRoot.get()) {
      const int32_t depth = nameLabel ? nameLabel->depth : 0;
      NimblyStarHelper::NimblyShowStar(stars, item->star, depth, {0, 0, 0}, {kStarSpacing, 0, 0}, kStarSize, true, true);
    }
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, true);
    if (plat::ui::Sprite* t = talent.get()) {
      t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(name));
      t->MakePixelPerfect();
    }
    WiseSkillNimblyUIManager::LoadWiseskillChip(soulMarker.get(), name, frame.get(), true);
    PlayFx();
    // The lines below would clear the stars and badge just set.
    return;
  }
  if (plat::ui::Label* l = countLabel.get()) l->SetText(std::to_string(item->count));
  if (plat::SceneObject* stars = starRoot.get()) NimblyStarHelper::NimblyClearStar(stars);
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName("");
  bool effect = false;
  if (name.starts_with("soul_")) {
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), kSoulFrame, true);
    // Strictly above the limit: 29 souls give no effect, 30 do.
    effect = item->count > kSoulFxAbove;
  } else {
    const int32_t colour = NimblyDropHelper::NimblyDropColor(name);
    NimblyStarHelper::NimblyBindItemFrame(frame.get(), colour, true);
    effect = colour == 4 || colour == 5;
  }
  WiseSkillNimblyUIManager::LoadWiseskillChip(soulMarker.get(), name, frame.get(), true);
  if (effect) PlayFx();
}
