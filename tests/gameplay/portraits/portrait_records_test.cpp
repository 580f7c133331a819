/*
 * Covers portraits from the picture catalogue, through the face shown at each age and the features
 * children inherit, to the codes by which players exchange faces. An exchange code joins an
 * encoded face and its custom colours with bars; Import checks the face and brings values into
 * range before it stores a colour. The ColorPresets tests watch the module behind the preset
 * manager to see what was stored.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/ranges.h"
#include "config/tables/tb_family_avatar.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/portraits/avatar_fields.h"
#include "gameplay/portraits/avatar_texture_config.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/portraits/creation/avatar_create_manager.h"
#include "gameplay/portraits/creation/avatar_exchange_code.h"
#include "messages/avatar_create.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using enum cfg::GenderType;
using enum SkinColorType;

TEST(PortraitCatalogue, HasEveryPictureAndItsGaps) {
  int total = 0;
  for (const AvatarData& set : AvatarTextureConfig::allAvatarData()) total += CountOf(set.textures);
  EXPECT_EQ(total, 612);
  // Numbering has holes: 6 is missing although the highest regular index is 10. Picture 21 exists,
  // yet GetMaxIndex does not count it, so counting up to the maximum would miss it and also hit
  // the holes. GetSortedIndexList gives the indexes that really exist.
  EXPECT_EQ(AvatarTextureConfig::GetTextureData(11, AvatarType::BackHair, 6), nullptr);
  EXPECT_EQ(AvatarTextureConfig::GetTextureData(11, AvatarType::BackHair, 21)->path,
            "Assets/ABs/Avatar/Texture/Avatar_11/avatar_11_BackHair_21.png");
  EXPECT_EQ(AvatarTextureConfig::GetMaxIndex(11, AvatarType::BackHair), 10);
  // A set with no picture of a type answers 0.
  EXPECT_EQ(AvatarTextureConfig::GetMaxIndex(13, AvatarType::BackHair), 0);
  EXPECT_EQ(AvatarTextureConfig::GetSortedIndexList(12, AvatarType::FrontBangs),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 21}));
  EXPECT_EQ(AvatarTextureConfig::GetTextureData(101, AvatarType::Cloth, 1)->id, 101003001);
  EXPECT_EQ(AvatarTypeExtension::GetAvatarType("ForeheadOrnament"), AvatarType::ForeheadOrnament);
  EXPECT_EQ(AvatarTypeExtension::GetAvatarType("head"), AvatarType::None);
}

TEST(Portraits, AClanWithoutAPortraitRowGivesTheDefaultAdultSet) {
  // Emptying the table leaves the rival a real clan without a row, while 987654 is an id that was
  // not created here. Both must fall back to the adult defaults, and several draws are made
  // because the choice between the two is random.
  SetRows<cfg::TbFamilyAvatar>({});
  const FamilyId rival = MakeRivalClan().familyId();
  for (const FamilyId clan : {rival, FamilyId{987654}}) {
    for (int draw = 0; draw < 8; ++draw) {
      EXPECT_THAT(AvatarUtils::GetRandomAvatar(clan),
                  testing::AnyOf(GlobalDefines::AVATAR_ADULT_MALE, GlobalDefines::AVATAR_ADULT_FEMALE));
    }
  }
}

TEST(Portraits, ChangeWithAge) {
  const struct {
    int ownSet, age;
    bool crowned;
    int shownSet;
    // Set 11 shows 18 up to age 2 and 13 from age 3. Crowning brings the adult face early: at 14
    // with it the role shows 11, at 15 without it still 13. Wrinkles appear at 60 but not at 59.
    // Set 21 shows itself at any age tried and gets no wrinkles.
    bool wrinkled;
  } cases[] = {{11, 2, false, 18, false}, {11, 3, false, 13, false},  {11, 15, false, 13, false},
               {11, 14, true, 11, false}, {11, 59, false, 11, false}, {11, 60, true, 11, true},
               {21, 2, false, 21, false}, {21, 70, false, 21, false}};
  for (const auto& c : cases) {
    msg::RoleInfo role;
    role.mutable_identity()->set_is_male(true);
    role.mutable_avatar()->set_avatar_index(c.ownSet);
    role.mutable_vitals()->set_year_age(c.age);
    role.mutable_life_stage()->set_is_crown_gift(c.crowned);
    EXPECT_EQ(AvatarUtils::GetShownFaceSet(role), c.shownSet) << c.age;
    EXPECT_EQ(AvatarUtils::ShowsWrinkles(role), c.wrinkled) << c.age;
  }
}

TEST(Portraits, ChildrenTakeAfterTheirParentsAndNowAndThenShowAHiddenFeature) {
  GameRng::InitNew(3);
  auto father = RoleCreateGenerator::Generate({.SpecifiedGender = Male});
  auto mother = RoleCreateGenerator::Generate({.SpecifiedGender = Female});
  father.mutable_avatar()->set_eye_index(1);
  // The father shows eye 1 and hides 2. The mother shows 3 and hides nothing, so a child with eye
  // 2 can only have it from the father's hidden feature.
  father.mutable_facialgenetics()->set_eye_recessive_index(2);
  mother.mutable_avatar()->set_eye_index(3);
  mother.clear_facialgenetics();

  std::map<int, int> eyes;
  for (int i = 0; i < 1000; ++i) {
    const auto child = RoleCreateGenerator::Generate({.CustomFather = &father, .CustomMother = &mother});
    ++eyes[child.avatar().eye_index()];
    EXPECT_THAT(child.avatar().skin_hsl_index(),
                testing::AnyOf(father.avatar().skin_hsl_index(), mother.avatar().skin_hsl_index()));
  }
  // The size is checked before the lookups below, because indexing a map adds a missing key. Of
  // 1000 children about 500 should show 3 and about 50 the hidden 2, which leaves some 450 for 1.
  EXPECT_EQ(eyes.size(), 3u);
  EXPECT_NEAR(eyes[2], 50, 25);
  EXPECT_NEAR(eyes[3], 500, 60);
}

TEST(Portraits, ANamelessSpeakersFaceSetDrawsNothingFromTheRulesStream) {
  GameRng::InitNew(3);
  const std::uint64_t before = GameRng::Capture().state;
  for (int i = 0; i < 20; ++i) {
    EXPECT_THAT(AvatarUtils::GetRandomAvatar(0),
                testing::AnyOf(GlobalDefines::AVATAR_ADULT_MALE, GlobalDefines::AVATAR_ADULT_FEMALE));
  }
  // An unchanged state means that the faces came from another source. Otherwise, merely showing a
  // speaker would alter the later course of a seeded game.
  EXPECT_EQ(GameRng::Capture().state, before);
}

// Loads an empty module into the shared manager before each test, which drops the presets of the
// test before. The tests then read or clear that module to see or remove what the manager holds.
class ColorPresets : public testing::Test {
 protected:
  ColorPresets() { presets.Load(module); }

  // Sets the hue only; saturation and lightness stay 0, which is why the expected values read like
  // HSL(20, 0, 0).
  static msg::AvatarCustomColor Color(int index, int hue) {
    msg::AvatarCustomColor color;
    color.set_index(index);
    color.mutable_hsl()->set_h(hue);
    return color;
  }

  msg::AvatarCreateModule module;
  AvatarCreateManager& presets = AvatarCreateManager::Instance();
};

TEST_F(ColorPresets, TheLastOfARepeatedIndexStands) {
  *module.add_hair_color_list() = Color(3, 10);
  *module.add_hair_color_list() = Color(3, 20);
  // Both entries have index 3, and the later hue of 20 wins. Each kind of colour has its own
  // indexes, so skin colour 3 is still the default.
  presets.Load(module);
  EXPECT_EQ(RoleDefines::GetHSL(HairColor, 3), HSL(20, 0, 0));
  EXPECT_EQ(RoleDefines::GetHSL(SkinColor, 3), RoleDefines::DEFAULT_HSL);
  EXPECT_FALSE(presets.RemoveColor(HairColor, 4));
}

TEST_F(ColorPresets, ACodeCarriesTheFaceAndItsCustomColors) {
  msg::RoleAvatar face = AvatarUtils::RandomAvatar(Female);
  face.set_eye_hsl_index(9);
  presets.SaveColorTemporary(EyeColor, Color(9, 200));
  const std::string code = AvatarExchangeCode::Export(face);
  // Forgets colour 9 after the export, so finding it again below proves that the code carried it.
  // The line break at the end imitates pasted text and must not matter.
  module.Clear();

  EXPECT_EQ(AvatarExchangeCode::Import(code + "\n").value().SerializeAsString(), face.SerializeAsString());
  EXPECT_EQ(RoleDefines::GetHSL(EyeColor, 9), HSL(200, 0, 0));
}

TEST_F(ColorPresets, ABadCodeIsRefusedAndStoresNothing) {
  // The first place after the face belongs to the skin and the second to the hair. Together with
  // the empty places that makes six bars, and one more or a missing face spoils the code.
  const std::string colors = "|" + MiscUtils::ConvertBytes2Message(Color(8, 999)) + "|" +
                             MiscUtils::ConvertBytes2Message(Color(1, 5)) + "||||";
  const auto codeWith = [&](auto change) {
    msg::RoleAvatar face = AvatarUtils::GetCustomAvatar(11);
    change(face);
    return MiscUtils::ConvertBytes2Message(face) + colors;
  };
  // Not a bad code in itself: a scale that is too large gets limited. It becomes bad in the list
  // below through an extra bar or a stray character in front.
  const std::string oversized = codeWith([](auto& face) { face.set_eye_scale(40); });
  for (const std::string& code :
       {std::string(), colors, oversized + "|", "?" + oversized,
        codeWith([](auto& face) { face.set_avatar_index(13); }), codeWith([](auto& face) { face.set_nose_index(17); }),
        codeWith([](auto& face) { face.set_eye_hsl_index(13); }),
        codeWith([](auto& face) { face.set_nose_scale(NAN); })}) {
    EXPECT_FALSE(AvatarExchangeCode::Import(code)) << code;
    // The refused codes built on a face also carry a usable skin colour. The module stays empty,
    // so no colour may be stored before the face has passed.
    EXPECT_EQ(module.ByteSizeLong(), 0u);
  }

  // A damaged colour costs only itself.
  EXPECT_TRUE(
      AvatarExchangeCode::Import(MiscUtils::ConvertBytes2Message(AvatarUtils::GetCustomAvatar(12)) + "|?|||||"));
  EXPECT_EQ(module.ByteSizeLong(), 0u);

  // Accepted at last, with its values limited: the eye scale of 40 drops to the maximum and the
  // skin hue of 999 to 360. The hair colour with index 1 is left out without spoiling the rest.
  EXPECT_EQ(AvatarExchangeCode::Import(oversized).value().eye_scale(), RoleDefines::EYE_MAX_SCALE);
  EXPECT_EQ(presets.TryGetHSL(SkinColor, 8), HSL(360, 0, 0));
  EXPECT_FALSE(presets.TryGetHSL(HairColor, 1));
}

TEST_F(ColorPresets, AMutatedCodeIsEitherDrawableOrChangesNothing) {
  msg::RoleAvatar face = AvatarUtils::RandomAvatar(Male);
  face.set_skin_hsl_index(8);
  presets.SaveColorTemporary(SkinColor, Color(8, 120));
  const std::string code = AvatarExchangeCode::Export(face);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=|";
  // A fixed seed makes the trials repeat, so a failing code can be found again. The alphabet
  // includes the bar, so some changes break the division into fields and not just the contents of
  // one.
  MiscUtils::SeedRandom(7);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string mutated = code;
    const int changes = MiscUtils::RandomNumber(1, 3);
    for (int i = 0; i < changes; ++i) {
      const int at = MiscUtils::RandomNumber(0, CountOf(mutated) - 1);
      const char letter = alphabet[MiscUtils::RandomNumber(0, CountOf(alphabet) - 1)];
      mutated[at] = letter;
    }
    // Taken anew for each trial, since an import that succeeded earlier may have stored colours.
    const std::string before = module.SerializeAsString();
    const auto imported = AvatarExchangeCode::Import(mutated);
    if (!imported) {
      EXPECT_EQ(module.SerializeAsString(), before) << mutated;
      continue;
    }
    // A change may go unnoticed or yield another valid face, so success is allowed. The face must
    // then belong to an editable set and keep each adjustment within its limits.
    EXPECT_TRUE(AvatarUtils::IsEditableSet(imported->avatar_index())) << mutated;
    for (const avatar_fields::Adjustment& field : avatar_fields::kAdjustments) {
      EXPECT_GE(field.Get(*imported), field.min) << mutated;
      EXPECT_LE(field.Get(*imported), field.max) << mutated;
    }
  }
}

}  // namespace
}  // namespace qelmara
