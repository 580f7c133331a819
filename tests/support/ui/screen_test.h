#pragma once

#include <gmock/gmock.h>

#include "support/ui/tap_driver.h"

namespace qelmara {

// A test with a window and the driver's operations. Call Launch() if it needs the game's tables and managers.
class ScreenTest : public testing::Test, public TapDriver {};

}  // namespace qelmara
