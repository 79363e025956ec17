// Decoding arbitrary bytes into a record with every field kind. Whatever decodes must encode to
// bytes that decode back to an equal record, and survive JSON, clone and dump.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/proto/Record.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/proto/TestRecords.h"  // the codec suites' record of every kind

using codec_test::AllKinds;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plat::proto;
  std::string error;
  auto record = Decode<AllKinds>(data, size, &error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  plat::Bytes bytes = Encode(*record);
  auto again = Decode<AllKinds>(bytes);
  if (!again || !Equal(*record, *again)) std::abort();
  if (Encode(*again) != bytes) std::abort();

  AllKinds fromJson;
  if (!FromJson(fromJson, ToJson(*record), &error) || !Equal(fromJson, *record)) std::abort();
  if (!Equal(*Clone(*record), *record)) std::abort();
  (void)Dump(*record);
  (void)ToJsonText(*record);
  return 0;
}
