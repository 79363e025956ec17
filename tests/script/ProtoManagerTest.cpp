// The protocol definitions map: "protoMap" in the manager's private environment, and the schema
// file and message names it gives for paths with and without folders.
#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace script_test {
namespace {

class ProtoManagerTest : public ScriptTest {};

TEST_F(ProtoManagerTest, SchemaFileAndMessageNamesFollowTheMapsPath) {
  UseFakeScripts({{"protoMap", R"(
    local map = { Chapter = "a/b/campaign", Stage = "campaign" }
    function checkProtoFile(cls) return map[cls] end
    sawSelf = self == Types.Client.Library.ProtoManager.Instance()
  )"}});
  StartHost();
  ProtoManager* proto = StartProto();
  EXPECT_TRUE(proto->hasLuaScript);
  EXPECT_EQ(proto->checkProtoFile("Chapter"), "a/b/campaign.pb");
  EXPECT_EQ(proto->checkProtoMessage("Chapter"), "campaign.Chapter");
  EXPECT_EQ(proto->checkProtoFile("Stage"), "campaign.pb");
  EXPECT_EQ(proto->checkProtoMessage("Stage"), "campaign.Stage");
  bool sawSelf = false;
  EXPECT_TRUE(proto->scriptEnv.Get("sawSelf").To(sawSelf));
  EXPECT_TRUE(sawSelf);
  EXPECT_TRUE(LuaHelper::Global().Get("checkProtoFile").IsNil());
  // Scripts ask the same through the binding.
  EXPECT_EQ(LuaValue<std::string>("Types.Client.Library.ProtoManager.Instance():checkProtoMessage('Chapter')"),
            "campaign.Chapter");
  // A class the map does not know: empty names, logged.
  EXPECT_EQ(proto->checkProtoFile("Unknown"), "");
  EXPECT_TRUE(log().Contains("protoMap knows no schema for Unknown"));
}

TEST_F(ProtoManagerTest, WithoutItsScriptTheManagerKnowsNoSchema) {
  UseFakeScripts({{"protoMap", "function checkProtoFile(cls) error('map broke') end"}});
  StartHost();
  ProtoManager* proto = StartProto();
  EXPECT_TRUE(proto->hasLuaScript);
  EXPECT_EQ(proto->checkProtoMessage("Chapter"), "");
  EXPECT_TRUE(log().Contains("map broke"));

  ProtoManager::ResetInstance();
  fakeScripts.clear();
  LuaHelper::state().luaCache.clear();
  ProtoManager* bare = StartProto();
  EXPECT_FALSE(bare->hasLuaScript);
  EXPECT_EQ(bare->checkProtoFile("Chapter"), "");
}

TEST_F(ProtoManagerTest, TheSampleMapNamesTheSchemaBundlesFiles) {
  LoadBundles();
  StartHost();
  ProtoManager* proto = StartProto();
  ASSERT_TRUE(proto->hasLuaScript);
  EXPECT_EQ(proto->checkProtoFile("IntInfo"), "script.pb");
  EXPECT_EQ(proto->checkProtoMessage("IntInfo"), "script.IntInfo");
  EXPECT_EQ(proto->checkProtoMessage("NimblyPlayerInfo"), "datastore.NimblyPlayerInfo");
  // Every file the map names is in the schema bundle.
  for (const char* cls : {"IntInfo", "NimblyPlayerInfo", "NimblyWuJiang"})
    EXPECT_TRUE(LuaHelper::loadPbFile(proto->checkProtoFile(cls))) << cls;
}

}  // namespace
}  // namespace script_test
