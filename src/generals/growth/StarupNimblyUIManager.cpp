/*
 * Drives the panel that raises a general's star and, from the top star on, awakens the general.
 * NimblyLoadValue picks the view: general records with awakening slots get the awakening view, the
 * others the star-up view. The predicates compute their answer from the current records on each
 * call; the views use them to enable buttons, and the two check methods use them to refuse a click
 * with a toast. Requests answer with a status alone, so a successful reply rereads the records and
 * redraws the view.
 */
#include "generals/growth/StarupNimblyUIManager.h"

#include <string>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "generals/DetailSteps.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using generals_detail::RealNow;
using generals_detail::SetScale;
using generals_detail::StageTitle;
using generals_detail::Toast;
using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::SetShown;
using widget_steps::SetText;

// A non-null result also means that the wrapper exists. Callers rely on this: after testing the
// result they use the wrapper without a test of its own.
const NimblySysInfo* Sys() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->sysInfo.get() : nullptr;
}

// Null slots are not counted. Callers compare the result with kSlots to learn whether the whole
// row is lit.
int32_t ActiveSlots(const NimblyWuJiangAwakeInfo& info) {
  int32_t n = 0;
  for (const auto& s : info.curAwakeItems)
    if (s && s->isActive) ++n;
  return n;
}

// The slot of that id, the first when the list names it twice.
std::shared_ptr<NimblyAwakeItemMat> SlotOf(const NimblyWuJiangAwakeInfo& info, int32_t id) {
  for (const auto& s : info.curAwakeItems)
    if (s && s->id == id) return s;
  return nullptr;
}

// The pointer to member lets one function serve all the integer attributes. A missing record gives
// empty text rather than "0", which would look like a real value.
std::string Integer(const NimblyWuJiangAttrDetail* d, int32_t NimblyWuJiangAttrDetail::*field) {
  return d ? std::to_string(d->*field) : std::string();
}

}  // namespace

// ---- slot row ----

void NimblyWuJiangAwakeItem::SetUp() {
  icon = At<plat::ui::Sprite>(sceneObject(), "sprites", 0);
  add = At<plat::ui::Label>(sceneObject(), "labels", 0);
}

std::string NimblyWuJiangAwakeItem::AttributeKey(int32_t id) {
  // The slot id is the index, so the order is fixed: id 2 gives "normalDefense", while -1 or 8
  // gives an empty key.
  static const char* const kKeys[] = {"life", "hurt", "normalDefense", "magicDefense",
                                      "hitRate", "dodge", "crit", "defcrit"};
  return id >= 0 && id < static_cast<int32_t>(std::size(kKeys)) ? kKeys[id] : std::string();
}

std::string NimblyWuJiangAwakeItem::ValueText(int32_t id, float value) {
  // Ids 0 and 1, life and hurt, are percentages with one decimal: id 0 with 2.5 gives "+2.5%". The
  // other ids get the plain number after the plus sign.
  if (id == 0 || id == 1) return StringFormatArgs("+{0}%", FormatValue(plat::Value(value), "F1"));
  return StringFormatArgs("+{0}", value);
}

std::string NimblyWuJiangAwakeItem::SlotText(const NimblyAwakeItemMat& item) {
  // An unknown id has no key, so the name stays empty and is not looked up; the value is still
  // shown.
  const std::string key = AttributeKey(item.id);
  const std::string name = key.empty() ? std::string() : L(key);
  const std::string value = ValueText(item.id, item.addVal);
  // An active slot shows name and value in two colours, an inactive one puts a single colour over
  // both.
  if (item.isActive) return "[e2c9b7]" + name + "[86c23d]" + value + "[-]";
  return "[b1a9a8]" + name + value + "[-]";
}

void NimblyWuJiangAwakeItem::BindValue(const std::shared_ptr<NimblyAwakeItemMat>& item) {
  // A null item hides the icon and empties the text, which is how a row without a slot is blanked.
  SetShown(icon ? icon->sceneObject() : nullptr, item && item->isActive);
  SetText(add, item ? SlotText(*item) : std::string());
}

// ---- opening ----

void StarupNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                                 std::function<void()> update, std::function<void(bool)> onPanelActive,
                                 std::function<void(plat::SceneObject*)> cacheObj) {
  // The lambda takes over the arguments, so it does not depend on this call's parameters when the
  // panel is handed to it.
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), update = std::move(update), onPanelActive = std::move(onPanelActive),
                             cacheObj = std::move(cacheObj)](StarupNimblyUIManager* panel) {
                              // Set before the panel is shown, so that a PanelActive call made
                              // while showing already reaches the caller.
                              panel->onPanelActive = onPanelActive;
                              panel->Show(wuJ, update, -1);
                              if (cacheObj) cacheObj(panel->sceneObject());
                            });
}

void StarupNimblyUIManager::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists the references below stay as they are.
  if (!lists) return;
  auto object = [&](size_t i) { return plat::LiveRef<plat::SceneObject>(lists->ObjectAt("objects", i)); };
  auto label = [&](size_t i) { return lists->At<plat::ui::Label>("labels", i); };
  auto sprite = [&](size_t i) { return lists->At<plat::ui::Sprite>("sprites", i); };
  plat::LiveRef<plat::SceneObject>* clicks[] = {&addNimblyClick, &starUpNimblyClick, &awakeBtn, &awakeDetialBtn,
                                                &closeAwakeUpDetail};
  // The buttons start at entry 1 of "clicks": addNimblyClick is 1 and closeAwakeUpDetail is 5.
  // Entry 0 is not read here.
  for (size_t i = 0; i < std::size(clicks); ++i) *clicks[i] = lists->ObjectAt("clicks", i + 1);
  // The position in this array is the position in the "objects" list, and the sprites and labels
  // below work the same way. Inserting a reference shifts the ones after it, so the array and the
  // asset must change together.
  plat::LiveRef<plat::SceneObject>* objects[] = {&success,    &successShadow, &stretch,   &starUpObj, &fromStar,
                                                 &toStar,     &beforeObj,     &afterObj,  &beforeDesp, &beforeVal,
                                                 &afterProp,  &hint,          &starupBtn, &awakeupObj, &awakeupBtn,
                                                 &awaketotalAttribute};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = object(i);
  // The slot rows follow the sixteen objects above: row 0 is entry 16, row 1 entry 17. The row
  // component is added if the object lacks it, and a missing row leaves its reference empty.
  for (size_t i = 0; i < kSlots; ++i)
    if (plat::SceneObject* row = lists->ObjectAt("objects", std::size(objects) + i))
      wujiangAwakeItem[i] = row->GetOrAddComponent<NimblyWuJiangAwakeItem>();
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&fromIcon, &toIcon, &fromFrame, &toFrame, &fromTalent, &toTalent};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = sprite(i);
  plat::LiveRef<plat::ui::Label>* labels[] = {
      &fromLevel, &toLevel,   &fromLife,         &toLife,          &fromHurt, &toHurt,   &fromNormal, &toNormal,
      &fromMagic, &toMagic,   &soulCount,        &wujiangAwakeL,   &awakeLevel, &awakeNeedhun, &lifeAdd, &hurtAdd,
      &normalDefenseAdd, &magicDefenseAdd, &hitAdd, &dodgeAdd, &criteAdd, &criteDefenseAdd, &starupBtnLabel};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = label(i);
  slider = lists->At<plat::ui::Slider>("sliders", 0);
  successFx = lists->At<UI3DFX>("effects", 0);
}

void StarupNimblyUIManager::Bind(const plat::LiveRef<plat::SceneObject>& button,
                                 void (StarupNimblyUIManager::*m)(plat::SceneObject*)) {
  plat::SceneObject* b = button.get();
  if (!b) return;
  plat::LiveRef<StarupNimblyUIManager> self(this);
  // The handler is assigned, not added, so binding the button again on a later Show still gives
  // one call per click. It holds a live reference because the button may be clicked when the panel
  // is gone.
  b->GetOrAddComponent<OnClickWrapper>()->onClick = [self, m](plat::SceneObject* sender) {
    if (auto* s = self.get()) (s->*m)(sender);
  };
}

void StarupNimblyUIManager::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) {
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
  // Above the detail window, as its other sub-panels.
  RaisePanels(19, 20);
  // An earlier ShowSuccess may have been broken off halfway, so its objects are hidden before the
  // panel is used again.
  for (auto* o : {success.get(), successShadow.get(), stretch.get()}) SetShown(o, false);
  Bind(addNimblyClick, &StarupNimblyUIManager::OnAddNimblyClick);
  Bind(starUpNimblyClick, &StarupNimblyUIManager::OnStarupNimblyClick);
  Bind(awakeBtn, &StarupNimblyUIManager::OnWujiangAwakeNimblyClick);
  Bind(awakeDetialBtn, &StarupNimblyUIManager::OnWujiangAwakeDetial);
  Bind(closeAwakeUpDetail, &StarupNimblyUIManager::CloseAwakeUpDetail);
}

void StarupNimblyUIManager::PanelActive(bool active) {
  if (onPanelActive) onPanelActive(active);
}

// Full refresh for changes made outside the panel: OnAddNimblyClick hands it to the drop guide,
// after which the soul count and the top bar may both be out of date.
void StarupNimblyUIManager::NimblyDoUpdateValue() {
  NimblyLoadValue();
  PanelActive(true);
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
}

// ---- predicates ----

std::shared_ptr<WuJiangBase> StarupNimblyUIManager::Summary() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The soul count is read from this record, not from wuJiang. A null result makes the soul tests
  // fail and the views show 0 souls.
  return h && wuJiang ? h->NimblyGetWuJiang(wuJiang->name) : nullptr;
}

// Without details the star reads as 0.
int32_t StarupNimblyUIManager::Star() const { return wuJiang && wuJiang->detail ? wuJiang->detail->star : 0; }

bool StarupNimblyUIManager::NimblystarupUnlock() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = Sys();
  return sys && h->playerInfo && h->playerInfo->Level >= sys->starupLevel;
}

bool StarupNimblyUIManager::NimblyunlockLevelId() const {
  const NimblySysInfo* sys = Sys();
  return sys && NimblyHttpWrapper::instance()->CurrentLevelId() >= sys->starupLevelId;
}

bool StarupNimblyUIManager::NimblysoulEnough() const {
  auto s = Summary();
  // Exactly the needed number is enough: 50 souls for a need of 50 pass.
  return s && wuJiang && s->soulCount >= wuJiang->nextStarupSoul;
}

// True while the star is still below wuJiangMaxStar, that is, while the general cannot be awakened
// yet. NimblyCheckAwakeUp refuses the click on true.
bool StarupNimblyUIManager::NimblyIsAwakeupMaxStar() const { return Star() < wuJiangMaxStar; }

bool StarupNimblyUIManager::NimblynotStarupMaxLevel() const {
  const NimblySysInfo* sys = Sys();
  // Compares with the limit from sysInfo, whereas other tests here use wuJiangMaxStar; nothing in
  // these methods ties the two together. Without sysInfo the answer is false.
  return sys && Star() < sys->maxWuJiangStar;
}

bool StarupNimblyUIManager::NimblyneedawakeWuJiang() const {
  const auto& info = wuJiang ? wuJiang->wujiangAwakeInfo : nullptr;
  // The state before the first awakening: the star is high enough, but the record has no slots
  // yet.
  return Star() >= wuJiangMaxStar && (!info || info->curAwakeItems.empty());
}

bool StarupNimblyUIManager::NimblyCanAwake() const {
  const auto& info = wuJiang ? wuJiang->wujiangAwakeInfo : nullptr;
  // True in two cases: the awakening has not begun, or the whole row of slots is lit. In between,
  // a click on the awakening button activates a slot instead, and this returns false.
  return NimblyneedawakeWuJiang() || (info && ActiveSlots(*info) == static_cast<int32_t>(kSlots));
}

bool StarupNimblyUIManager::NimblyIsAwakeupmax() const {
  const auto& info = wuJiang ? wuJiang->wujiangAwakeInfo : nullptr;
  // Without awakening info the level cannot be at its maximum, so the answer is false.
  return info && info->level >= info->Maxlevel;
}

bool StarupNimblyUIManager::NimblysoulawakeEnough() const {
  const auto& info = wuJiang ? wuJiang->wujiangAwakeInfo : nullptr;
  // No info or no needed material means that nothing has to be paid. A missing summary below is
  // the opposite case and counts as not enough.
  if (!info || !info->needMat) return true;
  auto s = Summary();
  return s && s->soulCount >= info->needMat->needCount;
}

bool StarupNimblyUIManager::NimblycanstarupWuJiang() const {
  // The last condition keeps the button enabled at the top star, where the same button sends the
  // first awakening instead of a star-up.
  return (NimblystarupUnlock() && NimblyunlockLevelId() && NimblysoulEnough() && Star() < wuJiangMaxStar) ||
         NimblyneedawakeWuJiang();
}

bool StarupNimblyUIManager::NimblycanAwakeupWuJiang() const {
  if (Star() < wuJiangMaxStar || NimblyIsAwakeupmax()) return NimblyCanAwake();
  // Reached at the top star below the highest awakening level. The button stays enabled even with
  // too few souls, so that the click can show the toast and open the drop guide.
  return true;
}

// ---- views ----

void StarupNimblyUIManager::NimblyLoadValue() {
  WuJiangDetailUIBaseCore::NimblyLoadValue();
  if (!wuJiang) return;
  const auto& info = wuJiang->wujiangAwakeInfo;
  if (info && !info->curAwakeItems.empty()) {
    SetShown(starUpObj.get(), false);
    SetShown(awakeupObj.get(), true);
    NimblyBindWujiangAwake();
  } else {
    // The two view objects are not switched here because NimblyBindStarup does it through
    // NimblyCalcPosition.
    NimblyBindStarup();
  }
}

void StarupNimblyUIManager::NimblyBindStarup() {
  // wuJiang must not be null here; NimblyLoadValue tests it before choosing the view.
  const NimblyWuJiang& g = *wuJiang;
  const NimblyWuJiangAttrDetail* now = g.detail.get();
  const NimblyWuJiangAttrDetail* next = g.nextStarAttr.get();
  for (auto* icon : {fromIcon.get(), toIcon.get()}) NimblyAtlasHelper::NimblyBindDropSprite(icon, g.name, true);
  for (auto* frame : {fromFrame.get(), toFrame.get()}) NimblyStarHelper::NimblyBindHeadFrame(frame, g.CurBreakLevel(), false);
  for (auto* talent : {fromTalent.get(), toTalent.get()}) {
    if (!talent) continue;
    talent->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(g.name));
    talent->MakePixelPerfect();
  }
  auto stars = [](const plat::LiveRef<plat::SceneObject>& row, const plat::LiveRef<plat::ui::Label>& depthOf,
                  const NimblyWuJiangAttrDetail* d) {
    plat::SceneObject* parent = row.get();
    if (!parent) return;
    // Without attributes, such as those of a next star, the row must lose the stars of an earlier
    // binding.
    if (!d) return NimblyStarHelper::NimblyClearStar(parent);
    NimblyStarHelper::NimblyShowStar(parent, d->star, depthOf ? depthOf->depth : 0, {0, 0, 0}, {10, 0, 0}, 13, true, true);
  };
  stars(fromStar, fromLevel, now);
  stars(toStar, toLevel, next);
  using D = NimblyWuJiangAttrDetail;
  // Both tables pair a label with the attribute it shows. The left column reads the current record
  // and the right one the next star's, so a missing next record empties the whole right column.
  const std::pair<plat::LiveRef<plat::ui::Label>*, int32_t D::*> from[] = {
      {&fromLevel, &D::level}, {&fromLife, &D::life}, {&fromHurt, &D::hurt}, {&fromNormal, &D::normalDefense},
      {&fromMagic, &D::magicDefense}};
  const std::pair<plat::LiveRef<plat::ui::Label>*, int32_t D::*> to[] = {
      {&toLevel, &D::level}, {&toLife, &D::life}, {&toHurt, &D::hurt}, {&toNormal, &D::normalDefense},
      {&toMagic, &D::magicDefense}};
  for (const auto& [l, field] : from) SetText(*l, Integer(now, field));
  for (const auto& [l, field] : to) SetText(*l, Integer(next, field));
  const NimblySysInfo* sys = Sys();
  // Missing sysInfo also counts as not below the maximum, which gives the single column and a full
  // bar.
  const bool belowMax = sys && Star() < sys->maxWuJiangStar;
  if (belowMax) {
    auto s = Summary();
    // An unknown summary counts as 0 souls. With 30 souls and a need of 40 the bar gets 0.75 and
    // the text reads "30/40".
    const int32_t owned = s ? s->soulCount : 0;
    // Without a need the bar reads full rather than dividing by zero.
    if (plat::ui::Slider* bar = slider.get())
      bar->SetValueSilently(g.nextStarupSoul > 0 ? static_cast<float>(owned) / static_cast<float>(g.nextStarupSoul) : 1.0f);
    SetText(soulCount, std::to_string(owned) + "/" + std::to_string(g.nextStarupSoul));
  } else {
    if (plat::ui::Slider* bar = slider.get()) bar->SetValueSilently(1.0f);
    SetText(soulCount, std::string());
  }
  NimblyCalcPosition(!belowMax);
  NimblyButtonHelper::NimblySetButtonEnabledOrange(starupBtn.get(), NimblycanstarupWuJiang(), true);
}

void StarupNimblyUIManager::NimblyCalcPosition(bool isMaxLevel) {
  SetShown(starUpObj.get(), true);
  SetShown(awakeupObj.get(), false);
  // Entries 0, 1 and 2 are the x positions of the current star's object, its captions and its
  // values. At the highest star they move to the one-column layout, since the next star's column
  // is hidden.
  const float* xs = isMaxLevel ? kOneColumn : kTwoColumns;
  SetPositionX(beforeObj.get(), xs[0]);
  SetPositionX(beforeDesp.get(), xs[1]);
  SetPositionX(beforeVal.get(), xs[2]);
  SetShown(afterObj.get(), !isMaxLevel);
  SetShown(afterProp.get(), !isMaxLevel);
  // At the highest star the button and the hint keep the state they have.
  if (!isMaxLevel) {
    SetShown(starupBtn.get(), true);
    SetShown(hint.get(), false);
  }
  // The caption follows wuJiangMaxStar, as the click does: from that star on, OnStarupNimblyClick
  // sends an awakening.
  SetText(starupBtnLabel, L(Star() < wuJiangMaxStar ? "StarUp" : "wujiangAwakeup_1"));
}

void StarupNimblyUIManager::NimblyBindWujiangAwake() {
  NimblyButtonHelper::NimblySetButtonEnabledOrange(awakeupBtn.get(), NimblycanAwakeupWuJiang(), true);
  const auto& info = wuJiang->wujiangAwakeInfo;
  // Showing the rows also blanks them, so they carry nothing over from an earlier binding.
  auto rows = [this](bool shown) {
    for (auto& r : wujiangAwakeItem)
      if (NimblyWuJiangAwakeItem* row = r.get()) {
        row->sceneObject()->SetActive(shown);
        if (shown) row->BindValue(nullptr);
      }
  };
  // Tested first, because a general at the highest level may still have its slots and would
  // otherwise land in the last branch.
  if (NimblyIsAwakeupmax()) {
    SetText(wujiangAwakeL, L("wujiangAwakeup_1"));
    SetText(awakeLevel, L("Awakeupmaxlevel"));
    SetText(awakeNeedhun, std::string());
    rows(false);
  } else if (!info || info->curAwakeItems.empty()) {
    SetText(wujiangAwakeL, L("wujiangAwakeup_1"));
    SetText(awakeLevel, std::string());
    SetText(awakeNeedhun, std::string());
    rows(true);
  } else {
    const bool allActive = ActiveSlots(*info) == static_cast<int32_t>(kSlots);
    // The caption tells what the click will do: with the whole row lit it awakens, otherwise it
    // activates a slot.
    SetText(wujiangAwakeL, L(allActive ? "wujiangAwakeup_1" : "wujiangAwakeup_0"));
    SetText(awakeLevel, StringFormatArgs(L("wujiangAwakeup_level"), info->level));
    auto s = Summary();
    SetText(awakeNeedhun, info->needMat ? std::to_string(s ? s->soulCount : 0) + "/" + std::to_string(info->needMat->needCount)
                                        : std::string());
    // Rows are matched by slot id and not by place in the list, so the order of the records does
    // not matter. An id that is not found blanks its row.
    for (size_t i = 0; i < kSlots; ++i)
      if (NimblyWuJiangAwakeItem* row = wujiangAwakeItem[i].get()) {
        row->sceneObject()->SetActive(true);
        row->BindValue(SlotOf(*info, static_cast<int32_t>(i)));
      }
  }
  const NimblyWujiangAwakeAttribute* total = wuJiang->wuJiangAwakeTotalAttribute.get();
  const std::pair<plat::LiveRef<plat::ui::Label>*, float NimblyWujiangAwakeAttribute::*> totals[] = {
      {&lifeAdd, &NimblyWujiangAwakeAttribute::life},
      {&hurtAdd, &NimblyWujiangAwakeAttribute::hurt},
      {&normalDefenseAdd, &NimblyWujiangAwakeAttribute::normalDefense},
      {&magicDefenseAdd, &NimblyWujiangAwakeAttribute::magicDefense},
      {&hitAdd, &NimblyWujiangAwakeAttribute::hitRate},
      {&dodgeAdd, &NimblyWujiangAwakeAttribute::dodge},
      {&criteAdd, &NimblyWujiangAwakeAttribute::crit},
      {&criteDefenseAdd, &NimblyWujiangAwakeAttribute::defCrit}};
  // The first two totals, life and hurt, are percentages, as ids 0 and 1 are in ValueText.
  // Reordering the table would move the percent signs to the wrong labels.
  for (size_t i = 0; i < std::size(totals); ++i) {
    const auto& [l, field] = totals[i];
    SetText(*l, total ? StringFormatArgs(i < 2 ? "+{0}%" : "+{0}", total->*field) : std::string());
  }
}

// ---- checks ----

bool StarupNimblyUIManager::NimblyCheckStarUp() {
  const NimblySysInfo* sys = Sys();
  // Returns true only with sysInfo and a general present, and the star-up click relies on that.
  // The conditions below are tested in turn and the first failure gives the single toast: with too
  // few souls at the highest star, the player reads about the souls.
  if (!sys || !wuJiang) return false;
  if (!NimblystarupUnlock()) {
    Toast(StringFormatArgs(L("starupUnlock"), sys->starupLevel));
    return false;
  }
  if (!NimblyunlockLevelId()) {
    Toast(StringFormatArgs(L("starupUnlockLevelId"), StageTitle(sys->starupLevelId)));
    return false;
  }
  if (!NimblysoulEnough()) {
    Toast(L("starupsoulnotenough"));
    return false;
  }
  if (!NimblynotStarupMaxLevel()) {
    Toast(L("starupmaxlevel"));
    return false;
  }
  return true;
}

bool StarupNimblyUIManager::NimblyCheckAwakeUp() {
  if (!wuJiang) return false;
  if (NimblyIsAwakeupMaxStar()) {
    Toast(L("notstarupmaxlevel"));
    return false;
  }
  if (NimblyIsAwakeupmax()) {
    Toast(L("Awakeupmaxlevel"));
    return false;
  }
  // Souls matter when a slot is to be activated. If the awakening itself is due, NimblyCanAwake is
  // true and the count is not looked at.
  if (!NimblyCanAwake() && !NimblysoulawakeEnough()) {
    Toast(L("Awakeupsoulnotenough"));
    // After the toast the drop guide opens at once; the sender is unused there, so null will do.
    OnAddNimblyClick(nullptr);
    return false;
  }
  return true;
}

// ---- actions ----

void StarupNimblyUIManager::OnAddNimblyClick(plat::SceneObject*) {
  UIController* c = UIController::instance();
  if (!wuJiang || !c || !c->uiManager) return;
  plat::LiveRef<StarupNimblyUIManager> self(this);
  // The guide reads its arguments by position: the soul item, the number needed, the refresh
  // action and the general. For "wujiang_a" the first is "soul_wujiang_a". The action holds a live
  // reference because the guide may outlast the panel.
  c->uiManager->NimblyShowWindow(sceneObject(), kDropGuide,
                                 plat::ValueArray{plat::Value("soul_" + wuJiang->name), plat::Value(wuJiang->nextStarupSoul),
                                                  BoxedAction::Make([self] {
                                                    if (auto* s = self.get()) s->NimblyDoUpdateValue();
                                                  }),
                                                  plat::Value(wuJiang->name)},
                                 true, nullptr);
}

// Shared by the star-up and the awakening button. It tests that the wrapper and the general exist,
// not whether the awakening is due; that is decided by the click handlers.
void StarupNimblyUIManager::SendAwakeup() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !wuJiang) return;
  plat::LiveRef<StarupNimblyUIManager> self(this);
  h->NimblyWuJiangAwakeUp(
      wuJiang->name,
      [self](int32_t status) {
        if (auto* s = self.get()) s->OnAwakeupReply(status);
      },
      nullptr);
}

void StarupNimblyUIManager::OnAwakeupReply(int32_t status) {
  // A refusal leaves the panel as it is and says nothing, as the activation does.
  if (status != 0) return;
  Toast(L("wuJiangAwakeupStatus_0"));
  NimblyLoadValue();
  PanelActive(true);
  // The panel's own view is redrawn before the caller is told. The reply to a slot activation ends
  // without this call.
  if (onPropUpdate) onPropUpdate();
}

void StarupNimblyUIManager::OnActiveReply(int32_t status) {
  if (status != 0) return;
  Toast(L("wuJiangActiceupStatus_0"));
  NimblyLoadValue();
  PanelActive(true);
}

void StarupNimblyUIManager::OnStarupNimblyClick(plat::SceneObject*) {
  if (!wuJiang) return;
  const auto& info = wuJiang->wujiangAwakeInfo;
  // This button has two uses. The awakening case comes before NimblyCheckStarUp, whose conditions
  // concern the star-up and could refuse a general already at the top star.
  if ((info && !info->curAwakeItems.empty()) || Star() >= wuJiangMaxStar) return SendAwakeup();
  if (!NimblyCheckStarUp()) return;
  // Used without a null test: NimblyCheckStarUp has just succeeded, which needs sysInfo and
  // therefore the wrapper.
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The host's item-use report ("Soul_" and the general, the souls spent) is an empty operation
  // on this host, and the bridge's useItem takes nothing.
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  plat::LiveRef<StarupNimblyUIManager> self(this);
  h->NimblyWuJiangStarup(
      wuJiang->name, Star(),
      [self](int32_t status) {
        auto* s = self.get();
        if (!s) return;
        // The status selects the message, so status 3 shows the text "wuJiangBreakupStatus_3". The
        // awakening and activation replies stay silent on a refusal.
        if (status != 0) return Toast(L("wuJiangBreakupStatus_" + std::to_string(status)));
        s->NimblyLoadValue();
        // A second success while the popup is still running restarts the sequence; two routines
        // would both set the popup's scale and visibility.
        s->StopRoutine(kSuccessRoutine);
        s->StartRoutine(kSuccessRoutine, s->ShowSuccess());
      },
      nullptr);
}

void StarupNimblyUIManager::OnWujiangAwakeNimblyClick(plat::SceneObject*) {
  // A passed check also proves that wuJiang is set, which the request below relies on.
  if (!NimblyCheckAwakeUp()) return;
  // With no slots yet, or with the whole row lit, the awakening is sent. Otherwise the click asks
  // for an activation.
  if (NimblyCanAwake()) return SendAwakeup();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The item-use report of the activation's souls: empty here, as above.
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
  plat::LiveRef<StarupNimblyUIManager> self(this);
  h->NimblyWuJiangActiveUp(
      wuJiang->name,
      [self](int32_t status) {
        if (auto* s = self.get()) s->OnActiveReply(status);
      },
      nullptr);
}

void StarupNimblyUIManager::OnWujiangAwakeDetial(plat::SceneObject*) {
  // Toggles on the object's own state, so it stays right after CloseAwakeUpDetail has hidden it.
  if (plat::SceneObject* t = awaketotalAttribute.get()) t->SetActive(!t->activeSelf());
}

void StarupNimblyUIManager::CloseAwakeUpDetail(plat::SceneObject*) { SetShown(awaketotalAttribute.get(), false); }

plat::Routine StarupNimblyUIManager::ShowSuccess() {
  plat::LiveRef<plat::SceneObject> pop = success;
  plat::LiveRef<plat::SceneObject> stretching = stretch;
  plat::LiveRef<UI3DFX> fx = successFx;
  // Shown first and hidden last, so it spans the whole sequence.
  SetShown(stretching.get(), true);
  PanelActive(true);
  co_yield plat::WaitRealSeconds(kStretchWait);
  // The caller refreshes before the popup appears, with a further wait between the two.
  if (onPropUpdate) onPropUpdate();
  co_yield plat::WaitRealSeconds(kUpdateWait);
  if (SysDelegate::playUISound) SysDelegate::playUISound("music_succeed");
  SetShown(pop.get(), true);
  if (UI3DFX* f = fx.get()) f->Play(nullptr);
  // The progress is measured from this moment in real time, so a low frame rate gives fewer steps
  // but not a longer popup.
  const float t0 = RealNow();
  while (RealNow() - t0 < kPopSeconds) {
    SetScale(pop.get(), LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, RealNow() - t0));
    co_yield plat::NextFrame();
  }
  // The loop ends by time and its last step may fall short of the end, so the final scale is set
  // here. The next run begins again near 0.1, because the popup is shown and scaled without a wait
  // in between.
  SetScale(pop.get(), 1.2f);
  SetShown(pop.get(), false);
  if (UI3DFX* f = fx.get()) f->Stop();
  co_yield plat::WaitRealSeconds(kEndWait);
  SetShown(stretching.get(), false);
}
