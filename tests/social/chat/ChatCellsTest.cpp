// The chat cells on real widgets: the blocked-player list on the list test window with its rows
// from the packed sample content ("ui_item_chatblockplayer"), and the chat-head cell, clicked
// through the real input path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListFixture.h"
#include "hub/NimblyChatHeadProp.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "social/chat/NimblyChatBlockPlayerList.h"
#include "ui/OnClickWrapper.h"

namespace {

// Loads the sample tables, an AtlasManager and the blocked-player row asset before each test, then
// puts the chat cells on real widgets and steps frames until what they load has arrived. The list
// test feeds three records in and follows a click from the widget back to the record; the head
// cell test checks what a click does before and after an action is bound.
class ChatCells : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    // A fatal assertion inside the base SetUp only leaves that function, so without this check the
    // rest would run on a half-built engine.
    if (HasFatalFailure()) return;
    ServeSampleTables();
    if (HasFatalFailure()) return;
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    bool cached = false;
    // The callback writes to a local by reference, so SetUp has to wait below until it has run or
    // the assertion fails.
    cache->CacheAssets(false, "ChatCells", nullptr, [&] { cached = true; }, {NimblyChatBlockPlayerList::kRowAsset});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  }
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 300) {
    return engine().driver().RunUntil(pred, maxFrames);
  }
  static std::shared_ptr<NimblyNewBlockPlayer> Blocked(const std::string& id, const std::string& name,
                                                       const std::string& head) {
    auto p = std::make_shared<NimblyNewBlockPlayer>();
    p->playerID = id;
    p->serverId = "12";
    p->nickName = name;
    p->head = head;
    return p;
  }
};

TEST_F(ChatCells, BlockedPlayerRowsShowNameAndHeadAndTheirButtonHandsOverTheRecord) {
  OpenWindow();
  auto* list = listObject()->AddComponent<NimblyChatBlockPlayerList>();
  std::vector<std::shared_ptr<NimblyNewBlockPlayer>> data = {Blocked("a", "Ann", "jiangling_guanyu"),
                                                            Blocked("b", "Bo", "jiangling_liubei"),
                                                            Blocked("c", "Cy", "")};
  list->UpdateList(data, 0, false);
  list->Reposition();
  ui->Step();
  std::vector<std::string> unblocked;
  // EXPECT_EQ on shared pointers compares addresses, so a copy of the record with equal fields
  // would fail here.
  list->OnBtnNimblyClick([&](const std::shared_ptr<NimblyNewBlockPlayer>& p) {
    EXPECT_EQ(p, data[1]);  // the row's own record
    unblocked.push_back(p->playerID);
  });

  ASSERT_EQ(list->items.size(), 3u);
  auto rowOf = [&](size_t i) { return list->items[i]->GetComponent<NimblyChatBlockPlayerItem>(); };
  // The head sprite is set some frames after the update. The stored "jiangling_guanyu" must end up
  // as the sprite "head_guanyu".
  ASSERT_TRUE(StepUntil([&] { return rowOf(0)->head->spriteName() == "head_guanyu"; }));
  EXPECT_EQ(rowOf(1)->head->spriteName(), "head_liubei");
  // The third record has an empty head, so this loop checks the names and the widget bindings and
  // leaves the sprite name alone.
  for (size_t i = 0; i < 3; ++i) {
    NimblyChatBlockPlayerItem* row = rowOf(i);
    EXPECT_EQ(row->nickName->text(), data[i]->nickName);
    EXPECT_EQ(row->nickName->sceneObject()->name(), "Name");
    EXPECT_EQ(row->head->sceneObject()->name(), "Head");
    EXPECT_EQ(row->onBtnNimblyClick->sceneObject()->name(), "Btn");
  }
  // All three rows have a child called "Btn", so the click goes to the screen position of the
  // middle row's button, not to a name.
  auto at = ui->ScreenCentreOf(list->items[1]->Find("Btn"));
  ASSERT_TRUE(at);
  ui->ClickAt(*at);
  ui->Step(4);
  EXPECT_EQ(unblocked, (std::vector<std::string>{"b"}));
}

TEST_F(ChatCells, TheChatHeadCellCallsItsActionWithItsGeneralOnlyOnceOneIsBound) {
  plat::SceneObject* cell = ui->Build(R"({"name": "Head", "layer": "UILayer",
    "components": [{"type": "Sprite", "width": 100, "height": 100, "depth": 12},
                   {"type": "BoxCollider", "size": [100, 100, 0]}, {"type": "OnClickWrapper"}]})");
  ASSERT_NE(cell, nullptr);
  auto* prop = cell->AddComponent<NimblyChatHeadProp>();
  EXPECT_EQ(prop->head.get(), cell->GetComponent<plat::ui::Sprite>());
  EXPECT_EQ(prop->onItemNimblyClick.get(), cell->GetComponent<OnClickWrapper>());
  prop->Show("guanyu");
  ASSERT_TRUE(StepUntil([&] { return prop->head->spriteName() == "head_guanyu"; }));

  std::vector<std::string> chosen;
  auto click = [&] {
    ui->Click("Head");
    ui->Step(4);
  };
  // A click with no action bound must be harmless and must not be kept for the action bound later.
  click();  // nothing bound yet
  EXPECT_TRUE(chosen.empty());
  prop->NimblyBindItemClick([&](const std::string& id) { chosen.push_back("first " + id); });
  click();
  // Binding replaces the earlier action. If it added to it, this last click would also record
  // "first guanyu" again and the list would have three entries.
  prop->NimblyBindItemClick([&](const std::string& id) { chosen.push_back("second " + id); });
  click();
  EXPECT_EQ(chosen, (std::vector<std::string>{"first guanyu", "second guanyu"}));
}

}  // namespace
