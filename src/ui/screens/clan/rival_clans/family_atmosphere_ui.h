/*
 * Holds the whole flow of both atmosphere popups in one template: OnShow stores the clan id, and
 * RefreshContent looks the clan up and fills two texts. Self supplies those texts through its
 * static FormatTier and FormatBreakdown, so a further popup of this kind needs only these two and
 * a param with a familyId.
 */
#pragma once

#include <cstdint>
#include <string>

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The twin read-only popups of a rival clan's decadence and harmony: the value now and what it drifts towards.
template <typename Self>
class FamilyAtmosphereUI : public UIScreen<Self> {
 public:
 protected:
  void OnInit() override {
    this->uiView().btnp关闭.OnClick([this] { this->Close(); });
  }

  void OnShow() override {
    const auto* param = this->uiParam();
    // Without a param the id falls back to 0, and the lookup in RefreshContent decides whether the
    // popup stays.
    familyId_ = param != nullptr ? static_cast<FamilyId>(param->familyId) : 0;
    RefreshContent();
  }

  void RefreshContent() {
    const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
    // No clan under this id closes the popup before the reference below is formed.
    if (clan == nullptr) return this->Close();
    this->uiView().textp档位.SetText(Self::FormatTier(*clan));
    this->uiView().textp数值影响.SetText(Self::FormatBreakdown(*clan));
  }

 private:
  FamilyId familyId_ = 0;
};

struct FamilyDecadenceInteractUIParam {
  std::int64_t familyId = 0;
};

class FamilyDecadenceInteractUI : public FamilyAtmosphereUI<FamilyDecadenceInteractUI> {
 public:
  static std::string FormatTier(const Family& clan);
  static std::string FormatBreakdown(const Family& clan);
};

struct FamilyHarmonyInteractUIParam {
  std::int64_t familyId = 0;
};

class FamilyHarmonyInteractUI : public FamilyAtmosphereUI<FamilyHarmonyInteractUI> {
 public:
  static std::string FormatTier(const Family& clan);
  static std::string FormatBreakdown(const Family& clan);
};

}  // namespace qelmara
