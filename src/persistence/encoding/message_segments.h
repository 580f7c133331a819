#pragma once

#include <cstddef>
#include <vector>

namespace google::protobuf {
class FieldDescriptor;
class Message;
namespace io {
class CodedOutputStream;
}
}  // namespace google::protobuf

namespace qelmara {

// A message's encoding cut around one field: the prefix, that field and the suffix, end to end, are
// the ordinary encoding. The cut follows the message's own descriptor, so no schema change can
// leave it out of date. The message must not change while this exists.
class MessageSegments {
 public:
  using Output = google::protobuf::io::CodedOutputStream;

  MessageSegments(const google::protobuf::Message& message, int fieldNumber);

  std::size_t prefixSize() const { return prefixSize_; }
  // Includes the unknown fields, which always come last.
  std::size_t suffixSize() const { return suffixSize_; }

  void WriteSavePrefix(Output& output) const;
  void WriteSaveSuffix(Output& output) const;

 private:
  using Fields = std::vector<const google::protobuf::FieldDescriptor*>;

  void Write(const Fields& fields, Output& output) const;

  const google::protobuf::Message& message_;
  Fields prefix_;
  Fields suffix_;
  std::size_t prefixSize_ = 0;
  std::size_t suffixSize_ = 0;
};

}  // namespace qelmara
