/*
 * Maps save names to paths, converts messages to binary or JSON and back, and reads and writes
 * whole files through AtomicSaveFile. Lookups by name try recovery first and then ask the file
 * system, with the binary form ahead of JSON. The parsers and serializers throw, while SaveToFile
 * and ReadFileInto catch those exceptions, log them and return false. Reading and writing share
 * one size limit, kMaxSlotFileBytes.
 */
#include "persistence/save_utils.h"

#include <fmt/format.h>
#include <google/protobuf/util/json_util.h>
#include <strings.h>

#include <stdexcept>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "messages/save/main.h"
#include "persistence/encoding/parallel_save_serializer.h"
#include "persistence/files/atomic_save_file.h"

namespace qelmara {
namespace {

namespace json = google::protobuf::util;
using Path = SaveUtils::Path;

[[noreturn]] void ThrowUnsupported(SaveFormat format) {
  throw ArgumentError("format", fmt::format("不支持的存储格式: {}", static_cast<int>(format)));
}

// The comparison ignores case, so "a.JSON" is read as JSON. Any other extension, or none, counts
// as binary.
SaveFormat FormatOfExtension(const Path& path) {
  const bool isJson = ::strcasecmp(path.extension().c_str(), JSON_SAVE_EXTENSION.data()) == 0;
  return isJson ? SaveFormat::Json : SaveFormat::Binary;
}

// Swallows the failure so that a lookup can still answer from whatever is on disk. ReadFileInto
// calls Recover directly instead, and there a failed recovery fails the read.
void TryRecover(const Path& path) {
  try {
    AtomicSaveFile::Recover(path);
  } catch (const std::exception& error) {
    LogError("恢复存档失败: {}", error.what());
  }
}

void ParseBinary(std::string_view data, SaveUtils::Message& message) {
  // Protobuf would accept zero bytes as a message with every field at its default, so an empty
  // file would pass for a blank save.
  if (data.empty()) throw ArgumentError("data", "数据不能为空");
  // The size test must stand first: ParseFromArray takes an int, and the cast is reached only for
  // sizes within the limit.
  if (data.size() > kMaxSaveFileBytes || !message.ParseFromArray(data.data(), static_cast<int>(data.size()))) {
    throw InvalidDataError("Malformed " + message.GetTypeName());
  }
}

void ParseJson(std::string_view text, SaveUtils::Message& message) {
  // Marks are stripped before the emptiness test, so text made of nothing but a byte order mark is
  // refused as empty.
  text = SkipByteOrderMarks(text);
  if (text.empty()) throw ArgumentError("json", "JSON数据不能为空");
  json::JsonParseOptions options;
  // Keys that the message does not define are skipped instead of failing the whole parse.
  options.ignore_unknown_fields = true;
  const auto status = json::JsonStringToMessage({text.data(), text.size()}, &message, options);
  if (!status.ok()) throw InvalidDataError(status.ToString());
}

}  // namespace

Path SaveUtils::SaveDirectory() { return DataDir() / "Saves"; }

Path SaveUtils::GetSaveFilePath(std::string_view saveName, SaveFormat format) {
  Path path = SaveDirectory() / saveName;
  // Appends to the file name, where replace_extension would cut a name at its last dot. "SAVE_3"
  // becomes "SAVE_3.save" or "SAVE_3.json".
  return path += format == SaveFormat::Json ? JSON_SAVE_EXTENSION : BINARY_SAVE_EXTENSION;
}

bool SaveUtils::SaveExists(std::string_view saveName, SaveFormat format) {
  const Path path = GetSaveFilePath(saveName, format);
  TryRecover(path);
  try {
    return Files().Exists(path);
  } catch (const IoError& error) {
    LogWarning("[SaveUtils] {}", error.what());
    return false;
  }
}

std::optional<SaveFormat> SaveUtils::GetExistingSaveFormat(std::string_view saveName) {
  for (const SaveFormat format : {SaveFormat::Binary, SaveFormat::Json}) {
    if (SaveExists(saveName, format)) return format;
  }
  return std::nullopt;
}

std::optional<IFileSystem::FileInfo> SaveUtils::GetSaveFileInfo(std::string_view saveName, SaveFormat format) {
  // The file can still vanish between this check and Describe, which is why the second call has
  // its own handler.
  if (!SaveExists(saveName, format)) return std::nullopt;
  try {
    return Files().Describe(GetSaveFilePath(saveName, format));
  } catch (const IoError& error) {
    LogWarning("[SaveUtils] {}", error.what());
    return std::nullopt;
  }
}

std::string SaveUtils::SerializeToBytes(const Message& message) {
  if (const auto* root = dynamic_cast<const msg::GameMainData*>(&message)) {
    // Only a game root has the parallel route. When that gives no result, the ordinary protobuf
    // encoding below takes over.
    if (auto bytes = ParallelSaveSerializer::TrySerialize(*root)) return std::move(*bytes);
  }
  std::string bytes;
  if (!message.SerializeToString(&bytes)) {
    throw InvalidDataError("Cannot encode " + message.GetTypeName());
  }
  return bytes;
}

std::string SaveUtils::SerializeToJson(const Message& message) {
  json::JsonPrintOptions options;
  // Without this, protobuf leaves out fields that hold zero, false or an empty string.
  options.always_print_primitive_fields = true;
  std::string text;
  const auto status = json::MessageToJsonString(message, &text, options);
  if (!status.ok()) throw InvalidDataError(status.ToString());
  return text;
}

void SaveUtils::Parse(std::string_view data, SaveFormat format, Message& message) {
  switch (format) {
    case SaveFormat::Binary:
      return ParseBinary(data, message);
    case SaveFormat::Json:
      return ParseJson(data, message);
  }
  // Reached only by a value outside the enum, such as a cast from 2.
  ThrowUnsupported(format);
}

void SaveUtils::CheckWritableSize(std::size_t bytes) {
  // Exactly 1,073,741,824 bytes still passes; one more throws. ReadFileInto hands the same limit
  // to ReadAllBytes.
  if (bytes > kMaxSlotFileBytes) throw InvalidDataError(fmt::format("存档过大，无法保存: {} bytes", bytes));
}

bool SaveUtils::SaveToFile(const Message& message, const Path& filePath, SaveFormat format) {
  try {
    switch (format) {
      case SaveFormat::Binary: {
        const std::string bytes = SerializeToBytes(message);
        // Checked before the file is touched, so an oversized save leaves the existing one in
        // place.
        CheckWritableSize(bytes.size());
        AtomicSaveFile::WriteAllBytes(filePath, bytes);
        return true;
      }
      case SaveFormat::Json: {
        const std::string text = SerializeToJson(message);
        CheckWritableSize(text.size());
        AtomicSaveFile::WriteAllText(filePath, text);
        return true;
      }
    }
    ThrowUnsupported(format);
  } catch (const std::exception& error) {
    LogError("保存存档失败: {}", error.what());
    return false;
  }
}

bool SaveUtils::SaveSave(const Message& message, std::string_view saveName, SaveFormat format) {
  return SaveToFile(message, GetSaveFilePath(saveName, format), format);
}

bool SaveUtils::ReadFileInto(const Path& filePath, std::optional<SaveFormat> format, Message& message) {
  try {
    AtomicSaveFile::Recover(filePath);
    if (!Files().Exists(filePath)) {
      LogWarning("存档文件不存在: {}", filePath.string());
      return false;
    }
    // An explicit format wins over the extension. On failure `message` may be partly filled, and
    // the templates that call this discard it.
    const SaveFormat used = format.value_or(FormatOfExtension(filePath));
    Parse(Files().ReadAllBytes(filePath, kMaxSlotFileBytes), used, message);
    LogInfo("存档加载成功 ({}): {}", used == SaveFormat::Json ? "Json" : "Binary", filePath.string());
    return true;
  } catch (const std::exception& error) {
    LogError("加载存档失败: {}", error.what());
    return false;
  }
}

bool SaveUtils::ReadSaveInto(std::string_view saveName, Message& message) {
  const auto format = GetExistingSaveFormat(saveName);
  if (!format) {
    LogWarning("存档不存在: {}", saveName);
    return false;
  }
  return ReadFileInto(GetSaveFilePath(saveName, *format), format, message);
}

}  // namespace qelmara
