/*
 * Shows one legion technology and runs research on it. Binding fills the list and picks a tech;
 * NimblybindTechDetail then finds its offers and draws the details. A tap on research passes the
 * checks in NimblyResearch, and NimblyDoResearch notes the old state and sends the request. The
 * reply handler updates the tech and starts timed routines for the bar, the floating exp and the
 * level-up panel; the full redraw waits until the bar has finished. currentTech,
 * legionResearchType and condNum are the state these steps share.
 */
#include "guild/legion/LegionTechDetailNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include "core/Format.h"
#include "core/MyTween.h"
#include "generals/DetailSteps.h"
#include "generals/GeneralTables.h"
#include "guild/legion/NimblyLegionTechResearch.h"
#include "guild/legion/detail/LegionSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"

namespace {

using Panel = LegionTechDetailNimblyUIManager;
using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

int32_t TokensHeld() { return NimblyLegionTechResearch::NimblyGetTokenCount(); }

int64_t TopFight() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyTopFight() : 0;
}

bool Gained(int32_t status) {
  return status == NimblyLegionResearchStatus::AddExp || status == NimblyLegionResearchStatus::LevelUp;
}

// The count field's text as a non-negative whole number; anything else counts 0.
int32_t ParseCount(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, ec] = std::from_chars(first, last, value);
  // A number too large for int32_t becomes INT32_MAX, so the caller's clamp turns it into the
  // highest allowed count. Returning 0 here would empty the choice of a player who typed too many
  // digits.
  if (ec == std::errc::result_out_of_range && first != last && *first != '-') return INT32_MAX;
  if (ec != std::errc() || end != last || value < 0) return 0;
  return value;
}

void SetX(plat::SceneObject* o, float x) {
  if (o) o->SetLocalPosition({x, 0, 0});
}

}  // namespace

void Panel::SetUp() {
  plat::SceneObject* o = sceneObject();
  auto label = [o](size_t i) { return plat::ui::At<plat::ui::Label>(o, "labels", i); };
  auto object = [o](size_t i) { return plat::ui::ObjectAt(o, "objects", i); };
  // Labels are matched by position alone, from techName at 0 to condNumLable at 18. Inserting or
  // moving a field in this list shifts the ones after it, and the page's label list must change
  // with it.
  size_t i = 0;
  for (auto* field : {&techName, &desc, &exp, &level, &fromLevel, &fromAddVal, &toLevel, &toAddVal, &upfromLevel,
                      &upfromAddVal, &uptoLevel, &uptoAddVal, &fightAdd, &lingpaiNeedVal, &yuanbaoNeedVal,
                      &gongxianNeedVal, &researchLabe, &needCount, &condNumLable})
    *field = label(i++);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  upIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  expIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  needIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 3);
  plat::LiveRef<Panel> self(this);
  if (plat::SceneObject* l = object(0)) {
    auto* list = l->GetOrAddComponent<NimblyLegionTechList>();
    list->OnDetailNimblyClick([self](const NimblyLegionTechPtr& tech) {
      if (Panel* p = self.get()) p->OnTechNimblyClick(tech);
    });
    techList = list;
  }
  fromObj = object(1);
  toObj = object(2);
  maxLevel = object(3);
  success = object(4);
  upfromObj = object(5);
  uptoObj = object(6);
  expList.clear();
  // The floating labels start at object 7 and the next fixed object is 14, so more than seven of
  // them would run into fightAddPanel. A missing object still adds an empty entry, which keeps the
  // positions.
  for (size_t k = 0; k < kFloatLabels; ++k) {
    plat::SceneObject* f = object(7 + k);
    expList.emplace_back(f ? f->GetOrAddComponent<NimblygetexpresultProp>() : nullptr);
  }
  fightAddPanel = object(14);
  gonaxianBtn = object(15);
  yuanbaoBtn = object(16);
  lingoaiBtn = object(17);
  research = object(18);
  const std::pair<plat::SceneObject*, void (Panel::*)()> toggles[] = {
      {gonaxianBtn.get(), &Panel::NimblyOnGongxianResearchType},
      {yuanbaoBtn.get(), &Panel::NimblyOnYuanbaoResearchType},
      {lingoaiBtn.get(), &Panel::NimblyOnLingpaiResearchType}};
  for (const auto& [obj, handler] : toggles) {
    plat::ui::Toggle* t = obj ? obj->GetComponent<plat::ui::Toggle>() : nullptr;
    if (!t) continue;
    // The callback keeps live references to both panel and toggle, and checks both before it uses
    // them.
    plat::LiveRef<plat::ui::Toggle> toggle(t);
    // A toggle turned off by its group says nothing: the one turned on chooses.
    t->onChange.Add([self, toggle, h = handler] {
      Panel* p = self.get();
      plat::ui::Toggle* tg = toggle.get();
      if (p && tg && tg->value()) (p->*h)();
    });
  }
  if (plat::SceneObject* s = o->Find(kSkeletonPath)) skeleton = s->GetComponent<plat::ui::SkeletonAnimation>();
  // Points click k at a panel method and returns a reference to the wrapper, which is empty when
  // the page has no such click. The inner handler keeps copies of self and handler, since it
  // outlives SetUp.
  auto wire = [&](size_t k, void (Panel::*handler)(plat::SceneObject*)) {
    OnClickWrapper* w = widget_steps::ClickAt(o, k);
    if (w)
      w->onClick = [self, handler](plat::SceneObject* sender) {
        if (Panel* p = self.get()) (p->*handler)(sender);
      };
    return plat::LiveRef<OnClickWrapper>(w);
  };
  researchBtn = wire(0, &Panel::OnResearchNimblyClick);
  addValBtn = wire(1, &Panel::OnValueAddNimblyClick);
  reduceValBtn = wire(2, &Panel::OnValueReduceNimblyClick);
  upClose = wire(3, &Panel::ClosesSuccessClick);
  input = plat::ui::At<plat::ui::InputField>(o, "inputs", 0);
  if (plat::ui::InputField* in = input.get())
    in->onChange.Add([self] {
      if (Panel* p = self.get()) p->OnInputChang();
    });
}

// ---- binding ----

void Panel::NimblyBindLegionTechValue(std::shared_ptr<NimblyLegionTechResp> techs, std::shared_ptr<NimblyLegionInfo> legion) {
  legionTech = techs ? std::move(techs) : std::make_shared<NimblyLegionTechResp>();
  legionInfo = legion ? std::move(legion) : std::make_shared<NimblyLegionInfo>();
  // A negative type means that nothing has been chosen yet, so the first bind selects tokens.
  // Later binds keep the player's choice.
  if (legionResearchType < 0) NimblyOnLingpaiResearchType();
  if (NimblyLegionTechList* list = techList.get()) {
    list->LegionLevel = legionInfo->level;
    list->UpdateList(std::vector<NimblyLegionTechPtr>(legionTech->techs), 0, false);
    if (!legionTech->techs.empty()) list->NimblyCheckedValue(legionTech->techs.front());
  } else if (!legionTech->techs.empty()) {
    // Without a list component there is no row to check, so the first tech is shown directly.
    OnTechNimblyClick(legionTech->techs.front());
  }
  StopMove();
}

void Panel::OnTechNimblyClick(const std::shared_ptr<NimblyLegionTech>& tech) {
  currentTech = tech;
  NimblybindTechDetail();
}

std::string Panel::BonusText(const std::string& techType, double value) {
  if (NimblyLegionTechTbl::getShowPercent(techType)) return DoubleToString(RoundHalfEven(value * 100, 1)) + "%";
  return DoubleToString(RoundHalfEven(value, 1));
}

std::shared_ptr<NimblyLegionResearch> Panel::Offer(int32_t researchType) const {
  switch (researchType) {
    case NimblyLegionResearchType::Token: return lingpai;
    case NimblyLegionResearchType::Gold: return yuanbao;
    case NimblyLegionResearchType::Contribution: return gongxian;
    default: return nullptr;
  }
}

// Tokens are limited by what the player holds, the other ways by what is left of the tech's offer.
// The result is never below 0, which std::clamp in OnInputChang needs, as its upper bound must not
// lie under the lower one.
int32_t Panel::AvailableCount(int32_t researchType) const {
  if (researchType == NimblyLegionResearchType::Token) return std::max(TokensHeld(), 0);
  std::shared_ptr<NimblyLegionResearch> offer = Offer(researchType);
  return offer ? std::max(offer->leaveCount, 0) : 0;
}

// A tech that needs no exp counts as full, which also avoids a division by zero. With 30 of 120
// exp the result is 0.25.
float Panel::Fill(const NimblyLegionTech& tech) {
  if (tech.needExp <= 0) return 1.0f;
  return static_cast<float>(tech.exp) / static_cast<float>(tech.needExp);
}

void Panel::NimblybindTechDetail() {
  // Cleared before the early return, so offers of the tech shown earlier can't be used for the new
  // one.
  lingpai = gongxian = yuanbao = nullptr;
  const NimblyLegionTech* t = currentTech.get();
  if (!t) return;
  // The first offer of each type is kept; later ones of the same type are ignored.
  for (const auto& r : t->researchs) {
    if (!r) continue;
    if (r->researchType == NimblyLegionResearchType::Token && !lingpai) lingpai = r;
    if (r->researchType == NimblyLegionResearchType::Gold && !yuanbao) yuanbao = r;
    if (r->researchType == NimblyLegionResearchType::Contribution && !gongxian) gongxian = r;
  }
  const std::string& type = t->techType;
  if (plat::ui::Sprite* s = icon.get()) NimblyLegionTechTbl::BindIcon(s, type);
  if (plat::ui::Sprite* s = upIcon.get()) s->SetSpriteName(NimblyLegionTechTbl::getUpIcon(type));
  SetText(techName, NimblyLegionTechTbl::getTechName(type));
  // At level 0 this label stays empty, while fromLevel below shows the 0.
  SetText(level, t->level < 1 ? std::string() : std::to_string(t->level));
  SetText(fromLevel, std::to_string(t->level));
  const int32_t tokens = TokensHeld();
  SetText(lingpaiNeedVal, StringFormatArgs("[ffdf7f]{0}[-]", tokens));
  const std::string total = L("legiontech_Totalvalue");
  SetText(yuanbaoNeedVal, StringFormatArgs(total, yuanbao ? yuanbao->leaveCount : 0, yuanbao ? yuanbao->totalCount : 0));
  SetText(gongxianNeedVal, StringFormatArgs(total, gongxian ? gongxian->leaveCount : 0, gongxian ? gongxian->totalCount : 0));
  // Each redraw sets the count back to everything available and so replaces a count chosen before.
  // It is skipped until a way to pay has been chosen.
  if (legionResearchType >= 0) {
    condNum = AvailableCount(legionResearchType);
    SetText(condNumLable, std::to_string(condNum));
  }
  const std::string now = BonusText(type, t->addVal);
  SetText(fromAddVal, now);
  // Below the top level the current and next values stand side by side with the exp, such as
  // "30/120". At the top only the maximum mark remains and the bar is full.
  if (t->level < t->maxLevel) {
    SetShown(maxLevel.get(), false);
    SetShown(fromObj.get(), true);
    SetShown(toObj.get(), true);
    SetText(toLevel, std::to_string(t->level + 1));
    SetText(toAddVal, BonusText(type, t->nextAddVal));
    SetText(exp, std::to_string(t->exp) + "/" + std::to_string(t->needExp));
    SetBar(Fill(*t));
  } else {
    SetShown(maxLevel.get(), true);
    SetShown(fromObj.get(), false);
    SetShown(toObj.get(), false);
    SetText(exp, std::string());
    SetBar(1.0f);
  }
  SetText(desc, StringFormatArgs(NimblyLegionTechTbl::getDesc(type), now));
  // Runs last because it reads the offers collected at the start of this method.
  NimblyrefreshResearchBtnStatus();
}

void Panel::NimblyrefreshResearchBtnStatus() {
  const NimblyLegionTech* t = currentTech.get();
  std::shared_ptr<NimblyLegionResearch> offer = Offer(legionResearchType);
  // NimblyResearch makes the same tests again on a tap and gives a hint for each, so a new
  // condition belongs in both places.
  const bool enabled = t && legionInfo && legionInfo->level >= t->needLegionLevel && offer && offer->leaveCount > 0 &&
                       t->level < t->currentLegionMaxTechLevel && t->level < t->maxLevel &&
                       NimblyLegionTechResearch::NimblyGetIsMoneyEnough(offer);
  SetText(researchLabe, L("legiontech_research_" + std::to_string(legionResearchType)));
  if (OnClickWrapper* w = researchBtn.get())
    NimblyButtonHelper::NimblySetButtonEnabled(w->sceneObject(), enabled, kEnabledSprite, kDisabledSprite, true);
}

// ---- the currency and the count ----

void Panel::ChooseWay(int32_t way, const char* sprite) {
  // Set before anything else, since the button refresh at the end reads this field and not the
  // parameter.
  legionResearchType = way;
  if (plat::ui::Sprite* s = needIcon.get()) {
    s->SetSpriteName(sprite);
    s->MakePixelPerfect();
  }
  std::shared_ptr<NimblyLegionResearch> offer = Offer(way);
  // Tokens show a fixed "1"; the other ways show the price from their offer, or 0 without one.
  SetText(needCount, way == NimblyLegionResearchType::Token ? std::string("1")
                                                             : std::to_string(offer ? offer->needVal : 0));
  condNum = AvailableCount(way);
  SetText(condNumLable, std::to_string(condNum));
  NimblyrefreshResearchBtnStatus();
}

void Panel::NimblyOnGongxianResearchType() { ChooseWay(NimblyLegionResearchType::Contribution, "ui_com_gongxian"); }
void Panel::NimblyOnYuanbaoResearchType() { ChooseWay(NimblyLegionResearchType::Gold, "ui_main_yuanbao"); }
void Panel::NimblyOnLingpaiResearchType() { ChooseWay(NimblyLegionResearchType::Token, "ui_com_lingpaiyanjiu"); }

void Panel::WriteCount() {
  if (plat::ui::InputField* in = input.get()) in->SetValue(std::to_string(condNum));
}

void Panel::OnInputChang() {
  plat::ui::InputField* in = input.get();
  if (!in) return;
  const std::string text = in->value();
  // An emptied field counts as 0 but is not written back, otherwise a "0" would appear as soon as
  // the player clears it to type a new number.
  if (text.empty()) {
    condNum = 0;
    return;
  }
  // With 5 available, "12" becomes 5, and "abc" becomes 0. The result is written back to the
  // field; reading that text again gives the same count, so a further change event settles at
  // once.
  condNum = std::clamp(ParseCount(text), 0, AvailableCount(legionResearchType));
  WriteCount();
}

void Panel::OnValueAddNimblyClick(plat::SceneObject*) {
  // The limit is worked out anew on each tap, so it follows tokens or offers that have changed
  // since the last one.
  if (condNum < AvailableCount(legionResearchType)) ++condNum;
  WriteCount();
}

void Panel::OnValueReduceNimblyClick(plat::SceneObject*) {
  if (condNum > 0) --condNum;
  WriteCount();
}

// ---- research ----

void Panel::OnResearchNimblyClick(plat::SceneObject*) { NimblyResearch(legionResearchType, condNum); }

// Fills the money message with the localised name of the chosen way, so that one text serves all
// of them.
std::string Panel::CostHint(int32_t researchType) const {
  return StringFormatArgs(L("legiontech_" + std::to_string(NimblyLegionResearchStatus::MoneyNotEnough)),
                          L("legiontech_researchtype_" + std::to_string(researchType)));
}

void Panel::NimblyResearch(int32_t researchType, int32_t count) {
  const NimblyLegionTech* t = currentTech.get();
  if (!t) return;
  std::shared_ptr<NimblyLegionResearch> offer = Offer(researchType);
  const int32_t left = offer ? offer->leaveCount : 0;
  const int32_t legionLevel = legionInfo ? legionInfo->level : 0;
  // -1 stands for no refusal. The order of the tests decides which hint appears when several
  // apply: with legion level 3 where 5 is needed and a count of 0, the player is told about the
  // legion level. Money is tested last.
  int32_t refusal = -1;
  if (legionLevel < t->needLegionLevel)
    refusal = NimblyLegionResearchStatus::LegionLevelTooLow;
  else if (count < 1 || count > left)
    refusal = NimblyLegionResearchStatus::NoCount;
  else if (t->level >= t->currentLegionMaxTechLevel)
    refusal = NimblyLegionResearchStatus::CurrentLegionMaxTechLevel;
  else if (t->level >= t->maxLevel)
    refusal = NimblyLegionResearchStatus::MaxTechLevel;
  else if (!NimblyLegionTechResearch::NimblyGetIsMoneyEnough(offer))
    refusal = NimblyLegionResearchStatus::MoneyNotEnough;
  // Handled apart from the other refusals because its text needs the name of the currency.
  if (refusal == NimblyLegionResearchStatus::MoneyNotEnough) return legion_steps::Float(CostHint(researchType));
  if (refusal >= 0) return legion_steps::Float(L("legiontech_" + std::to_string(refusal)));
  NimblyDoResearch(researchType, count);
}

void Panel::NimblyDoResearch(int32_t researchType, int32_t count) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyLegionTech* t = currentTech.get();
  if (!h || !t) return;
  // Taken before the request goes out, because the reply overwrites the tech, and the bar and the
  // level-up panel still need the old values to start from.
  Before before;
  before.level = t->level;
  before.addVal = t->addVal;
  before.fill = Fill(*t);
  // NimblyShowFightAdd compares against this value once the reply has been animated.
  oldFight = TopFight();
  plat::LiveRef<Panel> self(this);
  // A single research has its own call and a reply with one status. Larger counts use the batch
  // call, which answers with a list of results.
  if (count == 1) {
    h->NimblyLegionResearch(
        researchType, t->techType,
        [self, before, researchType](std::shared_ptr<NimblyLegionResearchResp> reply) {
          Panel* p = self.get();
          if (p && reply) p->OnSingleReply(*reply, before, researchType);
        },
        nullptr);
  } else {
    h->NimblyLegionResearchten(
        researchType, t->techType, count,
        [self, before, researchType](std::shared_ptr<NimblyListLegionResearchResp> reply) {
          Panel* p = self.get();
          if (p && reply) p->OnMultiReply(*reply, before, researchType);
        },
        nullptr);
  }
}

// Called when the bar has finished. The redraw sets bar, level and bonus to their final state, so
// running it earlier would cut the animation short.
void Panel::AfterBar(bool fightCheck) {
  if (fightCheck) NimblyShowFightAdd();
  NimblyUpdateValue();
}

void Panel::OnSingleReply(const NimblyLegionResearchResp& reply, const Before& before, int32_t researchType) {
  NimblyrefreshResearchBtnStatus();
  auto result = std::make_shared<NimblyLegionResearchResult>();
  result->status = reply.status;
  result->multiple = reply.multiple;
  result->addExp = reply.addExp;
  const bool levelUp = reply.status == NimblyLegionResearchStatus::LevelUp;
  if (Gained(reply.status)) {
    // Has to come before the bar and ShowLevelUp, as both read the new level and exp from
    // currentTech. They rely on this call changing the tech that currentTech points to.
    if (legionTech) legionTech->UpdateTech(reply.tech);
    plat::LiveRef<Panel> self(this);
    // A bar still moving from an earlier research is stopped first; two routines would otherwise
    // set the fill in turn.
    StopRoutine(kBarRoutine);
    StartRoutine(kBarRoutine, expMoving(before.level, before.fill, [self, levelUp] {
                   if (Panel* p = self.get()) p->AfterBar(levelUp);
                 }));
  }
  switch (reply.status) {
    case NimblyLegionResearchStatus::MoneyNotEnough:
      legion_steps::Float(CostHint(researchType));
      break;
    case NimblyLegionResearchStatus::AddExp:
      // Plain exp floats at once on the first label. A level-up goes through floatExpOne instead,
      // which waits and takes the labels in turn.
      if (!expList.empty())
        if (NimblygetexpresultProp* f = expList[0].get()) {
          f->sceneObject()->SetActive(true);
          f->NimblyBindValue(result->addExp, result->multiple, false);
        }
      break;
    case NimblyLegionResearchStatus::LevelUp:
      StopRoutine(kFloatOneRoutine);
      StartRoutine(kFloatOneRoutine, floatExpOne(result));
      ShowLevelUp(before);
      break;
    default:
      legion_steps::Float(L("legiontech_" + std::to_string(reply.status)));
      break;
  }
}

void Panel::OnMultiReply(const NimblyListLegionResearchResp& reply, const Before& before, int32_t researchType) {
  NimblyrefreshResearchBtnStatus();
  const auto& results = reply.results;
  // Without results there is nothing to animate or report.
  if (results.empty()) return;
  auto statusOf = [](const std::shared_ptr<NimblyLegionResearchResult>& r) { return r ? r->status : -1; };
  // The first result decides whether the batch had any effect worth a new tech state and a moving
  // bar.
  if (Gained(statusOf(results.front()))) {
    if (legionTech) legionTech->UpdateTech(reply.tech);
    plat::LiveRef<Panel> self(this);
    StopRoutine(kBarRoutine);
    StartRoutine(kBarRoutine, expMoving(before.level, before.fill, [self] {
                   if (Panel* p = self.get()) p->AfterBar(true);
                 }));
  }
  // Finds the end of the part to float, one past the last result that gained something. For gain,
  // refusal, gain, refusal it becomes 3, so the first three results are passed on, including the
  // refusal between the gains.
  size_t shown = 0;
  for (size_t i = 0; i < results.size(); ++i)
    if (Gained(statusOf(results[i]))) shown = i + 1;
  if (shown > 0) {
    StopRoutine(kFloatRoutine);
    StartRoutine(kFloatRoutine, floatExp(std::vector<std::shared_ptr<NimblyLegionResearchResult>>(
                                    results.begin(), results.begin() + static_cast<std::ptrdiff_t>(shown))));
  }
  // The last result picks the closing message. Any status other than missing money or a level-up
  // shows its own text with the exp of all results added up, so 10, 20 and 10 give 40.
  const int32_t last = statusOf(results.back());
  if (last == NimblyLegionResearchStatus::MoneyNotEnough) {
    legion_steps::Float(CostHint(researchType));
  } else if (last == NimblyLegionResearchStatus::LevelUp) {
    ShowLevelUp(before);
    if (plat::ui::SkeletonAnimation* s = skeleton.get()) s->SetAnimation(0, kLevelUpAnimation, false);
  } else {
    int64_t sum = 0;
    for (const auto& r : results)
      if (r) sum += r->addExp;
    legion_steps::Float(StringFormatArgs(L("legiontech_" + std::to_string(last)), sum));
  }
}

// The left side takes the level and bonus from before the research, the right side those of the
// updated tech. When the tech has reached its top level the right side is hidden and the left one
// moves to its place for standing alone.
void Panel::ShowLevelUp(const Before& before) {
  const NimblyLegionTech* t = currentTech.get();
  SetShown(success.get(), true);
  SetText(upfromLevel, std::to_string(before.level));
  SetText(upfromAddVal, BonusText(t ? t->techType : std::string(), before.addVal));
  SetShown(upfromObj.get(), true);
  if (t && t->level < t->maxLevel) {
    SetShown(uptoObj.get(), true);
    SetX(upfromObj.get(), kUpFromWithNext);
    SetText(uptoLevel, std::to_string(t->level));
    SetText(uptoAddVal, BonusText(t->techType, t->addVal));
  } else {
    SetShown(uptoObj.get(), false);
    SetX(upfromObj.get(), kUpFromAtTop);
  }
  // Restarts the closing timer, so a second level-up soon after the first gets its full time on
  // screen.
  StopRoutine(kCloseRoutine);
  StartRoutine(kCloseRoutine, CloseSuccess());
}

void Panel::NimblyUpdateValue() {
  generals_detail::RefreshCurrencyBar();
  NimblybindTechDetail();
  if (NimblyLegionTechList* list = techList.get(); list && currentTech) list->NimblyUpdateValue(currentTech);
}

void Panel::NimblyShowFightAdd() {
  // Nothing is shown unless the fight value rose: 1200 to 1350 shows "+150", an equal or lower
  // value shows nothing.
  newFight = TopFight();
  if (newFight <= oldFight) return;
  StopRoutine(kFightRoutine);
  StartRoutine(kFightRoutine, FightAdd(newFight - oldFight));
}

void Panel::ClosesSuccessClick(plat::SceneObject*) {
  // Drops the timer along with the panel, leaving no closing step pending after a manual close.
  StopRoutine(kCloseRoutine);
  SetShown(success.get(), false);
}

void Panel::StopMove() {
  if (!sceneObject()->activeInHierarchy()) return;
  for (const auto& f : expList)
    if (NimblygetexpresultProp* p = f.get()) p->NimblyBindValue(0, 0, true);
}

// ---- the timed steps ----

void Panel::SetBar(float fill) {
  barFill = fill;
  if (plat::ui::Sprite* s = expIcon.get()) s->SetFillAmount(fill);
}

// Moves the bar from the old fill to the new one in kBarSteps equal steps, one per frame. Without
// a current tech the step is 0 and the bar stays put, but onFinished still runs.
plat::Routine Panel::expMoving(int32_t oldLevel, float oldRate, std::function<void()> onFinished) {
  SetBar(oldRate);
  float step = 0;
  if (const NimblyLegionTech* t = currentTech.get()) {
    const float ratio = Fill(*t);
    // Each level gained adds one full bar to the way. From level 3 at 0.8 to level 4 at 0.3 that
    // is 0.3 + 1 - 0.8 = 0.5, divided over the steps.
    step = t->level > oldLevel ? (ratio + static_cast<float>(t->level - oldLevel) - oldRate) / kBarSteps
                               : (ratio - oldRate) / kBarSteps;
  }
  float fill = oldRate;
  for (int i = 0; i < kBarSteps; ++i) {
    co_yield plat::NextFrame();
    fill += step;
    // Passing the full mark starts the bar again from the left, so the example above ends at 1.3 -
    // 1 = 0.3.
    if (fill > 1) fill -= 1;
    SetBar(fill);
  }
  // Gives the last position a frame of its own before the redraw.
  co_yield plat::NextFrame();
  if (onFinished) onFinished();
}

// Takes the results by value, since the routine runs on long after the reply they came from is
// gone.
plat::Routine Panel::floatExp(std::vector<std::shared_ptr<NimblyLegionResearchResult>> results) {
  co_yield plat::WaitSeconds(kFloatFirstGame);
  if (enabled()) co_yield plat::WaitRealSeconds(kFloatSpacing);
  for (size_t i = 0; i < results.size(); ++i) {
    if (i > 0 && enabled()) co_yield plat::WaitRealSeconds(kFloatSpacing);
    // Reuses the labels in a circle: if there are 7, the eighth result goes back to the first. A
    // missing label or result is skipped, though its pause has already been spent.
    NimblygetexpresultProp* f = expList.empty() ? nullptr : expList[i % expList.size()].get();
    if (!f || !results[i]) continue;
    f->sceneObject()->SetActive(true);
    f->NimblyBindValue(results[i]->addExp, results[i]->multiple, false);
  }
}

plat::Routine Panel::floatExpOne(std::shared_ptr<NimblyLegionResearchResult> result) {
  co_yield plat::WaitSeconds(kFloatOneSeconds);
  if (!expList.empty() && result) {
    const size_t at = static_cast<size_t>(floatIndex) % expList.size();
    if (NimblygetexpresultProp* f = expList[at].get()) {
      f->sceneObject()->SetActive(true);
      f->NimblyBindValue(result->addExp, result->multiple, false);
    }
  }
  // Moves on after the wait, so a routine stopped before it shows anything leaves the same label
  // for the next one.
  floatIndex = (floatIndex + 1) % static_cast<int32_t>(kFloatLabels);
}

plat::Routine Panel::FightAdd(int64_t gain) {
  plat::SceneObject* o = fightAddPanel.get();
  if (!o) co_return;
  SetShown(o, true);
  SetText(fightAdd, "+" + std::to_string(gain));
  const float start = generals_detail::RealNow();
  // The height follows from the time passed and not from the number of frames, so a slow frame
  // rate doesn't make the display last longer.
  while (true) {
    const float elapsed = generals_detail::RealNow() - start;
    if (elapsed >= kFightSeconds) break;
    o->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, kFightHeight, elapsed), 0});
    co_yield plat::NextFrame();
  }
  SetShown(o, false);
}

plat::Routine Panel::CloseSuccess() {
  co_yield plat::WaitSeconds(kCloseSeconds);
  SetShown(success.get(), false);
}
