/*
 * Lets a caller choose the opening tab, Request by default.
 */
#pragma once

namespace qelmara {

enum class ButlerMainTab { Request, ClanYouth, Household };

struct ButlerMainUIParam {
  ButlerMainTab openTab = ButlerMainTab::Request;
};

}  // namespace qelmara
