/*
 * Turns a record list mode into its lower-case word, or into its number when it has none.
 */
#include <string>

#include "api/ApiRequestBodies.h"

namespace mossgrove {

std::string LowerCaseName(RecordListMode mode) {
    switch (mode) {
        case RecordListMode::Accept:
            return "accept";
        case RecordListMode::Reject:
            return "reject";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace mossgrove
