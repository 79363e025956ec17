/*
 * Lays out rows of star clones under a parent and maps levels to frame sprites and colours. A row
 * asked for before its template exists first caches the star group, stores the new template in the
 * shared state and then goes on to the overload that takes a template. That overload reuses, frees
 * or clones children until their number fits. It knows its stars by the template's name, so
 * renaming a star or a template makes existing rows unrecognisable.
 */
#include "ui/NimblyStarHelper.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/DataUtils.h"
#include "core/Format.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"

namespace {

constexpr const char* kHeadAtlas = "atlas_head";
constexpr const char* kGeneralAtlas = "atlas_general";
constexpr const char* kWiseSkillAtlas = "atlas_wiseskill";

// Gives the place k steps along the row; k may be fractional or negative, which centring relies
// on.
plat::Vec3 Step(plat::Vec3 pos, plat::Vec3 delta, float k) {
  return {pos.x + delta.x * k, pos.y + delta.y * k, pos.z + delta.z * k};
}

// A new child of the parent cloned from the template, as the widget kit adds one: the template's
// objects and components, at the parent's layer, with the local placement reset.
plat::SceneObject* AddChild(plat::SceneObject* parent, const plat::SceneObject* starTemplate) {
  nlohmann::json node = plat::ui::LayoutTemplate::Export(starTemplate);
  for (const char* key : {"layer", "position", "rotation", "scale"}) node.erase(key);
  std::string error;
  auto layout = plat::ui::LayoutTemplate::FromJson(node, starTemplate->name(), &error);
  // A layout that fails to parse becomes a result without a root, so both kinds of failure reach
  // the one log line and the caller gets null.
  plat::ui::LayoutResult made = layout ? layout->Instantiate(parent) : plat::ui::LayoutResult{nullptr, error};
  if (!made) plat::EngineLog::Error("NimblyStarHelper: the star " + starTemplate->name() + " cannot be cloned: " + made.error);
  return made.root;
}

}  // namespace

NimblyStarHelper::State& NimblyStarHelper::state() {
  // Created on first use and shared by all rows, so each star size needs its template made just
  // once.
  static State s;
  return s;
}

// ---- star rows ----

void NimblyStarHelper::NimblyShowStar(plat::SceneObject* parent, int32_t count, int32_t depth, plat::Vec3 pos,
                                      plat::Vec3 delta, int32_t size, bool center, bool smallstar) {
  // Returns a reference to the slot, so the caching callback below fills the shared state and not
  // a copy.
  auto templateOf = [smallstar]() -> plat::LiveRef<plat::SceneObject>& {
    return smallstar ? state().smallStarPrefab : state().starPrefab;
  };
  if (plat::SceneObject* made = templateOf().get()) {
    NimblyShowStar(parent, made, count, depth, pos, delta, size, center);
    return;
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  // The parent may be destroyed while the assets load. The live reference is then empty and no row
  // is drawn, but the template stays for later rows.
  plat::LiveRef<plat::SceneObject> target(parent);
  cache->CacheAssets(true, STAR_GROUP, nullptr,
                     [target, templateOf, smallstar, count, depth, pos, delta, size, center] {
                       plat::LiveRef<plat::SceneObject>& slot = templateOf();
                       // Rows asked for while the group was caching share the first template made.
                       if (!slot) {
                         ObjectCache* c = ObjectCache::instance();
                         if (!c) return;
                         slot = c->CreateObject(smallstar ? SMALLSTARPREFAB_NAME : STARPREFAB_NAME, false, nullptr);
                       }
                       // The slot is tested as well, since CreateObject may have produced nothing.
                       if (plat::SceneObject* p = target.get(); p && slot)
                         NimblyShowStar(p, slot.get(), count, depth, pos, delta, size, center);
                     },
                     {SMALLSTARPREFAB_NAME, STARPREFAB_NAME});
}

void NimblyStarHelper::NimblyShowStar(plat::SceneObject* parent, plat::SceneObject* starTemplate, int32_t count,
                                      int32_t depth, plat::Vec3 pos, plat::Vec3 delta, int32_t size, bool center) {
  if (!parent || !starTemplate) return;
  const std::vector<plat::SceneObject*> stars = NimblyCheckStars(parent, starTemplate);
  // A negative count asks for no star.
  const size_t wanted = static_cast<size_t>(std::max(count, 0));
  // Moves the start back by half the row's length so that pos becomes its middle. Three stars
  // start at -1 step and stand at -1, 0 and 1; four start at -1.5. The signed 64-bit subtraction
  // matters, because 1 minus an unsigned count would wrap.
  if (center) pos = Step(pos, delta, static_cast<float>(1 - static_cast<int64_t>(wanted)) / 2.0f);
  if (stars.size() > wanted) {
    // The surplus is cut from the end, and the stars that stay are placed again because a centred
    // row shifts with its count.
    for (size_t i = wanted; i < stars.size(); ++i) LocalUtils::Utils::Free(stars[i]);
    for (size_t k = 0; k < wanted; ++k) stars[k]->SetLocalPosition(Step(pos, delta, static_cast<float>(k)));
    return;
  }
  for (size_t k = 0; k < stars.size(); ++k) stars[k]->SetLocalPosition(Step(pos, delta, static_cast<float>(k)));
  for (size_t i = stars.size(); i < wanted; ++i) {
    plat::SceneObject* star = AddChild(parent, starTemplate);
    // The remaining clones would come from the same template, so the row ends here with the stars
    // it has.
    if (!star) return;
    // NimblyCheckStars finds stars by this name; without it the next call would add a second row
    // over this one.
    star->SetName(starTemplate->name());
    star->SetLocalPosition(Step(pos, delta, static_cast<float>(i)));
    if (auto* widget = star->GetComponent<plat::ui::Widget>()) {
      // Depth and size reach new stars only; reused ones keep what they were made with.
      widget->depth = depth;
      // Shrinks but never enlarges: with size 20 a 32 by 24 star becomes 20 by 20, while with size
      // 40 it stays as it is. One side over the limit is enough to set both.
      if (size < widget->width() || size < widget->height()) widget->SetDimensions(size, size);
    }
    // A clone of an inactive template would otherwise stay hidden.
    if (!star->activeSelf()) star->SetActive(true);
  }
}

std::vector<plat::SceneObject*> NimblyStarHelper::NimblyCheckStars(const plat::SceneObject* parent,
                                                                   const plat::SceneObject* starTemplate) {
  std::vector<plat::SceneObject*> out;
  if (!parent || !starTemplate) return out;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    plat::SceneObject* c = parent->GetChild(i);
    // Children already waiting for destruction are passed over, so a star freed a moment ago is
    // neither counted nor reused. Only direct children are looked at.
    if (c && !c->destroyPending() && c->name() == starTemplate->name()) out.push_back(c);
  }
  return out;
}

void NimblyStarHelper::NimblyClearStar(plat::SceneObject* parent) {
  if (!parent) return;
  // Works on a copy of the list, because detaching children changes the parent's own. Every child
  // goes, whatever its name, so the parent should hold nothing but stars.
  const std::vector<plat::SceneObject*> children = parent->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) LocalUtils::Utils::Free(*it);
  // Detaching empties the parent at once, without waiting for the destruction to finish.
  for (plat::SceneObject* c : children) c->SetParent(nullptr);
}

void NimblyStarHelper::NimblyClearResource() {
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(STAR_GROUP, false);
}

// ---- frames ----

std::string NimblyStarHelper::NimblyGetHeadFrameName(int32_t breakLevel) {
  if (breakLevel < 0) return EMPTY_HEAD;
  // Break level 0 takes the frame ending in 1. Widening before the addition keeps the largest
  // int32 from overflowing.
  return "ui_com_touxiangnew" + std::to_string(static_cast<int64_t>(breakLevel) + 1);
}

void NimblyStarHelper::NimblyBindHeadFrame(plat::ui::Sprite* sprite, int32_t breakLevel, bool normalSize) {
  NimblyAtlasHelper::NimblyBindSprite(sprite, kHeadAtlas, NimblyGetHeadFrameName(breakLevel), normalSize);
}

std::string NimblyStarHelper::ItemFrameName(int32_t num) {
  // 0 shares the frame of 1. Numbers without a case, such as 6, 7, 12 or -2, take the default.
  switch (num) {
    case -1: return EMPTY_ITEM;
    case 0:
    case 1: return "ui_com_wupinbai1";
    case 2: return "ui_com_wupinlv1";
    case 3: return "ui_com_wupinlan1";
    case 4: return "ui_com_wupinzi1";
    case 5: return "ui_com_wupincheng1";
    case 8: return "ui_com_wupinlan1_lw";
    case 9: return "ui_com_wupinzi1_lw";
    case 10: return "ui_com_wupincheng1_lw";
    case 11: return "ui_com_wupincheng1_tz";
    default: return "ui_com_wupinhong1";
  }
}

std::string NimblyStarHelper::ItemFrameAtlas(int32_t num) {
  // The atlas follows from the name's ending: 9 gives a "_lw" name and the head atlas, 11 ends in
  // "_tz" and stays in the general one. A new "_lw" case therefore needs no change here.
  return ItemFrameName(num).ends_with("_lw") ? kHeadAtlas : kGeneralAtlas;
}

void NimblyStarHelper::NimblyBindItemFrame(plat::ui::Sprite* sprite, int32_t num, bool normalSize) {
  NimblyAtlasHelper::NimblyBindSprite(sprite, ItemFrameAtlas(num), ItemFrameName(num), normalSize);
}

std::string NimblyStarHelper::WiseSkillFrameName(int32_t advanceLevel) {
  // The digits in the names do not follow the level, so the name cannot be computed from it.
  // Negative levels and those above 4 share the default.
  switch (advanceLevel) {
    case 0: return "ui_com_duobian1";
    case 1: return "ui_com_duobian5";
    case 2: return "ui_com_duobian4";
    case 3: return "ui_com_duobian6";
    case 4: return "ui_com_duobian2";
    default: return "ui_com_duobian3";
  }
}

void NimblyStarHelper::NimblyBindWiseSkillFrame(plat::ui::Sprite* sprite, int32_t advanceLevel, bool normalSize) {
  NimblyAtlasHelper::NimblyBindSprite(sprite, kWiseSkillAtlas, WiseSkillFrameName(advanceLevel), normalSize);
}

// ---- colours and texts ----

namespace {

// The band of a break level: 0 for none (0, negative, 24 and above), else 1 to 5.
int Band(int32_t num) {
  // The bands differ in width, so each is tested by its own limits; 10 falls in 8 to 12 and gives
  // 3.
  if (num >= 1 && num <= 3) return 1;
  if (num >= 4 && num <= 7) return 2;
  if (num >= 8 && num <= 12) return 3;
  if (num >= 13 && num <= 17) return 4;
  if (num >= 18 && num <= 23) return 5;
  return 0;
}

// Scales 0 to 255 down to 0 to 1 with full opacity; constexpr lets the colour table below be a
// compile-time constant.
constexpr plat::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

std::string NimblyStarHelper::NimblyBreakColor(int32_t num) {
  // Band indexes this array unchecked, so it needs one entry for each of the results 0 to 5. Level
  // 10 gives band 3 and "930be8".
  static const char* const kCodes[] = {"333333", "26ad3c", "0071f6", "930be8", "f27c12", "ff0000"};
  return kCodes[Band(num)];
}

plat::Color NimblyStarHelper::NimblyWuJiangBreakColor(int32_t num) {
  // Uses the same bands with its own palette, so the order must match Band here too; band 0 is
  // white here but "333333" in NimblyBreakColor.
  static constexpr plat::Color kColours[] = {Rgb(255, 255, 255), Rgb(81, 251, 89),  Rgb(17, 172, 255),
                                             Rgb(212, 114, 255), Rgb(249, 192, 40), Rgb(255, 0, 0)};
  return kColours[Band(num)];
}

// The argument is ignored: each number gives the same colour.
std::string NimblyStarHelper::NimblyLabelColor(int32_t) { return "ffe5d2"; }

std::string NimblyStarHelper::NimblyLevelFormat(int32_t level) {
  // The wording around the number comes from the localised text, so it can differ by language.
  return StringFormatArgs(SysDelegate::Localised("level"), level);
}
