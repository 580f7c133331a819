#pragma once

#include "engine/node.h"

namespace qelmara::engine {

// The root of an effect's layout. It keeps the time, from which the layout places its particles.
class ParticleSystem : public Node {
 public:
  using Node::Node;

  void Restart();
  bool IsAlive() const { return isLooping() || GetFloat("time") < GetFloat("lifetime"); }

  void OnUpdate() override;

 private:
  bool isLooping() const { return GetBool("loop"); }
};

}  // namespace qelmara::engine
