#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qelmara {

// A caller passed a value that the operation cannot take.
class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(std::string_view parameter, std::string_view message = "Invalid argument")
      : std::invalid_argument(std::string(message) + " (" + std::string(parameter) + ")") {}
};

// The operation does not fit the state that the object is in.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Stored or received data is broken.
class InvalidDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The work is no longer wanted.
class CancelledError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file operation failed.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qelmara
