#include "ui/portrait/portrait_age.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <string_view>

#include "core/global_defines.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;

// content/art/portraits/age.py draws these. Their ids lie above every id of the catalogue, whose pictures they join in
// the painter's store.
constexpr int kFirstId = 900000000;
constexpr Vec2 kMouthCentre{256, 244};
constexpr Vec2 kCanvasCentre{256, 300};

const TextureData* AgePicture(std::string_view name) {
  static std::map<std::string, TextureData, std::less<>> pictures;
  if (const auto found = pictures.find(name); found != pictures.end()) return &found->second;
  const bool isBeard = name.starts_with("beard_");
  const std::string file = fmt::format("avatar_age_{}", name);
  TextureData picture{0,
                      kFirstId + static_cast<int>(pictures.size()),
                      fmt::format("Assets/ABs/Avatar/Texture/Age/{}.png", file),
                      file,
                      isBeard ? AvatarType::Mouth : AvatarType::Wrinkle,
                      isBeard ? kMouthCentre : kCanvasCentre};
  return &pictures.emplace(std::string(name), std::move(picture)).first->second;
}

// A man's beard in his twenties, from thirty and from sixty; an empty name is none.
struct Beard {
  std::string_view young, grown, old;
};
constexpr Beard kShaven{"", "", "trim_tuft"};
constexpr Beard kMoustache{"first", "moustache", "drooping_tuft"};
constexpr Beard kTufted{"first", "trim_tuft", "goatee"};
constexpr Beard kGoatee{"first", "goatee", "long_goatee"};
constexpr Beard kThree{"first", "three", "long_three"};
constexpr Beard kFull{"first_tuft", "whiskers", "long_whiskers"};
constexpr Beard kDrooping{"first", "drooping", "drooping_goatee"};

// By the mouth's style, which sons take from their fathers as often as not. Two in sixteen shave until fifty: a smooth
// chin under grey hair read as an old woman's face.
constexpr std::array<Beard, 16> kBeardOfMouth{kThree,    kMoustache, kGoatee, kFull,      kTufted, kDrooping,
                                              kGoatee,   kShaven,    kThree,  kMoustache, kTufted, kFull,
                                              kDrooping, kGoatee,    kShaven, kThree};

constexpr int kGrownBeardAge = 30;
constexpr int kSettledAge = 25;
constexpr int kThirtiesAge = 30;
constexpr int kPrimeAge = 35;
constexpr int kFortiesAge = 40;
constexpr int kGreyingAge = 45;
constexpr int kFiftiesAge = 50;
constexpr int kLateFiftiesAge = 55;
constexpr int kOldAge = 60;
constexpr int kAgedAge = 70;
constexpr int kAncientAge = 80;
constexpr int kOlderChildAge = 10;
constexpr int kYouthAge = 13;

std::string_view BeardAt(int mouthIndex, int age) {
  // A groom of eighteen with a bare lip and a youth's face read as a bride: the first down comes a year past coming of
  // age.
  if (mouthIndex < 1 || mouthIndex > std::ssize(kBeardOfMouth) || age <= ADULT_AGE_YEAR) return {};
  const Beard& beard = kBeardOfMouth[mouthIndex - 1];
  if (age >= kOldAge || (beard.grown.empty() && age >= kFiftiesAge)) return beard.old;
  return age >= kGrownBeardAge ? beard.grown : beard.young;
}

}  // namespace

AgeLook AgeLookOf(int faceSet, int age, int mouthIndex) {
  AgeLook look;
  if (faceSet == AVATAR_CHILD_MALE || faceSet == AVATAR_CHILD_FEMALE) {
    // The one child's face serves from three to fifteen: from ten it loses some of its roundness.
    if (age >= kOlderChildAge) {
      look.featureScale[0] = 0.94f;
      look.featureScale[2] = 1.06f;
      look.featureDrop = -3;
      look.headWidth = 0.96f;
      look.bodyWidth = 1.06f;
    }
    return look;
  }
  const bool isMan = faceSet == AVATAR_ADULT_MALE;
  if ((!isMan && faceSet != AVATAR_ADULT_FEMALE) || age <= 0) return look;

  if (isMan) {
    if (const std::string_view beard = BeardAt(mouthIndex, age); !beard.empty()) {
      look.beard = AgePicture(fmt::format("beard_{}", beard));
    }
  }
  const std::string_view sex = isMan ? "man" : "woman";
  // A settled face from twenty-five until the narrowing of seventy: the eyes no longer wide, the features higher on a
  // fuller jaw.
  if (age >= kSettledAge && age < kAgedAge) {
    look.featureScale[0] = 0.95f;
    look.featureDrop = -2;
    look.headWidth = 1.02f;
  }
  // Until two years past coming of age, when the face and shoulders are those of a grown person. A boy keeps his
  // brows' weight and most of his eyes': a youth's thinner brows and larger eyes read as a girl's.
  if (age >= kYouthAge && age < ADULT_AGE_YEAR + 2) {
    look.featureScale[0] = isMan ? 1.04f : 1.08f;
    look.featureScale[1] = isMan ? 1 : 0.9f;
    look.featureScale[2] = 0.86f;
    look.featureScale[3] = 0.9f;
    look.featureDrop = 4;
    look.bodyWidth = isMan ? 0.88f : 0.92f;
  } else if (age >= kSettledAge && age < kPrimeAge) {
    // The folds of thirty-five, fainter, so that a face of thirty-odd is not the one it was at nineteen; fainter still
    // in the late twenties, when a head of twenty-seven without a beard showed his face of sixteen.
    look.lines.push_back(AgePicture(fmt::format("prime_{}", sex)));
    look.linesOpacity = age >= kThirtiesAge ? 0.6f : 0.35f;
  } else if (age >= kPrimeAge && age < kGreyingAge) {
    look.lines.push_back(AgePicture(fmt::format("prime_{}", sex)));
    // From forty the first grey and the first lines, or a woman's face, which has no beard to grow, reads as it did
    // at thirty until forty-five.
    if (age >= kFortiesAge) {
      look.hairSilverPercent = 6 + (age - kFortiesAge) * 2;
      look.browSilverPercent = look.hairSilverPercent * 2 / 3;
      look.showsFirstLines = true;
      look.firstLinesOpacity = 0.3f;
    }
  } else if (age >= kGreyingAge && age < kOldAge) {
    // Fifty's lines come in faint and deepen by fifty-five, when the folds beside the mouth begin, so that the full
    // wrinkles of sixty are the last step of a slope: a woman of fifty-six under a smooth cheek read as forty-five
    // beside one of sixty, and fifty-five's full lines at fifty-two drew her as seventy.
    const bool isFifties = age >= kFiftiesAge;
    const bool isLateFifties = age >= kLateFiftiesAge;
    look.lines.push_back(AgePicture(fmt::format("{}_{}", isFifties ? "middle" : "prime", sex)));
    if (isFifties && !isLateFifties) look.linesOpacity = 0.5f;
    // Greyer year by year, a fifth at forty-nine, a quarter at fifty, near half at fifty-five and two thirds at
    // fifty-nine, on the way to sixty's 72. Grey all over and the full lines of the brow at forty-nine read as a
    // woman of seventy, and two fifths at fifty-two so too.
    look.hairSilverPercent = isLateFifties ? 46 + (age - kLateFiftiesAge) * 5
                             : isFifties   ? 26 + (age - kFiftiesAge) * 3
                                           : 14 + (age - kGreyingAge) * 2;
    look.browSilverPercent = look.hairSilverPercent * 2 / 3;
    look.showsFirstLines = true;
    look.firstLinesWhole = isLateFifties;
    look.firstLinesOpacity = isLateFifties ? 0.55f + static_cast<float>(age - kLateFiftiesAge) * 0.05f
                             : isFifties   ? 0.45f
                                           : 0.35f;
  } else if (age >= kOldAge && age < kAgedAge) {
    look.hairSilverPercent = 72;
    look.browSilverPercent = 64;
  } else if (age >= kAgedAge) {
    const bool isAncient = age >= kAncientAge;
    look.hairSilverPercent = isAncient ? 100 : 88;
    look.browSilverPercent = isAncient ? 96 : 84;
    look.lines.push_back(AgePicture(fmt::format("aged_{}", sex)));
    if (isAncient) look.lines.push_back(AgePicture(fmt::format("ancient_{}", sex)));
    look.headWidth = isAncient ? 0.93f : 0.96f;
    look.bodyWidth = isAncient ? 0.95f : 1;
    look.stoop = isAncient ? 16 : 8;
  }
  return look;
}

}  // namespace qelmara
