#pragma once
// Small callback bodies that several classes hand to list queries and routines.
//
//   auto isLocal = IdStringEqualsLambda(&PlayerEntry::id, std::to_string(PlayerStore::playerId));
//   auto found = std::find_if(players.begin(), players.end(), isLocal);
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace mossgrove {

// True for a record whose id, written in decimal, is exactly `idText`: id 7 matches "7", not "07" or " 7".
template <typename Record>
std::function<bool(const Record&)> IdStringEqualsLambda(int Record::*id, std::string idText) {
    return [id, idText = std::move(idText)](const Record& record) {
        return std::to_string(record.*id) == idText;
    };
}

// Stores the int it is given in `holder` (shared, so the setter may outlive its creator).
inline std::function<void(int)> IntPropertySetter(std::shared_ptr<int> holder) {
    return [holder = std::move(holder)](int value) {
        if (holder) *holder = value;
    };
}

}  // namespace mossgrove
