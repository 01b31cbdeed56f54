#pragma once
// FakeHaptics: records every haptic request, in order, for tests.

#include "engine/platform/haptics.h"

#include <vector>

namespace engine {

class FakeHaptics final : public Haptics {
public:
    void Play(const HapticRequest& request) override { m_requests.push_back(request); }
    const std::vector<HapticRequest>& Requests() const { return m_requests; }

private:
    std::vector<HapticRequest> m_requests;
};

}  // namespace engine
