// The escort window's slots: each state drawn (locked, free, running, finished, and what the
// client does not know), a running escort counting down through the session's clock to its end,
// one countdown per slot however often it is bound, and the slots following the cached slot list
// when a reply brings another number of slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EscortFixture.h"

namespace {

class EscortSlot : public EscortTest {
 protected:
  void SetUp() override {
    EscortTest::SetUp();
    formats["hubaovip"] = "VIP {0}";
  }
  std::string Picture(int slot) const {
    auto* o = ui->Find(SlotPath(slot, "icon"));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  // What a slot shows: "hidden", else its picture, then the shown labels, the back plate and the
  // effects playing.
  std::string Drawn(int slot) const {
    if (!Shown(SlotPath(slot))) return "hidden";
    std::string d = Picture(slot);
    if (Shown(SlotPath(slot, "vip"))) d += " | " + Text(SlotPath(slot, "vip"));
    if (Shown(SlotPath(slot, "time"))) d += " | " + Text(SlotPath(slot, "time"));
    if (Shown(SlotPath(slot, "back"))) d += " | back";
    const NimblyHuBaoItemProp* p = Prop(static_cast<size_t>(slot));
    if (p && Playing(p->addFx.get())) d += " | add";
    if (p && Playing(p->doneFx.get())) d += " | done";
    return d;
  }
  static std::shared_ptr<NimblyHuBaoItem> MakeSlot(int32_t pos, int32_t status, int32_t type, int32_t grade,
                                                   int64_t leaveTime, int32_t vipLevel = 0) {
    auto s = std::make_shared<NimblyHuBaoItem>();
    s->pos = pos;
    s->status = status;
    s->type = type;
    s->grade = grade;
    s->leaveTime = leaveTime;
    s->vipLevel = vipLevel;
    s->formation = std::make_shared<NimblyFormation>();
    return s;
  }
};

TEST_F(EscortSlot, EachStateIsDrawnAndWhatTheClientDoesNotKnowDrawsAsFree) {
  ASSERT_TRUE(Ready());
  struct Round {
    const char* what;
    std::vector<std::shared_ptr<NimblyHuBaoItem>> slots;
    std::vector<std::string> drawn;
  } const rounds[] = {
      {"the sample's slots",
       {},
       {"ui_gjhb_silver3 | 01:02:05 | back", "ui_gjhb_exp2 | L(hubaodone) | back | done", "ui_gjhb_huawen1 | add",
        "ui_gjhb_huawen1 | VIP 5 | add"}},
      {"a state, a kind and times from outside",
       {MakeSlot(0, 7, 0, 0, 0), MakeSlot(1, 1, 5, 9, 90061000), MakeSlot(2, 1, 2, 2, -5000),
        MakeSlot(3, 2, 0, 0, 0, 9)},
       {"ui_gjhb_huawen1 | add", " | 25:01:01 | back", "ui_gjhb_item3 | L(hubaodone) | back | done",
        "ui_gjhb_huawen1 | VIP 9 | add"}},
  };
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.what);
    if (!r.slots.empty()) ShapeSlots([&](NimblyHuBaoResp& s) { s.items = r.slots; });
    ASSERT_TRUE(Reopen());
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      // Effects begin once loaded.
      EXPECT_TRUE(StepUntil([&] { return Drawn(i) == r.drawn[static_cast<size_t>(i)]; }, 120)) << Drawn(i);
    }
  }
  // A slot of unknown state takes a tap but starts, shows and collects nothing.
  game.ClearLog();
  Tap(SlotPath(0));
  EXPECT_EQ(Current(), Escort::kWindowName);
  EXPECT_TRUE(KeptWindow::opens.empty());
  EXPECT_EQ(Sent("GetHuBaoReward"), 0u);
}

TEST_F(EscortSlot, ASlotRedrawnWhileItsEffectRunsKeepsItRunning) {
  ASSERT_TRUE(OpenEscort());
  // The sample's slots: 1 finished (the done effect), 2 free and 3 locked (the add effect).
  struct Case {
    size_t slot;
    bool add;
  } const cases[] = {{1, false}, {2, true}, {3, true}};
  auto fx = [&](const Case& c) -> UI3DFX* {
    NimblyHuBaoItemProp* p = Prop(c.slot);
    return p ? (c.add ? p->addFx.get() : p->doneFx.get()) : nullptr;
  };
  auto instance = [](const UI3DFX* f) -> plat::SceneObject* {
    if (f)
      for (plat::SceneObject* c : f->sceneObject()->children())
        if (c->name() == f->fxName && !c->destroyPending()) return c;
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] {
    for (const Case& c : cases)
      if (!instance(fx(c)) || !fx(c)->IsPlaying()) return false;
    return true;
  }));
  // A redraw (the window's reload reply, the currency bar's refresh) stops each effect and plays
  // it again at once. The stopped instance halts at its next frame; the new play must not be lost
  // to it. No reply or load is involved: the frames are the client's own steps.
  Window<Escort>()->NimblyLoadValue();
  Step(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_TRUE(Playing(fx(c)));
    EXPECT_NE(instance(fx(c)), nullptr);
  }
}

TEST_F(EscortSlot, ARunningEscortCountsDownToItsEndWithTheSessionClock) {
  ShapeSlots([](NimblyHuBaoResp& r) { r.items[0]->leaveTime = 3000; });
  ASSERT_TRUE(OpenEscort());
  NimblyHuBaoItemProp* p = Prop(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Text(SlotPath(0, "time")), "00:00:03");
  // Rebinding never adds a second countdown beside the slot's own.
  Escort* w = Window<Escort>();
  for (int i = 0; i < 3; ++i) w->NimblyLoadValue();
  EXPECT_EQ(p->RunningRoutineCount(), 1u);
  std::vector<std::string> seen;
  RunClock();
  ASSERT_TRUE(StepUntil(
      [&] {
        const std::string t = Text(SlotPath(0, "time"));
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        return CachedSlot(0).status == 2;
      },
      600));
  EXPECT_NE(std::find(seen.begin(), seen.end(), "00:00:01"), seen.end());
  ASSERT_TRUE(StepUntil([&] { return Text(SlotPath(0, "time")) == "L(hubaodone)" && Playing(p->doneFx.get()); }, 120));
  EXPECT_EQ(p->RunningRoutineCount(), 0u) << "the countdown ends with the escort";
  // The slot now collects.
  Tap(SlotPath(0));
  EXPECT_EQ(Sent("GetHuBaoReward"), 1u);
}

TEST_F(EscortSlot, TheSlotsFollowTheCachedListWhenAReplyBringsAnotherCount) {
  // The main sync gives three slots.
  ShapeSlots([](NimblyHuBaoResp& r) { r.items.resize(3); });
  ASSERT_TRUE(OpenEscort());
  EXPECT_FALSE(Shown(SlotPath(3)));
  EXPECT_FALSE(TakesTaps(SlotPath(3))) << "a slot beyond the cached ones takes no taps";
  // Each reply comes with the daily reload of the open windows.
  auto reload = [&](const std::function<void(NimblyHuBaoResp&)>& shape) {
    ShapeSlots(shape);
    Holder()->reloadAllWindows();
    return Idle();
  };
  struct Case {
    const char* what;
    size_t slots;
    bool sameObjects;
  } const cases[] = {
      {"one slot more", 4, false},
      {"two fewer", 2, false},
      {"as many: the slots copied in place", 2, true},
      {"more than the window has", 6, false},
      {"none", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::shared_ptr<NimblyHuBaoItem>> before = State().items;
    ASSERT_TRUE(reload([&](NimblyHuBaoResp& r) {
      r.items.clear();
      for (size_t i = 0; i < c.slots; ++i)
        r.items.push_back(MakeSlot(static_cast<int32_t>(i), i == 0 ? 1 : 0, 0, 0, 60000));
      r.robPower = static_cast<int32_t>(c.slots);
    }));
    ASSERT_EQ(State().items.size(), c.slots);
    EXPECT_EQ(State().robPower, static_cast<int32_t>(c.slots)) << "the other fields are copied either way";
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      NimblyHuBaoItemProp* p = Prop(i);
      ASSERT_NE(p, nullptr);
      if (i < c.slots) {
        EXPECT_TRUE(Shown(SlotPath(static_cast<int>(i))));
        EXPECT_EQ(p->currentItem, State().items[i]) << "bound to the cached slot of now";
        if (i < before.size()) { EXPECT_EQ(State().items[i] == before[i], c.sameObjects); }
      } else {
        EXPECT_FALSE(Shown(SlotPath(static_cast<int>(i))));
        EXPECT_EQ(p->currentItem, nullptr) << "no component stays on a dropped slot";
      }
    }
    if (c.slots > 0) { EXPECT_EQ(Text(SlotPath(0, "time")), "00:01:00"); }
  }
}

}  // namespace
