#pragma once

#include "ui/framework/screen_table.h"

namespace qelmara {

#define QELMARA_SCREEN_ID(Name, layout, parent) Name,
enum class UIDefines { None, QELMARA_SCREEN_TABLE(QELMARA_SCREEN_ID) };
#undef QELMARA_SCREEN_ID

// The id, view and parameter that go with a controller class. All three classes are declared here, so a screen can be
// opened, closed or asked about without its header, and before it is written.
template <typename Screen>
struct ScreenTraits;

#define QELMARA_SCREEN_TRAITS(Name, layout, parent)   \
  class Name;                                         \
  struct Name##View;                                  \
  struct Name##Param;                                 \
  template <>                                         \
  struct ScreenTraits<Name> {                         \
    static constexpr UIDefines kId = UIDefines::Name; \
    using View = Name##View;                          \
    using Param = Name##Param;                        \
  };
QELMARA_SCREEN_TABLE(QELMARA_SCREEN_TRAITS)
#undef QELMARA_SCREEN_TRAITS

}  // namespace qelmara
