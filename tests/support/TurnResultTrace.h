#pragma once
// The turn-result target logs the argument it is given, so the log tells which turn-result commands ran, in
// order and with what (an object argument): the router's tests read their dispatch from it.
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/OnlineTexts.h"

namespace testing_support {

inline std::vector<std::string> TurnResultsIn(const engine::LogCapture& log) {
    std::vector<std::string> ran;
    const std::string head = mossgrove::FormatText(mossgrove::online_texts::kTurnResult, {""});
    for (const engine::LogEntry& entry : log.Entries())
        if (const auto at = entry.text.find(head + "{"); at != std::string::npos)
            ran.push_back(entry.text.substr(at + head.size()));
    return ran;
}

}  // namespace testing_support
