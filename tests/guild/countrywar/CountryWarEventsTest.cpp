// The war events: the world-event rows of the real row asset in a list over the map's stand-in,
// the person-event panel, the alternative person-event row, and the event detail window with its
// time following event 151 and its check button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarWindowFixture.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "guild/countrywar/CountryWarEventDetailNimblyUIManager.h"
#include "guild/countrywar/CountryWarEventItem.h"
#include "guild/countrywar/CountryWarPersonalEventItem.h"
#include "guild/countrywar/CountryWarWorldEventList.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"

namespace {

using D = CountryWarEventDetailNimblyUIManager;

std::shared_ptr<CountryWarWorldEvent> World(int32_t type, int64_t leaveTime, const std::string& title = "Flood",
                                            int32_t city = 5) {
  auto e = std::make_shared<CountryWarWorldEvent>();
  e->eventType = type;
  e->leaveTime = leaveTime;
  e->eventTitle = title;
  e->eventDesc = "The river rises.";
  e->cityId = city;
  return e;
}

std::shared_ptr<CountryWarPersonEvent> Person(int64_t leaveTime) {
  auto e = std::make_shared<CountryWarPersonEvent>();
  e->eventId = 3;
  e->eventTitle = "Bandits";
  e->eventDesc = "Bandits block the road.";
  e->city1 = 7;
  e->city2 = 12;
  e->leaveTime = leaveTime;
  return e;
}

class CountryWarEvents : public CountryWarWindowTest {
 protected:
  // A list of the world-event rows under the map's stand-in, its row asset cached.
  CountryWarWorldEventList* MakeList() {
    if (!Holder() && !Open()) return nullptr;
    if (Current() != kPlain) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      if (!WaitFor(kPlain)) return nullptr;
    }
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, "CountryWarEventsTest", nullptr, [&] { cached = true; },
                                         {CountryWarWorldEventList::kRowAsset});
    if (!StepUntil([&] { return cached; })) return nullptr;
    plat::SceneObject* o = ui->Build(R"({"name": "events", "components": [
        {"type": "Panel", "depth": 5, "clipping": "SoftClip", "clipRegion": [0, 0, 300, 400]},
        {"type": "ScrollView", "movement": "Vertical"}], "children": [{"name": "Grid", "components": [
        {"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 1, "cellWidth": 300, "cellHeight": 62}]}]})",
                                     Ctrl()->CurrentWindowObject());
    return o ? o->AddComponent<CountryWarWorldEventList>() : nullptr;
  }
  static CountryWarEventItem* EventOf(plat::SceneObject* row) {
    auto* r = row ? row->GetComponent<CountryWarWorldEventItem>() : nullptr;
    return r ? r->m_EventItem.get() : nullptr;
  }
  // Opens the detail window over the map's stand-in with the event and a check operation that
  // notes what it was handed.
  bool OpenDetail(plat::Value event) {
    return OpenSub(D::kWindowName, plat::ValueArray{std::move(event), BoxedValuesAction::Make([this](const plat::ValueArray& a) {
                                                      checks.push_back(std::to_string(a.at(0).AsInt32()) +
                                                                       (a.at(1).AsBool() ? " open" : " moved"));
                                                    })});
  }
  // A tap on a button of the window (which may close the window as it handles it).
  void PressButton(const std::string& button) {
    Step(4);
    ASSERT_NE(ui->Find(std::string("root/") + D::kWindowName + "/" + button), nullptr) << button;
    ui->Click(std::string("root/") + D::kWindowName + "/" + button);
  }
  void Tick() { MsgCenter::instance()->Broadcast(MsgDef::Notify_CountryWarUpdateForSeconds, plat::Value()); }
  std::vector<std::string> checks;
};

// A live row shows the title as written and every whole hour of its time; the icon follows the
// event type. A row without time binds hidden with the layout's icon; a row whose time runs out
// hides on its next redraw. A click on a row reaches the list's detail callback with the event.
TEST_F(CountryWarEvents, WorldEventRowsShowTheirTimeUntilItRunsOut) {
  CountryWarWorldEventList* list = MakeList();
  ASSERT_NE(list, nullptr);
  auto live = World(3, 90'061'000, "[ff0000]Flood[-]"), over = World(2, 0, "Drought");
  std::vector<std::shared_ptr<CountryWarWorldEvent>> clicked;
  list->OnDetailNimblyClick([&](const std::shared_ptr<CountryWarWorldEvent>& e) { clicked.push_back(e); });
  list->UpdateList({live, over}, 0, false);
  list->Reposition();
  CountryWarEventItem* liveRow = EventOf(list->NimblyFindObjOfVal(live));
  CountryWarEventItem* overRow = EventOf(list->NimblyFindObjOfVal(over));
  ASSERT_TRUE(liveRow && overRow);
  EXPECT_TRUE(Shown(liveRow->sceneObject()));
  EXPECT_EQ(Text(liveRow->eventName), EscapeMarkup("[ff0000]Flood[-]"));
  EXPECT_EQ(Text(liveRow->eventTime), "25:01:01");
  EXPECT_EQ(SpriteOf(liveRow->eventIcon), "ui_guozhan_worldEvent3");
  EXPECT_FALSE(Shown(overRow->sceneObject()));
  EXPECT_EQ(SpriteOf(overRow->eventIcon), "") << "a row without time gets no icon";

  Step(4);
  TapOn(liveRow->sceneObject());
  Step(2);
  EXPECT_EQ(clicked, std::vector<std::shared_ptr<CountryWarWorldEvent>>{live});

  live->leaveTime = 59'000;
  list->ShowTime();
  EXPECT_EQ(Text(liveRow->eventTime), "00:00:59");
  live->leaveTime = 0;
  list->ShowTime();
  EXPECT_FALSE(Shown(liveRow->sceneObject()));
  live->leaveTime = 5'000;
  list->ShowTime();
  EXPECT_FALSE(Shown(liveRow->sceneObject())) << "only a new binding shows it again";
  list->NimblyRefresh();
  EXPECT_TRUE(Shown(liveRow->sceneObject()));
}

// The person-event panel binds its click only while the event is live; the alternative row keeps
// the event and its action and shows the end text once the time has run out.
TEST_F(CountryWarEvents, PersonEventPanelAndTheAlternativeRow) {
  ASSERT_NE(MakeList(), nullptr);
  plat::SceneObject* row = ObjectCache::instance()->CreateObject(CountryWarWorldEventList::kRowAsset, true,
                                                                 Ctrl()->CurrentWindowObject());
  ASSERT_NE(row, nullptr);
  plat::SceneObject* panel = plat::ui::ObjectAt(row, "objects", 0);
  auto* item = panel->AddComponent<CountryWarEventItem>();
  std::vector<std::shared_ptr<CountryWarPersonEvent>> clicked;
  auto onClick = [&](const std::shared_ptr<CountryWarPersonEvent>& e) { clicked.push_back(e); };

  item->BindValue(Person(0), onClick);
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(item->clickReceiver->onClick) << "no click while the event is over";
  auto live = Person(3'725'000);
  item->BindValue(live, onClick);
  EXPECT_TRUE(Shown(panel));
  EXPECT_EQ(Text(item->eventName), "Bandits");
  EXPECT_EQ(Text(item->eventTime), "01:02:05");
  Step(4);
  TapOn(panel);
  Step(2);
  EXPECT_EQ(clicked, std::vector<std::shared_ptr<CountryWarPersonEvent>>{live});
  item->BindValue(nullptr, onClick);
  EXPECT_FALSE(Shown(panel)) << "no event: hidden";

  auto* alt = panel->AddComponent<CountryWarPersonalEventItem>();
  std::vector<std::shared_ptr<CountryWarPersonEvent>> altClicks;
  alt->BindValue(live, [&](const std::shared_ptr<CountryWarPersonEvent>& e) { altClicks.push_back(e); });
  EXPECT_EQ(Text(alt->eventTime), "01:02:05") << "binding draws nothing";
  live->leaveTime = 61'000;
  alt->ShowTime();
  EXPECT_EQ(Text(alt->eventTime), "00:01:01");
  alt->SetEnabled(false);
  live->leaveTime = 1'000;
  alt->ShowTime();
  EXPECT_EQ(Text(alt->eventTime), "00:01:01") << "disabled with time left: unchanged";
  live->leaveTime = 0;
  alt->ShowTime();
  EXPECT_EQ(Text(alt->eventTime), "L(conditionGift_timesOut)");
  alt->clickReceiver->onClick(panel);
  EXPECT_EQ(altClicks, std::vector<std::shared_ptr<CountryWarPersonEvent>>{live});
}

// The detail window shows the hours of the day (a day and an hour reads 01:01:01) and follows the
// map's second; its check goes back and hands the world event's city to open it, the person
// event's first city to move there, or, once the time shown had run out, warns instead.
TEST_F(CountryWarEvents, DetailFollowsTheSecondAndChecksTheEventsCity) {
  formats["countryWar_worldEventTips3"] = "A flood";
  auto world = World(3, 90'061'000);
  ASSERT_TRUE(OpenDetail(plat::Value(world)));
  D* d = Window<D>();
  EXPECT_EQ(Text(d->title), "Flood");
  EXPECT_EQ(Text(d->desc), "The river rises.");
  EXPECT_EQ(Text(d->tip), "A flood");
  EXPECT_EQ(Text(d->duration), "lasts 01:01:01");
  world->leaveTime -= 61'000;
  Tick();
  EXPECT_EQ(Text(d->duration), "lasts 01:00:00");
  EXPECT_FALSE(CountryWarHelper::State().m_IsEnabelMapMove) << "the map holds still under a sub-window";
  PressButton("CheckBtn");
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_EQ(checks, std::vector<std::string>{"5 open"});
  EXPECT_TRUE(CountryWarHelper::State().m_IsEnabelMapMove);

  auto person = Person(5'000);
  ASSERT_TRUE(OpenDetail(plat::Value(person)));
  EXPECT_EQ(Text(Window<D>()->tip), "L(countryWar_personalEventTips)");
  PressButton("CheckBtn");
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_EQ(checks, (std::vector<std::string>{"5 open", "7 moved"}));

  // The time ran out while the window was open: back, then the warning, and no check.
  ASSERT_TRUE(OpenDetail(plat::Value(person)));
  person->leaveTime = 0;
  Tick();
  warnings.clear();
  PressButton("CheckBtn");
  ASSERT_TRUE(WaitFor(kPlain));
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings[0].content, "L(countryWar_eventOutOfDateTips)");
  EXPECT_EQ(warnings[0].title, "L(tip)");
  EXPECT_EQ(warnings[0].sure, "L(sure)");
  EXPECT_EQ(checks.size(), 2u);
  ClickAlert(true);
  ASSERT_TRUE(Idle());

  // The close button and the background both go back; a closed window follows no more seconds.
  ASSERT_TRUE(OpenDetail(plat::Value(world)));
  plat::LiveRef<D> closed(Window<D>());
  PressButton("CloseBtn");
  ASSERT_TRUE(WaitFor(kPlain));
  ASSERT_TRUE(OpenDetail(plat::Value(world)));
  Step(4);
  ui->ClickAt({20, 20});
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_EQ(MsgCenter::instance()->ListenerCount(MsgDef::Notify_CountryWarUpdateForSeconds), 0u);
  EXPECT_EQ(checks.size(), 2u);
}

}  // namespace
