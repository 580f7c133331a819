/*
 * Turns a failed widget lookup into an exception that names the key asked for.
 */
#include "ui/framework/reference_collector.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qelmara {

void ReferenceCollector::ThrowMissing(std::string_view key) {
  throw std::runtime_error(fmt::format("The layout has no widget '{}' of the expected kind", key));
}

}  // namespace qelmara
