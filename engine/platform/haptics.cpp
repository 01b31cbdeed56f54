/*
 * Keeps one process-wide service in a function-local static, made on first use; replacing it can
 * destroy the old one, so don't hold Service()'s reference.
 */
#include "engine/platform/haptics.h"

namespace engine {

namespace {

std::shared_ptr<Haptics>& InstalledHaptics() {
    static std::shared_ptr<Haptics> installed = std::make_shared<DesktopHaptics>();
    return installed;
}

}  // namespace

Haptics& Haptics::Service() { return *InstalledHaptics(); }

void Haptics::SetService(std::shared_ptr<Haptics> service) {
    InstalledHaptics() = service ? std::move(service) : std::make_shared<DesktopHaptics>();
}

}  // namespace engine
