/*
 * Converts between bytes and Base64 text through OpenSSL's block functions, which count in int and
 * leave padding in the decoded bytes, so size limits and trimming are handled around them.
 */
#include "persistence/encoding/base64.h"

#include <openssl/evp.h>

#include <cctype>
#include <climits>

#include "base/errors.h"

namespace qelmara {
namespace {

// The largest input whose encoded length still fits an int: 1610612733 bytes become 2147483644
// characters.
constexpr std::size_t kMaxInput = INT_MAX / 4 * 3;
constexpr std::size_t kMaxPadding = 2;

// Runs one of OpenSSL's two block functions. Nothing longer than `capacity` comes out of either.
template <typename Convert>
std::string Run(Convert convert, std::string_view input, std::size_t capacity) {
  if (input.size() > kMaxInput) throw InvalidDataError("Too much data for Base64.");
  std::string output(capacity + 1, '\0');  // OpenSSL adds a terminator.
  const int length = convert(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  if (length < 0) throw InvalidDataError("Not Base64 text.");
  output.resize(length);
  return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) { return Run(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4); }

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });
  if (digits.empty()) return {};
  // Counts from the first '=' to the end: "TQ==" gives 2 and passes, while "TQ=A" also gives 2 but
  // is refused for not ending in '='.
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  if (padding > kMaxPadding || (padding > 0 && digits.back() != '=')) {
    throw InvalidDataError("Not Base64 text.");
  }
  std::string bytes = Run(EVP_DecodeBlock, digits, digits.size());
  // The sizes are unsigned, so the subtraction below would wrap if fewer bytes came out than the
  // padding.
  if (bytes.size() < padding) throw InvalidDataError("Not Base64 text.");
  bytes.resize(bytes.size() - padding);  // OpenSSL decodes the padding as zero bytes.
  return bytes;
}

}  // namespace qelmara
