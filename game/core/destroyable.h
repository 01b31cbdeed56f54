#pragma once
// Destroyable: Destroy on something that may be absent.

#include "game/core/interfaces.h"

namespace Kavo::Utils {

struct Destroyable {
    static void Destroy(IDestroyable* obj) {
        if (obj) obj->Destroy();
    }
};

}  // namespace Kavo::Utils
