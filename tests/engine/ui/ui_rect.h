#pragma once
// The RectTransform of a UI object.

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

inline engine::RectTransform& Rect(engine::GameObject& object) {
    return dynamic_cast<engine::RectTransform&>(object.GetTransform());
}
