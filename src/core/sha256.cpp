/*
 * Hashes bytes with OpenSSL's one-shot SHA-256 call and spells the digest out as hexadecimal text.
 */
#include "core/sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace qelmara {

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // The width of 2 keeps leading zeros, so byte 10 gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace qelmara
