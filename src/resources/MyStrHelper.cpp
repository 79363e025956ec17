/*
 * Moves text and bytes between callers and three places: the asset cache, files packaged in the
 * application, and files on disk. The string methods wrap the byte methods, so lookup, logging and
 * failure handling sit in ReadBytes, ReadAssetBytes and SaveBytesToFile. Text is copied byte for
 * byte with no character conversion, and the decode and encode flags change nothing.
 */
#include "resources/MyStrHelper.h"

#include "core/AndroidFileReader.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "platform/assets/Asset.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "resources/ObjectCache.h"

std::optional<plat::Bytes> MyStrHelper::ReadBytes(const std::string& fileName, bool) {
  ObjectCache* cache = ObjectCache::instance();
  // With no cache instance the asset counts as missing: the same log line and the same empty
  // answer.
  std::shared_ptr<plat::TextAsset> asset = cache ? cache->SharedTextAsset(fileName) : nullptr;
  if (!asset) {
    plat::EngineLog::Info(StringFormatArgs("require lua script file failed！Script name: {0}", fileName));
    return std::nullopt;
  }
  Debuger::LogFormatArgs("require finished! content {0}", asset->text(), LogLevel::None);
  return asset->bytes();
}

std::string MyStrHelper::ReadStr(const std::string& path, bool decode) {
  auto bytes = ReadBytes(path, decode);
  // A missing asset and an empty one both give "" here; ReadBytes tells them apart.
  if (!bytes) return std::string();
  return std::string(bytes->begin(), bytes->end());
}

plat::Bytes MyStrHelper::ReadAssetBytes(const std::string& path, bool) {
  if (!AndroidFileReader::FileExist(path)) return {};
  return AndroidFileReader::ReadFile(path);
}

std::string MyStrHelper::ReadAssetStr(const std::string& path, bool decode) {
  plat::Bytes b = ReadAssetBytes(path, decode);
  return std::string(b.begin(), b.end());
}

bool MyStrHelper::SaveBytesToFile(const plat::Bytes& bytes, const std::string& path, bool) {
  std::string why;
  if (plat::Files::WriteAll(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why))
    return true;
  plat::EngineLog::Error("cannot write " + path + ": " + why);
  return false;
}

bool MyStrHelper::SaveStrToFile(const std::string& str, const std::string& path, bool encode) {
  return SaveBytesToFile(plat::Bytes(str.begin(), str.end()), path, encode);
}

void MyStrHelper::Encode(plat::Bytes&) {}
void MyStrHelper::Decode(plat::Bytes&) {}
