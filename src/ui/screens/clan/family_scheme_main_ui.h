/*
 * Holds one scheme line, 交好 unless the caller sets another.
 */
#pragma once

#include "config/enums/scheme_line.h"

namespace qelmara {

struct FamilySchemeMainUIParam {
  cfg::SchemeLine line = cfg::SchemeLine::交好;
};

}  // namespace qelmara
