#pragma once

namespace qelmara {

// The candidates come from the marriage manager's current matchmaking.
struct SelectMarryUIParam {};

}  // namespace qelmara
