#pragma once
// Fixed texts of the panel switchers (included by screens/ScreensTexts.h).
#include <string_view>

namespace mossgrove::screens_texts {

inline constexpr std::string_view kPanelSwitching = "switching panels";

}  // namespace mossgrove::screens_texts
