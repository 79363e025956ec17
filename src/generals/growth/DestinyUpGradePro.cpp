/*
 * Shows a destiny's current and next level with the generals it asks for, and carries out the
 * upgrade. BindValue draws the panel and works out isMeet, which DestinyUpBtn checks before it
 * sends the destiny's id. An accepted reply reaches OnDestinyUp, which writes the new values into
 * the entry held by the session settings, opens the success view and draws the panel again. The
 * caller's refresh callback runs only when the player closes that view.
 */
#include "generals/growth/DestinyUpGradePro.h"

#include <string>
#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/NimblyDestinyHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Envelope.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDestinyUpResp>);

namespace {

using generals_detail::L;
using generals_detail::Toast;
using plat::ui::At;
using widget_steps::SetShown;
using widget_steps::SetText;

// Without settings this is 0, so AtTop holds for a current level from 0 up and no upgrade is sent.
int32_t MaxLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->sysInfo ? h->sysInfo->destinyMaxLevel : 0;
}

// The plus sign is literal text, so callers pass positive values only. A value of 12 reads
// "+12.0%", while Plus gives "+12".
std::string Percent(int32_t v) { return StringFormatArgs("+{0}%", FormatValue(plat::Value(v), "F1")); }
std::string Plus(int32_t v) { return StringFormatArgs("+{0}", v); }
std::string LevelText(int32_t lv) { return StringFormatArgs("LV{0}", lv); }

// The settings entry of a destiny id, null when none has it.
std::shared_ptr<NimblyDestiny> SettingsEntry(int32_t id) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->sysInfo) return nullptr;
  // The first match wins. The caller gets the shared entry itself, not a copy, so writing to it
  // changes the session settings.
  for (const auto& d : h->sysInfo->destinyItems)
    if (d && d->id == id) return d;
  return nullptr;
}

}  // namespace

// ---- member row ----

void DestinyUpgradeWujiangItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  head = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  // Cleared first, so a second SetUp does not double the row's stars.
  stars.clear();
  for (size_t k = 0; k < kStars; ++k) stars.push_back(At<plat::ui::Sprite>(o, "stars", k));
}

void DestinyUpgradeWujiangItem::NimblyBindValue(const std::string& wujiang, int32_t needStar) {
  // Shows as many stars as are required, not as many as the general has. With needStar 3, sprites
  // 0 to 2 show and the others are hidden.
  for (size_t k = 0; k < stars.size(); ++k)
    if (plat::ui::Sprite* s = stars[k].get()) s->sceneObject()->SetActive(static_cast<int32_t>(k) < needStar);
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<WuJiangBase> g = h ? h->NimblyGetWuJiang(wujiang) : nullptr;
  // Affects the portrait's tint only. Whether the upgrade may be sent is decided apart from this,
  // by CanlevelUp in BindValue.
  const bool enough = g && g->isWuJiang && g->star >= needStar;
  if (plat::ui::Sprite* s = head.get()) {
    // Bound by name, so a general the player does not have still shows its portrait, tinted with
    // kShort.
    NimblyAtlasHelper::NimblyBindDropSprite(s, wujiang, false);
    s->color = enough ? plat::Color::White() : kShort;
  }
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), 0, false);
  if (plat::ui::Sprite* t = talent.get()) t->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(wujiang));
}

// ---- the panel ----

void DestinyUpGradePro::Show(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ,
                             std::shared_ptr<NimblyDestiny> destiny,
                             std::function<void(const std::shared_ptr<NimblyDestiny>&)> refresh,
                             std::function<void()> update, std::function<void(plat::SceneObject*)> cacheObj) {
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), destiny = std::move(destiny), refresh = std::move(refresh),
                             update = std::move(update), cacheObj = std::move(cacheObj)](DestinyUpGradePro* panel) {
                              // Both fields must be set before Show, because loading the values
                              // binds curDestiny.
                              panel->upGradeFinish = refresh;
                              panel->curDestiny = destiny;
                              panel->Show(wuJ, update, -1);
                              if (cacheObj) cacheObj(panel->sceneObject());
                            });
}

void DestinyUpGradePro::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists no widget is bound and no click is wired; the references stay empty and the
  // code that uses them tests for that.
  if (!lists) return;
  // The place in this table is the label's index in the asset, so the order must follow the
  // layout: destinyName is 0, successDefcrite is 10. A label added in the middle shifts the ones
  // after it.
  plat::LiveRef<plat::ui::Label>* labels[] = {&destinyName, &currentLV,   &currentAtrr, &nextLV,
                                              &nextAtrr,    &btnLabel,    &successLV,   &successHurt,
                                              &successLife, &successCrit, &successDefcrite};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = lists->At<plat::ui::Label>("labels", i);
  plat::LiveRef<plat::SceneObject>* objects[] = {&currentInfo, &nextInfo, &upgradePanel, &upgradeBtn, &upgradeSuccess};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = lists->ObjectAt("objects", i);
  // The member rows come straight after the five objects above, so row 0 is object 5. Growing that
  // table moves the rows with it.
  for (size_t i = 0; i < kMembers; ++i)
    if (plat::SceneObject* row = lists->ObjectAt("objects", std::size(objects) + i))
      needWujiang[i] = row->GetOrAddComponent<DestinyUpgradeWujiangItem>();
  fx = lists->At<plat::ui::SkeletonAnimation>("skeletons", 0);
  closeDestinyUp = lists->ObjectAt("clicks", 1);
  destinyUpBtn = lists->ObjectAt("clicks", 2);
  closeUpgradeSuccsee = lists->ObjectAt("clicks", 3);
  plat::LiveRef<DestinyUpGradePro> self(this);
  using Handler = void (DestinyUpGradePro::*)(plat::SceneObject*);
  const std::pair<plat::SceneObject*, Handler> clicks[] = {
      {closeDestinyUp.get(), &DestinyUpGradePro::CloseDestinyUpClick},
      {destinyUpBtn.get(), &DestinyUpGradePro::DestinyUpBtn},
      {closeUpgradeSuccsee.get(), &DestinyUpGradePro::closeUpgradeSuccseeClick}};
  // One loop wires all three buttons and passes over those the layout lacks. The handler is copied
  // into the lambda because a structured binding cannot be captured by name in C++17.
  for (const auto& [button, m] : clicks)
    if (button)
      button->GetOrAddComponent<OnClickWrapper>()->onClick = [self, m = m](plat::SceneObject* sender) {
        if (auto* p = self.get()) (p->*m)(sender);
      };
}

void DestinyUpGradePro::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType) {
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
  RaisePanels(19, 21);
}

void DestinyUpGradePro::NimblyLoadValue() { BindValue(curDestiny); }

// A destiny without a current level is not at the top. With a maximum of 5, level 5 is at the top
// and level 4 is not.
bool DestinyUpGradePro::AtTop(const NimblyDestiny& destiny) const {
  return destiny.currentdestinyLv && destiny.currentdestinyLv->lv >= MaxLevel();
}

// An attribute that is zero or less gets no line. Those after hurt bring their own line break, so
// hurt 10, life 0 and crit 3 give two lines.
std::string DestinyUpGradePro::AttributeText(const NimblyDestinyLvItem& level) {
  auto line = [](const char* key, const std::string& value) { return StringFormatArgs(format, L(key), value); };
  std::string text = level.hurt >= 1 ? line("hurt", Percent(level.hurt)) : std::string();
  if (level.life > 0) text += "\n" + line("life", Percent(level.life));
  if (level.crit > 0) text += "\n" + line("crit", Plus(level.crit));
  if (level.defCrit > 0) text += "\n" + line("defCrit", Plus(level.defCrit));
  return text;
}

void DestinyUpGradePro::BindValue(const std::shared_ptr<NimblyDestiny>& destiny) {
  // Cleared first, so the answer for a destiny shown earlier cannot leave the button on for this
  // one.
  isMeet = false;
  const NimblyDestinyLvItem* current = destiny ? destiny->currentdestinyLv.get() : nullptr;
  const NimblyDestinyLvItem* next = destiny ? destiny->nextdestinyLv.get() : nullptr;
  SetText(destinyName, current ? current->name : std::string());
  SetText(currentLV, current ? LevelText(current->lv) : std::string());
  SetText(currentAtrr, current ? AttributeText(*current) : std::string());
  // The stars required equal the number of the level being reached: going to level 3 takes members
  // with 3 stars. Without a next level the maximum is shown.
  const int32_t needStar = next ? next->lv : MaxLevel();
  for (size_t i = 0; i < kMembers; ++i) {
    DestinyUpgradeWujiangItem* row = needWujiang[i].get();
    if (!row) continue;
    // Rows beyond the destiny's generals are hidden, so a destiny with two generals uses rows 0
    // and 1. Without a destiny all rows are hidden.
    const bool has = destiny && i < destiny->wuJiangs.size();
    row->sceneObject()->SetActive(has);
    if (has) row->NimblyBindValue(destiny->wuJiangs[i], needStar);
  }
  const bool top = destiny && AtTop(*destiny);
  // A next level exists only when destiny is not null, so the branch can use it without another
  // test.
  if (!top && next) {
    // The other branch moves the current column to kTopLevelX; a panel used again for a lower
    // destiny needs it back at 0.
    SetPositionX(currentInfo.get(), 0);
    SetPositionX(nextInfo.get(), 0);
    SetShown(nextInfo.get(), true);
    SetText(btnLabel, L("levelUP"));
    SetText(nextLV, LevelText(next->lv));
    SetText(nextAtrr, AttributeText(*next));
    isMeet = NimblyDestinyHelper::CanlevelUp(*destiny);
  } else {
    // At the top level, or below it without a next level to show: the current column alone.
    if (plat::SceneObject* c = currentInfo.get()) c->SetLocalPosition({kTopLevelX, 0, 0});
    SetShown(nextInfo.get(), false);
    SetText(btnLabel, L(top ? "dentinyUpGrade_levelMax" : "levelUP"));
  }
  // Below the top without a next level the caption still reads levelUP, but isMeet has stayed
  // false since the reset, so the button is off.
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(upgradeBtn.get(), !top && isMeet, true);
}

// Repeats the conditions behind the button's look, so a press that comes through anyway sends
// nothing. Their order decides the message: at the top, the player reads about the maximum and not
// about missing stars.
void DestinyUpGradePro::DestinyUpBtn(plat::SceneObject*) {
  if (!curDestiny) return;
  if (AtTop(*curDestiny)) return Toast(StringFormatArgs(L("dentinyUpGrade_Max"), curDestiny->currentdestinyLv->name));
  if (!curDestiny->nextdestinyLv) {
    Debuger::Log("destiny " + std::to_string(curDestiny->id) + " has no next level below the top; nothing is sent",
                 LogLevel::Warning);
    return;
  }
  if (!isMeet) return Toast(L("dentinyUpGrade_noStarCount"));
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<NimblyDestinyUpReq>();
  // Only the id travels; the new level and its values come back in the reply.
  req->id = curDestiny->id;
  plat::LiveRef<DestinyUpGradePro> self(this);
  h->NimblyHttpRequest<NimblyDestinyUpReq, NimblyDestinyUpResp>(
      kCommand, std::move(req),
      [self](std::shared_ptr<NimblyDestinyUpResp> resp) {
        auto* p = self.get();
        if (p && resp) p->OnDestinyUp(*resp);
      },
      nullptr, RequestOptions{.er = true, .dr = true, .showLoading = true, .retry = true});
}

void DestinyUpGradePro::OnDestinyUp(const NimblyDestinyUpResp& resp) {
  // Any other status, or a reply without a destiny, leaves the panel and the settings unchanged
  // and only shows the message below.
  if (resp.status == 0 && resp.destiny) {
    // The entry of the reply's id takes its values; a reply naming no entry changes none, and the
    // panel then holds a copy of the reply.
    std::shared_ptr<NimblyDestiny> entry = SettingsEntry(resp.destiny->id);
    if (entry) {
      // Written into the existing entry instead of replacing it, so whoever holds the same pointer
      // sees the new level too.
      entry->CopyFrom(*resp.destiny);
    } else {
      entry = std::make_shared<NimblyDestiny>();
      entry->CopyFrom(*resp.destiny);
    }
    if (resp.destiny->currentdestinyLv) ShowSuccessView(*resp.destiny->currentdestinyLv);
    // Draws the new level and works out isMeet again, so the next press is judged by the level
    // after this one.
    BindValue(resp.destiny);
    curDestiny = entry;
  }
  // Shown for success as well: the status number completes the text key, so status 0 looks up
  // dentinyUpGrade_status0.
  Toast(L("dentinyUpGrade_status" + std::to_string(resp.status)));
}

void DestinyUpGradePro::ShowSuccessView(const NimblyDestinyLvItem& item) {
  SetShown(upgradeSuccess.get(), true);
  // The last argument turns looping off, so the animation plays once for each upgrade.
  if (plat::ui::SkeletonAnimation* a = fx.get()) a->SetAnimation(0, kSuccessAnimation, false);
  // With a maximum of 5, reaching level 4 shows "LV4" and reaching 5 shows the text for the
  // highest level.
  SetText(successLV, item.lv < MaxLevel() ? LevelText(item.lv) : L("dentinyUpGrade_levelMax"));
  const std::pair<plat::LiveRef<plat::ui::Label>*, std::string> values[] = {
      {&successHurt, item.hurt >= 1 ? Percent(item.hurt) : std::string()},
      {&successLife, item.life >= 1 ? Percent(item.life) : std::string()},
      {&successCrit, item.crit >= 1 ? Plus(item.crit) : std::string()},
      {&successDefcrite, item.defCrit >= 1 ? Plus(item.defCrit) : std::string()}};
  for (const auto& [label, text] : values) {
    plat::ui::Label* l = label->get();
    if (!l) continue;
    // The label's parent is switched, so whatever else sits under it goes with the value. It is
    // also switched on again, since an earlier upgrade may have hidden it.
    SetShown(l->sceneObject()->parent(), !text.empty());
    l->SetText(text);
  }
}

// Only hides the panel; curDestiny and the bound widgets stay as they are.
void DestinyUpGradePro::CloseDestinyUpClick(plat::SceneObject*) { SetShown(upgradePanel.get(), false); }

void DestinyUpGradePro::closeUpgradeSuccseeClick(plat::SceneObject*) {
  // Told here and not when the reply arrives, so the caller refreshes once the player has seen the
  // result. After an accepted upgrade curDestiny is the updated settings entry, or the copy of the
  // reply if none matched.
  if (upGradeFinish) upGradeFinish(curDestiny);
  SetShown(upgradeSuccess.get(), false);
}
