// The red packet window over the legion window: the sender, the share, the counts and the total,
// the pickers' rows with the background on every second row (by the record's own place among the
// shown ones), and the background press that closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/NimblylegionpacketlogItem.h"
#include "guild/legion/NimblylegionpacketlogList.h"
#include "guild/legion/legionpacketNimblyUIManager.h"
#include "ui/EscapeMarkup.h"

namespace {

using Packet = legionpacketNimblyUIManager;
using Log = std::shared_ptr<NimblyLegionPacketLog>;

class LegionPacketWindow : public LegionTest {
 protected:
  void SetUp() override {
    LegionTest::SetUp();
    formats["packagesender"] = "from {0}";
    formats["pickedPacket"] = "{0}/{1}";
    formats["LegionPacketTotalGold"] = "of {0}";
  }
  static Log MakeLog(const std::string& name, int32_t gold) {
    auto l = std::make_shared<NimblyLegionPacketLog>();
    l->playerId = "p-" + name;
    l->nickName = name;
    l->gold = gold;
    return l;
  }
  // Opens the window over the legion window with the logs; true once its rows are drawn.
  bool OpenPacket(const std::vector<Log>& logs) {
    if (!OpenLegion()) return false;
    plat::ValueArray list;
    for (const Log& l : logs) list.emplace_back(l);
    if (!Show(Packet::kWindowName, plat::ValueArray{plat::Value("Gan [b]Ning"), plat::Value(40), plat::Value(3),
                                                    plat::Value(5), plat::Value(std::move(list)), plat::Value(200)}))
      return false;
    return StepUntil([&] { return Window<Packet>()->logList->items.size() >= logs.size(); });
  }
  NimblylegionpacketlogItem* RowOf(const Log& l) const {
    plat::SceneObject* o = Window<Packet>()->logList->NimblyFindObjOfVal(l);
    return o ? o->GetComponent<NimblylegionpacketlogItem>() : nullptr;
  }
};

TEST_F(LegionPacketWindow, TheSecondAndFourthOfFiveRowsHaveTheBackground) {
  std::vector<Log> logs;
  for (int i = 0; i < 5; ++i) logs.push_back(MakeLog("picker" + std::to_string(i), 10 + i));
  ASSERT_TRUE(OpenPacket(logs));
  Packet* w = Window<Packet>();
  EXPECT_EQ(Text(w->nickName), "from " + EscapeMarkup("Gan [b]Ning"));
  EXPECT_EQ(Text(w->gold), "40");
  EXPECT_EQ(Text(w->count), "3/5");
  EXPECT_EQ(Text(w->totalGold), "of 200");
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    NimblylegionpacketlogItem* row = RowOf(logs[i]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Index, i);
    EXPECT_EQ(Shown(row->fengge.get()), i == 1 || i == 3);
    EXPECT_EQ(Text(row->nickName), logs[i]->nickName);
    EXPECT_EQ(Text(row->count), std::to_string(10 + i));
  }
  // A record that is not among the shown ones, even one equal to a shown one, has no place.
  auto copy = std::make_shared<NimblyLegionPacketLog>(*logs[1]);
  EXPECT_EQ(w->logList->checkIndex(copy), -1);
  NimblylegionpacketlogItem* row = RowOf(logs[1]);
  w->logList->NimblyBindValue(copy, row->sceneObject());
  EXPECT_EQ(row->Index, -1);
  EXPECT_FALSE(Shown(row->fengge.get()));
}

TEST_F(LegionPacketWindow, TheBackgroundPressCloses) {
  ASSERT_TRUE(OpenPacket({MakeLog("a", 1)}));
  TapShadow();
  ASSERT_TRUE(WaitFor(kLegionWindow));
  EXPECT_EQ(WindowObject(Packet::kWindowName), nullptr);
}

}  // namespace
