#pragma once

namespace qelmara {

// Lists the portrait parts that the player may choose.
class RoleAvatarComponent {
 public:
};

}  // namespace qelmara
