/*
 * Drives a sample page of controls with simulated touches, typing and wheel turns, and checks what
 * the player would see or what the controls report. gtest builds the fixture anew for each test,
 * so a changed page never reaches the next one. Touches sent through SimulatedInput are read after
 * Step has run a frame, and glides, tweens and animations are given their time through Step or
 * Wait. Where the look itself matters, the screen is captured and single pixels are compared.
 */
#include <QGuiApplication>
#include <QQuickWindow>

#include "base/scope_exit.h"
#include "engine/input/simulated_input.h"
#include "engine/internal/node_impl.h"
#include "engine/tween/node_tweens.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_layer.h"
#include "support/recorders/log_capture.h"
#include "support/ui/sample_layout.h"
#include "support/ui/screen_test.h"
#include "ui/framework/ui_engine.h"
#include "views/sample_widgets_box_view.h"

namespace qelmara::engine {
namespace {

using testing::ElementsAre;

class WidgetsTest : public ScreenTest {
 protected:
  // Screen points have y up on a height of 1920, while the capture has half that size and counts
  // its rows from the top. So {560, 980} is read at column 280 and row (1920 - 980) / 2 = 470.
  Pixel PixelAt(Vec2 screenPoint) {
    return host().Capture().At(static_cast<int>(screenPoint.x / 2), static_cast<int>((1920 - screenPoint.y) / 2));
  }

  // view refers into the page that owner holds, so owner must be declared first.
  std::unique_ptr<SampleWidgetsBoxView> owner = ShowSampleLayout<SampleWidgetsBoxView>("SampleWidgetsBox");
  SampleWidgetsBoxView& view = *owner;
};

TEST_F(WidgetsTest, PointsHaveYUpAndCountFromThePivot) {
  Node& node = view.joystick;
  EXPECT_EQ(node.screenRect(), (Rect{700, 20, 360, 280}));
  // The anchor lies at {540, 960}, so an offset of 100 puts the pivot at y 1060. At scale 2 the
  // local point {10, 10} lies 20 away on both axes.
  node.SetAnchoredPosition({0, 100});
  node.SetScale(2);
  EXPECT_EQ(node.screenPosition(), (Vec2{540, 1060}));
  EXPECT_EQ(node.LocalToScreen({10, 10}), (Vec2{560, 1080}));
  node.SetScale(1);
  // Moving the pivot leaves the rectangle where it is and takes the position to the new corner:
  // 540 - 180 = 360 and 1060 - 140 = 920. The new size then grows from that corner.
  node.SetPivot({0, 0});
  node.SetSize({100, 100});
  EXPECT_EQ(node.screenRect(), (Rect{360, 920, 100, 100}));
}

TEST_F(WidgetsTest, ARowCanBeMeasuredInTheFrameItIsFilled) {
  view.goKeys.Fill(2, [](auto&, int) {});
  // No frame runs between filling and measuring, so the layout is rebuilt by hand. The expected
  // 680 is three widths of 220 and two gaps of 10, one width more than the count given to Fill.
  Node::RebuildLayout();
  EXPECT_EQ(view.rtfKeys.size().x, 3 * 220 + 2 * 10);
}

TEST_F(WidgetsTest, TagsAreReadLeniently) {
  // Known tags vanish even when unpaired, while an unknown tag or a lone < stays as text. Sprites
  // and positions add no character, #n becomes a line break, and Literal keeps both tags and #n as
  // written.
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#32845B>绿<b>粗</color>尾", "绿粗尾"},
      {"</b>1 < 2 <未知>", "1 < 2 <未知>"},
      {"<sprite name=\"钱\">五<sprite name=钱><pos=50%>十", "五十"},
      {"甲#n乙", "甲\n乙"},
      {Text::Literal("<b>#n</noparse>"), "<b>#n</noparse>"},
  };
  for (const auto& [text, shown] : cases) {
    view.textp正文.SetText(text);
    EXPECT_EQ(view.textp正文.plainText(), shown);
  }
}

TEST_F(WidgetsTest, ALineNeverBeginsWithAFullStop) {
  TextPro& text = view.textp正文;
  text.SetFontSize(40);
  // Four characters of 40 fill the 160, which would leave the full stop to open the second line.
  // 四, at index 3, therefore goes down with it and stands at the left edge.
  text.SetWidth(160);
  text.SetText("一二三四。五");
  EXPECT_EQ(text.lineCount(), 2);
  EXPECT_EQ(text.CharacterScreenRect(3).x, text.CharacterScreenRect(0).x);
}

// A short phrase set apart by a space moves down whole where the line stays half full; a space too near the line's
// start, or one inside a sentence, leaves the break between characters.
TEST_F(WidgetsTest, ALineBreaksAtASpaceRatherThanInsideAPhrase) {
  TextPro& text = view.textp正文;
  text.SetFontSize(40);
  struct Case {
    const char* words;
    float width;
    int nextLineStarts;
  };
  // Indexes count the spaces too. In the first text 结 is character 11, right after the last space.
  // In the second, breaking at the only space would leave 甲 alone, so the line is filled and 戊,
  // character 5, starts the next.
  for (const Case& line : {Case{"林柱崇 与 仲孙荔瑜 结为夫妻", 480, 11}, Case{"甲 乙丙丁戊己", 200, 5}}) {
    text.SetWidth(line.width);
    text.SetText(line.words);
    EXPECT_EQ(text.lineCount(), 2) << line.words;
    EXPECT_EQ(text.CharacterScreenRect(line.nextLineStarts).x, text.CharacterScreenRect(0).x) << line.words;
  }
  // 件 follows the space round the figure and stays on the first line with it.
  text.SetWidth(400);
  text.SetText("甲乙丙丁 6 件将按市价两成售出");
  EXPECT_EQ(text.lineCount(), 2);
  EXPECT_EQ(text.CharacterScreenRect(7).y, text.CharacterScreenRect(0).y);
}

TEST_F(WidgetsTest, OnlyTheLinkOfATextIsTapped) {
  std::vector<std::string> links;
  // The id holds a # of its own and must reach the handler whole. The words before the link take
  // no tap, which TapText reports by throwing.
  view.textp正文.SetText("去见<link=id:4#roleId:42>[王安]</link>");
  view.textp正文.OnLinkClick([&](const std::string& id) { links.push_back(id); });
  TapText("王安");
  EXPECT_THROW(TapText("去见"), std::runtime_error);
  EXPECT_THAT(links, ElementsAre("id:4#roleId:42"));
}

TEST_F(WidgetsTest, ControlsNotifyOfThePlayersChangesOnly) {
  // Both controls write into one vector, so its two entries show the order as well as the values:
  // 5 from the slider, then index 3 for 商. An entry from the silent setters would come before
  // them.
  std::vector<float> values;
  view.slider.OnValueChanged([&](float value) { values.push_back(value); });
  view.dropdown.OnValueChanged([&](int index) { values.push_back(static_cast<float>(index)); });
  view.slider.SetValueWithoutNotify(1);
  view.dropdown.SetValueWithoutNotify(1);
  Tap(view.slider);
  Tap(view.toggle);
  Tap(view.dropdown);
  TapText("商");
  EXPECT_THAT(values, ElementsAre(5, 3));
  EXPECT_FALSE(Sees("士"));
}

TEST_F(WidgetsTest, AFieldLimitsCommittedTextOnly) {
  Type(view.input, "王");
  // Text still being composed is not yet part of the field. Only on commit is the limit applied: 王
  // and 安石 make three characters, and the third is cut off.
  SimulatedInput::ComposeText("anshi");
  EXPECT_EQ(view.input.text(), "王");
  SimulatedInput::CommitText("安石");
  EXPECT_EQ(view.input.text(), "王安");
  Tap(view.toggle);
  EXPECT_FALSE(Input::isTyping());
}

TEST_F(WidgetsTest, ADragScrollsGlidesAndDoesNotClick) {
  int clicks = 0;
  view.goTall.Fill(40, [&](auto& key, int) { key.root.OnClick([&] { ++clicks; }); });
  // The frame lays the new keys out, so that the start point below is the real place of the fifth
  // key.
  Step();
  const Vec2 start = view.goTall[4].root.screenPosition();
  Drag(start, start + Vec2{0, 300});
  // Up to 30 of the 300 may be lost before the drag takes hold. After release the list must glide
  // on by more than 100, and the key under the finger must not count the drag as a click.
  const float released = view.scroll.scrollOffset().y;
  EXPECT_GE(released, 270);
  Wait(3);
  EXPECT_GT(view.scroll.scrollOffset().y, released + 100);
  EXPECT_EQ(clicks, 0);

  // The last key lies out of sight, and tapping it leaves the list at its very end.
  Tap(view.goTall[39].root);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view.scroll.scrollOffset().y, view.scroll.maxScrollOffset().y);
}

TEST_F(WidgetsTest, ALongListKeepsFewRows) {
  std::set<void*> rows;
  view.svRows.Bind(
      [&](auto& row, int index) {
        // The addresses tell row objects apart, so the set's size shows how many were made for the
        // 10000 entries.
        rows.insert(&row);
        row.textpName.SetText(fmt::format("第{}行", index));
      },
      [] { return 10000; }, [](int index) { return index % 2 == 0 ? 88.f : 188.f; });
  view.svRows.ForceUpdate();
  // Two neighbouring rows are 88 + 188 = 276 high, and 300 a pair leaves 24 for the gaps. Skipping
  // 2500 pairs thus brings the rows around 5000 into view.
  view.svRows.scrollView().SetScrollOffset({0, 2500 * 300});
  EXPECT_EQ(view.svRows.scrollView().scrollOffset().y, 2500 * 300);
  EXPECT_TRUE(Sees("第5001行"));
  EXPECT_LE(rows.size(), 7u);

  view.svRows.Fill(1, [](auto& row, int) { row.textpName.SetText("独"); });
  EXPECT_TRUE(Sees("独"));
  EXPECT_FALSE(Sees("行"));
}

TEST_F(WidgetsTest, TheWheelReachesTheWorldOnlyBesideTheInterface) {
  // With the start background hidden, nothing of the interface lies under {5, 5}, and the second
  // turn can reach the world.
  UIEngine::Instance().gameStartBg().SetActive(false);
  Wheel(view.toggle.screenPosition(), 1);
  EXPECT_EQ(Input::wheelSteps(), 0);
  Wheel({5, 5}, 1);
  EXPECT_EQ(Input::wheelSteps(), 1);
}

TEST_F(WidgetsTest, EachFingerIsSeenToBeginAndEndEvenWithinOneFrame) {
  SimulatedInput::Finger(1, TouchPhase::Began, {5, 5});
  SimulatedInput::Finger(2, TouchPhase::Began, {50, 5});
  // Finger 1 begins and ends before a frame has run. Its end is held back to the second Step, so
  // that the first still shows it as down.
  SimulatedInput::Finger(1, TouchPhase::Ended, {8, 5});
  Step();
  ASSERT_EQ(Input::touches().size(), 2u);
  EXPECT_TRUE(Input::pointerDown());
  Step();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Stationary);
}

TEST_F(WidgetsTest, TheWindowIsRedrawnOnlyWhenSomethingMoves) {
  int swapped = 0;
  std::vector<QMetaObject::Connection> counting;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* canvas = qobject_cast<QQuickWindow*>(window)) {
      counting.push_back(QObject::connect(canvas, &QQuickWindow::frameSwapped, [&swapped] { ++swapped; }));
    }
  }
  // The connections write to the local counter and have no receiver to end them. They are cut on
  // leaving the test, also when the assertion below returns early.
  const ScopeExit stopCounting([&counting] {
    for (const QMetaObject::Connection& connection : counting) QObject::disconnect(connection);
  });
  ASSERT_EQ(counting.size(), 1u);
  const auto framesDrawn = [&] {
    const int before = swapped;
    for (int i = 0; i < 5; ++i) {
      Step();
      host().Render();
    }
    return swapped - before;
  };
  // The first round uses up redraws still due from opening the page. After it a still page draws
  // nothing, and a running tween draws once in each of the five steps.
  framesDrawn();
  EXPECT_EQ(framesDrawn(), 0);
  Animate(view.toggle, Track::AnchoredX, 300, 1);
  EXPECT_EQ(framesDrawn(), 5);
}

TEST_F(WidgetsTest, WorldSpritesFollowTheCamera) {
  constexpr Pixel kRed{255, 0, 0, 255};
  // The page and the background would cover the world, so both are hidden.
  view.SetActive(false);
  UIEngine::Instance().gameStartBg().SetActive(false);
  SpriteLayer layer(0);
  layer.Set(1, {Bitmap(8, 8, {1, 0, 0}), {20, 20, 1, 1}});
  EXPECT_NE(PixelAt({560, 980}), kRed);
  // The camera's point is shown at the middle of the screen, {540, 960}. The sprite reaches right
  // and up from its corner at {20, 20}, so it covers a point 20 above the middle and not one 20
  // below.
  Camera::Main().SetPosition({20, 20});
  EXPECT_EQ(PixelAt({560, 980}), kRed);
  EXPECT_NE(PixelAt({560, 940}), kRed);
}

// Exactly upside down or mirrored, a picture took a blend of the software renderer that paints on past the end of the
// window when a sliver of it lies on a half pixel. It is turned by a hair instead, which no one sees.
TEST_F(WidgetsTest, APictureTurnedOverLooksSoButIsNeverExactlyFlipped) {
  constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};
  Bitmap picture(120, 120, {1, 0, 0});
  picture.Draw(Bitmap(60, 120, {0, 0, 1}), Vec2{60, 0});
  auto& node = view.imgPlain;
  node.SetSprite(picture);
  node.SetPivot({0.5f, 0.5f});
  node.SetScreenPosition({540, 960});

  struct Turn {
    float degrees;
    Vec2 scale;
    bool mirrored;
  };
  // A half turn swaps both axes, so with a flip of one axis only the other stays swapped: -180
  // with {1, -1} looks mirrored, and 180 with {-1, -1} looks untouched. The colours are read 30
  // left and right of the middle.
  for (const Turn turn : {Turn{0, {1, 1}, false}, Turn{180, {1, 1}, true}, Turn{0, {-1, 1}, true},
                          Turn{0, {1, -1}, false}, Turn{-180, {1, -1}, true}, Turn{180, {-1, -1}, false}}) {
    SCOPED_TRACE(testing::Message() << turn.degrees << "° " << turn.scale.x << "," << turn.scale.y);
    node.SetRotation(turn.degrees);
    node.SetScale(turn.scale);
    EXPECT_EQ(PixelAt({510, 960}), turn.mirrored ? kBlue : kRed);
    EXPECT_EQ(PixelAt({570, 960}), turn.mirrored ? kRed : kBlue);
    const QTransform drawn = node.impl().item.itemTransform(nullptr, nullptr);
    // A transform with no turn in it has at most the type TxScale, and a negative factor there
    // means an exact flip. The slight turn raises the type above that.
    EXPECT_FALSE(drawn.type() <= QTransform::TxScale && (drawn.m11() < 0 || drawn.m22() < 0))
        << drawn.m11() << " " << drawn.m22();
  }
}

TEST_F(WidgetsTest, AMissingPictureIsLoggedOnce) {
  const LogCapture log;
  view.imgPlain.SetSprite("没有这张图");
  // Two pictures ask for the same missing name, yet one error is logged for both.
  view.imgSliced.SetSprite("没有这张图");
  host().Capture();
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(WidgetsTest, AnimationsInLayoutsFollowTheFrameClock) {
  // Set gives a goal and not the value at once: after half a second x is about halfway to 100.
  view.goSmooth.Set("x", 100);
  view.anim.Restart();
  Wait(0.5f);
  EXPECT_NEAR(view.goSmooth.GetFloat("x"), 50, 6);
  EXPECT_EQ(view.anim.GetInt("frame"), 2);
}

TEST_F(WidgetsTest, TheJoystickTiltsWhileHeld) {
  const Vec2 start = view.joystick.screenPosition();
  SimulatedInput::Mouse(TouchPhase::Began, start);
  // The pointer goes 400 to the left, farther than the stick's own width of 360, and the tilt
  // stops at -1.
  SimulatedInput::Mouse(TouchPhase::Moved, start - Vec2{400, 0});
  Step(2);
  EXPECT_EQ(view.joystick.horizontal(), -1);
  SimulatedInput::Mouse(TouchPhase::Ended, start);
  Step();
  EXPECT_EQ(view.joystick.horizontal(), 0);
}

TEST_F(WidgetsTest, ATweenDiesWithItsNode) {
  Node& copy = view.goKeys.seed().Clone();
  // The handle outlives the node, so it can still be asked after the copy is gone.
  const Tween tween = Animate(copy, Track::Scale, 2, 1);
  copy.Destroy();
  Step(3);
  EXPECT_FALSE(tween.isActive());
}

}  // namespace
}  // namespace qelmara::engine
