#pragma once

#include "core/singleton.h"

namespace qelmara {

// What a tap on the map does at the moment.
class MapStateController : public Singleton<MapStateController> {
 public:
  void ChangeState2Normal();
};

}  // namespace qelmara
