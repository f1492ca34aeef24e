/*
 * Keeps one process-wide service address, empty until set; the setter assigns in place, so a
 * reference returned earlier sees the new value.
 */
#include "engine/runtime/LaunchSettings.h"

#include <utility>

namespace engine {

namespace {
std::string& ServiceAddressSlot() {
    static std::string address;
    return address;
}
}  // namespace

const std::string& LaunchSettings::serviceAddress() {
    return ServiceAddressSlot();
}

void LaunchSettings::SetServiceAddress(std::string address) {
    ServiceAddressSlot() = std::move(address);
}

}  // namespace engine
