#pragma once

namespace qelmara {

// Something that the affair screen's red dot counts changed.
struct AffairRedDotChangedEvent {};

}  // namespace qelmara
