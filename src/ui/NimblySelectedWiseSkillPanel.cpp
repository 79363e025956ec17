/*
 * Fills the widgets of the detail view from one NimblyWiseSkillInfo, choosing texts, bar and
 * visible parts by the state number in its skill data. SetUp has to run first: it caches the
 * widgets and gives the material items and the press cell callbacks that lead back into the panel.
 * NimblyDoBindValue stores the info and its state, and the later refresh and press handling work
 * from those stored values.
 */
#include "ui/NimblySelectedWiseSkillPanel.h"

#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblySelectedWiseSkillItemPressHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillAdvanceItem.h"
#include "ui/NimblyWiseSkillDescriptionPanel.h"
#include "ui/NimblyWiseSkillTbl.h"

namespace {

// The three helpers here skip an empty reference, so a missing widget costs just its own update.
void Show(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (plat::SceneObject* x = o.get()) x->SetActive(on);
}
template <class C>
void ShowOf(const plat::LiveRef<C>& c, bool on) {
  if (C* x = c.get()) x->sceneObject()->SetActive(on);
}
void Text(const plat::LiveRef<plat::ui::Label>& l, const std::string& text) {
  if (plat::ui::Label* x = l.get()) x->SetText(text);
}

}  // namespace

// The zero test has to precede the division, since a missing definition gives a need of 0 further
// down. The ratio is not clamped here: 5 of 10 gives 0.5, 15 of 10 gives 1.5.
float NimblySelectedWiseSkillPanel::Fill(int64_t have, int64_t need) {
  if (need == 0) return 1.0f;
  return static_cast<float>(have) / static_cast<float>(need);
}

void NimblySelectedWiseSkillPanel::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists no reference is filled and no callback is wired.
  if (!lists) return;
  _frame = lists->At<plat::ui::Sprite>("sprites", 0);
  _icon = lists->At<plat::ui::Sprite>("sprites", 1);
  _front = lists->At<plat::ui::Sprite>("sprites", 2);
  _name = lists->At<plat::ui::Label>("labels", 0);
  _level = lists->At<plat::ui::Label>("labels", 1);
  _own = lists->At<plat::ui::Label>("labels", 2);
  _pencentage = lists->At<plat::ui::Label>("labels", 3);
  _levelObj = lists->ObjectAt("objects", 0);
  _intensifyBtn = lists->ObjectAt("objects", 1);
  _advancePanel = lists->ObjectAt("objects", 2);
  _activeBtn = lists->ObjectAt("objects", 3);
  _chip = lists->ObjectAt("objects", 4);
  _exp = lists->ObjectAt("objects", 5);
  _managerObj = lists->ObjectAt("objects", 6);
  if (plat::SceneObject* o = lists->ObjectAt("objects", 7)) _desPanel = o->GetOrAddComponent<NimblyWiseSkillDescriptionPanel>();
  if (plat::SceneObject* o = lists->ObjectAt("objects", 8))
    _advanceDesPanel = o->GetOrAddComponent<NimblyWiseSkillDescriptionPanel>();
  // The callbacks hold a live reference instead of the raw pointer, so one that runs after the
  // panel is gone does nothing.
  plat::LiveRef<NimblySelectedWiseSkillPanel> self(this);
  const auto material = [&](size_t i) -> NimblyWiseSkillAdvanceItem* {
    plat::SceneObject* o = lists->ObjectAt("objects", i);
    if (!o) return nullptr;
    auto* item = o->GetOrAddComponent<NimblyWiseSkillAdvanceItem>();
    // A material item reports a change through UpdateValue, and the whole panel is then bound
    // again, since the change may touch more than that one item.
    item->UpdateValue = [self] {
      if (NimblySelectedWiseSkillPanel* p = self.get()) p->NimblyDoUpdateValue();
    };
    return item;
  };
  _advanceItem1 = material(9);
  _advanceItem2 = material(10);
  if (plat::SceneObject* cell = lists->ObjectAt("objects", 11)) {
    auto* press = cell->GetOrAddComponent<NimblySelectedWiseSkillItemPressHelper>();
    press->onPress = [self](bool pressed) {
      if (NimblySelectedWiseSkillPanel* p = self.get()) p->OnSkillPress(pressed);
    };
    _pressHelper = press;
  }
}

void NimblySelectedWiseSkillPanel::NimblyDoBindValue(const NimblyWiseSkillInfo& info) {
  // Stored before the null test: a later refresh uses the newest info even when it has no skill
  // data, while the widgets keep what they showed.
  _wiseSkillInfo = info;
  if (!info.skillData) return;
  const NimblyWiseSkillData& data = *info.skillData;
  if (data.state >= 0 && data.state <= 3) _wiseSkillState = static_cast<NimblyWiseSkillState>(data.state);
  const std::string& id = data.skillId;
  using S = NimblyWiseSkillState;
  const S state = _wiseSkillState;

  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(id, _icon.get(), false);
  NimblyStarHelper::NimblyBindWiseSkillFrame(_frame.get(), NimblyWiseSkillTbl::getFrameColor(id), false);
  Text(_name, NimblyWiseSkillTbl::getName(id));
  Show(_levelObj, state != S::inactive);
  if (state != S::inactive) Text(_level, std::to_string(data.intensifyLevel));

  // The progress: pieces before activation, experience after.
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  Show(_chip, state == S::inactive);
  Show(_exp, state != S::inactive);
  // Stays 1 at maxLevel, the one branch below that computes no ratio.
  float fill = 1.0f;
  const std::string levelText = std::to_string(data.intensifyLevel) + SysDelegate::Localised("wiseSkill_level");
  if (state == S::inactive) {
    // With 30 pieces held and 50 needed the fraction reads "30/50" and the bar fills to 0.6.
    // Without a definition the need is 0, which Fill turns into a full bar.
    const int32_t held = holder ? holder->NimblyGetWiseSkillActiveItemNum(id) : 0;
    auto def = holder ? holder->NimblyGetWiseSkill(id) : nullptr;
    const int32_t needed = def ? def->activateItemNum : 0;
    Text(_own, std::to_string(held) + SysDelegate::Localised("wiseSkill_fragment"));
    Text(_pencentage, std::to_string(held) + "/" + std::to_string(needed));
    fill = Fill(held, needed);
  } else if (state == S::maxLevel) {
    Text(_own, levelText);
    Text(_pencentage, SysDelegate::Localised("wiseSkill_maxLevel"));
  } else {
    auto def = holder ? holder->NimblyGetWiseSkill(id) : nullptr;
    // The need is the skill's coefficient times the experience for its level, widened to 64 bits
    // before the multiplication. A coefficient of 3 and a level need of 200 give 600, so 150
    // experience shows "150/600" and fills 0.25.
    const int64_t needed = static_cast<int64_t>(def ? def->expCoefficient : 0) *
                           (holder ? holder->NimblyGetWiseSkillIntensifyRequiredExp(data.intensifyLevel) : 0);
    Text(_own, levelText);
    Text(_pencentage, std::to_string(data.exp) + "/" + std::to_string(needed));
    fill = Fill(data.exp, needed);
  }
  if (plat::ui::Sprite* f = _front.get()) f->SetFillAmount(fill);

  // The parts of the state.
  Show(_activeBtn, state == S::inactive);
  // At maxLevel neither button nor the advance panel is shown.
  Show(_intensifyBtn, state == S::intensify);
  Show(_advancePanel, state == S::advance);
  // Each bind closes the preview, so a refresh during a hold hides it until the next press.
  ShowOf(_advanceDesPanel, false);
  ShowOf(_desPanel, state != S::advance);
  if (state != S::advance) {
    if (NimblyWiseSkillDescriptionPanel* d = _desPanel.get()) d->NimblyBindValue(info);
    return;
  }
  auto cost = holder ? holder->NimblyGetWiseSkillAdvanceConsume(data) : nullptr;
  // Without a cost record both material items keep the values of their last bind.
  if (!cost) {
    plat::EngineLog::Info("advance consume configure error!!!");
    return;
  }
  if (NimblyWiseSkillAdvanceItem* m = _advanceItem1.get()) m->NimblyBindValue(cost->consume1Id, cost->consume1Num);
  if (NimblyWiseSkillAdvanceItem* m = _advanceItem2.get()) m->NimblyBindValue(cost->consume2Id, cost->consume2Num);
}

void NimblySelectedWiseSkillPanel::NimblyDoUpdateValue() {
  plat::EngineLog::Info("DoUpdateValue!!!");
  // The copy keeps the argument apart from _wiseSkillInfo, which NimblyDoBindValue overwrites in
  // its first statement.
  NimblyDoBindValue(NimblyWiseSkillInfo(_wiseSkillInfo));
}

void NimblySelectedWiseSkillPanel::OnSkillPress(bool pressed) {
  if (_wiseSkillState != NimblyWiseSkillState::advance) return;
  // The preview and _managerObj swap places: a press shows the one and hides the other, a release
  // reverses it. The preview is bound on the press alone, from the info stored last.
  ShowOf(_advanceDesPanel, pressed);
  Show(_managerObj, !pressed);
  if (NimblyWiseSkillDescriptionPanel* d = _advanceDesPanel.get(); d && pressed) d->NimblyBindValue(_wiseSkillInfo);
}
