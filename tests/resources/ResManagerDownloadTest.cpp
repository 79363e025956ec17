// Bundles missing from the data folder are fetched from the hot update's bundle address, with the
// sample server serving them over real loopback HTTP.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "ResourcesFixture.h"
#include "SampleServer.h"
#include "platform/io/Files.h"

namespace {

// Bundles are recorded and stored under lower-case paths, while the tests ask for
// "Sources/Product/UI".
const char* kUi = "sources/product/ui";

class ResManagerDownloadTest : public ResourcesTest {
 protected:
  // Order matters: the bundle must be packed before it can be moved to the server's folder, and
  // the managers start after the move, so the data folder has no copy. The download address is set
  // last, on the running manager.
  void SetUp() override {
    ResourcesTest::SetUp();
    BaseSources();
    Source("Sources/Product/UI/ui_win_main.prefab", R"({"name": "ui_win_main"})");
    Pack();
    // the window bundle lives only on the server
    const std::string served = files.File("bundles/" + std::string(kUi));
    // rename does not create folders, so the target's parent has to exist first.
    std::filesystem::create_directories(std::filesystem::path(served).parent_path());
    std::filesystem::rename(BundleFile(kUi), served);
    bytes = *plat::Files::ReadAll(served);
    server.SetFileRoot(files.path());
    ASSERT_TRUE(server.Start());
    StartManagers();
    res->DownBundlePath(server.Url("/bundles"));
  }
  void TearDown() override {
    server.Stop();
    ResourcesTest::TearDown();
  }
  // The transfer runs over a real socket and takes real time, so every frame is followed by a
  // short sleep. The predicate runs before each step and once more at the end; it must therefore
  // bear being called again after it was true.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames && !pred(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  // Gives a placeholder text for a bundle that is not loaded, so a failed comparison says so
  // instead of reading through null.
  std::vector<std::string> Modules() {
    const CachedBundleInfo* info = res->LoadedBundle(kUi);
    return info ? info->moduleNames : std::vector<std::string>{"(not loaded)"};
  }
  // Counts requests as the server saw them, which also shows repeated or shared downloads.
  size_t Gets() { return server.exchanges().Count("GET", "/bundles/" + std::string(kUi)); }

  TempDir files;
  sample::SampleServer server;
  std::string bytes;
};

TEST_F(ResManagerDownloadTest, AMissingBundleIsFetchedRegisteredAndStored) {
  bool called = false;
  std::shared_ptr<plat::Bundle> got;
  res->StartRoutine("load", res->LoadBundle("Sources/Product/UI", "main", false, [&](std::shared_ptr<plat::Bundle> b) {
    called = true;
    got = std::move(b);
  }));
  ASSERT_TRUE(StepUntil([&] { return called; }));
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->LoadAsset("ui_win_main", nullptr, nullptr));
  EXPECT_EQ(Modules(), std::vector<std::string>{"main"});
  EXPECT_FALSE(res->IsLoading(kUi));
  // The stored file must equal the served one byte for byte.
  EXPECT_EQ(plat::Files::ReadAll(BundleFile(kUi)), bytes);  // kept for the next start
  EXPECT_TRUE(log().Contains("开始下载 " + server.Url("/bundles/") + kUi));
  EXPECT_TRUE(log().Contains("下载完成 " + server.Url("/bundles/") + kUi));
}

TEST_F(ResManagerDownloadTest, ABodyThatDoesNotOpenAsABundleIsNotKept) {
  // cut short: without a listed size only the bundle format tells a whole body
  ASSERT_TRUE(plat::Files::WriteAll(files.File("bundles/" + std::string(kUi)), bytes.substr(0, bytes.size() / 2)));
  bool called = false;
  std::shared_ptr<plat::Bundle> got;
  res->StartRoutine("load", res->LoadBundle("Sources/Product/UI", "main", false, [&](std::shared_ptr<plat::Bundle> b) {
    called = true;
    got = std::move(b);
  }));
  ASSERT_TRUE(StepUntil([&] { return called; }));
  // The completion still runs, with a null bundle, so the asker is not left waiting.
  EXPECT_FALSE(got);
  EXPECT_FALSE(plat::Files::Exists(BundleFile(kUi)));
  EXPECT_TRUE(log().Contains("is not kept"));
}

TEST_F(ResManagerDownloadTest, AFailedDownloadIsRetriedFiveToNineSecondsLaterUntilItSucceeds) {
  // The first two requests are answered with 404 and the third is served, so exactly three
  // requests are expected.
  for (int i = 0; i < 2; ++i) server.InjectGetFault("/bundles/" + std::string(kUi), sample::GetFault::Status(404));
  bool called = false;
  std::shared_ptr<plat::Bundle> got;
  res->StartRoutine("load", res->LoadBundle("Sources/Product/UI", "main", false, [&](std::shared_ptr<plat::Bundle> b) {
    called = true;
    got = std::move(b);
  }));
  std::vector<double> at;  // game time of each request
  size_t seen = 0;
  // The predicate also notes the game time whenever the server's count has grown. The larger frame
  // limit leaves room for two waits of up to nine seconds.
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Gets() > seen) {
          seen = Gets();
          at.push_back(clock().timeD());
        }
        return called;
      },
      20000));
  ASSERT_TRUE(got);
  ASSERT_EQ(at.size(), 3u);
  for (size_t i = 1; i < at.size(); ++i) {
    // The margins, 0.1 second below and one second above, allow for the time between sending a
    // request and noticing it here.
    EXPECT_GE(at[i] - at[i - 1], 5.0 - 0.1) << i;
    EXPECT_LE(at[i] - at[i - 1], 9.0 + 1.0) << i;
  }
  EXPECT_EQ(res->downBundleAttempts(), 3);
  EXPECT_TRUE(res->LoadedBundle(kUi));
}

TEST_F(ResManagerDownloadTest, AnAskerWhileTheDownloadRunsWaitsForItAndOnlyAddsItsModule) {
  int calls = 0;
  auto ask = [&](const char* module) {
    res->StartRoutine("load", res->LoadBundle("Sources/Product/UI", module, false, [&](std::shared_ptr<plat::Bundle> b) {
      // Only a real bundle counts, so reaching 2 means that both askers were served.
      if (b) ++calls;
    }));
  };
  ask("A");
  ask("B");
  ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
  // One request for two askers; the modules below stand in the order of asking.
  EXPECT_EQ(Gets(), 1u);
  EXPECT_EQ(Modules(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
