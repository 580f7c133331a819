#include <algorithm>

#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/portraits/role_defines.h"
#include "support/ui/sample_layout.h"
#include "support/ui/screen_test.h"
#include "ui/portrait/avatar_graphic.h"
#include "ui/portrait/portrait_layers.h"
#include "ui/portrait/portrait_painter.h"
#include "ui/portrait/role_skin_data.h"
#include "views/sample_portraits_box_view.h"

namespace qelmara {
namespace {

using enum AvatarType;
using enum RoleAdjustType;

msg::RoleInfo Person(int faceSet, int age) {
  msg::RoleInfo role;
  role.mutable_identity()->set_is_male(faceSet % 2 == 1);
  role.mutable_vitals()->set_year_age(age);
  *role.mutable_avatar() = AvatarUtils::GetCustomAvatar(faceSet);
  return role;
}

const PortraitLayer* LayerOf(const std::vector<PortraitLayer>& layers, AvatarType type) {
  const auto found = std::ranges::find(layers, type, [](const PortraitLayer& layer) { return layer.texture->type; });
  return found != layers.end() ? &*found : nullptr;
}

class PortraitGraphicTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    sheet_ = ShowSampleLayout<SamplePortraitsBoxView>("SamplePortraitsBox");
    sheet_->goBusts.Fill(1, [this](auto& cell, int) { graphic_ = &cell.avatarRole; });
  }

  AvatarGraphic& graphic() { return *graphic_; }
  std::vector<PortraitLayer> layers() { return LayersOf(graphic_->look()); }

 private:
  std::unique_ptr<SamplePortraitsBoxView> sheet_;
  AvatarGraphic* graphic_ = nullptr;
};

TEST_F(PortraitGraphicTest, AReusedItemShowsOnlyWhatTheNextPersonHas) {
  graphic().Fill(Person(11, 70));
  ASSERT_TRUE(LayerOf(layers(), Wrinkle));

  // A whole figure after an old man: the figure alone, without his wrinkles.
  for (const int figure : {22, 25, 16}) {
    graphic().Fill(Person(figure, 70));
    EXPECT_FALSE(graphic().look().openWrinkle) << figure;
    ASSERT_EQ(layers().size(), 1u) << figure;
    EXPECT_EQ(layers().front().texture->type, Cloth) << figure;
  }

  // A child's set has fewer styles than a grown one: the record's style falls on one of them, every part is drawn,
  // and two boys of different records do not share one face and one head of hair.
  msg::RoleInfo boy = Person(11, 8);
  boy.mutable_avatar()->set_eye_index(7);
  boy.mutable_avatar()->set_hair_index(12);
  graphic().Fill(boy);
  EXPECT_EQ(graphic().look().avatarIndex, 13);
  EXPECT_EQ(LayerOf(layers(), LeftEye)->texture->index, 3);
  EXPECT_EQ(LayerOf(layers(), FrontHair)->texture->index, 4);
  EXPECT_TRUE(LayerOf(layers(), FrontBangs) && LayerOf(layers(), HairOrnaments) && LayerOf(layers(), Mouth));
  EXPECT_FALSE(LayerOf(layers(), Wrinkle));
  msg::RoleInfo brother = Person(11, 8);
  brother.mutable_avatar()->set_eye_index(1);
  brother.mutable_avatar()->set_hair_index(1);
  graphic().Fill(brother);
  EXPECT_EQ(LayerOf(layers(), LeftEye)->texture->index, 1);
  EXPECT_EQ(LayerOf(layers(), FrontHair)->texture->index, 1);
}

// A grown face, step by step: a youth's slighter build and no beard, a man's beard from twenty (a shaven man's from
// fifty), the first folds from thirty-five, the first grey and lines from forty, and from seventy and again from eighty
// whiter hair, deeper lines, a narrower face and a lower head.
TEST_F(PortraitGraphicTest, TheYearsShowStepByStep) {
  struct Step {
    int hair = 0;
    std::string beard;
    size_t lines = 0;
    float headWidth = 0, headHeight = 0, bodyWidth = 0, eyeScale = 0, browScale = 0;
    float linesOpacity = 0, firstLinesOpacity = 0;
    bool firstLines = false;
  };
  const auto stepOf = [&](int faceSet, int age, int mouth) {
    msg::RoleInfo role = Person(faceSet, age);
    role.mutable_avatar()->set_mouth_index(mouth);
    role.mutable_life_stage()->set_is_crown_gift(true);
    graphic().Fill(role);
    Step step;
    for (const PortraitLayer& layer : layers()) {
      const std::string& name = layer.texture->name;
      if (name.starts_with("avatar_age_beard_")) step.beard = name;
      if (name.starts_with("avatar_age_") && !name.starts_with("avatar_age_beard_")) {
        ++step.lines;
        step.linesOpacity = layer.opacity;
      }
      if (layer.texture->type == Wrinkle && !name.starts_with("avatar_age_") && layer.opacity < 1) {
        step.firstLines = true;
        step.firstLinesOpacity = layer.opacity;
      }
    }
    const PortraitLayer& head = *LayerOf(layers(), Head);
    const PortraitLayer& hair = *LayerOf(layers(), FrontHair);
    step.hair = hair.dye ? hair.dye->to[0] + hair.dye->to[1] + hair.dye->to[2] : 0;
    step.headWidth = head.widthScale;
    step.headHeight = head.placement.height;
    step.bodyWidth = LayerOf(layers(), Cloth)->widthScale;
    step.eyeScale = LayerOf(layers(), LeftEye)->placement.scale;
    step.browScale = LayerOf(layers(), LeftEyebrow)->placement.scale;
    return step;
  };

  constexpr int kBeardedMouth = 1, kShavenMouth = 8;
  const Step youth = stepOf(11, 14, kBeardedMouth), nineteen = stepOf(11, 19, kBeardedMouth);
  const Step twenties = stepOf(11, 25, kBeardedMouth), grown = stepOf(11, 35, kBeardedMouth);
  const Step middle = stepOf(11, 50, kBeardedMouth), sixty = stepOf(11, 65, kBeardedMouth);
  const Step seventy = stepOf(11, 75, kBeardedMouth), eighty = stepOf(11, 85, kBeardedMouth);

  EXPECT_EQ(youth.beard, "");
  EXPECT_EQ(stepOf(11, 16, kBeardedMouth).beard, "");
  EXPECT_NE(nineteen.beard, "");
  EXPECT_EQ(nineteen.beard, stepOf(11, 22, kBeardedMouth).beard);
  EXPECT_NE(twenties.beard, "");
  EXPECT_NE(grown.beard, twenties.beard);
  EXPECT_EQ(middle.beard, grown.beard);
  EXPECT_NE(sixty.beard, grown.beard);
  EXPECT_EQ(stepOf(11, 49, kShavenMouth).beard, "");
  EXPECT_NE(stepOf(11, 52, kShavenMouth).beard, "");
  EXPECT_NE(stepOf(11, 65, kShavenMouth).beard, "");
  for (const int age : {14, 25, 35, 65, 85}) EXPECT_EQ(stepOf(12, age, kBeardedMouth).beard, "") << age;

  EXPECT_LT(youth.bodyWidth, grown.bodyWidth);
  EXPECT_GT(youth.eyeScale, grown.eyeScale);
  EXPECT_FALSE(grown.firstLines);
  EXPECT_TRUE(middle.firstLines);
  // A woman's face, with no beard to tell her years, greys and lines from forty, still short of fifty's.
  const Step woman39 = stepOf(12, 39, kBeardedMouth), woman42 = stepOf(12, 42, kBeardedMouth);
  const Step woman50 = stepOf(12, 50, kBeardedMouth);
  EXPECT_FALSE(woman39.firstLines);
  EXPECT_TRUE(woman42.firstLines);
  EXPECT_LT(woman39.hair, woman42.hair);
  EXPECT_LT(woman42.hair, woman50.hair);
  for (const auto& [younger, older] :
       {std::pair{grown, middle}, {middle, sixty}, {sixty, seventy}, {seventy, eighty}}) {
    EXPECT_LT(younger.hair, older.hair);
  }
  // The twenties and thirties are not nineteen: settled eyes and the faintest folds from twenty-five, fainter than
  // thirty's; a shaven head of twenty-seven showed his face of sixteen.
  EXPECT_LT(twenties.eyeScale, nineteen.eyeScale);
  for (const int faceSet : {11, 12}) {
    const Step late = stepOf(faceSet, 27, kShavenMouth), thirty = stepOf(faceSet, 30, kShavenMouth);
    const Step prime = stepOf(faceSet, 36, kShavenMouth);
    EXPECT_EQ(stepOf(faceSet, 24, kShavenMouth).lines, 0u) << faceSet;
    EXPECT_EQ(late.lines, 1u) << faceSet;
    EXPECT_LT(late.linesOpacity, thirty.linesOpacity) << faceSet;
    EXPECT_LT(thirty.linesOpacity, prime.linesOpacity) << faceSet;
  }
  // A woman of forty-nine is of middle years: greying and lined, but less than at fifty-five and far from sixty-five.
  const Step woman49 = stepOf(12, 49, kBeardedMouth), woman55 = stepOf(12, 55, kBeardedMouth);
  EXPECT_LT(woman49.hair, woman55.hair);
  EXPECT_LT(woman55.hair, stepOf(12, 65, kBeardedMouth).hair);
  EXPECT_LT(woman49.firstLinesOpacity, woman55.firstLinesOpacity);
  // Fifty-five's folds and two fifths grey drew a woman of fifty-two as seventy.
  const Step woman52 = stepOf(12, 52, kBeardedMouth);
  EXPECT_LT(woman49.hair, woman52.hair);
  EXPECT_LT(woman52.hair, woman55.hair);
  EXPECT_LT(woman52.firstLinesOpacity, woman55.firstLinesOpacity);
  // The late fifties slope towards sixty: the folds beside the mouth come in, deepening year by year, and the hair
  // greys on towards sixty's; a woman of fifty-six under a smooth cheek read as forty-five beside one of sixty.
  const auto wholeFoldsAt = [&](int faceSet, int age) {
    msg::RoleInfo role = Person(faceSet, age);
    role.mutable_life_stage()->set_is_crown_gift(true);
    graphic().Fill(role);
    const PortraitLayer* wrinkle = LayerOf(layers(), Wrinkle);
    return wrinkle != nullptr && !wrinkle->cutBelow ? wrinkle->opacity : 0.0f;
  };
  for (const int faceSet : {11, 12}) {
    EXPECT_EQ(wholeFoldsAt(faceSet, 54), 0) << faceSet;
    EXPECT_GT(wholeFoldsAt(faceSet, 55), 0) << faceSet;
    EXPECT_LT(wholeFoldsAt(faceSet, 55), wholeFoldsAt(faceSet, 59)) << faceSet;
    EXPECT_LT(wholeFoldsAt(faceSet, 59), wholeFoldsAt(faceSet, 60)) << faceSet;
  }
  EXPECT_LT(woman55.hair, stepOf(12, 59, kBeardedMouth).hair);
  EXPECT_LT(stepOf(12, 59, kBeardedMouth).hair, stepOf(12, 60, kBeardedMouth).hair);
  // A youth's brows thin only on a girl: on a boy they read as a girl's.
  EXPECT_EQ(youth.browScale, grown.browScale);
  EXPECT_LT(stepOf(12, 14, kBeardedMouth).browScale, stepOf(12, 35, kBeardedMouth).browScale);
  EXPECT_EQ(twenties.lines, 1u);
  EXPECT_EQ(grown.lines, 1u);
  EXPECT_EQ(middle.lines, 1u);
  EXPECT_EQ(sixty.lines, 0u);
  EXPECT_LT(sixty.lines, seventy.lines);
  EXPECT_LT(seventy.lines, eighty.lines);
  EXPECT_GT(sixty.headWidth, seventy.headWidth);
  EXPECT_GT(seventy.headWidth, eighty.headWidth);
  EXPECT_GT(sixty.headHeight, seventy.headHeight);
  EXPECT_GT(seventy.headHeight, eighty.headHeight);
  EXPECT_EQ(stepOf(12, 85, kBeardedMouth).lines, eighty.lines);
}

// Brown hair that only lightened read as a lighter brown, and black as grey all over: greying hair loses its colour
// before it whitens.
TEST_F(PortraitGraphicTest, GreyingHairLosesItsColourFirst) {
  const auto hairAt = [](int age) {
    PortraitLook look;
    look.avatarIndex = 12;
    look.hairIndex = 1;
    look.hairColor = {true, {25, 60, -30}};
    look.age = age;
    const Dye::Rgb to = LayerOf(LayersOf(look), FrontHair)->dye->to;
    return std::pair{std::ranges::max(to) - std::ranges::min(to), to[0] + to[1] + to[2]};
  };
  const auto [youngColour, youngLight] = hairAt(25);
  const auto [greyingColour, greyingLight] = hairAt(49);
  ASSERT_GT(youngColour, 30);
  EXPECT_LT(greyingColour * 2, youngColour);
  EXPECT_GT(greyingLight, youngLight);
  EXPECT_LT(greyingLight, hairAt(65).second);
}

// The editor and the haircut draw a record alone, at the age of the person it is for.
TEST_F(PortraitGraphicTest, AFaceBeingChangedShowsTheYearsOfItsWearer) {
  graphic().Fill(AvatarUtils::GetCustomAvatar(11));
  EXPECT_FALSE(LayerOf(layers(), Wrinkle));
  graphic().ShowAge(70);
  EXPECT_TRUE(LayerOf(layers(), Wrinkle));
  EXPECT_LT(LayerOf(layers(), Head)->widthScale, 1);

  graphic().Fill(AvatarUtils::GetCustomAvatar(25));
  graphic().ShowAge(70);
  EXPECT_EQ(layers().size(), 1u);
}

// The pictures of the years are drawn: a beard darkens the chin, and at eighty the cheeks are hollow.
TEST_F(PortraitGraphicTest, TheYearsArePainted) {
  const auto sum = [](const engine::Bitmap& picture, int left, int top, int right, int bottom) {
    int64_t total = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) total += picture.At(x, y).r + picture.At(x, y).g + picture.At(x, y).b;
    }
    return total;
  };
  const auto paint = [&](int age) {
    msg::RoleInfo role = Person(11, age);
    role.mutable_avatar()->set_mouth_index(4);
    graphic().Fill(role);
    return PortraitPainter::Instance().Paint(graphic().look());
  };
  const engine::Bitmap nineteen = paint(19), grown = paint(35);
  const auto chin = [&](const engine::Bitmap& picture) { return sum(picture, 236, 390, 276, 430); };
  EXPECT_LT(chin(grown), chin(nineteen) * 9 / 10);

  const auto cheek = [&](const engine::Bitmap& picture) { return sum(picture, 306, 330, 326, 350); };
  EXPECT_LT(cheek(paint(85)), cheek(paint(65)));

  // The fold beside the nose deepens at fifty, so that a face of fifty-odd does not pass for one of forty.
  const auto woman = [&](int age) {
    graphic().Fill(Person(12, age));
    return PortraitPainter::Instance().Paint(graphic().look());
  };
  const auto fold = [&](const engine::Bitmap& picture) { return sum(picture, 276, 320, 300, 370); };
  EXPECT_LT(fold(woman(55)), fold(woman(40)) - 2000);
}

TEST_F(PortraitGraphicTest, HairDrawsOnlyTheLayersItsStyleHasAndEyesAreMirrored) {
  msg::RoleAvatar face = AvatarUtils::GetCustomAvatar(11);
  face.set_hair_index(6);
  face.set_eye_distance(-1.5f);
  face.set_eye_rotation(3);
  graphic().Fill(face);
  EXPECT_EQ(LayerOf(layers(), FrontHair)->texture->index, 6);
  EXPECT_EQ(LayerOf(layers(), HairOrnaments)->texture->index, 6);
  EXPECT_FALSE(LayerOf(layers(), BackHair));
  EXPECT_FALSE(LayerOf(layers(), FrontBangs));

  for (const AvatarType left : {LeftEye, LeftEyeball}) {
    const AvatarType right = static_cast<AvatarType>(static_cast<int>(left) + 1);
    EXPECT_EQ(LayerOf(layers(), left)->placement.distance, -1.5f);
    EXPECT_EQ(LayerOf(layers(), right)->placement.distance, 1.5f);
    EXPECT_EQ(LayerOf(layers(), right)->placement.rotate, -LayerOf(layers(), left)->placement.rotate);
  }
}

// A bride under the catalogue's heavier brows read as a young man beside her groom: a woman's brows, both of them,
// are drawn as a finer and softer line at every age, a man's as the style draws them, and both stay mirrored.
TEST_F(PortraitGraphicTest, AWomansBrowsAreFinerThanTheStylesLine) {
  for (const auto& [faceSet, fine] : {std::pair{12, true}, {11, false}}) {
    for (const int age : {16, 19, 24, 40, 65}) {
      msg::RoleInfo role = Person(faceSet, age);
      role.mutable_avatar()->set_eyebrow_distance(-2);
      role.mutable_life_stage()->set_is_crown_gift(true);
      graphic().Fill(role);
      const PortraitLayer& left = *LayerOf(layers(), LeftEyebrow);
      const PortraitLayer& right = *LayerOf(layers(), RightEyebrow);
      EXPECT_EQ(left.heightScale < 1, fine) << faceSet << " at " << age;
      EXPECT_EQ(left.opacity < 1, fine) << faceSet << " at " << age;
      EXPECT_EQ(right.heightScale, left.heightScale) << faceSet << " at " << age;
      EXPECT_EQ(right.opacity, left.opacity) << faceSet << " at " << age;
      EXPECT_EQ(right.placement.distance, -left.placement.distance) << faceSet << " at " << age;
    }
  }
}

TEST_F(PortraitGraphicTest, HairAndEyebrowsChangeTogetherOnlyWhileBothAreTied) {
  graphic().Fill(AvatarUtils::GetCustomAvatar(12));
  const PartColor hair = graphic().look().hairColor;
  const PartColor russet{true, {30, 40, 10}};
  graphic().SetPartColor(&PortraitLook::eyebrowColor, russet);
  EXPECT_EQ(graphic().look().hairColor, russet);

  graphic().mutableLook().hairHSLSync = false;
  graphic().SetPartColor(&PortraitLook::hairColor, hair);
  EXPECT_EQ(graphic().look().hairColor, hair);
  EXPECT_EQ(graphic().look().eyebrowColor, russet);
}

TEST_F(PortraitGraphicTest, PartModelsMoveColourAndTieOnlyWhatTheirPartHas) {
  msg::RoleAvatar record = AvatarUtils::GetCustomAvatar(11);
  graphic().Fill(record);
  const auto model = [&](RoleSkinType type) {
    RoleSkinData data(type);
    data.ApplyGraphic(&graphic());
    data.ApplyComponent(&record);
    return data;
  };

  RoleSkinData eyebrow = model(RoleSkinType::Eyebrow);
  eyebrow.Change(间距, 1);
  eyebrow.Change(高度, -1);
  eyebrow.Change(缩放, 1.05f);
  EXPECT_EQ(graphic().look().eyebrowST, (PartPlacement{1.05f, 1, -1, 0}));
  eyebrow.Reset(缩放);
  EXPECT_EQ(graphic().look().eyebrowST.scale, 1);

  RoleSkinData cloth = model(RoleSkinType::Cloth);
  const PortraitLook before = graphic().look();
  cloth.Reset(缩放);
  cloth.ChangeColorIndex(3);
  cloth.ChangeColorSync();
  cloth.ChangeSkin(before.clothIndex);
  EXPECT_EQ(graphic().look(), before);
  EXPECT_FALSE(cloth.showColor() || model(RoleSkinType::Nose).showColor());
  EXPECT_EQ(model(RoleSkinType::Head).skinColorType(), SkinColorType::SkinColor);
  EXPECT_EQ(eyebrow.skinColorType(), SkinColorType::HairColor);

  // The texture's own colour switches recolouring off and keeps the colour for later.
  RoleSkinData mouth = model(RoleSkinType::Mouth);
  mouth.ChangeColorIndex(4);
  const PartColor fourth = graphic().look().mouthColor;
  EXPECT_EQ(fourth, (PartColor{true, RoleDefines::GetHSL(SkinColorType::MouthColor, 4)}));
  mouth.ChangeColorIndex(0);
  EXPECT_EQ(record.mouth_hsl_index(), 0);
  EXPECT_EQ(graphic().look().mouthColor, (PartColor{false, fourth.hsl}));

  RoleSkinData hair = model(RoleSkinType::Hair);
  hair.ChangeColorSync();
  hair.ChangeColorSync();
  EXPECT_TRUE(graphic().look().hairHSLSync);
}

}  // namespace
}  // namespace qelmara
