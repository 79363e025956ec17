// The fight record window over an arena window: each row as the fight's mode and flags draw it,
// the presses a row takes with and without the caller's action, and the damage statistics.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "battle/windows/hurtinfoNimblyUIManager.h"
#include "core/BoxedAction.h"
#include "modes/arena/NimblyFightRecordItem.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "ui/EscapeMarkup.h"

namespace {

using W = fightrecordNimblyUIManager;
using Item = NimblyFightRecordItem;

// Builds one record for the row tests. The opponent is filled in through the oppInfo a new record
// already carries, so a test that wants a fight without one has to clear it afterwards.
std::shared_ptr<NimblyFightRecord> Fight(bool win, bool attack, bool revenged, int32_t change, bool hurt,
                                         const std::string& name = "Rival") {
  auto r = std::make_shared<NimblyFightRecord>();
  // The offset of 2^40 puts the id beyond 32 bits: a change of -5 gives 1099511627771. Two fights
  // with the same change share an id, so records in one reply need different changes.
  r->id = (int64_t{1} << 40) + change;
  r->time = "12-24 20:15";
  r->win = win;
  r->myChanllenge = attack;
  r->revenged = revenged;
  r->rankChange = change;
  r->oppInfo->playerName = name;
  r->oppInfo->level = 48;
  // One damage record with nothing filled in is enough for the damage button to be expected on the
  // row.
  if (hurt) r->hurtRecords.push_back(std::make_shared<NimblyHurtRecord>());
  return r;
}

std::shared_ptr<NimblyPVPFightRecordResp> Reply(std::vector<std::shared_ptr<NimblyFightRecord>> records) {
  auto resp = std::make_shared<NimblyPVPFightRecordResp>();
  resp->records = std::move(records);
  return resp;
}

// Fixture that fixes the texts a row is composed from, opens the window with a chosen reply and
// mode, and finds the row drawn for a given record.
class FightRecordWindow : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    formats["level"] = "Lv.{0}";
    // The win word and the loss word share one text, split at the underscore: a won fight reads
    // "Victory", a lost one "Defeat".
    formats["PVP_resultBattle"] = "Victory_Defeat";
    formats["pvprecordattack"] = "attack,";
    formats["pvprecorddefend"] = "defence,";
    // The leading spaces matter, because the result line is plain concatenation: "attack," + "
    // won," + " rank changed" reads "attack, won, rank changed".
    formats["pvprecordwin"] = " won,";
    formats["pvprecordlose"] = " lost,";
    // The placeholder takes the mode's word from the two texts below, "rank" or "points".
    formats["pvprecordrankchange"] = " {0} changed";
    formats["pvprecordranknotchange"] = " {0} kept";
    formats["pvprecord_rank"] = "rank";
    formats["pvprecord_point"] = "points";
    formats["pvprecordattackdesp"] = "{0}: you attacked [ffd200]{1}[-]";
    formats["pvprecorddefenddesp"] = "{0}: [ffd200]{1}[-] attacked you";
  }
  // Opens the window over the ladder's window with [reply, mode] and, when given, the action.
  bool OpenRecords(std::shared_ptr<NimblyPVPFightRecordResp> resp, bool rank,
                   std::optional<BoxedRecordAction<NimblyFightRecord>::Action> action = std::nullopt) {
    if (!ShowOverPlain("ui_win_pvp")) return false;
    plat::ValueArray pars{plat::Value(std::move(resp)), plat::Value(rank)};
    // The action becomes a third parameter only when one is given. Without it the list keeps two
    // entries, which is the case where presses must reach nobody.
    if (action) pars.push_back(BoxedRecordAction<NimblyFightRecord>::Make(std::move(*action)));
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), W::kWindowName, std::move(pars), false, nullptr);
    return WaitFor(W::kWindowName);
  }
  // Null when the window is not open, has no list or drew no row for the record, so callers assert
  // the result before reading from it.
  Item* RowOf(const std::shared_ptr<NimblyFightRecord>& record) const {
    W* w = Window<W>();
    plat::SceneObject* o = w && w->recordList ? w->recordList->NimblyFindObjOfVal(record) : nullptr;
    return o ? o->GetComponent<Item>() : nullptr;
  }
  // A missing label gives a text of its own, so an expected empty string cannot pass merely
  // because the label is absent.
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }
  static bool Shown(plat::SceneObject* o) { return o && o->activeSelf(); }
};

// (mode, win, attack, revenged, change, damage records) -> (icon, its sprite and turn, number and
// colour, result text, revenge and damage buttons with their places).
TEST_F(FightRecordWindow, EachRowFollowsItsModeAndFlags) {
  ASSERT_TRUE(Open());
  // The three places a button can take in a row, 33 units apart. A lone button usually sits in the
  // middle; with both shown, damage is on top and revenge at the bottom.
  const plat::Vec3 top{-108, 33, 0}, middle{-108, 0, 0}, bottom{-108, -33, 0};
  const std::string up = Item::kUpSprite, down = Item::kDownSprite, layoutIcon = "ui_zlzy_shangsheng";
  // One row of the table: the mode and the fight's flags first, then what the row must show. An
  // empty colour means the colour is not checked.
  struct Case {
    const char* name;
    bool rank, win, attack, revenged;
    int32_t change;
    bool hurt;
    bool icon;
    std::string sprite;
    bool turned;
    std::string number;
    std::optional<plat::Color> colour;
    std::string result;
    bool revenge;
    plat::Vec3 revengeAt;  // rank mode: the layout's place
    bool damage;
    plat::Vec3 damageAt;
  };
  // In rank mode a change shows only for a won attack or a lost defence, with its sign: -5 reads
  // "-5". In points mode any change but zero shows as a magnitude, a loss turning the icon: -5
  // reads "5". The lowest 32-bit value must read 2147483648, which a 32-bit negation cannot hold.
  // Revenge is offered only for a lost defence not yet revenged.
  const Case cases[] = {
      {"rank: a won attack", true, true, true, false, 5, true, true, up, false, "5", Item::kUpColour,
       "attack, won, rank changed", false, bottom, true, middle},
      {"rank: a won defence shows no change", true, true, false, false, 4, false, false, "", false, "", std::nullopt,
       "defence, won, rank kept", false, bottom, false, {}},
      {"rank: a lost defence, as sent", true, false, false, false, -5, true, true, down, false, "-5", Item::kDownColour,
       "defence, lost, rank changed", true, bottom, true, top},
      {"rank: the revenge button keeps its place", true, false, false, false, -5, false, true, down, false, "-5",
       Item::kDownColour, "defence, lost, rank changed", true, bottom, false, {}},
      {"rank: a lost attack", true, false, true, false, -2, true, false, "", false, "", std::nullopt,
       "attack, lost, rank kept", false, bottom, true, middle},
      {"rank: a revenged lost defence", true, false, false, true, -5, false, true, down, false, "-5", Item::kDownColour,
       "defence, lost, rank changed", false, bottom, false, {}},
      {"points: a lost defence turns the icon and negates", false, false, false, false, -5, true, true, layoutIcon, true,
       "5", std::nullopt, "defence, lost, points changed", true, bottom, true, top},
      {"points: the revenge button alone is centred", false, false, false, false, -5, false, true, layoutIcon, true, "5",
       std::nullopt, "defence, lost, points changed", true, middle, false, {}},
      {"points: a won attack", false, true, true, false, 7, true, true, layoutIcon, false, "7", std::nullopt,
       "attack, won, points changed", false, middle, true, middle},
      {"points: a won defence shows its points", false, true, false, false, 3, false, true, layoutIcon, false, "3",
       std::nullopt, "defence, won, points changed", false, middle, false, {}},
      {"points: no change", false, true, false, false, 0, false, false, "", false, "", std::nullopt,
       "defence, won, points kept", false, middle, false, {}},
      {"points: the lowest change", false, false, true, false, std::numeric_limits<int32_t>::min(), false, true,
       layoutIcon, true, "2147483648", std::nullopt, "attack, lost, points changed", false, middle, false, {}},
      {"points: a revenged lost defence", false, false, false, true, -1, false, true, layoutIcon, true, "1", std::nullopt,
       "defence, lost, points changed", false, middle, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = Fight(c.win, c.attack, c.revenged, c.change, c.hurt);
    // The window is opened anew for each case, so a row must set every part itself, including
    // hiding what an earlier case may have shown.
    ASSERT_TRUE(OpenRecords(Reply({record}), c.rank));
    Item* row = RowOf(record);
    ASSERT_NE(row, nullptr);
    plat::SceneObject* icon = row->changeValueIcon->sceneObject();
    EXPECT_EQ(Shown(icon), c.icon);
    if (c.icon) {
      EXPECT_EQ(row->changeValueIcon->spriteName(), c.sprite);
      // Turned by 180 degrees in its plane: its right points left.
      EXPECT_NEAR((icon->localRotation() * plat::Vec3{1, 0, 0}).x, c.turned ? -1.0f : 1.0f, 1e-4f);
    }
    EXPECT_EQ(Text(row->changeValue), c.number);
    if (c.colour) {
      EXPECT_EQ(row->changeValue->color, *c.colour);
    }
    EXPECT_EQ(Text(row->result), c.result);
    EXPECT_EQ(Text(row->resultlabel), c.win ? "Victory" : "Defeat");
    EXPECT_EQ(Shown(row->revengeObj.get()), c.revenge);
    // A hidden button's place is not compared, so the places given for hidden buttons in the table
    // have no effect.
    if (c.revenge) {
      EXPECT_EQ(row->revengeObj->localPosition(), c.revengeAt);
    }
    EXPECT_EQ(Shown(row->hurtObj.get()), c.damage);
    if (c.damage) {
      EXPECT_EQ(row->hurtObj->localPosition(), c.damageAt);
    }
    EXPECT_EQ(Text(row->playerName), "Rival");
    EXPECT_EQ(Text(row->level), "Lv.48");
    // The time fills the first placeholder and the name the second; the colour tags come from the
    // format, not from the name.
    EXPECT_EQ(Text(row->desp), c.attack ? "12-24 20:15: you attacked [ffd200]Rival[-]" : "12-24 20:15: [ffd200]Rival[-] attacked you");
  }
}

// What the server sends that the rules do not expect: a name and a time carrying markup, a record
// without an opponent, a result text without "_", and no records at all.
TEST_F(FightRecordWindow, OddRecordsAreDrawnAsWrittenOrEmpty) {
  ASSERT_TRUE(Open());
  // Set before the window opens, since the rows take their words when they are drawn.
  formats["PVP_resultBattle"] = "Done";
  auto marked = Fight(true, true, false, 1, false, "[ff0000]Red[-]");
  marked->time = "[-]noon";
  auto nobody = Fight(false, false, false, -1, false);
  // Both opponent fields are cleared, leaving the row no source for a name or a level.
  nobody->oppInfo = nullptr;
  nobody->wangzheInfo = nullptr;
  // The null record stands between two real ones, so the row after it must still be drawn.
  ASSERT_TRUE(OpenRecords(Reply({marked, nullptr, nobody}), true));
  Item* row = RowOf(marked);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->playerName), EscapeMarkup("[ff0000]Red[-]"));
  // The name and the time are escaped before they enter the format, so only the format's own
  // colour tags act as markup.
  EXPECT_EQ(Text(row->desp), EscapeMarkup("[-]noon") + ": you attacked [ffd200]" + EscapeMarkup("[ff0000]Red[-]") + "[-]");
  EXPECT_EQ(Text(row->resultlabel), "Done") << "the whole text is the win word";
  Item* empty = RowOf(nobody);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Text(empty->playerName), "");
  EXPECT_EQ(Text(empty->level), "");
  EXPECT_EQ(Text(empty->resultlabel), "") << "no loss word";
  EXPECT_EQ(Window<W>()->recordList->dataValues->size(), 2u) << "a null record is no row";

  ASSERT_TRUE(OpenRecords(Reply({}), true));
  // Either outcome counts as empty: the list holds no row objects, or it keeps some and the first
  // is switched off.
  EXPECT_TRUE(Window<W>()->recordList->items.empty() || !Window<W>()->recordList->items[0]->activeSelf());
  ui->ClickAt({20, 20});
  EXPECT_TRUE(WaitFor("ui_win_pvp")) << "a tap on the dimmed background closes the window";
}

// With two parameters a row's detail area and its revenge button do nothing; the damage button
// opens the statistics with the fight's records. With the caller's action both presses hand it
// the record. The fights are the sample ladder's, from the server.
TEST_F(FightRecordWindow, PressesReachTheCallerOnlyWithItsAction) {
  ASSERT_TRUE(Open());
  std::shared_ptr<NimblyPVPFightRecordResp> resp;
  Holder()->NimblyInitPVPFightRecord(20, [&](auto r) { resp = std::move(r); }, nullptr);
  // The reply arrives through the callback, which writes to the local variable, so the test steps
  // until it is set before using it.
  ASSERT_TRUE(StepUntil([&] { return resp != nullptr; }));
  ASSERT_GE(resp->records.size(), 4u);
  const std::shared_ptr<NimblyFightRecord> wonAttack = resp->records[0];
  const std::shared_ptr<NimblyFightRecord> lostDefence = resp->records[3];  // not revenged, no damage
  // Guards the choice of sample record: unless all three flags are false its row would offer no
  // revenge button, and the presses below would prove nothing.
  ASSERT_FALSE(lostDefence->win || lostDefence->myChanllenge || lostDefence->revenged);

  // Declared outside the loop because the action holds a reference to it, and the window that was
  // given the action can outlive a single pass.
  std::vector<std::shared_ptr<NimblyFightRecord>> handed;
  for (bool withAction : {false, true}) {
    SCOPED_TRACE(withAction ? "with the action" : "two parameters");
    handed.clear();
    std::optional<BoxedRecordAction<NimblyFightRecord>::Action> action;
    if (withAction) action = [&handed](const std::shared_ptr<NimblyFightRecord>& r) { handed.push_back(r); };
    ASSERT_TRUE(OpenRecords(resp, true, action));
    Item* attackRow = RowOf(wonAttack);
    Item* defenceRow = RowOf(lostDefence);
    ASSERT_TRUE(attackRow && defenceRow);
    EXPECT_EQ(Text(attackRow->playerName), "Rival 1");
    TapOn(plat::ui::ObjectAt(defenceRow->sceneObject(), "clicks", 0));
    Step(3);
    TapOn(defenceRow->revengeObj.get());
    Step(3);
    EXPECT_EQ(Current(), W::kWindowName);
    if (withAction) {
      // One entry per press: the detail area first, then the revenge button, both with the same
      // record.
      EXPECT_EQ(handed, (std::vector<std::shared_ptr<NimblyFightRecord>>{lostDefence, lostDefence}));
    } else {
      EXPECT_TRUE(handed.empty());
    }
    // Pressed last, because it brings the statistics window to the front, while the check above
    // needs the record window to be current.
    TapOn(attackRow->hurtObj.get());
    ASSERT_TRUE(WaitFor(hurtinfoNimblyUIManager::kWindowName));
    EXPECT_EQ(Window<hurtinfoNimblyUIManager>()->hurtRecords, wonAttack->hurtRecords);
  }
}

}  // namespace
