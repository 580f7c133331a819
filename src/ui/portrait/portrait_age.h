#pragma once

#include <vector>

#include "gameplay/portraits/avatar_texture_config.h"

namespace qelmara {

// How a face shows its years, besides the wrinkles of sixty: an older child's, a youth's softer face and slighter
// shoulders, a man's beard as it grows, the first folds, grey hair, and from seventy the lines, hollows and stoop of
// old age.
struct AgeLook {
  int hairSilverPercent = 0;
  int browSilverPercent = 0;
  bool showsFirstLines = false;  // The upper half of the wrinkles, faint.
  float firstLinesOpacity = 0;
  bool firstLinesWhole = false;  // The lower half too: the folds beside the mouth, before sixty's full wrinkles.
  const TextureData* beard = nullptr;
  std::vector<const TextureData*> lines;  // Over the wrinkles.
  float linesOpacity = 1;

  float featureScale[4] = {1, 1, 1, 1};  // Eyes, eyebrows, nose, mouth.
  float featureDrop = 0;                 // Canvas units the features sit lower on the face.
  float headWidth = 1;
  float bodyWidth = 1;
  float stoop = 0;  // Canvas units the head sinks between the shoulders.
};

// A person of `age` years, 0 when unknown, drawn in `faceSet`; `mouthIndex` decides a man's beard.
AgeLook AgeLookOf(int faceSet, int age, int mouthIndex);

}  // namespace qelmara
