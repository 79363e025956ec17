/*
 * Binds three expedition widgets: a general's slot that is locked, empty or filled, a named
 * general with stars, and a row of the event log. SetUp must have fetched the widgets before a
 * bind fills them. The slot's bind also stores the name and the unlock state, which NimblyPlayFx
 * reads later. An event row turns its record into a time and a localised text, with one sentence
 * per general for a group event.
 */
#include "modes/timed/NimblyExploreProps.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/TimeTools.h"
#include "modes/timed/NimblyExploreTbl.h"
#include "modes/timed/TimedSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/DescProp.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WidgetSteps.h"

using namespace timed_detail;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// A general as the expedition texts name it: the title (escaped) and "explorejiangjun".
std::string GeneralText(const std::string& name) {
  // Only the title is escaped; the localised suffix is appended as it is, so markup in it still
  // works.
  return EscapeMarkup(NimblyDropHelper::NimblyDropTitle(name)) + Localised(NimblyExploreEventTbl::kJiangJunKey);
}

}  // namespace

void NimblyExploreAddWuJiangProp::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyExploreAddWuJiangProp>("NimblyExploreAddWuJiangProp");
}

// ---- the slot ----

void NimblyExploreAddWuJiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  cityObj = plat::ui::ObjectAt(o, "objects", 0);
  lockObj = plat::ui::ObjectAt(o, "objects", 1);
  addFx = plat::ui::At<UI3DFX>(o, "effects", 0);
  clickWrapper = widget_steps::ClickAt(o, 0);
}

void NimblyExploreAddWuJiangProp::NimblyBindValue(const std::string& name, int32_t slot, int32_t, OnClick callback) {
  wuJiangName = name;
  index = slot;
  onAddWuJiangNimblyClick = std::move(callback);
  if (OnClickWrapper* w = clickWrapper.get()) {
    // The handler holds a LiveRef, so a click after this prop is gone does nothing. It reads the
    // callback and index at click time, and a locked slot's click is passed on as well.
    plat::LiveRef<NimblyExploreAddWuJiangProp> self(this);
    w->onClick = [self](plat::SceneObject*) {
      NimblyExploreAddWuJiangProp* p = self.get();
      if (p && p->onAddWuJiangNimblyClick) p->onAddWuJiangNimblyClick(p->index);
    };
  }
  plat::SceneObject* marker = cityObj.get();
  plat::ui::Sprite* markerIcon = nullptr;
  // The marker's picture is looked for on its first child only; without one markerIcon stays null,
  // hence the test before the resize below.
  if (marker && !marker->children().empty()) markerIcon = marker->children().front()->GetComponent<plat::ui::Sprite>();
  // The slot opens once the VIP level reaches the table's value: with 3 in the table, level 2
  // locks it and level 3 opens it. The name is stored either way.
  if (PlayerVipLevel() < NimblyExploreWuJiangCountTbl::getUnlockVip(slot)) {
    StopFx(addFx.get());
    isUnlock = false;
    SetShown(lockObj.get(), true);
    if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(kEmptyFrame);
    SetShown(icon ? icon->sceneObject() : nullptr, false);
  } else {
    isUnlock = true;
    SetShown(lockObj.get(), false);
    if (wuJiangName.empty()) {
      if (plat::ui::Sprite* f = frame.get()) f->SetSpriteName(kEmptyFrame);
      SetShown(icon ? icon->sceneObject() : nullptr, false);
      PlayFx(addFx.get());
    } else {
      StopFx(addFx.get());
      SetShown(icon ? icon->sceneObject() : nullptr, true);
      NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), wuJiangName, false);
      NimblyAtlasHelper::NimblyBindDropSprite(markerIcon, wuJiangName, false);
      if (markerIcon) markerIcon->SetDimensions(kMarkerIconSize, kMarkerIconSize);
      NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, true);
    }
  }
  // Each bind ends with the marker hidden, so NimblyUpdateCity has to come after the bind for it
  // to show.
  SetShown(marker, false);
}

void NimblyExploreAddWuJiangProp::NimblyUpdateCity(const std::string& city) {
  plat::SceneObject* marker = cityObj.get();
  if (!marker) return;
  if (city == "done") {
    marker->SetActive(false);
    return;
  }
  marker->SetActive(true);
  marker->SetLocalPosition(NimblyExploreCityTbl::getWuJiangPos(NimblyExploreCityTbl::OrStart(city)));
}

void NimblyExploreAddWuJiangProp::NimblyPlayFx() {
  // The same condition under which the bind starts the effect: a locked or filled slot stays
  // without it.
  if (isUnlock && wuJiangName.empty()) PlayFx(addFx.get());
}

// ---- a named general ----

void NimblyExploreWuJiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  starObj = plat::ui::ObjectAt(o, "objects", 0);
}

void NimblyExploreWuJiangProp::NimblyBindValue(const std::string& name) {
  // Runs before the empty-name return, so a reused widget does not keep the former general's
  // stars.
  NimblyStarHelper::NimblyClearStar(starObj.get());
  if (name.empty()) {
    // A record naming fewer generals than the banner has widgets.
    SetText(nameLabel, std::string());
    SetShown(icon ? icon->sceneObject() : nullptr, false);
    return;
  }
  SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(name));
  SetShown(icon ? icon->sceneObject() : nullptr, true);
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), name, false);
  if (plat::ui::Sprite* s = icon.get()) s->SetDimensions(kIconSize, kIconSize);
  NimblyShowGeneralStars(starObj.get(), name, nameLabel ? nameLabel->depth : 0);
}

// ---- the event row ----

void NimblyExploreEventItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  textLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
}

std::string NimblyExploreEventItemProp::TimeText(int32_t seconds) {
  // An event before the start (a faulty state) reads as the start.
  const int64_t s = std::max<int64_t>(seconds, 0);
  // For 3725 seconds the parts are 1, 2 and 5. Hours are not wrapped into days: 90000 seconds give
  // 25 hours.
  return StringFormatArgs(kTimeFormat, LocalUtils::Utils::NimblyCompleteZero(s / 3600),
                          LocalUtils::Utils::NimblyCompleteZero(s % 3600 / 60),
                          LocalUtils::Utils::NimblyCompleteZero(s % 60));
}

std::string NimblyExploreEventItemProp::EventText(const NimblyEventResult& r) {
  const std::string city = EscapeMarkup(r.city);
  // An event id of -1 marks a group event, whose generals stand comma-separated in comboWuJiang;
  // "a,b," gives two sentences, one for a and one for b.
  if (r.eventId == -1) {
    std::string names = r.comboWuJiang;
    while (!names.empty() && names.back() == ',') names.pop_back();
    std::string text;
    const std::string format = Localised(kGroupKey);
    size_t from = 0;
    // With "a,b" the first pass takes "a" and moves from to 2; the second finds no comma, takes
    // "b" and stops. Empty names, as in "a,,b", are skipped, and an empty list gives an empty
    // text.
    while (from <= names.size() && !names.empty()) {
      const size_t comma = names.find(',', from);
      const std::string name = names.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      if (!name.empty()) text += StringFormatArgs(format, GeneralText(name), city);
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  // The localised text refers to these arguments by position, so their order must match its
  // placeholders.
  return StringFormatArgs(Localised(kEventKey), GeneralText(r.wuJiang), city,
                          NimblyExploreEventTbl::getEventAndResult(r.eventId, r.index, r.comboWuJiang),
                          NimblyDropHelper::NimblyDropTitle(r.rewardName), r.rewardCount);
}

void NimblyExploreEventItemProp::NimblyDoBindValue(const NimblyEventResultPtr& result) {
  // An empty record clears both labels, so a reused row does not show its former event.
  if (!result) {
    SetText(timeLabel, std::string());
    SetText(textLabel, std::string());
    return;
  }
  SetText(timeLabel, TimeText(result->seconds));
  SetText(textLabel, EventText(*result));
}

