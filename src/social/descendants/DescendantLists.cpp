/*
 * Draws the rows of the unmarried and the married descendant lists. SetUp finds a row's widgets by
 * list name and position, and NimblyDoBindValue fills them from a shared Descendant, putting
 * localised texts where a name, a master or a value is missing. An unmarried row also owns at most
 * one countdown routine: binding stops it, ShowTime starts it, and the routine ends by binding the
 * row once more. Both row types draw their heads through descendant::BindHead.
 */
#include "social/descendants/DescendantLists.h"

#include "core/Format.h"
#include "core/TimeTools.h"
#include "platform/widgets/WidgetLists.h"
#include "records/DescendantKeys.h"
#include "core/SysDelegate.h"
#include "resources/NimblyAtlasHelper.h"
#include "social/descendants/DescendantImages.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;
using widget_steps::ClickAt;
using widget_steps::SetShown;
using widget_steps::SetText;

std::string L(const char* key) { return SysDelegate::Localised(key); }

std::string MasterTitle(const std::string& master) {
  return master.empty() ? L("Descendant_Unknown") : NimblyDropHelper::NimblyDropTitle(master);
}

std::string NameOr(const std::string& name) { return name.empty() ? L("Descendant_GetnNme") : name; }

// The limit of 1 on leaveTime mirrors the countdown's own end at 0 or below. Because of that, the
// bind made by a countdown that has run out cannot start another one.
bool Grows(const Descendant& d) {
  return d.stageInfo && d.stageInfo->stage == 0 && !d.name.empty() && d.stageInfo->leaveTime >= 1;
}

using descendant::BindHead;

}  // namespace

// One record serves both heads of a married row: isPartner picks whose atlas, icon and frame
// colour are used.
void descendant::BindHead(plat::ui::Sprite* icon, plat::ui::Sprite* frame, const Descendant& d, bool isPartner) {
  NimblyAtlasHelper::NimblyBindSprite(icon, descendant::GetHeadAtlas(d, isPartner), descendant::GetHeadIcon(d, isPartner),
                                      false);
  NimblyStarHelper::NimblyBindHeadFrame(frame, descendant::GetColorID(d, isPartner), false);
}

// ---- unmarried rows ----

void NimblyUnderageDescendantItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  qualityLabel = At<plat::ui::Label>(o, "labels", 1);
  stateLabel = At<plat::ui::Label>(o, "labels", 2);
  masterLabel = At<plat::ui::Label>(o, "labels", 3);
  stageLabel = At<plat::ui::Label>(o, "labels", 4);
  qualityValueLabel = At<plat::ui::Label>(o, "labels", 5);
  timeLabel = At<plat::ui::Label>(o, "labels", 6);
  progressLabel = At<plat::ui::Label>(o, "labels", 7);
  checkObj = ObjectAt(o, "objects", 0);
  progress_0 = ObjectAt(o, "objects", 1);
  progress_1 = ObjectAt(o, "objects", 2);
  headIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  headFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  onDetailNimblyClick = ClickAt(o, 0);
}

std::string NimblyUnderageDescendantItem::TimeText(int64_t leaveTime) {
  // Milliseconds are cut down to whole seconds, and a negative time counts as 0. For example
  // 3725000 gives 3725 s and the text 01:02:05, 90000000 (25 hours) gives 01:00:00, and 999 gives
  // 00:00:00.
  const int64_t s = leaveTime > 0 ? leaveTime / 1000 : 0;
  using LocalUtils::Utils::NimblyCompleteZero;
  return StringFormatArgs("{0}:{1}:{2}", NimblyCompleteZero(s / 3600 % 24), NimblyCompleteZero(s / 60 % 60),
                          NimblyCompleteZero(s % 60));
}

void NimblyUnderageDescendantItem::StopCountdown() {
  if (countdown_) StopRoutine(countdown_);
  // Clearing the handle makes a second call find nothing to stop.
  countdown_ = {};
}

void NimblyUnderageDescendantItem::NimblyDoBindValue(const DescendantPtr& d) {
  // A recycled row never keeps counting, or showing the time, of the descendant it drew before;
  // a growing newborn's countdown writes its time again in its first step.
  StopCountdown();
  SetText(timeLabel, std::string());
  // Stored before the null check, so that binding null also leaves ShowTime with nothing to count.
  data = d;
  if (!d) return;
  // A descendant without stage info is drawn like a newborn, but Grows turns it down, so it gets
  // no countdown.
  const int32_t stage = d->stageInfo ? d->stageInfo->stage : 0;
  SetText(stageLabel, L("Descendant_stage") + std::to_string(stage));
  const std::string quality = L("Descendant_Quality") + std::to_string(d->qulity);
  const StageInfo* s = d->stageInfo.get();
  // Reached includes equality, so 10 of 10 counts. Missing stage info counts as not reached.
  const bool reached = s && s->curValue >= s->maxValue;
  if (stage == 0) {
    SetShown(progress_0.get(), true);
    SetShown(progress_1.get(), false);
    SetText(qualityLabel, d->name.empty() ? L("Descendant_Unknown") : quality);
    SetText(stateLabel, L("Descendant_CurStage0"));
    if (Grows(*d)) {
      // ShowTime refuses a row that is not active in the hierarchy, so the row has to be switched
      // on before the call.
      if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
      ShowTime();
    }
  } else if (stage == 3 || stage == 4) {
    // Neither progress object is used in these stages and the state text tells it all: 5 of 10
    // gives CurStage1, 10 of 10 gives CurStage3 when the descendant is posted and CurStage2 when
    // it is not.
    SetShown(progress_0.get(), false);
    SetShown(progress_1.get(), false);
    SetText(qualityLabel, quality);
    SetText(stateLabel, !reached                      ? L("Descendant_CurStage1")
                        : descendant::IsPostInfo(*d) ? L("Descendant_CurStage3")
                                                     : L("Descendant_CurStage2"));
  } else {
    // The remaining stages show current and maximum value as text, such as 5/10, and know only two
    // states, since posting is looked at for stages 3 and 4 alone.
    SetShown(progress_0.get(), false);
    SetShown(progress_1.get(), true);
    SetText(progressLabel, s ? std::to_string(s->curValue) + "/" + std::to_string(s->maxValue) : std::string("0/0"));
    SetText(qualityLabel, quality);
    SetText(stateLabel, reached ? L("Descendant_CurStage2") : L("Descendant_CurStage1"));
  }
  SetText(nameLabel, NameOr(d->name));
  SetText(masterLabel, MasterTitle(d->master));
  // A value of 0 stands for not known yet and is never printed as a number.
  SetText(qualityValueLabel, d->qulityValue != 0 ? std::to_string(d->qulityValue) : L("Descendant_Unknown"));
  BindHead(headIcon.get(), headFrame.get(), *d, false);
}

void NimblyUnderageDescendantItem::ShowTime() {
  // Stopping comes before the checks, so a start that is refused still ends the old countdown, and
  // two routines never write the same label.
  StopCountdown();
  if (!data || !enabled() || !sceneObject()->activeInHierarchy()) return;
  countdown_ = StartRoutine(ShowChildTime(data));
}

plat::Routine NimblyUnderageDescendantItem::ShowChildTime(DescendantPtr d) {
  while (true) {
    // The loop only reads leaveTime and never lowers it. Each second it looks at the shared record
    // again, so a change of stage or time made elsewhere shows at the next step.
    if (!d->stageInfo || d->stageInfo->stage != 0 || d->stageInfo->leaveTime <= 0 || !enabled()) {
      SetText(timeLabel, std::string());
      // The handle is dropped before the bind below, because binding calls StopCountdown, which
      // would otherwise stop the very routine that is running here.
      countdown_ = {};
      NimblyDoBindValue(d);
      co_return;
    }
    SetText(timeLabel, TimeText(d->stageInfo->leaveTime));
    co_yield plat::WaitSeconds(1);
  }
}

void NimblyUnderageDescendantList::ShowTimeRecored() {
  // Null entries and rows that hold no descendant are passed over. The other rows still go through
  // ShowTime's own checks, so inactive ones do not start.
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyUnderageDescendantItem>() : nullptr; row && row->data) row->ShowTime();
}

// ---- married rows ----

void NimblyAdultDescendantItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  checkObj = ObjectAt(o, "objects", 0);
  if (plat::SceneObject* t = ObjectAt(o, "objects", 1)) childAptitude = t->GetOrAddComponent<ChildShowAptitude>();
  if (plat::SceneObject* t = ObjectAt(o, "objects", 2)) partnerAptitude = t->GetOrAddComponent<ChildShowAptitude>();
  childIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  childFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  partnerIcon = At<plat::ui::Sprite>(o, "sprites", 2);
  partnerFrame = At<plat::ui::Sprite>(o, "sprites", 3);
  childName = At<plat::ui::Label>(o, "labels", 0);
  partnerName = At<plat::ui::Label>(o, "labels", 1);
  masterLabel = At<plat::ui::Label>(o, "labels", 2);
  stageLabel = At<plat::ui::Label>(o, "labels", 3);
  totalLabel = At<plat::ui::Label>(o, "labels", 4);
  onDetailNimblyClick = ClickAt(o, 0);
}

void NimblyAdultDescendantItem::NimblyDoBindValue(const DescendantPtr& d) {
  // Past this check stageInfo and partner are read without further tests, so IsMarried has to be
  // true only for records that have both.
  if (!d || !descendant::IsMarried(*d)) {
    for (auto* l : {childName.get(), partnerName.get(), masterLabel.get(), stageLabel.get(), totalLabel.get()})
      SetText(l, std::string());
    return;
  }
  SetText(stageLabel, L("Descendant_stage") + std::to_string(d->stageInfo->stage));
  SetText(childName, NameOr(d->name));
  SetText(partnerName, NameOr(d->partner->name));
  SetText(masterLabel, MasterTitle(d->master));
  // The total adds both partners, so 120 and 95 show 215. When the descendant's own value is 0 the
  // unknown text appears instead of a sum.
  SetText(totalLabel, d->qulityValue != 0 ? std::to_string(d->qulityValue + d->partner->qulityValue)
                                          : L("Descendant_Unknown"));
  BindHead(childIcon.get(), childFrame.get(), *d, false);
  BindHead(partnerIcon.get(), partnerFrame.get(), *d, true);
  if (ChildShowAptitude* t = childAptitude.get()) t->BindValue(d, false);
  if (ChildShowAptitude* t = partnerAptitude.get()) t->BindValue(d, true);
}
