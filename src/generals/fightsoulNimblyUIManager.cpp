/*
 * Draws a general's fight-soul slots and changes what they hold, either one slot at a time or all
 * together. SetUp finds the widgets and counts the open slots; the member Show wires the two
 * buttons and passes the general to the base; NimblyLoadValue fills the cells. A slot press opens
 * the soul window and the button sends a request, and both come back through NimblyDoOnUpdate when
 * something changed. The general in wuJiang is the shared state that the cells, the caption and
 * the button's action are read from.
 */
#include "generals/fightsoulNimblyUIManager.h"

#include <string>
#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

namespace {

using generals_detail::L;
using generals_detail::Toast;
using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::SetText;
// Without a session or player data the level is 0, so slots that need a higher level stay closed.
int32_t PlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->playerInfo ? h->playerInfo->Level : 0;
}
void SetDepth(plat::ui::Panel* p, int32_t depth) {
  if (p) p->depth = depth;
}

}  // namespace

// ---- the panel ----

void fightsoulNimblyUIManager::Show(plat::SceneObject* parent, plat::SceneObject* obj,
                                    std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update,
                                    std::function<void(plat::SceneObject*)> cacheObj) {
  WuJiangDetailUIBase::Show(parent, obj, kAsset,
                            [wuJ = std::move(wuJ), update = std::move(update),
                             cacheObj = std::move(cacheObj)](fightsoulNimblyUIManager* panel) {
                              panel->Show(wuJ, update, -1);
                              // Handed on after Show, so the receiver gets a panel that already
                              // has its general.
                              if (cacheObj) cacheObj(panel->sceneObject());
                            });
}

void fightsoulNimblyUIManager::ChangeWuJiang(plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ) {
  WuJiangDetailUIBase::ChangeWuJiang(obj, std::move(wuJ));
  // The base changes the general first, because the caption depends on the souls of the new one.
  if (auto* p = obj ? obj->GetComponent<fightsoulNimblyUIManager>() : nullptr) p->NimblySetBtnCaption();
}

void fightsoulNimblyUIManager::SetUp() {
  WuJiangDetailUIBaseCore::SetUp();
  plat::SceneObject* o = sceneObject();
  equipBtnL = At<plat::ui::Label>(o, "labels", 0);
  fightSoulItems.clear();
  // The cell objects come from the layout; the script that draws a slot is added here if the
  // object lacks it.
  for (int32_t i = 0; i < kSlots; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "objects", static_cast<size_t>(i)))
      fightSoulItems.emplace_back(cell->GetOrAddComponent<NimblyFightSoulScriptItem>());
  equipBtnNimblyClick = ObjectAt(o, "clicks", 1);
  onClickClose = ObjectAt(o, "clicks", 2);
  // Must come before the caption, which compares the worn souls with this count.
  unlockedCount = CountUnlocked();
  NimblySetBtnCaption();
}

void fightsoulNimblyUIManager::Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update,
                                    int32_t subType) {
  plat::LiveRef<fightsoulNimblyUIManager> self(this);
  if (plat::SceneObject* b = equipBtnNimblyClick.get())
    b->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (auto* s = self.get()) s->OnEquipBtnNimblyClick(sender);
    };
  if (plat::SceneObject* c = onClickClose.get())
    c->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (auto* s = self.get()) s->OnCloseBtnNimblyClick(sender);
    };
  WuJiangDetailUIBaseCore::Show(std::move(wuJ), std::move(update), subType);
  // SetUp may have set the caption before this general was known, so it is worked out again.
  NimblySetBtnCaption();
  // Both depths are relative to the detail window: at depth 10 the panel gets 29 and the success
  // panel 30, which keeps it on top. Without a window they are 19 and 20.
  const int32_t base = DetailWindow() ? DetailWindow()->depth : 0;
  SetDepth(panel.get(), base + 19);
  SetDepth(successPanel.get(), base + 20);
}

void fightsoulNimblyUIManager::NimblyLoadValue() {
  WuJiangDetailUIBaseCore::NimblyLoadValue();
  NimblyLoadFightSoul();
}

// A slot outside 0 to 4 also gives 0, a level that any player meets.
int32_t fightsoulNimblyUIManager::UnlockLevel(int32_t slot) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* s = h ? h->sysInfo.get() : nullptr;
  if (!s) return 0;
  const int32_t levels[kSlots] = {s->fightSoul0Level, s->fightSoul1Level, s->fightSoul2Level, s->fightSoul3Level,
                                  s->fightSoul4Level};
  return slot >= 0 && slot < kSlots ? levels[slot] : 0;
}

// Each slot is tested by itself, so the levels need not rise. At player level 30 with levels 10,
// 20, 30, 40 and 50 the count is 3; without settings all five slots count as open.
int32_t fightsoulNimblyUIManager::CountUnlocked() {
  const int32_t player = PlayerLevel();
  int32_t n = 0;
  for (int32_t i = 0; i < kSlots; ++i)
    if (player >= UnlockLevel(i)) ++n;
  return n;
}

// Compares the number of souls with the number of open slots, not the positions. With 3 open
// slots, 3 souls give true and 2 give false. Without a general the answer is false.
bool fightsoulNimblyUIManager::AllWorn() const {
  return wuJiang && static_cast<int32_t>(wuJiang->fightSouls.size()) == unlockedCount;
}

// The button's action asks AllWorn too, so the text matches what a press does only if this runs
// after each change of the souls or the general.
void fightsoulNimblyUIManager::NimblySetBtnCaption() {
  SetText(equipBtnL, L(AllWorn() ? "fightsoul_yijianunload" : "fightsoul_yijianequip"));
}

void fightsoulNimblyUIManager::NimblyLoadFightSoul() {
  plat::LiveRef<fightsoulNimblyUIManager> self(this);
  auto onClick = [self](const std::shared_ptr<FightSoul>& soul, int32_t pos, int32_t unlock) {
    if (auto* s = self.get()) s->OnSlotClick(soul, pos, unlock);
  };
  for (int32_t i = 0; i < kSlots && i < static_cast<int32_t>(fightSoulItems.size()); ++i) {
    NimblyFightSoulScriptItem* cell = fightSoulItems[static_cast<size_t>(i)].get();
    if (!cell) continue;
    // A slot that no soul claims is bound with null, which replaces the soul an earlier general
    // had there.
    std::shared_ptr<FightSoul> soul;
    if (wuJiang)
      for (const auto& f : wuJiang->fightSouls)
        if (f && f->pos == i) {
          soul = f;
          break;
        }
    cell->NimblyBindValue(onClick, soul, i, UnlockLevel(i));
  }
}

// Redraws from wuJiang, so its fightSouls must already hold the change when this is called.
void fightsoulNimblyUIManager::NimblyDoOnUpdate() {
  NimblyLoadFightSoul();
  if (onPropUpdate) onPropUpdate();
  NimblySetBtnCaption();
}

void fightsoulNimblyUIManager::OnSlotClick(const std::shared_ptr<FightSoul>&, int32_t pos, int32_t unlock) {
  // The level needed is the one the cell was bound with. For a slot that opens at 20, level 19
  // gets the message and level 20 goes on.
  if (PlayerLevel() < unlock) return Toast(StringFormatArgs(L("UnLockLevel"), unlock));
  UIController* c = UIController::instance();
  if (!c || !wuJiang) return;
  plat::LiveRef<fightsoulNimblyUIManager> self(this);
  c->ShowWindow(sceneObject(), "ui_win_eatsoul",
                plat::ValueArray{plat::Value(wuJiang), plat::Value(pos), BoxedAction::Make([self] {
                                   if (auto* s = self.get()) s->NimblyDoOnUpdate();
                                 })},
                true, nullptr);
}

void fightsoulNimblyUIManager::OnEquipBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !wuJiang) return;
  plat::LiveRef<fightsoulNimblyUIManager> self(this);
  // Removal happens only when every open slot is worn; a general with some slots filled gets the
  // rest equipped instead.
  if (AllWorn()) {
    h->NimblyunloadFightSoulOne(
        wuJiang->name,
        [self](bool ok) {
          auto* s = self.get();
          if (!s) return;
          if (!ok) return Toast(L("unLoadFightSoulError"));
          s->NimblyDoOnUpdate();
        },
        nullptr);
  } else {
    h->NimblyequipFightSoulOne(
        wuJiang->name,
        [self](bool ok) {
          if (auto* s = self.get(); s && ok) s->NimblyDoOnUpdate();
        },
        nullptr);
  }
}

void RegisterFightSoulPanel() {
  plat::TypeRegistry::Instance().Register<NimblyFightSoulScriptItem>("NimblyFightSoulScriptItem");
  plat::TypeRegistry::Instance().Register<fightsoulNimblyUIManager>("fightsoulNimblyUIManager");
}
