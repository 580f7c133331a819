/*
 * Formats four random 32-bit words as a version 4 UUID, with one random device per thread.
 */
#include "base/uuid.h"

#include <fmt/format.h>

#include <array>
#include <random>

namespace qelmara {

std::string NewUuid() {
  thread_local std::random_device device;
  const std::array words{device(), device(), device(), device()};
  // The shift by 18 leaves 14 random bits, and 0x8000 sets the variant bits above them, so the
  // fourth group starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xFFF,
                     (words[2] >> 18) | 0x8000, words[2] & 0xFFFF, words[3]);
}

}  // namespace qelmara
