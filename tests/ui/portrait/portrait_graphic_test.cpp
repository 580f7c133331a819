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

  // A child's set has one style of each part, whatever the record says.
  msg::RoleInfo boy = Person(11, 8);
  boy.mutable_avatar()->set_eye_index(7);
  boy.mutable_avatar()->set_hair_index(12);
  graphic().Fill(boy);
  EXPECT_EQ(graphic().look().avatarIndex, 13);
  EXPECT_EQ(LayerOf(layers(), LeftEye)->texture->index, 1);
  EXPECT_FALSE(LayerOf(layers(), Wrinkle));
}

// The middle-aged grey part of the way and show the lines of the brow, but no old man's beard.
TEST_F(PortraitGraphicTest, TheYearsShowInTheHairAndTheLines) {
  const auto lightness = [](const PortraitLayer& layer) {
    return layer.dye->to[0] + layer.dye->to[1] + layer.dye->to[2];
  };
  const auto sum = [](const engine::Bitmap& picture, int left, int top, int right, int bottom) {
    int64_t total = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) total += picture.At(x, y).r + picture.At(x, y).g + picture.At(x, y).b;
    }
    return total;
  };
  struct Age {
    int hair = 0;
    const PortraitLayer* wrinkle = nullptr;
    engine::Bitmap picture;
  };
  std::vector<PortraitLayer> kept[3];
  Age ages[3];
  for (int i = 0; const int age : {30, 50, 70}) {
    graphic().Fill(Person(11, age));
    kept[i] = layers();
    ages[i] = {lightness(*LayerOf(kept[i], FrontHair)), LayerOf(kept[i], Wrinkle),
               PortraitPainter::Instance().Paint(graphic().look())};
    ++i;
  }
  const auto& [young, middle, old] = ages;
  EXPECT_LT(young.hair, middle.hair);
  EXPECT_LT(middle.hair, old.hair);
  EXPECT_FALSE(young.wrinkle);
  ASSERT_TRUE(middle.wrinkle && old.wrinkle);
  EXPECT_LT(middle.wrinkle->opacity, 1);
  EXPECT_FALSE(old.wrinkle->cutBelow);

  // The chin in the middle of the face, and the brow above the eyes.
  const auto chin = [&](const Age& a) { return sum(a.picture, 236, 400, 276, 470); };
  const auto brow = [&](const Age& a) { return sum(a.picture, 226, 204, 286, 232); };
  EXPECT_EQ(chin(middle), chin(young));
  EXPECT_NE(chin(old), chin(young));
  EXPECT_LT(brow(middle), brow(young));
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
