// nimbly-client: the headless game client.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Debuger.h"
#include "core/Singleton.h"
#include "core/TimeTools.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

struct Options {
  int frames = 90;
  bool realTime = false;
};

void Usage() {
  std::puts("usage: nimbly-client [--frames N] [--real-time]");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || n < 0 || n > 10'000'000) {
        std::fprintf(stderr, "nimbly-client: --frames needs a whole number from 0 to 10000000\n");
        return false;
      }
      o.frames = static_cast<int>(n);
    } else if (a == "--real-time") {
      o.realTime = true;
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "nimbly-client: unknown argument '%s'\n", argv[i]);
      Usage();
      return false;
    }
  }
  return true;
}

// Reports the frames it saw: the headless client's heartbeat until the boot chain takes over.
class Heartbeat : public SingletonBehaviour<Heartbeat> {
 public:
  void FirstFrame() override { std::printf("frame %lld: heartbeat started\n", static_cast<long long>(Clock().frameCount())); }
  void EveryFrame() override { ++frames; }
  int frames = 0;

 private:
  static plat::Clock& Clock() { return plat::Engine::Current().clock(); }
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) return 2;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  plat::Engine engine;
  plat::Clock& clock = engine.clock();
  clock.SetTargetFrameRate(30);
  clock.SetMode(opt.realTime ? plat::Clock::Mode::RealTime : plat::Clock::Mode::Simulated);
  engine.scene().Load("Game");
  std::printf("scene: %s\n", engine.scene().name().c_str());

  auto* boot = plat::SceneObject::Create("Heartbeat");
  auto* hb = boot->AddComponent<Heartbeat>();
  hb->StartRoutine("tick", [](Heartbeat* self) -> plat::Routine {
    for (;;) {
      co_yield plat::WaitSeconds(1.0);
      std::printf("t=%.2fs game time, %d frames\n", plat::Engine::Current().clock().timeD(), self->frames);
    }
  }(hb));

  engine.driver().Run(opt.frames);
  std::printf("ran %lld frames, %.3f s of game time\n", static_cast<long long>(clock.frameCount()), clock.timeD());
  return 0;
}
