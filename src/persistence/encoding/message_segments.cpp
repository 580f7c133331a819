/*
 * Sorts a message's present fields into those before and after one chosen field, which the caller
 * writes itself between the two. The constructor does all the measuring, and the two writes rely
 * on it.
 */
#include "persistence/encoding/message_segments.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/wire_format.h>

namespace qelmara {
namespace {

using google::protobuf::internal::WireFormat;

const auto& UnknownFields(const google::protobuf::Message& message) {
  return message.GetReflection()->GetUnknownFields(message);
}

}  // namespace

MessageSegments::MessageSegments(const google::protobuf::Message& message, int fieldNumber) : message_(message) {
  Fields present;  // In ascending number, as the encoder writes them.
  message.GetReflection()->ListFields(message, &present);
  for (const auto* field : present) {
    // Left unmeasured too, so whoever writes this field must first compute the cached sizes inside
    // it.
    if (field->number() == fieldNumber) continue;
    const bool before = field->number() < fieldNumber;
    (before ? prefix_ : suffix_).push_back(field);
    // Measuring also leaves in each sub-message the cached size that writing it needs.
    (before ? prefixSize_ : suffixSize_) += WireFormat::FieldByteSize(field, message);
  }
  suffixSize_ += WireFormat::ComputeUnknownFieldsSize(UnknownFields(message));
}

void MessageSegments::WriteSavePrefix(Output& output) const { Write(prefix_, output); }

void MessageSegments::WriteSaveSuffix(Output& output) const {
  Write(suffix_, output);
  WireFormat::SerializeUnknownFields(UnknownFields(message_), &output);
}

// Writes each field with its tag, and a repeated one with all its elements. Nothing is measured
// again, so a message changed since construction would go out with stale lengths.
void MessageSegments::Write(const Fields& fields, Output& output) const {
  for (const auto* field : fields) {
    WireFormat::SerializeFieldWithCachedSizes(field, message_, &output);
  }
}

}  // namespace qelmara
