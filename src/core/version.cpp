/*
 * Returns the version text that version_number.h supplies.
 */
#include "core/version.h"

#include "core/version_number.h"

namespace qelmara {

std::string_view GameVersion() { return QELMARA_VERSION; }

}  // namespace qelmara
