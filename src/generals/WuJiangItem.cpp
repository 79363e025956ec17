/*
 * Fills one general cell: head, frame, name, level, stars and talent badge. TakeWidgets must run
 * first, because it resolves the widget references that BindValue and Clear write to. BindValue
 * draws a named general and returns early; otherwise it sets an empty frame or placeholder art and
 * leaves the remaining widgets to Clear.
 */
#include "generals/WuJiangItem.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/AtlasManager.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

namespace {

using widget_steps::SetText;
using widget_steps::SetShown;

}  // namespace

void WuJiangItem::TakeWidgets() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  headFrame = lists->At<plat::ui::Sprite>("sprites", 0);
  logo = lists->At<plat::ui::Sprite>("sprites", 1);
  talent = lists->At<plat::ui::Sprite>("sprites", 2);
  starRoot = lists->ObjectAt("objects", 0);
  add = lists->ObjectAt("objects", 1);
  // The label list comes in two layouts. With two or more labels the name is first and the level
  // second; with fewer, index 0 is the level and the name reference is reset.
  if (lists->Get("labels").size() >= 2) {
    wujiangName = lists->At<plat::ui::Label>("labels", 0);
    wujiangLevel = lists->At<plat::ui::Label>("labels", 1);
  } else {
    wujiangName = nullptr;
    wujiangLevel = lists->At<plat::ui::Label>("labels", 0);
  }
}

void WuJiangItem::BindValue(const std::string& name, int32_t star, int32_t level, int32_t breakLevel, bool isAwake,
                            bool show, int32_t starDelta, int32_t starSize) {
  if (show && !name.empty()) {
    NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), name, false);
    NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), breakLevel, false);
    SetText(wujiangName, NimblyDropHelper::NimblyGetWuJiangName(name, isAwake));
    // Levels below 1 leave the label blank instead of printing 0.
    SetText(wujiangLevel, level < 1 ? std::string() : std::to_string(level));
    if (plat::SceneObject* stars = starRoot.get()) {
      // Stars are drawn one depth above the talent badge, or at depth 1 without one: a badge at 7
      // gives 8.
      const int32_t depth = (talent ? talent->depth : 0) + 1;
      NimblyStarHelper::NimblyShowStar(stars, star, depth, {0, 0, 0}, {static_cast<float>(starDelta), 0, 0}, starSize,
                                       true, true);
    }
    if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(name));
    SetShown(add.get(), false);
    return;
  }
  if (show) {
    NimblyStarHelper::NimblyBindHeadFrame(headFrame.get(), -1, false);
  } else if (AtlasManager* atlases = AtlasManager::instance()) {
    // The callback may run after the cell is gone, so it holds a live reference and checks it
    // again instead of capturing the raw pointer.
    plat::LiveRef<WuJiangItem> self(this);
    atlases->LoadAtlas(kHeadAtlas, [self](AtlasManager::Atlas atlas) {
      WuJiangItem* cell = self.get();
      if (!cell) return;
      if (plat::ui::Sprite* f = cell->headFrame.get()) {
        f->SetAtlas(atlas);
        f->SetSpriteName(kPlaceholderFrame);
      }
      if (plat::ui::Sprite* h = cell->logo.get()) {
        h->SetAtlas(atlas);
        h->SetSpriteName(kPlaceholderHead);
      }
    });
  }
  // Runs without waiting for the atlas. The add mark depends on the name and not on show, so a
  // hidden but named general is cleared without it.
  Clear(name.empty());
}

void WuJiangItem::Clear(bool emptyName) {
  SetText(wujiangName, std::string());
  SetText(wujiangLevel, std::string());
  if (plat::SceneObject* stars = starRoot.get()) NimblyStarHelper::NimblyClearStar(stars);
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(std::string());
  SetShown(add.get(), emptyName);
}

void WuJiangItem::RegisterComponent() { plat::TypeRegistry::Instance().Register<WuJiangItem>("WuJiangItem"); }
