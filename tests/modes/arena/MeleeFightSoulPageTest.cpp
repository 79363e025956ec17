// The fight-soul page of the melee equipment window against the sample server's arena souls
// (wujiang_sample_0 wears five souls with Huo in slot 2, wujiang_sample_1 four with Huo in slot 2
// and slot 3 empty; loose: 31 Huo, 32 experience x3, 33 Jin, 34 experience x0, 35 Shui): the
// one-click caption, the locked slot, the chooser's rows by the slot's state, the row rules of one
// kind per general, and the four commands with their replies merged into the shared snapshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "generals/NimblyFightSoulScriptItem.h"
#include "modes/arena/MeleePvpDetailNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

using D = MeleePvpDetailNimblyUIManager;
using Ids = std::vector<int32_t>;

class MeleeFightSoulPage : public MeleeTest {
 protected:
  void SetUp() override {
    MeleeTest::SetUp();
    formats["UnLockLevel"] = "from level {0}";
  }
  static std::string Path(const std::string& rel) { return std::string("root/") + D::kWindowName + "/window/soulPage/" + rel; }

  // The formation window with the team, then its equipment window on the fight-soul page.
  D* OpenSouls(Names team) {
    F* f = OpenFormation(Team(std::move(team)), Mode(5));
    if (!f) return nullptr;
    TapPath(FPath("changeEquipBtn"));
    Step(4);
    ui->Click(FPath("equipObj/detail"));
    if (!WaitFor(D::kWindowName)) return nullptr;
    D* d = Window<D>();
    return d && StepUntil([d] { return d->wuJiangList->NimblyData().has_value(); }) && d->pageIndex == 1 ? d : nullptr;
  }
  // A slot's cell tapped; true once the chooser shows that slot's rows (the sample's choosers are
  // never empty).
  bool OpenSlot(D* d, int32_t slot) {
    Step(4);
    d->soulRows.clear();
    if (!ui->Click(Path("slot" + std::to_string(slot)))) return false;
    return StepUntil([d, slot] { return d->equipSoulObj->activeSelf() && d->pos == slot && !d->soulRows.empty(); });
  }
  static Ids RowIds(D* d) {
    Ids out;
    for (const auto& r : d->soulRows) out.push_back(r->soulItem->id);
    return out;
  }
  plat::SceneObject* RowOf(D* d, int32_t soulId) {
    for (plat::SceneObject* o : d->soulList->NimblyItems()) {
      auto* row = o->GetComponent<NimblyFightSoulListItem>();
      if (row && row->NimblyValue() && row->NimblyValue()->soulItem && row->NimblyValue()->soulItem->id == soulId) return o;
    }
    ADD_FAILURE() << "no row of soul " << soulId;
    return nullptr;
  }
  bool ButtonOn() const {
    plat::SceneObject* o = ui->Find(Path("chooser/EquipSoulBtn"));
    auto* box = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  std::string Caption() const { return ui->LabelText(Path("chooser/EquipSoulBtn/caption")); }
  std::string Hint() const { return ui->LabelText(Path("chooser/tip")); }
  std::string OneClick() const { return ui->LabelText(Path("quickEquipSoulBtn/caption")); }
  static Ids Worn(const NimblyWuJiang& g) {
    Ids out(D::kSlots, 0);
    for (const auto& f : g.fightSouls)
      if (f && f->soulItem && f->pos >= 0 && f->pos < D::kSlots) out[static_cast<size_t>(f->pos)] = f->soulItem->id;
    return out;
  }
  static Ids Loose(const D* d) {
    Ids out;
    for (const auto& s : d->meleePvpEquipDetail->soulItems) out.push_back(s->id);
    return out;
  }
  // Switches the shown copy by its list row.
  void ShowCopy(D* d, const std::string& name) {
    for (plat::SceneObject* o : d->wuJiangList->NimblyItems()) {
      auto* row = o->GetComponent<NimblyMeleePVPWuJiangDetailItem>();
      if (row && row->NimblyValue() && row->NimblyValue()->name == name) {
        ASSERT_NO_FATAL_FAILURE(TapObject(o));
        ASSERT_EQ(d->currentWuJiang->name, name);
        return;
      }
    }
    FAIL() << "no row of " << name;
  }
};

TEST_F(MeleeFightSoulPage, TheSlotsShowTheCopysSoulsAndALockedSlotOnlyToasts) {
  D* d = OpenSouls({"wujiang_sample_0", "wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Worn(*d->currentWuJiang), (Ids{10, 11, 12, 13, 14}));
  EXPECT_EQ(d->fightSoulItems[2]->fightSoul, d->NimblyfindFightSoul(d->currentWuJiang->fightSouls, 2)) << "cell 2 holds slot 2";
  EXPECT_EQ(OneClick(), "L(fightsoul_yijianunload)") << "five souls";
  ShowCopy(d, "wujiang_sample_1");
  EXPECT_EQ(OneClick(), "L(fightsoul_yijianequip)") << "four souls";
  EXPECT_EQ(d->fightSoulItems[3]->fightSoul, nullptr);
  // A slot above the player's level: the toast with its level, no chooser.
  Holder()->sysInfo->fightSoul4Level = Holder()->playerInfo->Level + 5;
  d->NimblyLoadFightSoul();
  ClearToast();
  TapPath(Path("slot4"));
  EXPECT_EQ(NextToast(), "from level " + std::to_string(Holder()->playerInfo->Level + 5));
  EXPECT_FALSE(d->equipSoulObj->activeSelf());
  // Its own level opens it.
  Holder()->sysInfo->fightSoul4Level = Holder()->playerInfo->Level;
  d->NimblyLoadFightSoul();
  ASSERT_TRUE(OpenSlot(d, 4));
  TapPath(Path("chooser/soulCloseBtn"));
  EXPECT_FALSE(d->equipSoulObj->activeSelf());
}

// The chooser by the slot's state: the rows, their order, the soul shown, the caption and button.
TEST_F(MeleeFightSoulPage, TheChooserListsByTheSlotsState) {
  D* d = OpenSouls({"wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  Holder()->sysInfo->fightSoulMaxLevel = 10;
  struct Case {
    int32_t slot;
    Ids rows;
    std::string caption, title;
    bool button;
  } const cases[] = {
      // empty: no experience soul, the snapshot's order reversed
      {3, {35, 33, 31}, "L(FightSoul_equip)", "[e52c2c]L(fightsoul_0_0)[-]", false},
      // filled: experience souls with a count, the snapshot's order
      {2, {31, 32, 33, 35}, "L(FightSoul_unload)", "L(fightsoul_4_0)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(OpenSlot(d, c.slot));
    EXPECT_EQ(RowIds(d), c.rows);
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(ButtonOn(), c.button);
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(ui->LabelText(Path("chooser/title")), c.title);
    EXPECT_EQ(d->soulIcon->sceneObject()->activeSelf(), c.button) << "an empty slot hides the soul's parts";
    for (const auto& r : d->soulRows) EXPECT_FALSE(r->isChecked);
  }
  EXPECT_EQ(ui->LabelText(Path("chooser/exp/expVal")), "40/100");
}

// A row click: one row checked at a time, a second click unchecks it, and one kind per general
// (the slot's own soul does not count in a filled slot).
TEST_F(MeleeFightSoulPage, ARowClickChecksOneRowAndTheKindRuleGatesTheButton) {
  struct Case {
    const char* copy;
    int32_t slot, soul;
    std::string caption, hint;
    bool button;
    std::string uncheckedCaption;
    bool uncheckedButton;
  } const cases[] = {
      {"wujiang_sample_0", 2, 31, "L(FightSoul_Change)", "", true, "L(FightSoul_unload)", true},  // Huo for Huo
      {"wujiang_sample_0", 3, 31, "L(FightSoul_Change)", "L(fightsoul_existtype)", false, "L(FightSoul_unload)", true},
      {"wujiang_sample_1", 3, 31, "L(FightSoul_equip)", "L(fightsoul_existtypeequip)", false, "L(FightSoul_equip)", false},
      {"wujiang_sample_1", 3, 35, "L(FightSoul_equip)", "", true, "L(FightSoul_equip)", false},  // Shui is new to it
  };
  D* d = OpenSouls({"wujiang_sample_0", "wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.copy) + " slot " + std::to_string(c.slot) + " soul " + std::to_string(c.soul));
    ShowCopy(d, c.copy);
    ASSERT_TRUE(OpenSlot(d, c.slot));
    // Another row first: the clicked one replaces it.
    TapObject(RowOf(d, 33));
    TapObject(RowOf(d, c.soul));
    int checked = 0;
    for (const auto& r : d->soulRows) checked += r->isChecked ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(Hint(), c.hint);
    EXPECT_EQ(ButtonOn(), c.button);
    TapObject(RowOf(d, c.soul));
    EXPECT_EQ(Caption(), c.uncheckedCaption);
    EXPECT_EQ(ButtonOn(), c.uncheckedButton);
  }
  EXPECT_TRUE(melee->soulCommands().empty()) << "no command before the button";
}

// The action button puts a soul in and takes it out, the one-click button fills and empties every
// slot; each merged reply lands in the shared snapshot and the page; refusals change nothing.
TEST_F(MeleeFightSoulPage, TheButtonsSendTheCommandsAndTheRepliesAreMerged) {
  D* d = OpenSouls({"wujiang_sample_1"});
  ASSERT_NE(d, nullptr);
  const auto copy = d->meleePvpEquipDetail->wuJiangs[1];
  ASSERT_EQ(d->currentWuJiang, copy);
  auto settled = [&](size_t commands) { return StepUntil([&] { return melee->soulCommands().size() == commands && Settled(); }); };
  // Put Shui into the empty slot 3.
  ASSERT_TRUE(OpenSlot(d, 3));
  TapObject(RowOf(d, 35));
  TapPath(Path("chooser/EquipSoulBtn"));
  ASSERT_TRUE(settled(1));
  EXPECT_EQ(melee->soulCommands().back(), "MeleePVPEquipFightSoul");
  EXPECT_EQ(Worn(*copy), (Ids{20, 21, 22, 35, 24}));
  EXPECT_EQ(Loose(d), (Ids{31, 32, 33, 34}));
  EXPECT_EQ(OneClick(), "L(fightsoul_yijianunload)");
  EXPECT_EQ(d->fightSoulItems[3]->fightSoul->soulItem->id, 35) << "the cell drawn again";
  EXPECT_EQ(RowIds(d), (Ids{31, 32, 33})) << "the chooser of the now filled slot";
  EXPECT_EQ(Caption(), "L(FightSoul_unload)");
  // Nothing checked: the button takes it out again.
  TapPath(Path("chooser/EquipSoulBtn"));
  ASSERT_TRUE(settled(2));
  EXPECT_EQ(melee->soulCommands().back(), "MeleePVPUnloadFightSoul");
  EXPECT_EQ(Worn(*copy), (Ids{20, 21, 22, 0, 24}));
  EXPECT_EQ(Loose(d), (Ids{31, 32, 33, 34, 35}));
  EXPECT_FALSE(ButtonOn());
  EXPECT_TRUE(d->equipSoulObj->activeSelf()) << "the chooser stays open";
  // A refused take-out toasts and keeps the snapshot.
  ASSERT_TRUE(OpenSlot(d, 2));
  melee->SetSoulRefused(true);
  ClearToast();
  TapPath(Path("chooser/EquipSoulBtn"));
  ASSERT_TRUE(settled(3));
  EXPECT_EQ(NextToast(), "L(FightSoul_unloadFail)");
  EXPECT_EQ(Worn(*copy), (Ids{20, 21, 22, 0, 24}));
  // A refused one-click changes nothing; then fill every slot and empty them all.
  TapPath(Path("quickEquipSoulBtn"));
  ASSERT_TRUE(settled(4));
  EXPECT_EQ(melee->soulCommands().back(), "MeleePVPEquipFightSoulOne");
  EXPECT_EQ(Worn(*copy), (Ids{20, 21, 22, 0, 24}));
  melee->SetSoulRefused(false);
  TapPath(Path("quickEquipSoulBtn"));
  ASSERT_TRUE(settled(5));
  EXPECT_EQ(Worn(*copy), (Ids{20, 21, 22, 35, 24})) << "the first loose kind it lacks";
  EXPECT_EQ(OneClick(), "L(fightsoul_yijianunload)");
  TapPath(Path("quickEquipSoulBtn"));
  ASSERT_TRUE(settled(6));
  EXPECT_EQ(melee->soulCommands().back(), "MeleePVPUnloadFightSoulOne");
  EXPECT_EQ(Worn(*copy), (Ids{0, 0, 0, 0, 0}));
  EXPECT_EQ(OneClick(), "L(fightsoul_yijianequip)");
  EXPECT_EQ(d->meleePvpEquipDetail->soulItems.size(), 9u);
}

}  // namespace
