#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "gameplay/portraits/avatar_type.h"

namespace qelmara {

// One picture of one layer.
struct TextureData {
  int index = 0;
  int id = 0;
  std::string path;
  std::string name;
  AvatarType type = AvatarType::None;
  // The picture's centre on the canvas of 512 × 600, from its bottom left.
  Vec2 offset;
};

// The pictures of one face set.
struct AvatarData {
  int avatarIndex = 0;
  std::vector<TextureData> textures;
};

// The catalogue of portrait pictures by face set, layer and style. Styles count from 1.
class AvatarTextureConfig {
 public:
  static const std::vector<AvatarData>& allAvatarData();
  static const TextureData* GetTextureData(int faceSet, AvatarType type, int index);
  // The number of styles, which is the highest one only for the layers without gaps.
  static int GetMaxIndex(int faceSet, AvatarType type);
  static std::vector<int> GetSortedIndexList(int faceSet, AvatarType type);
  static int GetAvatarSkinId(int faceSet, AvatarType type, int index);
};

}  // namespace qelmara
