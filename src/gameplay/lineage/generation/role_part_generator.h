#pragma once

#include "messages/fwd.h"

namespace qelmara {

struct RoleGenerateContext;

// One stateless step of making a person.
class IRolePartGenerator {
 public:
  virtual ~IRolePartGenerator() = default;
  virtual void Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const = 0;
};

}  // namespace qelmara
