// XXTEA deciphering of arbitrary bytes: the first byte gives the key length (up to 31), then the
// key, then the ciphertext. What deciphers must encipher and decipher back to itself.
#include <cstdint>
#include <cstdlib>

#include "platform/crypto/Xxtea.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  size_t keyLen = data[0] % 32;
  if (keyLen > size - 1) keyLen = size - 1;
  plat::crypto::ByteView key(data + 1, keyLen);
  plat::crypto::ByteView cipher(data + 1 + keyLen, size - 1 - keyLen);

  auto plain = plat::crypto::XxteaDecrypt(cipher, key);
  if (plain) {
    if (plain->size() + 8 < cipher.size || plain->size() > cipher.size) std::abort();
    auto again = plat::crypto::XxteaDecrypt(plat::crypto::XxteaEncrypt(*plain, key), key);
    if (!again || *again != *plain) std::abort();
  }
  // and any bytes survive a round trip
  auto back = plat::crypto::XxteaDecrypt(plat::crypto::XxteaEncrypt(cipher, key), key);
  if (!back || back->size() != cipher.size ||
      (cipher.size && !std::equal(back->begin(), back->end(), cipher.data)))
    std::abort();
  return 0;
}
