/*
 * Holds the current bridge in a static created on first use, so it is ready even during static
 * initialisation; SetBridge drops this holder's share of the previous one.
 */
#include "engine/platform/platform_bridge.h"

namespace engine {

namespace {

std::shared_ptr<PlatformBridge>& InstalledBridge() {
    static std::shared_ptr<PlatformBridge> installed = std::make_shared<DesktopPlatformBridge>();
    return installed;
}

}  // namespace

PlatformBridge& Platform::Bridge() { return *InstalledBridge(); }

void Platform::SetBridge(std::shared_ptr<PlatformBridge> bridge) {
    InstalledBridge() = bridge ? std::move(bridge) : std::make_shared<DesktopPlatformBridge>();
}

}  // namespace engine
