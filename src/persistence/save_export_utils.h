#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qelmara {

// Packs save bytes as a gzip stream.
class SaveExportUtils {
 public:
  static constexpr std::size_t MaxDecompressedBytes = std::size_t{256} << 20;

  // `level` is zlib's: -1 its default, 1 the fastest.
  static std::string Compress(std::string_view data, int level = -1);
  // Throws InvalidDataError for a broken stream, or one that holds more than `maxBytes`.
  static std::string Decompress(std::string_view data, std::size_t maxBytes = MaxDecompressedBytes);
};

}  // namespace qelmara
