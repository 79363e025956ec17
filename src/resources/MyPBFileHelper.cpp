#include "resources/MyPBFileHelper.h"

#include <string>

#include "core/Debuger.h"
#include "platform/assets/Asset.h"
#include "platform/crypto/Xxtea.h"
#include "platform/io/Files.h"
#include "resources/ObjectCache.h"

#ifndef NIMBLY_TABLE_KEY_TEXT
#error "NIMBLY_TABLE_KEY_TEXT must be set by the build (src/resources/CMakeLists.txt)"
#endif

namespace {
constexpr std::string_view kKeyText = NIMBLY_TABLE_KEY_TEXT;
static_assert(kKeyText.size() == MyPBFileHelper::kKeyTextLength, "NIMBLY_TABLE_KEY_TEXT must be 13 characters");
}  // namespace

std::string_view MyPBFileHelper::KeyText() { return kKeyText; }

const plat::crypto::Md5Digest& MyPBFileHelper::Key() {
  static const plat::crypto::Md5Digest key = plat::crypto::Md5(kKeyText);
  return key;
}

plat::Bytes MyPBFileHelper::Encipher(plat::crypto::ByteView plain) {
  const auto& k = Key();
  return plat::crypto::XxteaEncrypt(plain, plat::crypto::ByteView(k.data(), k.size()));
}

std::optional<plat::Bytes> MyPBFileHelper::Decipher(plat::crypto::ByteView cipher) {
  const auto& k = Key();
  return plat::crypto::XxteaDecrypt(cipher, plat::crypto::ByteView(k.data(), k.size()));
}

std::shared_ptr<plat::proto::Record> MyPBFileHelper::ReadPbOf(const plat::proto::RecordInfo& type,
                                                              const std::string& assetName, bool decode) {
  ObjectCache* cache = ObjectCache::instance();
  std::shared_ptr<plat::TextAsset> asset = cache ? cache->SharedTextAsset(assetName) : nullptr;
  if (!asset) {
    Debuger::LogFormatArgs("从{0}读取Pb失败", assetName, LogLevel::Error);
    return nullptr;
  }
  return DecodeBytes(type, asset->text(), decode, assetName);
}

std::shared_ptr<plat::proto::Record> MyPBFileHelper::DecodeBytes(const plat::proto::RecordInfo& type,
                                                                 std::string_view bytes, bool decode,
                                                                 const std::string& label) {
  std::optional<plat::Bytes> plain;
  if (decode) {
    plain = Decipher(bytes);
    if (!plain) {
      Debuger::LogFormatArgs("从{0}读取Pb失败: the {1} bytes do not decipher under the table key (another key, or a damaged file)",
                             label, static_cast<int64_t>(bytes.size()), LogLevel::Error);
      return nullptr;
    }
  }
  const uint8_t* data = plain ? plain->data() : reinterpret_cast<const uint8_t*>(bytes.data());
  const size_t size = plain ? plain->size() : bytes.size();
  std::string why;
  std::shared_ptr<plat::proto::Record> record = plat::proto::DecodeAs(type, data, size, &why);
  if (!record) {
    Debuger::LogFormatArgs("从{0}读取Pb失败: not a {1} record: {2}", label, type.name, why, LogLevel::Error);
    return nullptr;
  }
  return record;
}

plat::Bytes MyPBFileHelper::FileBytes(const plat::proto::Record& record, bool encode) {
  plat::Bytes bytes = plat::proto::Encode(record);
  return encode ? Encipher(bytes) : bytes;
}

bool MyPBFileHelper::WritePbFile(const plat::proto::Record& record, const std::string& filePath, bool encode,
                                 std::string* error) {
  plat::Bytes bytes = FileBytes(record, encode);
  std::string reason;
  if (plat::Files::WriteAll(filePath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &reason))
    return true;
  std::string why = "cannot write the data file " + filePath + ": " + reason;
  Debuger::Log(why, LogLevel::Error);
  if (error) *error = why;
  return false;
}
