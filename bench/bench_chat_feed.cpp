// The chat window's feed at the store's bound: 121 stored records of which a sixth come from the 20
// blocked players, on the world tab (groups 2, 5, 6 and 7), rebuilt into the full window's list of
// rows "ui_item_ChatMessage" (the last 100 kept). Reports microseconds per rebuild against the list
// bind of the same 100 records into the same rows in the same run (target: at most 1.5x), and
// microseconds per live record appended to a full feed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PackedLayouts.h"
#include "PairedRatio.h"
#include "core/MsgCenter.h"
#include "core/Singleton.h"
#include "pack/PackBundles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "social/chat/ChatManager.h"
#include "social/chat/NimblyChatWindow.h"
#include "ui/UiComponents.h"

namespace {

using namespace plat;
using Client::Library::ChatManager;

// The chat window's full window with its feed (objects 0 and 4), and a second list for the peer.
const char* kWindow = R"({"name": "chatwindow", "layer": "UILayer", "components": [{"type": "Panel", "depth": 1},
 {"type": "WidgetLists", "objects": ["main", "small", "small/feed", "main/hint", "main/feed"]}],
 "children": [
  {"name": "main", "children": [
    {"name": "hint", "active": false},
    {"name": "feed", "components": [{"type": "Panel", "depth": 2, "clipping": "SoftClip", "clipRegion": [0, 0, 640, 340]},
      {"type": "ScrollView", "movement": "Vertical", "dragEffect": "None", "restrictWithinPanel": false}],
     "children": [{"name": "Grid", "position": [0, 150, 0],
       "components": [{"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 1, "cellWidth": 640, "cellHeight": 40}]}]}]},
  {"name": "small", "active": false, "children": [{"name": "feed"}]},
  {"name": "peer", "components": [{"type": "Panel", "depth": 2, "clipping": "SoftClip", "clipRegion": [0, 0, 640, 340]},
      {"type": "ScrollView", "movement": "Vertical", "dragEffect": "None", "restrictWithinPanel": false}],
   "children": [{"name": "Grid", "position": [0, 150, 0],
     "components": [{"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 1, "cellWidth": 640, "cellHeight": 40}]}]}]})";
// The names under labels and sprites are those of the child objects below, so a renamed child
// needs its entry there changed too.
const char* kRow = R"({"name": "ui_item_ChatMessage", "layer": "UILayer",
 "components": [{"type": "BoxCollider", "size": [440, 40, 0]},
  {"type": "WidgetLists", "labels": ["Msg", "Channel", "VipLevel"], "sprites": ["Vip"]}],
 "children": [
  {"name": "Channel", "components": [{"type": "Label", "width": 80, "height": 24, "depth": 1}]},
  {"name": "Msg", "components": [{"type": "Label", "width": 100, "height": 24, "depth": 1}]},
  {"name": "Vip", "components": [{"type": "Sprite", "width": 40, "height": 20, "depth": 2}]},
  {"name": "VipLevel", "components": [{"type": "Label", "width": 30, "height": 20, "depth": 3}]},
  {"name": "Btn", "components": [{"type": "Sprite", "width": 440, "height": 40}, {"type": "BoxCollider", "size": [440, 40, 0]},
                                 {"type": "OnClickWrapper"}]}]})";

// The lambda is called on the spot to gather the sources, and the static is built from them on the
// first call only. Every World then shares the one packed content, which outlives them because it
// lasts until the program ends.
const benchsupport::PackedSources& TheContent() {
  static benchsupport::PackedSources c("bench_chat_feed", [] {
    benchsupport::SourceFiles files = benchsupport::UiBaseSources();
    files.push_back(benchsupport::UiLayout("chatwindow", kWindow));
    files.push_back(benchsupport::UiLayout("ui_item_ChatMessage", kRow));
    return files;
  }());
  return c;
}

// The index varies the text and cycles the level through 0 to 19, so record 25 has level 5.
std::shared_ptr<ChatRecord> Record(int32_t group, const std::string& sender, int i) {
  auto r = std::make_shared<ChatRecord>();
  r->chatType = group;
  r->content.playerId = sender;
  r->content.nickName = "Nick " + sender;
  r->content.zone = "3";
  r->content.content = "message number " + std::to_string(i) + " of the sample feed";
  r->content.vipLevel = i % 20;
  return r;
}

// The engine is declared first, so it is made before the constructor body creates objects and
// destroyed only after the destructor body has run. The raw pointers are borrowed, and nothing
// here deletes them.
struct World {
  Engine engine;
  ObjectCache* cache = nullptr;
  ChatManager* chat = nullptr;
  NimblyChatWindow* window = nullptr;
  World() {
    // Log lines are dropped, so writing them adds neither output nor console time to the figures.
    EngineLog::SetSink([](const LogLine&) {});
    const benchsupport::LayoutManagers m = benchsupport::StartLayoutManagers(engine, TheContent().data());
    cache = m.cache;
    benchsupport::CacheWithLocal(engine, m, {"chatwindow", "ui_item_ChatMessage"});
    chat = SceneObject::Create(ChatManager::kObjectName)->AddComponent<ChatManager>();
    // 121 records, every sixth from one of the 20 blocked players, groups cycling through 1 to 7
    for (int i = 0; i < 121; ++i) {
      // Record 6 comes from "blocked6" in group 7, and record 8 from "p8" in group 2.
      const std::string sender = i % 6 == 0 ? "blocked" + std::to_string(i % 20) : "p" + std::to_string(i);
      chat->chatItems.push_back(Record(1 + i % 7, sender, i));
    }
    SceneObject* obj = cache->CreateObject("chatwindow", true);
    window = obj->AddComponent<NimblyChatWindow>();
    // The ids are spelled as the senders above. Multiples of 6 modulo 20 are all even, so only the
    // even-numbered players have stored records; the others just lengthen the block list.
    for (int b = 0; b < 20; ++b) {
      auto p = std::make_shared<NimblyNewBlockPlayer>();
      p->playerID = "blocked" + std::to_string(b);
      window->blockedPlayers.push_back(p);
    }
    window->OnPageChanged(2);
    engine.driver().Step();
    // the full window open (the chat hides both halves one frame after it is made)
    window->mainChatWindow.get()->SetActive(true);
  }
  // This body runs while the engine member still exists, so the singletons are reset before the
  // engine is torn down.
  ~World() {
    SingletonScriptableRegistry::ResetAll();
    EngineLog::SetSink({});
  }
};

void BM_ChatFeedRebuild(benchmark::State& state) {
  World w;
  // The peer list has the same component type, clip region and grid cells as the main feed, so
  // both sides of the comparison lay out rows under equal settings.
  NimblyChatMessageList* peer = w.window->sceneObject()->Find("peer")->AddComponent<NimblyChatMessageList>();
  // A null record asks for a full rebuild. It runs once untimed so that the list copied next holds
  // the rows the tab really shows, and later appends cannot change that copy.
  w.window->NimblyUpdateChatContent(nullptr);
  const std::vector<ChatRecordPtr> same = w.window->_currentChatMsgList;
  // A smoke run appends just 2 records, enough to exercise the path but not to give a steady
  // figure.
  const int reps = benchsupport::SmokeRun() ? 2 : 400;
  double rebuild = 0, bind = 0, append = 0;
  for (auto _ : state) {
    const benchsupport::Ratio ratio = benchsupport::PairedRatio(
        [&] { w.window->NimblyUpdateChatContent(nullptr); },
        [&] {
          // A fresh copy is made on every call, so the bind's time includes copying the shared
          // pointers.
          std::vector<ChatRecordPtr> rows = same;
          peer->UpdateList(rows, static_cast<int>(rows.size()) - 1, false);
          peer->Reposition();
        },
        15, 40);
    // Times arrive in seconds: 0.00025 becomes 250 microseconds.
    rebuild = ratio.ours * 1e6;
    bind = ratio.theirs * 1e6;
    // a live record appended to a full feed
    w.window->NimblyUpdateChatContent(nullptr);
    // Thread CPU time leaves out periods when this thread is not running.
    const double t0 = benchsupport::ThreadCpuSeconds();
    // The sender "live" is not on the block list and group 2 belongs to the tab. Building each
    // record falls inside the timed span, so the append figure includes it.
    for (int i = 0; i < reps; ++i) w.window->NimblyUpdateChatContent(Record(2, "live", i));
    append = (benchsupport::ThreadCpuSeconds() - t0) * 1e6 / reps;
  }
  state.counters["us_rebuild"] = rebuild;
  state.counters["us_list_bind_100"] = bind;
  // This divides the two reported times, so it agrees with the counters above and may differ
  // slightly from the ratio that PairedRatio gives itself.
  state.counters["ratio_rebuild_over_bind"] = rebuild / bind;
  state.counters["us_append_full_feed"] = append;
  std::printf("chat feed at the store bound (121 records, 20 blocked players, world tab, %zu rows shown): "
              "%.1f us per rebuild, the list bind of the same rows %.1f us (ratio %.2f, target at most 1.5); "
              "%.1f us per live record appended to a full feed\n",
              same.size(), rebuild, bind, rebuild / bind, append);
}
// One iteration is enough because the repetition happens inside the body; the library's own time
// column covers all the batches together, so the counters are the figures to read.
BENCHMARK(BM_ChatFeedRebuild)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The summary line is printed by the benchmark body, so no custom main is needed.
BENCHMARK_MAIN();
