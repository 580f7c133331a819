#include "ui/framework/anim/tween_anim_config.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "engine/tween/node_tweens.h"

namespace qelmara {
namespace {

using engine::LoopType;
using engine::Track;
using engine::Tween;

enum class Motion { ToV3, ToV2, ToFloat, RotateToV3, RotateToFloat, Fade, Color, Punch, Shake, Idle };

struct TweenAnimType {
  std::string_view name;
  Motion motion;
  Track track = Track::Alpha;
};

// The interface is flat, so the kinds that work in depth only take their time.
constexpr TweenAnimType kTypes[] = {
    {"Move", Motion::ToV3, Track::ScreenPosition},
    {"MoveX", Motion::ToFloat, Track::ScreenX},
    {"MoveY", Motion::ToFloat, Track::ScreenY},
    {"MoveZ", Motion::Idle},
    {"LocalMove", Motion::ToV3, Track::LocalPosition},
    {"LocalMoveX", Motion::ToFloat, Track::LocalX},
    {"LocalMoveY", Motion::ToFloat, Track::LocalY},
    {"LocalMoveZ", Motion::Idle},
    {"AnchorPos", Motion::ToV2, Track::AnchoredPosition},
    {"AnchorPosX", Motion::ToFloat, Track::AnchoredX},
    {"AnchorPosY", Motion::ToFloat, Track::AnchoredY},
    {"Rotate", Motion::RotateToV3},
    {"LocalRotate", Motion::RotateToV3},
    {"RotateX", Motion::Idle},
    {"RotateY", Motion::Idle},
    {"RotateZ", Motion::RotateToFloat},
    {"Scale", Motion::ToV3, Track::Scale},
    {"ScaleX", Motion::ToFloat, Track::ScaleX},
    {"ScaleY", Motion::ToFloat, Track::ScaleY},
    {"ScaleZ", Motion::Idle},
    {"Fade", Motion::Fade, Track::ColorAlpha},
    {"CanvasGroupFade", Motion::ToFloat, Track::Alpha},
    {"Color", Motion::Color},
    {"SizeDelta", Motion::ToV2, Track::Size},
    {"SizeDeltaX", Motion::ToFloat, Track::Width},
    {"SizeDeltaY", Motion::ToFloat, Track::Height},
    {"PunchPosition", Motion::Punch, Track::AnchoredPosition},
    {"PunchRotation", Motion::Punch, Track::Rotation},
    {"PunchScale", Motion::Punch, Track::Scale},
    {"ShakePosition", Motion::Shake, Track::AnchoredPosition},
    {"ShakeRotation", Motion::Shake, Track::Rotation},
    {"ShakeScale", Motion::Shake, Track::Scale},
};

constexpr float kFullTurn = 360;

LoopType ParseLoopType(std::string_view name) {
  if (name == "Yoyo") return LoopType::Yoyo;
  return name == "Incremental" ? LoopType::Incremental : LoopType::Restart;
}

using CurveKeys = std::vector<std::pair<float, float>>;

float EvaluateCurve(const CurveKeys& keys, float time) {
  if (keys.empty()) return time;
  const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKeys::value_type::first);
  if (next == keys.begin()) return next->second;
  const auto& [startTime, startValue] = *(next - 1);
  if (next == keys.end()) return startValue;
  return Lerp(startValue, next->second, SmoothStep(InverseLerp(startTime, next->first, time)));
}

}  // namespace

TweenAnimConfig::TweenAnimConfig(const engine::Node& entry, engine::Node& owner)
    : entry_(entry), target_(entry.GetNode("target") != nullptr ? *entry.GetNode("target") : owner) {}

Tween TweenAnimConfig::Build() const {
  Tween tween = BuildMotion();
  if (!tween.isActive()) return tween;
  tween.SetDelay(entry_.GetFloat("delay")).SetSnapping(entry_.GetBool("snapping"));
  ApplyEase(tween);
  tween.SetLoops(entry_.GetInt("loops"), ParseLoopType(entry_.GetString("loopType")));
  const bool isRelative = entry_.GetBool("isRelative");
  if (entry_.GetBool("isFrom")) {
    tween.From(isRelative);
  } else if (isRelative) {
    tween.SetRelative();
  }
  return tween.SetRealTime(entry_.GetBool("ignoreTimeScale")).SetAutoKill(entry_.GetBool("autoKill"));
}

Tween TweenAnimConfig::BuildMotion() const {
  const std::string name = entry_.GetString("animType");
  const auto* type = std::ranges::find(kTypes, name, &TweenAnimType::name);
  if (type == std::end(kTypes)) {
    if (name != "None") LogWarning("[TweenAnimPlayer] Unknown animType '{}'", name);
    return {};
  }
  const float duration = entry_.GetFloat("duration");
  const float number = entry_.GetFloat("endValueFloat");
  const Vec3 vector = ReadVector(type->motion == Motion::ToV2 ? "endValueV2" : "endValueV3");
  const Vec2 flat = type->track == Track::Rotation ? Vec2{vector.z, vector.z} : Vec2{vector.x, vector.y};
  const int vibrato = entry_.GetInt("vibrato");
  const bool hasColor = target_.Has("color");

  switch (type->motion) {
    case Motion::ToV3:
    case Motion::ToV2:
      return Animate(target_, type->track, flat, duration);
    case Motion::ToFloat:
      return Animate(target_, type->track, number, duration);
    case Motion::RotateToV3:
      return BuildRotation(vector.z);
    case Motion::RotateToFloat:
      return BuildRotation(number);
    case Motion::Fade:
      return hasColor ? Animate(target_, type->track, number, duration) : Tween();
    case Motion::Color:
      return hasColor ? AnimateColor(target_, entry_.GetColor("endValueColor"), duration) : Tween();
    case Motion::Punch:
      return Punch(target_, type->track, flat, duration, vibrato, entry_.GetFloat("elasticity"));
    case Motion::Shake:
      return Shake(target_, type->track, flat, duration, vibrato, entry_.GetFloat("randomness"),
                   entry_.GetBool("fadeOut"));
    case Motion::Idle:
      return Tween::Value(0, 0, duration, [](float) {});
  }
  return {};
}

Tween TweenAnimConfig::BuildRotation(float degrees) const {
  if (!entry_.GetBool("isRelative")) {
    const std::string mode = entry_.GetString("rotateMode");
    const float present = target_.rotation();
    if (mode == "Fast") degrees = present + std::remainder(degrees - present, kFullTurn);
    if (mode.ends_with("AxisAdd")) degrees += present;
  }
  return Animate(target_, Track::Rotation, degrees, entry_.GetFloat("duration"));
}

void TweenAnimConfig::ApplyEase(Tween tween) const {
  const std::string name = entry_.GetString("easeType");
  if (name == "Custom") {
    const auto keys = nlohmann::json::parse(entry_.GetJson("easeCurve")).get<CurveKeys>();
    tween.SetEase([keys](float time) { return EvaluateCurve(keys, time); });
  } else if (const auto ease = engine::ParseEase(name)) {
    tween.SetEase(*ease);
  } else {
    LogWarning("[TweenAnimPlayer] Unknown easeType '{}'", name);
  }
}

Vec3 TweenAnimConfig::ReadVector(const char* property) const {
  auto numbers = nlohmann::json::parse(entry_.GetJson(property)).get<std::vector<float>>();
  numbers.resize(3);
  return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace qelmara
