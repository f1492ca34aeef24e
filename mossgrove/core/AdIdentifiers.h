#pragma once
// The identifiers the ads manager hands to the ad kit: the application key and the ad-unit id of each of the
// three ad objects it creates (1 rewarded, 2 interstitial, 3 banner). They are public app identifiers, not
// secrets; no server secret belongs here.
#include <string_view>

#include "core/CoreTexts.h"

namespace mossgrove {

class AdIdentifiers {
public:
    AdIdentifiers() = delete;

    static constexpr std::string_view AppKey() { return core_texts::kAdIdentifier; }
    static constexpr std::string_view AdUnitId3() { return core_texts::kAdIdentifier; }
    static constexpr std::string_view AdUnitId2() { return core_texts::kAdIdentifier; }
    static constexpr std::string_view AdUnitId1() { return core_texts::kAdIdentifier; }
};

}  // namespace mossgrove
