/*
 * Drives the speech bubble over the shown general and picks the line it speaks. The manager reads
 * the dialog table at creation into lists keyed by name and light time. Binding the bubble checks
 * its values, sets or clears the click, and asks the manager for a random line; a click only runs
 * the action handed in with the values.
 */
#include "meta/activities/NimblyFreePowerDialog.h"

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LightmapInfo.h"
#include "records/TimedModes.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

void NimblyFreePowerDialog::Bind() {
  auto* lists = GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  lbName = lists->At<plat::ui::Label>("labels", 0);
  text = lists->At<plat::ui::Label>("labels", 1);
  fx = lists->At<UI3DFX>("effects", 0);
  if (plat::SceneObject* c = lists->ObjectAt("clicks", 0)) onClickWrapper = c->GetOrAddComponent<OnClickWrapper>();
}

void NimblyFreePowerDialog::NimblyDoBindValue(const Pars& pars) {
  // Looks the widgets up here when neither label is known, so a bind also works before SetUp.
  if (!lbName && !text) Bind();
  if (pars.size() < 4 || !pars[2].IsText() || !pars[3].IsEnumOf<LightmapTime>()) {
    Debuger::Log("free-power bubble values dropped: it binds with [action, state, string name, LightmapTime]", this,
                 LogLevel::Error);
    return;
  }
  doAction = pars[0].As<FreePowerAction>();
  resp = pars[1].As<NimblyFreePowerResp>();
  wujiangName = pars[2].AsText();
  lightTime = static_cast<int32_t>(pars[3].AsEnum<LightmapTime>());
  // Clickable only while a claim window is open.
  if (OnClickWrapper* w = onClickWrapper.get()) {
    if (resp && resp->timesup) {
      plat::LiveRef<NimblyFreePowerDialog> self(this);
      w->onClick = [self](plat::SceneObject* o) {
        if (NimblyFreePowerDialog* d = self.get()) d->NimblyDoActionClick(o);
      };
    } else {
      // Drops a handler left by an earlier bind, so a bubble bound again outside a claim window no
      // longer runs the claim.
      w->onClick = nullptr;
    }
  }
  // The lines are looked up by this displayed title, not by wujiangName, so the table's wujiang
  // column must hold the same text.
  const std::string shown = NimblyDropHelper::NimblyDropTitle(wujiangName);
  if (plat::ui::Label* l = lbName.get()) l->SetText(shown);
  if (plat::ui::Label* l = text.get())
    l->SetText(NimblyFreePowerDialogManager::instance()->CheckSayContent(shown, lightTime));
}

void NimblyFreePowerDialog::NimblyDoActionClick(plat::SceneObject* obj) {
  if (doAction && doAction->run) doAction->run(obj);
}

void NimblyFreePowerDialogManager::AfterCreate() {
  contents.clear();
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(FreePowerDialogTbl);
  if (!t) {
    Debuger::Log(std::string("NimblyFreePowerDialogManager: no table ") + FreePowerDialogTbl, LogLevel::Warning);
    return;
  }
  auto ids = t->GetCol(DialogID);
  if (!ids) return;
  // Rows sharing a wujiang and time append to one list; a missing cell counts as empty text.
  for (const std::string& row : *ids) {
    const std::string wujiang = t->Get(row, DialogWuJiang).value_or(std::string());
    const std::string time = t->Get(row, DialogTime).value_or(std::string());
    contents[wujiang + "_" + time].push_back(t->Get(row, DialogContent).value_or(std::string()));
  }
}

std::string NimblyFreePowerDialogManager::CheckSayContent(const std::string& wuJiangName, int32_t day) const {
  // For day 2 the key is the name followed by _2, and the default speaker is tried with the same
  // suffix, so a fallback line still fits the light time.
  const std::string suffix = "_" + std::to_string(day);
  auto it = contents.find(wuJiangName + suffix);
  if (it == contents.end() || it->second.empty()) it = contents.find(SysDelegate::Localised("default") + suffix);
  if (it == contents.end() || it->second.empty()) {
    // Neither the general nor the default speaker has a line for this light time.
    Debuger::Log("free-power bubble: no line for " + wuJiangName + " nor for the default speaker at light time " +
                     std::to_string(day),
                 LogLevel::Warning);
    return std::string();
  }
  const auto& lines = it->second;
  const int pick = plat::Random::Range(0, static_cast<int>(lines.size()));
  return lines[static_cast<size_t>(pick) < lines.size() ? static_cast<size_t>(pick) : 0];
}
