// The host's binding configuration: scripts reach the host, the data store, the bundles, the
// tables, the event bus and the engine through the types published in "Types".
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/MsgCenter.h"

namespace script_test {
namespace {

// Brings up the host with its bundles, schema manager and store, then probes the bindings from
// Lua. A table of Lua conditions covers lookups that succeed and lookups that must come back
// empty. After that, clock readings are compared with the host's own, and a script broadcast has
// to reach a native subscriber.
class ScriptBindingsTest : public ScriptTest {};

TEST_F(ScriptBindingsTest, ScriptsReachTheBoundTypesByName) {
  LoadBundles();
  StartHost();
  StartProto();
  StartStore();
  std::string heard;
  bus->Subscribe(77, MsgAction::Named(this, "heard", [&](const plat::Value& v) { heard = v.AsText(); }));
  Step(3);
  // Each expression must be a single Lua value, so the multi-statement LuaPbInfo row wraps its
  // steps in a function called on the spot. The doubled backslashes leave '\8\1' for Lua, which is
  // the two bytes 8 and 1.
  struct Check {
    const char* what;
    const char* expression;
  } checks[] = {
      {"LuaPbInfo", "(function() local i = Types['Client.Library.LuaPbInfo'].New(); i.Bytes = '\\8\\1'"
                    " return i:GetByteData() == '\\8\\1' and i.ServerError == nil end)()"},
      {"LuaHelper.readFile", "Types.Client.Library.LuaHelper.readFile('protoMap'):find('checkProtoFile') ~= nil"},
      {"LuaHelper.loadPbFile", "Types.Client.Library.LuaHelper.loadPbFile('nothing.pb') == nil"},
      {"ProtoManager", "Types.Client.Library.ProtoManager.Instance().hasLuaScript == true"},
      {"AppData", "Types.Client.Library.AppData.Instance():isValueLoaded('nothing') == false"},
      {"ResManager", "Types.ResManager.Instance():loadLua('protoMap') ~= '' and"
                     " type(Types.ResManager.Instance():pbNames()) == 'table'"},
      {"ResTableContainer", "Types.ResTableContainer.GetTable('no_such_table') == nil"},
      {"ResTableFullNameWrapper", "Types.ResTableFullNameWrapper.GetItem('no_such_table', '', 'x') == ''"},
      {"SceneObject", "Types.Engine.SceneObject.Find('LuaHelper').name == 'LuaHelper'"},
      {"unbound", "Types['System.Collections.Generic.List<int>'] == nil and Types.ActionType == nil"},
  };
  // EXPECT lets the remaining rows run after a failure, and the label tells which binding failed.
  for (const Check& c : checks) { EXPECT_TRUE(LuaValue<bool>(c.expression)) << c.what; }
  // No step runs between the two readings, so exact equality holds even for the float time.
  EXPECT_EQ(LuaValue<int64_t>("Types.Engine.Time.frameCount()"), clock().frameCount());
  EXPECT_EQ(LuaValue<float>("Types.Engine.Time.time()"), clock().time());
  Lua("Types.MsgCenter.Instance():Broadcast(77, 'from a script')");
  // Checked without another step, so the broadcast must deliver before it returns.
  EXPECT_EQ(heard, "from a script");
}

}  // namespace
}  // namespace script_test
