#pragma once

#include <array>
#include <vector>

#include "messages/role.h"
#include "ui/portrait/role_skin_data.h"

namespace qelmara {

class AvatarGraphic;

// The tabs of the portrait editor.
enum class AvatarGenPart { 肤色, 头发, 眉毛, 眼睛, 鼻子, 嘴巴, 服装 };
inline constexpr AvatarGenPart kAvatarGenParts[] = {AvatarGenPart::肤色, AvatarGenPart::头发, AvatarGenPart::眉毛,
                                                    AvatarGenPart::眼睛, AvatarGenPart::鼻子, AvatarGenPart::嘴巴,
                                                    AvatarGenPart::服装};

// Which controls a tab shows.
struct AvatarGenPartUIConfig {
  bool showKind = false;
  bool showColor = false;
  bool showColorSync = false;
  bool showSize = false;
  bool showHeight = false;
  bool showDistance = false;
  bool showAngle = false;
};

class AvatarGenPartConfigs {
 public:
  static const AvatarGenPartUIConfig& Config(AvatarGenPart part);
  static RoleSkinType Part2SkinType(AvatarGenPart part) {
    return static_cast<RoleSkinType>(static_cast<int>(part) + 1);
  }
};

// Binds the editor's part models to the record and the preview, and keeps each part's styles in the record's face set.
// The record is the truth: the preview is drawn from it, and copied back after every change made on the preview.
class AvatarGenSkinController {
 public:
  AvatarGenSkinController();

  // A style that the face set lacks moves to the set's last, in the record too.
  void Init(msg::RoleAvatar& record, AvatarGraphic& graphic);
  RoleSkinData& GetSkinData(AvatarGenPart part) { return models_[Slot(part)]; }
  // For display, from 1; 0 without a choice of styles.
  int GetCurrentKindIndex(AvatarGenPart part) const;
  int GetMaxKindIndex(AvatarGenPart part) const;

  // Both wrap around.
  void PrevKind(AvatarGenPart part);
  void NextKind(AvatarGenPart part);
  // Always another style, when there is one.
  void RandomKind(AvatarGenPart part);
  void ResetKindToFirst(AvatarGenPart part);

  void SyncToComponent();

 private:
  static int Slot(AvatarGenPart part) { return static_cast<int>(part); }
  void MoveKind(AvatarGenPart part, int position);

  msg::RoleAvatar* record_ = nullptr;
  AvatarGraphic* graphic_ = nullptr;
  std::vector<RoleSkinData> models_;
  std::array<std::vector<int>, std::size(kAvatarGenParts)> showIndexLists_;
  std::array<int, std::size(kAvatarGenParts)> showIndices_{};
};

}  // namespace qelmara
