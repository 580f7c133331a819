#pragma once

namespace qelmara {

// The kinds of colour that a portrait's parts take.
enum class SkinColorType { SkinColor = 0, HairColor = 1, EyeColor = 2, MouthColor = 3 };

}  // namespace qelmara
