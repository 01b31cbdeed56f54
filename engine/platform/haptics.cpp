/*
 * Holds the process-wide haptics service, created on first use.
 */
#include "engine/platform/haptics.h"

namespace engine {

namespace {

std::shared_ptr<Haptics>& Installed() {
    static std::shared_ptr<Haptics> installed = std::make_shared<DesktopHaptics>();
    return installed;
}

}  // namespace

Haptics& Haptics::Service() { return *Installed(); }

void Haptics::SetService(std::shared_ptr<Haptics> service) {
    // Drops the registry's hold on the former service, so don't keep references from Service().
    Installed() = service ? std::move(service) : std::make_shared<DesktopHaptics>();
}

}  // namespace engine
