#pragma once

#include "messages/save/main.h"

namespace qelmara {

// A valid, current save root: the 李 family, whose `peopleCount` members each have a chronicle.
msg::GameMainData SampleSave(int peopleCount);

}  // namespace qelmara
