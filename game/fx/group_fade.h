#pragma once
// Fades of a whole UI subtree through its canvas group, so a panel or a button eases in and
// out instead of popping. Each first kills the group's running fade.

namespace engine {
class CanvasGroup;
}  // namespace engine

// Switches the group's object on and fades it from nothing to whole.
void FadeInGroup(engine::CanvasGroup& group, float duration);
// Fades the group out, then switches its object off.
void FadeOutGroup(engine::CanvasGroup& group, float duration);
