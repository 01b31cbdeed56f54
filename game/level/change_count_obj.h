#pragma once
// ChangeCountObj: marks a scene object as countable by the count gates. Once a multiply or add
// gate has handled the object (or made it as a copy) it is marked, and every gate ignores it
// from then on; the mark stays when the object goes back to its pool and is taken again.

#include "engine/core/component.h"

class ChangeCountObj : public engine::Component {
public:
    // Called on every new copy a gate places, before the copy is marked.
    virtual void OnCopy() {}

    bool HasTriggerMultipleArea = false;
};
