/*
 * Edits four legion settings on a private copy of the record and sends them to the server in one
 * request. SetUp must run first, because binding draws into the widgets found there. The join
 * condition and the needed level are written straight into the copy, while the flag waits in
 * flagName and the declaration in the input, so both can be compared with the bound values. Edits
 * go through SetChanged, which unlocks the save button, and the record in a successful reply is
 * handed on through doUpdate.
 */
#include "guild/legion/legionsetNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "guild/legion/NimblyLegionFlagHelper.h"
#include "guild/legion/detail/LegionSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/WidgetSteps.h"

using legion_steps::L;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

constexpr int32_t kLowestCond = NimblyAddLegionCond::cond_verification;
constexpr int32_t kHighestCond = NimblyAddLegionCond::cond_nobody;

}  // namespace

int32_t legionsetNimblyUIManager::MaxLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto* sys = h ? h->NimblySysInfo().get() : nullptr;
  return sys ? sys->maxWuJiangLevel : 0;
}

void legionsetNimblyUIManager::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  decLabel = At<plat::ui::Label>(o, "labels", 0);
  condLabel = At<plat::ui::Label>(o, "labels", 1);
  levelCondLabel = At<plat::ui::Label>(o, "labels", 2);
  decInput = At<plat::ui::InputField>(o, "inputs", 0);
  condLeft = plat::ui::ObjectAt(o, "objects", 0);
  condRight = plat::ui::ObjectAt(o, "objects", 1);
  levelCondLeft = plat::ui::ObjectAt(o, "objects", 2);
  levelCondRight = plat::ui::ObjectAt(o, "objects", 3);
  changeBtn = plat::ui::ObjectAt(o, "objects", 4);
  if (plat::SceneObject* list = plat::ui::ObjectAt(o, "objects", 5)) flagList = list->GetOrAddComponent<NimblyLegionFlagList>();
  plat::LiveRef<legionsetNimblyUIManager> self(this);
  // Each click handler keeps its own copy of self, since the local one is gone by the time a
  // button is pressed. An index without a click wrapper gives null and stays unwired.
  auto wire = [&self](size_t i, void (legionsetNimblyUIManager::*handler)(plat::SceneObject*)) -> OnClickWrapper* {
    OnClickWrapper* w = widget_steps::ClickAt(self.get()->sceneObject(), i);
    if (w)
      w->onClick = [self, handler](plat::SceneObject* sender) {
        if (legionsetNimblyUIManager* p = self.get()) (p->*handler)(sender);
      };
    return w;
  };
  wire(0, &legionsetNimblyUIManager::OnCondLeftNimblyClick);
  wire(1, &legionsetNimblyUIManager::OnCondRightNimblyClick);
  wire(2, &legionsetNimblyUIManager::OnLevelCondLeftNimblyClick);
  wire(3, &legionsetNimblyUIManager::OnLevelCondRightNimblyClick);
  onChangeBtnNimblyClick = wire(4, &legionsetNimblyUIManager::OnSureBtnNimblyClick);
}

void legionsetNimblyUIManager::NimblyBindValue(const std::shared_ptr<NimblyLegionInfo>& info, UpdateAction update) {
  // The copy keeps unsaved edits out of the caller's record. A null info leaves a default record,
  // so the panel can still draw.
  legionInfo = std::make_shared<NimblyLegionInfo>();
  if (info) legionInfo->CopyFrom(*info);
  doUpdate = std::move(update);
  flags = NimblyLegionFlagHelper::NimblyBuildFlags();
  if (NimblyLegionFlagList* list = flagList.get()) {
    // The list's handler is taken off while the rows are filled and the legion's own flag is
    // checked, so that neither step can count as a choice by the player. BindValue puts the
    // handler back.
    list->OnDetailNimblyClick(nullptr);
    list->UpdateList(flags, 0, false);
    list->Reposition();
    auto current = std::find_if(flags.begin(), flags.end(), [&](const NimblyLegionFlagPtr& f) { return f->name == legionInfo->flag; });
    if (current != flags.end()) list->NimblyCheckedValue(*current);
  }
  BindValue();
}

void legionsetNimblyUIManager::BindValue() {
  if (!legionInfo) return;
  flagName = legionInfo->flag;
  SetText(decLabel, EscapeMarkup(legionInfo->declaration));
  plat::LiveRef<legionsetNimblyUIManager> self(this);
  if (plat::ui::InputField* input = decInput.get()) {
    // Filling the input cannot mark the panel changed, because OnInputChange ignores text equal to
    // the record's declaration.
    input->SetValue(legionInfo->declaration);
    // Add appends a listener, so without this mark a second binding would make OnInputChange run
    // twice for each edit.
    if (!inputBound_) {
      inputBound_ = true;
      input->onChange.Add([self] {
        if (legionsetNimblyUIManager* p = self.get()) p->OnInputChange();
      });
    }
  }
  if (NimblyLegionFlagList* list = flagList.get())
    list->OnDetailNimblyClick([self](const NimblyLegionFlagPtr& flag) {
      if (legionsetNimblyUIManager* p = self.get()) p->OnSelectFlagNimblyClick(flag);
    });
  BindCond();
  BindLevelCond();
  NimblyButtonHelper::NimblySetButtonEnabledOrange(changeBtn.get(), changed);
}

// Reads legionInfo without a null test, as BindLevelCond does, so callers must check it first.
void legionsetNimblyUIManager::BindCond() {
  const int32_t cond = legionInfo->addLegionCond;
  SetShown(condLeft.get(), cond > kLowestCond);
  SetShown(condRight.get(), cond < kHighestCond);
  SetText(condLabel, L("addLegionCond_" + std::to_string(cond)));
}

void legionsetNimblyUIManager::BindLevelCond() {
  const int32_t needLevel = legionInfo->needLevel;
  const bool aboveOne = needLevel > 1;
  SetShown(levelCondLeft.get(), aboveOne);
  // At level 1 the right arrow shows whatever the limit is. With a limit of 60, level 30 shows
  // both arrows and level 60 only the left one.
  SetShown(levelCondRight.get(), !aboveOne || needLevel < MaxLevel());
  SetText(levelCondLabel, std::to_string(needLevel));
}

void legionsetNimblyUIManager::SetChanged() {
  // Nothing sets this back to false, so returning to the original value still leaves the save
  // open.
  changed = true;
  NimblyButtonHelper::NimblySetButtonEnabled(changeBtn.get(), true, kEnabledSprite, kDisabledSprite);
}

void legionsetNimblyUIManager::OnInputChange() {
  const std::string text = decInput ? decInput->value() : std::string();
  SetText(decLabel, EscapeMarkup(text));
  // An empty text still empties the label above but does not unlock the save.
  if (legionInfo && !text.empty() && text != legionInfo->declaration) SetChanged();
}

void legionsetNimblyUIManager::OnSelectFlagNimblyClick(const NimblyLegionFlagPtr& flag) {
  if (!flag || !legionInfo) return;
  // The choice stays out of legionInfo, so the test below keeps comparing with the flag that was
  // bound.
  flagName = flag->name;
  if (flagName != legionInfo->flag) SetChanged();
}

// An arrow moves the value one step within its range (a value sent outside the range comes back
// to its nearest end), redraws and marks the panel changed, also at a bound where nothing moved.
void legionsetNimblyUIManager::OnCondLeftNimblyClick(plat::SceneObject*) {
  if (!legionInfo) return;
  int32_t& cond = legionInfo->addLegionCond;
  // With the range 0 to 2, a value of 5 becomes clamp(4, 0, 2), which is 2.
  if (cond > kLowestCond) cond = std::clamp(cond - 1, kLowestCond, kHighestCond);
  BindCond();
  SetChanged();
}

void legionsetNimblyUIManager::OnCondRightNimblyClick(plat::SceneObject*) {
  if (!legionInfo) return;
  int32_t& cond = legionInfo->addLegionCond;
  // With the same range, -3 becomes clamp(-2, 0, 2), which is 0.
  if (cond < kHighestCond) cond = std::clamp(cond + 1, kLowestCond, kHighestCond);
  BindCond();
  SetChanged();
}

void legionsetNimblyUIManager::OnLevelCondLeftNimblyClick(plat::SceneObject*) {
  if (!legionInfo) return;
  int32_t& needLevel = legionInfo->needLevel;
  if (needLevel > 1) {
    const int32_t top = MaxLevel();
    // With a top of 60, level 80 becomes min(79, 60) = 60 and level 30 becomes 29. A top of 0
    // means the limit is not known, so the level just drops by one.
    needLevel = top >= 1 ? std::min(needLevel - 1, top) : needLevel - 1;
  }
  BindLevelCond();
  SetChanged();
}

void legionsetNimblyUIManager::OnLevelCondRightNimblyClick(plat::SceneObject*) {
  if (!legionInfo) return;
  int32_t& needLevel = legionInfo->needLevel;
  // With a limit of 60, level -4 becomes max(1, -3) = 1. While the limit is 0, level 1 cannot
  // rise.
  if (needLevel < MaxLevel()) needLevel = std::max(1, needLevel + 1);
  BindLevelCond();
  SetChanged();
}

void legionsetNimblyUIManager::OnSureBtnNimblyClick(plat::SceneObject*) {
  if (!legionInfo) return;
  if (!changed) return legion_steps::Warn("Legion_noChange");
  const std::string text = decInput ? decInput->value() : std::string();
  // The length is checked on the text as typed; the filter is applied only when the request is
  // filled.
  const int32_t length = legion_steps::DeclarationLength(text);
  if (text.empty() || length < kMinDeclaration) return legion_steps::Warn("Legion_decMin");
  if (length > kMaxDeclaration) return legion_steps::Warn("Legion_decMax");
  auto req = std::make_shared<LegionSetReq>();
  req->playerId = legion_steps::OwnPlayerId();
  req->armyId = legionInfo->id;
  req->flag = flagName;
  req->addCond = legionInfo->addLegionCond;
  req->needLevel = legionInfo->needLevel;
  req->declaration = legion_steps::Filtered(text);
  plat::LiveRef<legionsetNimblyUIManager> self(this);
  // The reply may come after the panel is gone, and is then dropped without a warning or an
  // update. A status of 3, if not the success value, would warn with "LegionSetStatus_3" and skip
  // doUpdate.
  legion_steps::Send<LegionSetReq, LegionSetResp>("legionSet", std::move(req), [self](std::shared_ptr<LegionSetResp> resp) {
    legionsetNimblyUIManager* p = self.get();
    if (!p || !resp) return;
    if (resp->status != LegionSetStatus::status_success)
      return legion_steps::Warn("LegionSetStatus_" + std::to_string(resp->status));
    if (p->doUpdate && resp->legion) p->doUpdate(resp->legion);
  });
}
