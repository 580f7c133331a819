#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qelmara {

// The system clipboard, which only the layers with a window can reach.
class ISaveClipboard {
 public:
  virtual ~ISaveClipboard() = default;
  virtual std::string Text() = 0;
  virtual void SetText(const std::string& text) = 0;
};

// Carries a slot's file through the clipboard, as the Base64 text of a gzip stream.
class SaveExportUtils {
 public:
  static constexpr std::size_t MaxDecompressedBytes = std::size_t{256} << 20;

  static bool ExportToClipboard(int slotIndex, ISaveClipboard& clipboard);
  static std::optional<std::string> DecompressFromClipboard(ISaveClipboard& clipboard);

  // `level` is zlib's: -1 its default, 1 the fastest.
  static std::string Compress(std::string_view data, int level = -1);
  // Throws InvalidDataError for a broken stream, or one that holds more than `maxBytes`.
  static std::string Decompress(std::string_view data, std::size_t maxBytes = MaxDecompressedBytes);
};

}  // namespace qelmara
