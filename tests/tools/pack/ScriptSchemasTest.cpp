// The scripts' schema files: written from the records, compiled by protoc when the content is
// packed, and read by the client through the schema bundle and the scripts' "pb" module, with the
// native codec on the other side of every byte comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "pack/PackContent.h"
#include "pack/PackSchemas.h"
#include "platform/crypto/Base64.h"
#include "platform/io/Paths.h"
#include "platform/io/TempDir.h"
#include "platform/lua/Pb.h"
#include "platform/lua/Vm.h"
#include "platform/proto/Record.h"
#include "records/SessionCore.h"
#include "resources/ResManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

std::string ContentDir() {
  const std::string root = testing_support::SourceDir();
  return root + "/content";
}

// Copies by range and not as a C string, so zero bytes inside encoded data are kept; Lua strings
// can hold them too.
std::string Str(const plat::Bytes& b) { return std::string(b.begin(), b.end()); }

// Only the test that needs an engine uses this fixture; out receives the packed content and then
// serves as the persistent data path.
class ScriptSchemas : public testing_support::EngineTest {
 protected:
  TempDir out;
};

TEST_F(ScriptSchemas, TheSampleSchemaBundleLoadsThroughResManagerAndPb) {
  pack::ContentResult packed = pack::PackContent(ContentDir(), out.path());
  ASSERT_TRUE(packed.ok) << packed.error;
  EXPECT_EQ(packed.schemaFiles, (std::vector<std::string>{"Sources/Product/Pb/datastore.pb.bytes",
                                                          "Sources/Product/Pb/script.pb.bytes"}));
  plat::Paths::SetPersistentDataPath(out.path());
  auto* res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  res->StartRoutine("Init", res->Init());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 100));
  std::vector<std::string> names = res->pbNames();
  // Sorted first, so the check does not depend on the order in which the names are listed.
  std::sort(names.begin(), names.end());
  // The names lose the ".bytes" of the packed files but keep ".pb", and loadPb below takes them in
  // this form.
  EXPECT_EQ(names, (std::vector<std::string>{"datastore.pb", "script.pb"}));

  NimblyPlayerInfo player;
  player.playerId = "p-1";
  player.nickName = "曹操";
  player.Level = 30;
  // Needs more than 32 bits, so a codec that cuts the value short on either side is noticed. The
  // LL matters, since shifting a plain int by 40 is undefined.
  player.silver = 1LL << 40;
  plat::lua::Vm vm;
  plat::lua::AddPbModules(vm);
  // Each global is a byte string that the script below reads under the same name.
  vm.Global().Set("script", Str(res->loadPb("script.pb")));
  vm.Global().Set("datastore", Str(res->loadPb("datastore.pb")));
  // the main sync's script payload as the sample server sends it
  std::optional<plat::Bytes> payload = plat::crypto::Base64Decode("CAE=");
  ASSERT_TRUE(payload);
  vm.Global().Set("payload", Str(*payload));
  vm.Global().Set("player", Str(plat::proto::Encode(player)));
  // Goes both ways: the script decodes what the native codec wrote, checks the fields, and encodes
  // the same table again. A failed assert comes back as an error in the result.
  plat::lua::Result r = vm.Run(R"(
    local pb = require 'pb'
    assert(pb.load(script) and pb.load(datastore))
    assert(pb.decode('script.IntInfo', payload).Value == 1)
    local p = pb.decode('datastore.NimblyPlayerInfo', player)
    assert(p.playerId == 'p-1' and p.nickName == '曹操' and p.Level == 30 and p.silver == 1 << 40, p.nickName)
    return pb.encode('datastore.NimblyPlayerInfo', p)
  )",
                               "schemas.lua");
  ASSERT_TRUE(r.ok()) << r.error();
  std::string back;
  ASSERT_TRUE(r.values[0].To(back));
  // Comparing bytes is stricter than comparing fields: the order of the fields and the treatment
  // of unset ones must match too.
  EXPECT_EQ(back, Str(plat::proto::Encode(player)));
  plat::Paths::Reset();
}

TEST(ScriptSchemasPack, APathsLastSegmentIsThePackage) {
  std::string text, error;
  ASSERT_TRUE(pack::SchemaText({"a/b/campaign", {"IntInfo"}}, text, error)) << error;
  EXPECT_NE(text.find("package campaign;"), std::string::npos) << text;
  EXPECT_NE(text.find("message IntInfo {\n  required int32 Value = 1;\n}"), std::string::npos) << text;
  pack::SchemasResult r = pack::PackSchemas({{"a/b/campaign", {"IntInfo"}}}, "Out");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.files.size(), 1u);
  // The folders "a/b" do not appear in the output name, only the last segment does. That is why
  // two paths ending alike are refused in the next test.
  EXPECT_EQ(r.files[0].first, "Out/campaign.pb.bytes");
  // the set names the file by its schema path
  EXPECT_NE(r.files[0].second.find("a/b/campaign.proto"), std::string::npos);
}

TEST(ScriptSchemasPack, BadSchemaFilesAreRefusedWithTheirReason) {
  struct Case {
    std::vector<pack::SchemaFile> files;
    std::string protoc;
    const char* reason;
  };
  // Three bad paths come first: one that climbs out, one with an empty segment and one starting
  // with a digit. "a/x" and "b/x" would both become x.pb.bytes. The last two cases have a valid
  // schema and fail at the compiler: one program does not exist, the other runs and reports
  // failure.
  const std::vector<Case> cases = {
      {{{"../x", {"IntInfo"}}}, pack::DefaultProtoc(), "schema path '../x': segments of letters"},
      {{{"a//b", {"IntInfo"}}}, pack::DefaultProtoc(), "schema path 'a//b'"},
      {{{"1a", {"IntInfo"}}}, pack::DefaultProtoc(), "schema path '1a'"},
      {{{"x", {}}}, pack::DefaultProtoc(), "'x': no record types"},
      {{{"x", {"Nothing"}}}, pack::DefaultProtoc(), "no record type 'Nothing'"},
      {{{"a/x", {"IntInfo"}}, {"b/x", {"IntInfo"}}}, pack::DefaultProtoc(), "another path also ends in 'x'"},
      {{{"x", {"IntInfo"}}}, "/nonexistent/protoc", "cannot run protoc '/nonexistent/protoc'"},
      // protoc failing
      {{{"x", {"IntInfo"}}}, "/bin/false", "protoc refused the schema"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    pack::SchemasResult r = pack::PackSchemas(c.files, "Out", c.protoc);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
  }
}

}  // namespace
