#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/files/file_system.h"
#include "persistence/save_format.h"

namespace google::protobuf {
class Message;
}

namespace qelmara {

// Turns save messages into bytes or text and back, and reads and writes whole files by name.
// The encoding operations throw on bad input; the file operations log and answer instead.
class SaveUtils {
 public:
  using Message = google::protobuf::Message;
  using Path = std::filesystem::path;

  static Path SaveDirectory();
  static Path GetSaveFilePath(std::string_view saveName, SaveFormat format = DefaultSaveFormat);
  static bool SaveExists(std::string_view saveName, SaveFormat format = DefaultSaveFormat);
  // Binary wins when both files exist.
  static std::optional<SaveFormat> GetExistingSaveFormat(std::string_view saveName);
  static std::optional<IFileSystem::FileInfo> GetSaveFileInfo(std::string_view saveName,
                                                              SaveFormat format = DefaultSaveFormat);

  // A slot's root may be encoded by several threads; the bytes are the same.
  static std::string SerializeToBytes(const Message& message);
  static std::string SerializeToJson(const Message& message);

  // Replaces `message`. Refuses empty input.
  static void Parse(std::string_view data, SaveFormat format, Message& message);

  template <typename T>
  static T DeserializeFromBytes(std::string_view data) {
    T message;
    Parse(data, SaveFormat::Binary, message);
    return message;
  }

  // Throws InvalidDataError for a file larger than any save that is read back.
  static void CheckWritableSize(std::size_t bytes);
  static bool SaveToFile(const Message& message, const Path& filePath, SaveFormat format = DefaultSaveFormat);
  static bool SaveSave(const Message& message, std::string_view saveName, SaveFormat format = DefaultSaveFormat);

  // With no format, the file's extension decides.
  template <typename T>
  static std::optional<T> LoadFromFile(const Path& filePath, std::optional<SaveFormat> format = std::nullopt) {
    std::optional<T> message(std::in_place);
    if (!ReadFileInto(filePath, format, *message)) message.reset();
    return message;
  }

  // Reads whichever format exists.
  template <typename T>
  static std::optional<T> LoadSave(std::string_view saveName) {
    std::optional<T> message(std::in_place);
    if (!ReadSaveInto(saveName, *message)) message.reset();
    return message;
  }

 private:
  static bool ReadFileInto(const Path& filePath, std::optional<SaveFormat> format, Message& message);
  static bool ReadSaveInto(std::string_view saveName, Message& message);
};

}  // namespace qelmara
