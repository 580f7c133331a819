#pragma once

#include <memory>
#include <optional>
#include <string>

namespace qelmara {

// The reading of one table file. Once it is done it has either the bytes or an error text.
struct ConfigRequest {
  bool isDone = false;
  std::optional<std::string> bytes;
  std::string error;
};

// Where the table files come from. A request may be done at once or in a later frame.
class IConfigSource {
 public:
  virtual ~IConfigSource() = default;
  virtual std::shared_ptr<const ConfigRequest> Request(const std::string& address) = 0;
};

// Reads from the assets folder. The files are small, so it answers at once instead of spending a frame on each.
class FileConfigSource final : public IConfigSource {
 public:
  std::shared_ptr<const ConfigRequest> Request(const std::string& address) override;
};

}  // namespace qelmara
