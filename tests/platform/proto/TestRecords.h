#pragma once
// Records covering every field kind, shared by the codec suites.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

namespace codec_test {

enum class Tone : int32_t { Low = -2, None = 0, High = 7 };

struct Leaf : plat::proto::Record {
  NIMBLY_RECORD(Leaf);
  int32_t x = 0;
  std::string tag;
  static constexpr auto kFields = Fields(PBF(1, x), PBF(2, tag));
};

// One field of every kind, a far field number (two-byte tag) and a recursive child (three-byte tag).
struct AllKinds : plat::proto::Record {
  NIMBLY_RECORD(AllKinds);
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
  std::shared_ptr<AllKinds> child;
  static constexpr auto kFields =
      Fields(PBF(1, i32), PBF(2, i64), PBF(3, flag), PBF(4, f32), PBF(5, f64), PBF(6, text), PBF(7, nullableText),
             PBF(8, bytes), PBF(9, tone), PBF(10, leaf), PBF(11, leafValue), PBF(12, optI32), PBF(13, optF32),
             PBF(14, i32s), PBF(15, i64s), PBF(16, flags), PBF(17, f32s), PBF(18, f64s), PBF(19, texts),
             PBF(20, blobs), PBF(21, tones), PBF(22, leaves), PBF(23, leafValues), PBF(24, nullableInts),
             PBF(25, byName), PBF(26, leafById), PBF(27, textById), PBF(28, byFlag), PBF(29, listByName),
             PBF(300, far), PBF(5000, child));
};

// A wave of units: a new one has createCnt 8 and supplementCnt 6, kept when the sender omits them.
struct FlockData : plat::proto::Record {
  NIMBLY_RECORD(FlockData);
  float posX = 0;
  float posY = 0;
  int32_t typeId = 0;
  int32_t createCnt = 8;
  int32_t supplementCnt = 6;
  std::vector<std::string> warriorId;
  int32_t notOnWire = 3;  // no field number: never serialised
  static constexpr auto kFields =
      Fields(PBF(1, posX), PBF(2, posY), PBF(5, typeId), PBF(6, createCnt), PBF(7, supplementCnt), PBF(8, warriorId));
};

// Non-zero constructor values of every scalar kind, which the schema carries as its defaults.
struct Defaulted : plat::proto::Record {
  NIMBLY_RECORD(Defaulted);
  int32_t i32 = -5;
  int64_t i64 = 1234567890123;
  bool flag = true;
  float f32 = 0.1f;
  double f64 = -2.5e300;
  std::string text = "say \"hi\"\n\\";
  plat::Bytes bytes = {0, 0xff, 'a'};
  Tone tone = Tone::High;
  int32_t zero = 0;
  std::optional<int32_t> optI32 = 9;  // present when constructed: written, but carries no default
  static constexpr auto kFields = Fields(PBF(1, i32), PBF(2, i64), PBF(3, flag), PBF(4, f32), PBF(5, f64),
                                         PBF(6, text), PBF(7, bytes), PBF(8, tone), PBF(9, zero), PBF(10, optI32));
};

// The lightmap record file: a map from a scene name to a list of records.
struct LightmapInfo : plat::proto::Record {
  NIMBLY_RECORD(LightmapInfo);
  std::string nameFromRoot;
  int32_t index = 0;
  float scaleOffsetX = 0;
  float scaleOffsetY = 0;
  float scaleOffsetZ = 0;
  float scaleOffsetW = 0;
  static constexpr auto kFields = Fields(PBF(1, nameFromRoot), PBF(2, index), PBF(3, scaleOffsetX),
                                         PBF(4, scaleOffsetY), PBF(5, scaleOffsetZ), PBF(6, scaleOffsetW));
};

struct LightmapInfos : plat::proto::Record {
  NIMBLY_RECORD(LightmapInfos);
  std::map<std::string, std::vector<std::shared_ptr<LightmapInfo>>> dict;
  static constexpr auto kFields = Fields(PBF(1, dict));
};

// A skill's area: repeated float, unpacked.
struct ParamBoxData : plat::proto::Record {
  NIMBLY_RECORD(ParamBoxData);
  int32_t type = 0;
  std::vector<float> param;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, param));
};

struct LuaResp : plat::proto::Record {
  NIMBLY_RECORD(LuaResp);
  std::string base64Val;
  static constexpr auto kFields = Fields(PBF(1, base64Val));
};

// The reply envelope, a template record.
template <class T>
struct NimblyObjPackage : plat::proto::Record {
  NIMBLY_TEMPLATE_RECORD(NimblyObjPackage);
  std::shared_ptr<T> obj;
  std::vector<std::shared_ptr<Leaf>> taskContents;
  bool finishTask = false;
  float teamFightSum = 0;
  static constexpr auto kFields = Fields(PBF(1, obj), PBF(2, taskContents), PBF(3, finishTask), PBF(5, teamFightSum));
};

// A record with an optional-presence member and a nullable text among required ones.
struct PlayerBrief : plat::proto::Record {
  NIMBLY_RECORD(PlayerBrief);
  std::string name;
  std::optional<std::string> legion;
  std::optional<int32_t> rank;
  std::vector<std::shared_ptr<Leaf>> unlocks;  // an optional list: the same wire form as any list
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, legion), PBF(3, rank), PBF(5, unlocks));
};

// A record filled with a value in every field (children nested `depth` deep).
std::shared_ptr<AllKinds> FilledAllKinds(int depth = 1);

}  // namespace codec_test
