#pragma once
// Text access by name: text assets through the asset cache, files packaged inside the application
// (through the host's asset helper), and whole files on disk; and the byte transform hooks that
// the login windows apply to the texts they store (both leave the bytes as they are).
#include <optional>
#include <string>

#include "platform/engine/Value.h"

class MyStrHelper {
 public:
  // The bytes of the cached text asset of that name. When there is none: writes "require lua
  // script file failed！Script name: {0}" to the engine's log and answers nothing. `decode` has no
  // effect.
  static std::optional<plat::Bytes> ReadBytes(const std::string& fileName, bool decode = false);
  // ReadBytes as UTF-8 text, or "" when there are none.
  static std::string ReadStr(const std::string& path, bool decode = false);
  // A file packaged inside the application; empty when the host does not report it present.
  static plat::Bytes ReadAssetBytes(const std::string& path, bool decode = false);
  static std::string ReadAssetStr(const std::string& path, bool decode = false);
  // Replaces the file's content with the bytes (created when missing). False (logged) on failure.
  static bool SaveBytesToFile(const plat::Bytes& bytes, const std::string& path, bool encode = false);
  static bool SaveStrToFile(const std::string& str, const std::string& path, bool encode = false);
  // In-place transforms; both leave the bytes unchanged.
  static void Encode(plat::Bytes& bytes);
  static void Decode(plat::Bytes& bytes);
};
