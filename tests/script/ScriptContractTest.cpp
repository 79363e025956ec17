// What native code calls in our scripts, with the packed sample scripts and main syncs from the
// sample server: the payload reaches "DataManager" before its listeners are dropped on every sync,
// a sync without "DataManager" (or with a failing one) still merges its reply, and the logout's
// per-account reset leaves nothing of one player to the next.
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "net/SyncFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Paths.h"
#include "platform/proto/Record.h"
#include "support/TestPaths.h"

namespace script_test {
namespace {

class ScriptContractTest : public sync_test::SyncTest {
 protected:
  void SetUp() override {
    SyncTest::SetUp();
    LuaHelper::ResetState();
    // The sample content's bundles, read at start-up from their data folder.
    const std::string prefs = plat::Paths::PersistentDataPath();
    plat::Paths::SetPersistentDataPath(testing_support::ContentDataDir());
    auto* res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
    res->StartRoutine("Init", res->Init());
    ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 100));
    plat::Paths::SetPersistentDataPath(prefs);
    plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
    plat::SceneObject::Create(ProtoManager::kObjectName)->AddComponent<ProtoManager>();
    store = plat::SceneObject::Create(AppData::kObjectName)->AddComponent<AppData>();
    LuaHelper::BindHolder(wrapper);
    ASSERT_TRUE(LuaHelper::state().mainRan);
    ASSERT_TRUE(store->hasLuaScript);
  }
  void TearDown() override {
    SyncTest::TearDown();
    LuaHelper::ResetState();
    LuaHelper::ResetInstance();
    ProtoManager::ResetInstance();
    AppData::ResetInstance();
    ResManager::ResetInstance();
  }
  std::vector<plat::lua::Handle> Lua(const std::string& chunk) {
    plat::lua::Result r = LuaHelper::Env()->Run(chunk, "test");
    EXPECT_TRUE(r.ok()) << r.error();
    return r.values;
  }
  template <class T>
  T LuaValue(const std::string& expression) {
    T out{};
    auto values = Lua("return " + expression);
    if (!values.empty()) values.front().To(out);
    return out;
  }
  // Records the order of the calls into "DataManager"; a listener registered as during a login.
  void Trace() {
    Lua(R"(
      order = {}
      local get, remove = DataManager.GetMainMsgData, DataManager.RemoveAllListener
      DataManager.GetMainMsgData = function(self, info) order[#order + 1] = "Get"; get(self, info) end
      DataManager.RemoveAllListener = function(self) order[#order + 1] = "Remove"; remove(self) end
      DataManager:AddListener("login", function() end)
    )");
  }
  AppData* store = nullptr;
};

TEST_F(ScriptContractTest, EveryMainSyncHandsOverThePayloadBeforeTheListenersAreDropped) {
  Trace();
  Connect();
  ASSERT_TRUE(LoadMain());
  EXPECT_EQ(LuaValue<std::string>("table.concat(order, ',')"), "Get,Remove");
  // The payload (Base64 "CAE=": IntInfo with Value 1) decoded and kept; the listener gone.
  EXPECT_EQ(LuaValue<int>("DataManager.mainMsg.Value"), 1);
  EXPECT_TRUE(LuaValue<bool>("next(DataManager.listeners) == nil"));
  // The data store decodes through the same schemas and the script reads the entry back.
  store->updateValue("IntInfo", plat::Bytes{0x08, 0x2A}, 0);
  EXPECT_EQ(LuaValue<int>("Types.Client.Library.AppData.Instance():checkData('IntInfo').Value"), 42);
  // A player record as the codec writes it, filed as an item by the store's script.
  NimblyPlayerInfo player;
  player.nickName = "Zhao Yun";
  player.VipLevel = 3;
  store->updateValue("NimblyPlayerInfo.self", plat::proto::Encode(player), 1);
  EXPECT_EQ(LuaValue<std::string>("Types.Client.Library.AppData.Instance():checkItem('NimblyPlayerInfo', 'self').nickName"),
            "Zhao Yun");
  EXPECT_EQ(LuaValue<int>("Types.Client.Library.AppData.Instance():checkAllItems('NimblyPlayerInfo')[1].VipLevel"), 3);

  // A second full sync (after the cache has been cleared) in the same order again.
  wrapper->isInited = false;
  ASSERT_TRUE(LoadMain());
  EXPECT_EQ(MainSyncsSeen(), 2u);
  EXPECT_EQ(LuaValue<std::string>("table.concat(order, ',')"), "Get,Remove,Get,Remove");
  EXPECT_EQ(LuaValue<int>("DataManager.mainMsg.Value"), 1);
  EXPECT_EQ(LuaValue<int>("Types.Client.Library.AppData.Instance():checkData('IntInfo').Value"), 42);
}

TEST_F(ScriptContractTest, ASyncMergesItsReplyWithoutDataManagerAndWhenItFails) {
  Connect();
  Lua("DataManager = nil");
  auto first = LoadMain();
  ASSERT_TRUE(first);
  EXPECT_TRUE(wrapper->isInited);
  const auto player = wrapper->playerInfo->nickName;
  EXPECT_FALSE(player.empty());
  EXPECT_FALSE(log().Contains("script error"));

  // A failing script fails only its own call: the reply is merged all the same.
  Lua(R"(DataManager = { GetMainMsgData = function() error("payload handler broke") end,
                         RemoveAllListener = function() end })");
  wrapper->isInited = false;
  wrapper->playerInfo->nickName = "changed";
  ASSERT_TRUE(LoadMain());
  EXPECT_TRUE(log().Contains("payload handler broke"));
  EXPECT_EQ(wrapper->playerInfo->nickName, player);
  EXPECT_TRUE(wrapper->isInited);
}

TEST_F(ScriptContractTest, TheLogoutResetLeavesNothingOfOnePlayerToTheNext) {
  Connect();
  ASSERT_TRUE(LoadMain());
  store->updateValue("IntInfo", plat::Bytes{0x08, 0x07}, 0);
  store->updateValue("Items.first", plat::Bytes{0x08, 0x03}, 0);
  Lua("firstMsg = DataManager.mainMsg");
  ASSERT_EQ(LuaValue<int>("firstMsg.Value"), 1);

  // The logout: the holder's clear, then the per-account reset.
  wrapper->NimblyClear();
  EXPECT_EQ(LuaValue<int>("DataManager.mainMsg.Value"), 1);  // the login-state clear keeps it
  LuaHelper::ResetPlayerState();
  EXPECT_TRUE(LuaValue<bool>("DataManager.mainMsg == nil"));
  EXPECT_TRUE(store->data().empty());

  // The next login's sync shows only its own payload.
  ASSERT_TRUE(LoadMain());
  EXPECT_EQ(MainSyncsSeen(), 2u);
  EXPECT_EQ(LuaValue<int>("DataManager.mainMsg.Value"), 1);
  EXPECT_TRUE(LuaValue<bool>("DataManager.mainMsg ~= firstMsg"));
  EXPECT_FALSE(store->isValueLoaded("IntInfo"));
  EXPECT_FALSE(store->isValueLoaded("Items"));
}

}  // namespace
}  // namespace script_test
