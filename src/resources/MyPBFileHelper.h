#pragma once
// Typed data files: protocol-buffer records stored as text assets, enciphered with XXTEA under the
// table key or plain, by file. The table file "resRoot" is one of them.
//
// The table key is the MD5 digest of the UTF-8 bytes of a 13-character text that the build sets
// (CMake: NIMBLY_TABLE_KEY_TEXT); the pack tool that writes these files reads the same setting.
// The key is computed once, on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/crypto/ByteView.h"
#include "platform/crypto/Md5.h"
#include "platform/proto/Record.h"

class MyPBFileHelper {
 public:
  static constexpr size_t kKeyTextLength = 13;

  // The build's key text, and the 16-byte key made from it.
  static std::string_view KeyText();
  static const plat::crypto::Md5Digest& Key();

  // XXTEA under the table key (the form whose plaintext carries its own length).
  static plat::Bytes Encipher(plat::crypto::ByteView plain);
  // Nothing when the bytes are no ciphertext under the table key.
  static std::optional<plat::Bytes> Decipher(plat::crypto::ByteView cipher);

  // Reads the cached text asset `assetName` as a record of type T, deciphering it first when
  // `decode` is set. Null when the asset is not cached (logged "从{0}读取Pb失败" at level Error),
  // or when its bytes do not decipher or decode (each logged with the reason).
  template <class T>
  static std::shared_ptr<T> ReadPb(const std::string& assetName, bool decode) {
    return std::static_pointer_cast<T>(ReadPbOf(T::Schema(), assetName, decode));
  }
  static std::shared_ptr<plat::proto::Record> ReadPbOf(const plat::proto::RecordInfo& type, const std::string& assetName,
                                                       bool decode);
  // The same from bytes at hand; `label` names them in the log lines.
  static std::shared_ptr<plat::proto::Record> DecodeBytes(const plat::proto::RecordInfo& type, std::string_view bytes,
                                                          bool decode, const std::string& label);
  template <class T>
  static std::shared_ptr<T> DecodeBytes(std::string_view bytes, bool decode, const std::string& label) {
    return std::static_pointer_cast<T>(DecodeBytes(T::Schema(), bytes, decode, label));
  }

  // The bytes of a data file of the record: its encoding, enciphered when `encode` is set.
  static plat::Bytes FileBytes(const plat::proto::Record& record, bool encode);
  // Writes a data file (created when missing, cut to the new content). False, with the reason in
  // *error (and logged), when it cannot be written.
  static bool WritePbFile(const plat::proto::Record& record, const std::string& filePath, bool encode,
                          std::string* error = nullptr);
};
