// The chat feed rows on real widgets (the list test window with rows "ui_item_ChatMessage" and the
// badge atlas "atlas_chat" of the packed sample content): the channel tag and line of each group,
// the sender part, the VIP badge bands and the wrap at the row's limit; and the hold-to-talk
// control, pressed through the real input path.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ListFixture.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "social/chat/NimblyChatMessageList.h"
#include "social/chat/NimblyChatPressHelper.h"

namespace {

// The texts the rows read, by key.
const std::map<std::string, std::string> kTexts = {
    {"color_Native", "[n]{0}[-]"},   {"color_World", "[w]{0}[-]"},   {"color_Legion", "[l]{0}[-]"},
    {"color_Private", "[p]{0}[-]"},  {"color_Vip", "[v]{0}[-]"},     {"color_System", "[s]{0}[-]"},
    {"chat_nativeServer", "Zone"},   {"chat_world", "World"},        {"chat_legion", "Legion"},
    {"chat_privateChat", "Private"}, {"chat_bapin", "VIP"},          {"chat_system", "System"},
    {"chat_MyVoiceContent_privateChat", "me>{0}:"}, {"chat_MyVoiceContent_channel", "me:"},
    {"chat_OtherVoiceContent_privateChat", "{0}>me:"}, {"chat_OtherVoiceContent_channel", "{0}:"},
    {"chat_vipLevelColor1", "c1 {0}"}, {"chat_vipLevelColor2", "c2 {0}"}, {"chat_vipLevelColor3", "c3 {0}"},
    {"chat_press", "hold"},          {"chat_release", "release"},
};

// The shared ground for both suites below. SetUp loads the tables, the texts, the session and the
// row assets, but the window and the list are left to the first Rows call, so a test that never
// asks for rows never opens them.
class ChatRowTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    // A fatal assertion in a called function returns only from that function, so each step has to
    // be checked here, or the setup would go on without its window or tables.
    if (HasFatalFailure()) return;
    ServeSampleTables();
    if (HasFatalFailure()) return;
    // An unknown key comes back as itself, so a row that asks for a text outside kTexts shows the
    // key in the failed comparison.
    SysDelegate::getLocalStr = [](const std::string& key) {
      auto it = kTexts.find(key);
      return it == kTexts.end() ? key : it->second;
    };
    // The session the rows compare a record with: a message counts as the player's own only if the
    // sender is "me" and the zone is "12". The cases with "me" rely on both values.
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    holder->playerInfo->playerId = "me";
    holder->NimblyserverDbName = "12";
    bool cached = false;
    cache->CacheAssets(false, "ChatRows", nullptr, [&] { cached = true; }, {NimblyChatMessageList::kRowAsset, "atlas_chat"});
    // The row asset and the atlas must be there before a test body builds a list. The engine runs
    // until the callback sets the flag, and the test stops if it has not done so within the limit
    // of 100.
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  }
  void TearDown() override {
    // The text hook is static and outlives the fixture, so it is cleared here rather than left for
    // the next test.
    SysDelegate::getLocalStr = nullptr;
    ListTest::TearDown();
  }
  // The nickname follows from the sender: "me" gives "Me", anyone else "Liu", even an empty
  // sender. A system notice therefore does carry a name, and its expected line shows that the row
  // leaves it out.
  static ChatRecordPtr Record(int32_t group, const std::string& sender, const std::string& zone, const std::string& text,
                              int32_t vip = 0) {
    auto r = std::make_shared<ChatRecord>();
    r->chatType = group;
    r->content.playerId = sender;
    r->content.nickName = sender == "me" ? "Me" : "Liu";
    r->content.zone = zone;
    r->content.content = text;
    r->content.vipLevel = vip;
    r->content.friendNickName = "Guan";
    return r;
  }
  // The rows of the records, bound.
  std::vector<NimblyChatMessageItem*> Rows(std::vector<ChatRecordPtr> data) {
    // Window and list are made once per test; a second call binds new records to the same list.
    if (!win) OpenWindow();
    if (!list) list = listObject()->AddComponent<NimblyChatMessageList>();
    list->UpdateList(data, 0, false);
    list->Reposition();
    ui->Step();
    std::vector<NimblyChatMessageItem*> out;
    // Bounded by both sizes, as the list may hold more or fewer items than there are records. Too
    // few rows give a shorter result, which the callers' size assertions catch before they index
    // it.
    for (size_t i = 0; i < data.size() && i < list->items.size(); ++i)
      out.push_back(list->items[i]->GetComponent<NimblyChatMessageItem>());
    return out;
  }

  // Both point to components owned by their scene objects. Each test gets a new fixture, so list
  // starts null, which Rows takes as "not made yet".
  NimblyHttpWrapper* holder = nullptr;
  NimblyChatMessageList* list = nullptr;
};

// Empty subclasses, so that each tested class has a suite of its own name on the same setup.
class NimblyChatMessageItemTest : public ChatRowTest {};
class NimblyChatPressHelperTest : public ChatRowTest {};

TEST_F(NimblyChatMessageItemTest, EachGroupGetsItsTagColourAndSenderPart) {
  struct Case {
    const char* what;
    ChatRecordPtr record;
    std::string channel;
    std::string line;
  };
  // The first case in steps: "Zone" in its brackets goes into "[n]{0}[-]" for the tag; "Liu" goes
  // into "{0}:", "hi" follows, and the same colour wraps the whole line. In the last case a
  // zero-width space after each "[" of the message keeps it from being read as markup, while the
  // row's own colour codes stay intact.
  const std::vector<Case> cases = {
      {"zone, another player", Record(1, "p9", "12", "hi"), "[n]【Zone】[-]", "[n]Liu:hi[-]"},
      {"world: zone and name", Record(2, "p9", "7", "hi"), "[w]【World】[-]", "[w]S7.Liu:hi[-]"},
      {"own world message", Record(2, "me", "12", "hi"), "[w]【World】[-]", "[w]me:hi[-]"},
      {"same id in another zone is not mine", Record(3, "me", "5", "hi"), "[l]【Legion】[-]", "[l]Me:hi[-]"},
      {"own private: to the receiver", Record(4, "me", "12", "hi"), "[p]【Private】[-]", "[p]me>Guan:hi[-]"},
      {"another's private: from the sender", Record(4, "p9", "12", "hi"), "[p]【Private】[-]", "[p]Liu>me:hi[-]"},
      {"vip", Record(5, "p9", "12", "hi"), "[v]【VIP】[-]", "[v]Liu:hi[-]"},
      {"zone system notice: no name, unwrapped", Record(6, "", "12", "news"), "[s]【System】[-]", "news"},
      {"all-zone system notice: no name, wrapped", Record(7, "", "", "news"), "[s]【System】[-]", "[s]news[-]"},
      {"unknown group: empty tag and line", Record(9, "p9", "12", "hi"), "", ""},
      {"markup in names and texts stays inert", Record(1, "p9", "12", "[ff0000]x[-]"), "[n]【Zone】[-]",
       "[n]Liu:[\u200bff0000]x[\u200b-][-]"},
  };
  std::vector<ChatRecordPtr> data;
  for (const Case& c : cases) data.push_back(c.record);
  const auto rows = Rows(data);
  ASSERT_EQ(rows.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(rows[i]->_channelLabel->text(), cases[i].channel);
    EXPECT_EQ(rows[i]->_msgLabel->text(), cases[i].line);
  }
}

TEST_F(NimblyChatMessageItemTest, TheBadgeBandsSetTheLinesPlaceAndLimitAndALongLineWraps) {
  struct Case {
    int32_t vip;
    const char* sprite;  // "" for no badge
    const char* text;
    int width, height;   // the badge's pixel size
  };
  // Sprite and text colour change at different levels: 1 and 10 have different sprites but share
  // colour key 1, while 11 and 18 use keys 2 and 3.
  const Case cases[] = {
      {0, "", "", 0, 0},           {1, "ui_lt_tong", "c1 1", 36, 20}, {10, "ui_lt_yin", "c1 10", 36, 20},
      {11, "ui_lt_jin", "c2 11", 38, 22}, {18, "ui_lt_vip18", "c3 18", 44, 24},
  };
  std::vector<ChatRecordPtr> data;
  for (const Case& c : cases) data.push_back(Record(1, "p9", "12", "hi", c.vip));
  const auto rows = Rows(data);
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.vip);
    NimblyChatMessageItem* row = rows[i];
    const bool badge = c.vip >= 1;
    EXPECT_EQ(row->_vipSprite->sceneObject()->activeSelf(), badge);
    EXPECT_EQ(row->_vipLevel->sceneObject()->activeSelf(), badge);
    EXPECT_EQ(row->_limitSize, badge ? 338 : 382);
    EXPECT_FLOAT_EQ(row->_msgLabel->sceneObject()->localPosition().x, badge ? -104 : -150);
    if (!badge) continue;
    EXPECT_EQ(row->_vipSprite->spriteName(), c.sprite);
    EXPECT_EQ(row->_vipLevel->text(), c.text);
    EXPECT_EQ(row->_vipSprite->width(), c.width);
    EXPECT_EQ(row->_vipSprite->height(), c.height);
  }
  // a short line takes its own width; one of thousands of characters wraps at the limit
  const auto wrapped = Rows({Record(1, "p9", "12", "hi"), Record(1, "p9", "12", std::string(3000, 'x')),
                             Record(1, "p9", "12", std::string(3000, 'x'), 3)});
  EXPECT_LT(wrapped[0]->_msgLabel->width(), 382);
  EXPECT_EQ(wrapped[0]->_msgLabel->overflow(), plat::ui::Label::Overflow::ResizeFreely);
  // Past the limit the width is fixed and only the height grows. The third row has VIP level 3, so
  // it wraps at the badge's smaller limit.
  EXPECT_EQ(wrapped[1]->_msgLabel->width(), 382);
  EXPECT_EQ(wrapped[1]->_msgLabel->overflow(), plat::ui::Label::Overflow::ResizeHeight);
  EXPECT_GT(wrapped[1]->_msgLabel->height(), wrapped[0]->_msgLabel->height());
  EXPECT_EQ(wrapped[2]->_msgLabel->width(), 338);
}

TEST_F(NimblyChatPressHelperTest, KeepsItsIdleLookUntilAStartCallbackIsSet) {
  plat::SceneObject* o = ui->Build(R"({"name": "Talk", "layer": "UILayer", "components": [
      {"type": "Sprite", "width": 120, "height": 40}, {"type": "BoxCollider", "size": [120, 40, 0]},
      {"type": "WidgetLists", "objects": ["bg"], "labels": ["tips"]}],
      "children": [{"name": "bg", "components": [{"type": "Sprite", "width": 120, "height": 40}]},
                   {"name": "tips", "components": [{"type": "Label", "width": 100, "height": 30}]}]})");
  // Added only after the children are built; the idle look is then expected at once, with no frame
  // stepped in between.
  auto* talk = o->AddComponent<NimblyChatPressHelper>();
  // The first colour is the idle one, the second the held one. Both are compared exactly, so they
  // are written as the same divisions by 255.
  const plat::Color green{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};
  const plat::Color dark{226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1};
  auto idle = [&] {
    EXPECT_EQ(talk->_tips->text(), "hold");
    EXPECT_EQ(talk->_tips->color, green);
    EXPECT_FALSE(talk->_bg->activeSelf());
  };
  idle();
  talk->OnUiPress(true);
  idle();  // no callback: nothing changes
  std::vector<std::string> calls;
  talk->OnPressStartRecordAction = [&](plat::SceneObject* s) { calls.push_back("start " + s->name()); };
  talk->OnPressEndRecordAction = [&](plat::SceneObject* s) { calls.push_back("end " + s->name()); };
  // The earlier press had no release, yet this one must still start: an ignored press leaves
  // nothing behind.
  talk->OnUiPress(true);
  EXPECT_EQ(talk->_tips->text(), "release");
  EXPECT_EQ(talk->_tips->color, dark);
  EXPECT_TRUE(talk->_bg->activeSelf());
  talk->OnUiPress(false);
  idle();
  // One start and one end, in that order, each handed the object that carries the helper.
  EXPECT_EQ(calls, (std::vector<std::string>{"start Talk", "end Talk"}));
}

}  // namespace
