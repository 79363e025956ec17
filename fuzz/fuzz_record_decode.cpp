// Decoding arbitrary bytes into a record with every field kind. Whatever decodes must encode to
// bytes that decode back to an equal record, and survive JSON, clone and dump.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/proto/Record.h"
#include "platform/proto/RecordImpl.h"

namespace {

enum class Tone : int32_t { Low = -2, None = 0, High = 7 };

struct Leaf : plat::proto::Record {
  NIMBLY_RECORD(Leaf);
  int32_t x = 0;
  std::string tag;
  static constexpr auto kFields = Fields(PBF(1, x), PBF(2, tag));
};

// The field numbers of the codec suites' record of every kind, so their bytes serve as seeds.
struct Everything : plat::proto::Record {
  NIMBLY_RECORD(Everything);
  int32_t i32 = 0;
  int64_t i64 = 0;
  bool flag = false;
  float f32 = 0;
  double f64 = 0;
  std::string text;
  std::optional<std::string> nullableText;
  plat::Bytes bytes;
  Tone tone = Tone::None;
  std::shared_ptr<Leaf> leaf;
  Leaf leafValue;
  std::optional<int32_t> optI32;
  std::optional<float> optF32;
  std::vector<int32_t> i32s;
  std::vector<int64_t> i64s;
  std::vector<bool> flags;
  std::vector<float> f32s;
  std::vector<double> f64s;
  std::vector<std::string> texts;
  std::vector<plat::Bytes> blobs;
  std::vector<Tone> tones;
  std::vector<std::shared_ptr<Leaf>> leaves;
  std::vector<Leaf> leafValues;
  std::optional<std::vector<int32_t>> nullableInts;
  std::map<std::string, int32_t> byName;
  std::map<int32_t, std::shared_ptr<Leaf>> leafById;
  std::map<int64_t, std::string> textById;
  std::map<bool, double> byFlag;
  std::map<std::string, std::vector<Leaf>> listByName;
  int32_t far = 0;
  std::shared_ptr<Everything> child;
  static constexpr auto kFields =
      Fields(PBF(1, i32), PBF(2, i64), PBF(3, flag), PBF(4, f32), PBF(5, f64), PBF(6, text), PBF(7, nullableText),
             PBF(8, bytes), PBF(9, tone), PBF(10, leaf), PBF(11, leafValue), PBF(12, optI32), PBF(13, optF32),
             PBF(14, i32s), PBF(15, i64s), PBF(16, flags), PBF(17, f32s), PBF(18, f64s), PBF(19, texts),
             PBF(20, blobs), PBF(21, tones), PBF(22, leaves), PBF(23, leafValues), PBF(24, nullableInts),
             PBF(25, byName), PBF(26, leafById), PBF(27, textById), PBF(28, byFlag), PBF(29, listByName),
             PBF(300, far), PBF(5000, child));
};

}  // namespace

NIMBLY_RECORD_IMPL(Leaf);
NIMBLY_RECORD_IMPL(Everything);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plat::proto;
  std::string error;
  auto record = Decode<Everything>(data, size, &error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  plat::Bytes bytes = Encode(*record);
  auto again = Decode<Everything>(bytes);
  if (!again || !Equal(*record, *again)) std::abort();
  if (Encode(*again) != bytes) std::abort();

  Everything fromJson;
  if (!FromJson(fromJson, ToJson(*record), &error) || !Equal(fromJson, *record)) std::abort();
  if (!Equal(*Clone(*record), *record)) std::abort();
  (void)Dump(*record);
  (void)ToJsonText(*record);
  return 0;
}
