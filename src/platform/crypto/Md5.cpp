/*
 * Hashes bytes with MD5 through one OpenSSL context per stream, fed by Update and closed by
 * Finish. The one-shot functions run such a stream once, and ToHex turns the digest into text.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace plat::crypto {

Md5Stream::Md5Stream() : ctx_(EVP_MD_CTX_new()) {
  if (!ctx_ || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 is not available");
}

Md5Stream::~Md5Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void Md5Stream::Update(const void* data, size_t size) {
  if (size) EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data, size);
}

Md5Digest Md5Stream::Finish() {
  Md5Digest out{};
  unsigned int len = 0;
  // Finalising ends the context and nothing here starts it again, so a stream yields one digest
  // and takes no data afterwards.
  EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), out.data(), &len);
  return out;
}

Md5Digest Md5(const void* data, size_t size) {
  Md5Stream s;
  s.Update(data, size);
  return s.Finish();
}

std::string ToHex(const uint8_t* data, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High nibble first: 0xAF gives 'a', then 'f'.
    out.push_back(digits[data[i] >> 4]);
    out.push_back(digits[data[i] & 15]);
  }
  return out;
}

std::string Md5Hex(const void* data, size_t size) {
  Md5Digest d = Md5(data, size);
  return ToHex(d.data(), d.size());
}

}  // namespace plat::crypto
