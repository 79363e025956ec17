// The escort start dialog as the escort window opens it for a free slot: the panels the offers of
// the high grade call for, the preselected kind, the chosen panel's arrows through its grades and
// the grades kept for the next opening, then the real formation window offering only generals off
// escort, and a start refused or confirmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EscortFixture.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "modes/timed/NimblyHuSongItemProp.h"
#include "records/EscortTower.h"

namespace {

using Names = std::vector<std::string>;
using FormationWindow = pveformationNimblyUIManager;

class EscortStartDialog : public EscortTest {
 protected:
  // Opens the escort window and the dialog for the free slot 2.
  bool OpenDialog() {
    if (Current() != Escort::kWindowName && !OpenEscort()) return false;
    Tap(SlotPath(2));
    return WaitFor(StartDialog::kWindowName);
  }
  bool CloseDialog() {
    Tap(DialogPath("CloseBtn"));
    return WaitFor(Escort::kWindowName);
  }
  NimblyHuSongItemProp* Panel(size_t i) const {
    StartDialog* d = Window<StartDialog>();
    return d && i < d->props.size() ? d->props[i].get() : nullptr;
  }
  static std::string PanelPath(int i, const std::string& rel = std::string()) {
    return DialogPath("panel" + std::to_string(i) + (rel.empty() ? std::string() : "/" + rel));
  }
  // What a shown panel shows: its kind and grade, "*" when chosen, and its arrows ("<", ">").
  std::string Drawn(int i) const {
    if (!Shown(PanelPath(i))) return "hidden";
    const NimblyHuSongItemProp* p = Panel(static_cast<size_t>(i));
    if (!p || !p->CurrentItem()) return "empty";
    std::string d = std::to_string(p->CurrentItem()->type) + "_" + std::to_string(p->CurrentItem()->grade);
    if (Shown(PanelPath(i, "select"))) d += "*";
    if (Shown(PanelPath(i, "Left"))) d += " <";
    if (Shown(PanelPath(i, "Right"))) d += " >";
    return d;
  }
  std::vector<std::string> Panels() const { return {Drawn(0), Drawn(1), Drawn(2)}; }
  // The sample's offers but those dropped, on the server and in the client's cache.
  void DropOffers(const std::function<bool(const NimblyHuSongItem&)>& drop) {
    ShapeEscort([&](NimblyInitHuBaoResp& e) {
      e.items = sampleOffers;
      std::erase_if(e.items, [&](const auto& o) { return drop(*o); });
    });
    Holder()->huBaoCache.huSongItems = timed.Escort()->items;
  }
  const std::vector<std::shared_ptr<NimblyHuSongItem>> sampleOffers = timed.Escort()->items;
  FormationWindow* Formation() const { return Window<FormationWindow>(); }
};

TEST_F(EscortStartDialog, TheHighGradeOffersDecideThePanelsAndTheSilverEscortIsChosen) {
  ASSERT_TRUE(OpenDialog());
  StartDialog* d = Window<StartDialog>();
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->currentItem, nullptr);
  EXPECT_EQ(d->currentItem->type, 0);
  EXPECT_EQ(d->currentItem->grade, 2);
  // Every kind shows its last grade; only the chosen panel has arrows.
  EXPECT_EQ(Panels(), (std::vector<std::string>{"0_2* <", "1_2", "2_2"}));
  EXPECT_EQ(Text(PanelPath(0, "name")), "Grand silver convoy");
  EXPECT_EQ(Text(PanelPath(0, "hour")), "8");
  const plat::Color chosen = Panel(0)->hourLabel->color, other = Panel(1)->hourLabel->color;
  EXPECT_FLOAT_EQ(chosen.g * 255, 226);
  EXPECT_FLOAT_EQ(other.g * 255, 200);
  EXPECT_FLOAT_EQ(Panel(1)->captionLabel1->color.b * 255, 200);
  ASSERT_TRUE(CloseDialog());
}

TEST_F(EscortStartDialog, OffersWithoutTheSilverEscortOrWithoutAnyShowWhatTheyHold) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* what;
    std::function<bool(const NimblyHuSongItem&)> drop;
    std::vector<std::string> panels;
  } const cases[] = {
      {"two kinds of the high grade: no third panel",
       [](const NimblyHuSongItem& o) { return o.type == 2 && o.grade == 2; }, {"0_2* <", "1_2", "hidden"}},
      {"no silver escort of the high grade: the first high offer is chosen",
       [](const NimblyHuSongItem& o) { return o.type == 0 && o.grade == 2; }, {"0_1", "1_2* <", "hidden"}},
      {"no offer at all", [](const NimblyHuSongItem&) { return true; }, {"hidden", "hidden", "hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DropOffers(c.drop);
    ASSERT_TRUE(Reopen());
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(Panels(), c.panels);
    ASSERT_TRUE(CloseDialog());
  }
  // Without an offer the confirm has nothing to start.
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(Window<StartDialog>()->currentItem, nullptr);
  Tap(DialogPath("Sure"));
  EXPECT_EQ(Current(), StartDialog::kWindowName);
}

TEST_F(EscortStartDialog, TheChosenPanelsArrowsStepThroughItsGradesAndReopeningKeepsThem) {
  ASSERT_TRUE(OpenDialog());
  Tap(PanelPath(0, "Left"));
  EXPECT_EQ(Drawn(0), "0_1* < >");
  Tap(PanelPath(0, "Left"));
  EXPECT_EQ(Drawn(0), "0_0* >");
  Tap(PanelPath(0, "Right"));
  EXPECT_EQ(Drawn(0), "0_1* < >");
  // Another kind chosen by its panel: the arrows move there; the first panel keeps its grade.
  Tap(PanelPath(1));
  EXPECT_EQ(Panels(), (std::vector<std::string>{"0_1", "1_2* <", "2_2"}));
  EXPECT_EQ(Window<StartDialog>()->currentItem->type, 1);
  Tap(PanelPath(1, "Left"));
  EXPECT_EQ(Drawn(1), "1_1* < >");
  // Reopened: each panel's grade kept, the silver escort chosen again.
  ASSERT_TRUE(CloseDialog());
  ASSERT_TRUE(OpenDialog());
  EXPECT_EQ(Panels(), (std::vector<std::string>{"0_1* < >", "1_1", "2_2"}));
  EXPECT_EQ(Window<StartDialog>()->currentItem->type, 0);
  ASSERT_TRUE(CloseDialog());
  // A kind with a single grade shows the right arrow, which leads nowhere.
  DropOffers([](const NimblyHuSongItem& o) { return o.type == 2 && o.grade != 2; });
  ASSERT_TRUE(OpenDialog());
  Tap(PanelPath(2));
  EXPECT_EQ(Drawn(2), "2_2* >");
  Tap(PanelPath(2, "Right"));
  EXPECT_EQ(Drawn(2), "2_2* >");
}

TEST_F(EscortStartDialog, TheFormationOffersOnlyGeneralsOffEscortAndAStartGoesBackTwo) {
  ASSERT_TRUE(OpenDialog());
  // The grade chosen by the arrows is the one started.
  Tap(PanelPath(0, "Left"));
  Tap(DialogPath("Sure"));
  ASSERT_TRUE(WaitFor(FormationWindow::kWindowName));
  FormationWindow* f = Formation();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->formation, CachedSlot(2).formation) << "the slot's own formation";
  ASSERT_NE(f->btnLabel.get(), nullptr);
  EXPECT_EQ(f->btnLabel->text(), "L(hubaoshouwei)");
  Names offered;
  for (const auto& c : f->formationInfo->wuJiangs)
    if (c && c->wuJiang) offered.push_back(c->wuJiang->name);
  // Out on the running escort (5, 6) or back and not collected (7): not offered; in the last
  // escort of the free slot (4): offered.
  for (const char* busy : {"wujiang_sample_5", "wujiang_sample_6", "wujiang_sample_7"})
    EXPECT_EQ(std::count(offered.begin(), offered.end(), busy), 0) << busy;
  for (const char* free : {"wujiang_sample_0", "wujiang_sample_3", "wujiang_sample_4"})
    EXPECT_EQ(std::count(offered.begin(), offered.end(), free), 1) << free;
  // The other escorts' wise skills are kept out of the editor.
  EXPECT_EQ(FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId,
            (Names{"ws_a", "ws_b"}));

  // A start the server refuses leaves the formation window open.
  timed.RefuseNext("StartHuSong");
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_EQ(Sent("StartHuSong"), 1u);
  EXPECT_EQ(Current(), FormationWindow::kWindowName);
  EXPECT_EQ(CachedSlot(2).status, 0);

  // A started escort: back to the escort window, which shows the slot under way.
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_TRUE(WaitFor(Escort::kWindowName));
  auto sent = LastSent<NimblyStartHuSongReq>("StartHuSong");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->pos, 2);
  EXPECT_EQ(sent->type, 0);
  EXPECT_EQ(sent->grade, 1);
  EXPECT_EQ(std::count(sent->wuJiangs.begin(), sent->wuJiangs.end(), "wujiang_sample_4"), 1);
  EXPECT_EQ(sent->bossID, Holder()->BattleFormation()->bossID.value_or(""));
  EXPECT_EQ(WindowObject(StartDialog::kWindowName), nullptr);
  EXPECT_EQ(CachedSlot(2).status, 1);
  EXPECT_EQ(Text(SlotPath(2, "time")), "04:00:00");
  EXPECT_TRUE(FormationWithWiseSkillNimblyUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId.empty());
}

}  // namespace
