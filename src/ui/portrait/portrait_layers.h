#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gameplay/portraits/avatar_texture_config.h"
#include "ui/portrait/portrait_look.h"

namespace qelmara {

// Turns the colour that a texture was painted in into another, and its shades and highlights with it.
struct Dye {
  using Rgb = std::array<uint8_t, 3>;
  Rgb from;
  Rgb to;

  friend auto operator<=>(const Dye&, const Dye&) = default;
};

// One texture as it is to be drawn. Its placement is as seen: distance runs to the right, rotation anticlockwise.
struct PortraitLayer {
  const TextureData* texture = nullptr;
  PartPlacement placement;
  std::optional<Dye> dye;
  // Only what lies above this line, in canvas units down from the texture's centre, and seen through by this share.
  std::optional<float> cutBelow;
  float opacity = 1;
  float widthScale = 1;   // Narrower about the picture's centre, for a slighter build.
  float heightScale = 1;  // Flatter about it, for a finer line.

  friend auto operator<=>(const PortraitLayer&, const PortraitLayer&) = default;
};

// From back to front.
std::vector<PortraitLayer> LayersOf(const PortraitLook& look);

}  // namespace qelmara
