/*
 * Seals short texts with AES-256-GCM under a key kept in a file of the persistent data folder.
 * Seal and Open both get the key from LoadKey, which caches it in one static state together with
 * its path. A sealed text is a prefix followed by the Base64 of nonce, ciphertext and tag, and
 * Open takes it apart in that same layout.
 */
#include "platform/io/KeyStore.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace plat {
namespace {

constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// Binds a sealed text to this use of the key.
constexpr std::string_view kAad = "nimbly keystore v1";

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

std::optional<KeyStore::Key> ReadKeyFile(const std::string& path) {
  // O_NOFOLLOW makes the open fail when the key file itself is a symbolic link.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  KeyStore::Key key{};
  uint8_t extra = 0;
  const ssize_t n = ::read(fd, key.data(), key.size());
  // Tries one byte past the key, so that a longer file is refused as well as a shorter one.
  const ssize_t more = n == static_cast<ssize_t>(key.size()) ? ::read(fd, &extra, 1) : 0;
  ::close(fd);
  if (n != static_cast<ssize_t>(key.size()) || more != 0) return std::nullopt;  // truncated or not a key
  return key;
}

// Writes a new key to a private temporary file of its own, moves it into place and flushes the
// folder, so that nothing is sealed under a key whose file a crash could still lose.
std::optional<KeyStore::Key> CreateKeyFile(const std::string& path) {
  KeyStore::Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::path(path).parent_path();
  std::filesystem::create_directories(dir, ec);
  ::chmod(dir.c_str(), 0700);
  // A creation that ended before its rename left its temporary file.
  Files::RemoveStaleTemporaries(dir.string(), std::filesystem::path(path).filename().string());
  AtomicFileWriter out;
  // Mode 0600 keeps the key readable by its owner only, and Commit(true) flushes both the file and
  // its folder.
  if (!out.Open(path, nullptr, std::string(), 0600) || !out.Write(key.data(), key.size()) || !out.Commit(true))
    return std::nullopt;
  return key;
}

}  // namespace

KeyStore::State& KeyStore::state() {
  static State s;
  return s;
}

std::string KeyStore::KeyPath() { return PathCombine(PathCombine(Paths::PersistentDataPath(), "keystore"), "app.key"); }

const KeyStore::Key* KeyStore::LoadKey(bool create) {
  State& s = state();
  const std::string path = KeyPath();
  // The cached key counts only for the path it came from; when the data folder changes, the key is
  // read again.
  if (s.key && s.keyPath == path) return &*s.key;
  s.key.reset();
  s.keyPath = path;
  s.key = ReadKeyFile(path);
  // Only Seal asks for creation. Open does not, since a newly made key could not open a text
  // sealed earlier.
  if (!s.key && create) s.key = CreateKeyFile(path);
  return s.key ? &*s.key : nullptr;
}

std::optional<std::string> KeyStore::Seal(std::string_view plain) {
  const Key* key = LoadKey(true);
  if (!key) return std::nullopt;
  // Nonce, ciphertext and tag share one buffer; GCM adds no padding, so 5 bytes of text take 12 +
  // 5 + 16 = 33.
  std::vector<uint8_t> out(kNonceSize + plain.size() + kTagSize);
  // GCM must not use a nonce twice under one key, so each text gets a new random one; sealing the
  // same text again gives a different result.
  if (RAND_bytes(out.data(), static_cast<int>(kNonceSize)) != 1) return std::nullopt;
  Ctx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  // The first update has no output buffer: it feeds kAad into the tag without storing it, so Open
  // must pass the same bytes.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), out.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const uint8_t*>(kAad.data()),
                        static_cast<int>(kAad.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &len, reinterpret_cast<const uint8_t*>(plain.data()),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + len, &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                          out.data() + kNonceSize + plain.size()) != 1)
    return std::nullopt;
  return std::string(kPrefix) + crypto::Base64Encode(out);
}

std::optional<std::string> KeyStore::Open(std::string_view sealed) {
  if (!IsSealed(sealed)) return std::nullopt;
  auto raw = crypto::Base64Decode(sealed.substr(kPrefix.size()));
  // Also keeps the subtraction below from wrapping around; exactly 28 bytes is a sealed empty
  // text.
  if (!raw || raw->size() < kNonceSize + kTagSize) return std::nullopt;
  const Key* key = LoadKey(false);
  if (!key) return std::nullopt;
  const size_t size = raw->size() - kNonceSize - kTagSize;
  std::string plain(size, '\0');
  Ctx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  uint8_t* tag = raw->data() + kNonceSize + size;
  // The tag has to be set before the final step, which fails if the key, nonce, ciphertext, kAad
  // or tag does not match. Until then the decrypted bytes are unverified, so plain is returned
  // only after it succeeds.
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key->data(), raw->data()) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const uint8_t*>(kAad.data()),
                        static_cast<int>(kAad.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()), &len, raw->data() + kNonceSize,
                        static_cast<int>(size)) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<uint8_t*>(plain.data()) + len, &len) != 1)
    return std::nullopt;
  return plain;
}

}  // namespace plat
