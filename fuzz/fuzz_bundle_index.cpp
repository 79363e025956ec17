// Bundle files and what they hold, from outside input: the first byte chooses what the rest is
//   0  index text                 (the index reader)
//   1  the data of one asset      (the next byte chooses the kind: layouts, media records, manifests)
//   2  a whole bundle file        (the archive, the index, every asset of it)
//   3  a layout template          (read, then built into scene objects and exported again)
// Nothing may crash, hang or leak; every bad input must come back as an error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/Bundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Layout.h"

namespace {

plat::Engine& TheEngine() {
  static plat::Engine* engine = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    return new plat::Engine();
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t mode = data[0] % 4;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string error;
  switch (mode) {
    case 0:
      (void)plat::bundle_format::ParseIndex(rest, &error);
      break;
    case 1: {
      const auto kind = static_cast<plat::AssetKind>(static_cast<uint8_t>(rest[0]) % 11);
      plat::BundleIndexEntry entry{"fuzz", kind, "fuzz.entry"};
      (void)plat::bundle_format::DecodeAsset(entry, rest.substr(1), &error);
      break;
    }
    case 2: {
      TheEngine();
      auto bundle = plat::Bundle::OpenBytes(std::string(rest), "fuzz", &error);
      if (bundle) {
        for (const auto& asset : bundle->LoadAllAssets(&error))
          if (auto* t = dynamic_cast<plat::TemplateAsset*>(asset.get())) t->Instantiate(nullptr, &error);
        bundle->Unload(true);
        TheEngine().DestroyAll();
      }
      break;
    }
    case 3: {
      plat::Engine& engine = TheEngine();
      auto layout = plat::ui::LayoutTemplate::Parse(rest, "fuzz", &error);
      if (layout) {
        plat::ui::LayoutResult built = layout->Instantiate(nullptr);
        if (built.root) (void)plat::ui::LayoutTemplate::ExportText(built.root);
        engine.DestroyAll();
      }
      break;
    }
  }
  return 0;
}
