#pragma once

namespace qelmara {

// Runs the interactions between two people.
class RoleInteractionComponent {
 public:
};

}  // namespace qelmara
