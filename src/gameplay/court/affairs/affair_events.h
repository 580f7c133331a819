#pragma once

namespace qelmara {

// Something that the affair screen's red dot counts changed.
struct AffairRedDotChangedEvent {};

// A commission was offered, accepted or ended.
struct AffairCommissionsChangedEvent {};

}  // namespace qelmara
