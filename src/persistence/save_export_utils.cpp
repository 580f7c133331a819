/*
 * Runs zlib over a buffer held in memory, packing it as gzip or unpacking it again. Each direction
 * initialises a z_stream, registers its release, and hands one zlib call to Drain, which owns the
 * loop, the output chunk and the size limit. Every failure leaves as an exception, so a caller
 * never receives partial output.
 */
#include "persistence/save_export_utils.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "base/diagnostics/errors.h"
#include "base/scope_exit.h"
#include "persistence/files/file_system.h"

namespace qelmara {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // The 16 asks zlib for the gzip wrapper.
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkBytes = 64 * 1024;

// Feeds `input` through `step` until the stream ends.
template <typename Step>
std::string Drain(z_stream& stream, std::string_view input, std::size_t maxBytes, Step step) {
  // Checked before the cast below, because avail_in is narrower than size_t on 64-bit platforms.
  if (input.size() > kMaxSaveFileBytes) throw InvalidDataError("Too much data for gzip.");
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, kChunkBytes> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = step();
    // Input that was cut short ends here too: with nothing left to read, inflate answers
    // Z_BUF_ERROR, which stops the loop.
    if (status != Z_OK && status != Z_STREAM_END) throw InvalidDataError("Broken gzip stream.");
    const std::size_t produced = chunk.size() - stream.avail_out;
    // The output never grows past maxBytes, so the subtraction cannot wrap. With a limit of
    // 100,000, a full first chunk of 65,536 leaves 34,464, and a second full chunk throws before
    // it is appended.
    if (produced > maxBytes - output.size()) throw InvalidDataError("Gzip stream is too large.");
    output.append(chunk.data(), produced);
  }
  return output;
}

}  // namespace

std::string SaveExportUtils::Compress(std::string_view data, int level) {
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const ScopeExit end([&] { deflateEnd(&stream); });
  return Drain(stream, data, kMaxSaveFileBytes, [&] { return deflate(&stream, Z_FINISH); });
}

std::string SaveExportUtils::Decompress(std::string_view data, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const ScopeExit end([&] { inflateEnd(&stream); });
  return Drain(stream, data, maxBytes, [&] { return inflate(&stream, Z_NO_FLUSH); });
}

}  // namespace qelmara
