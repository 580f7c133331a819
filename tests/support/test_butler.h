#pragma once

#include "base/ids.h"

namespace qelmara {

// Files a report of social training on the butler's desk, as the yearly roll does, for an outcome row that exists.
void FileSocialTrainReport(RoleId roleId, int eventId);

}  // namespace qelmara
