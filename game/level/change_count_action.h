#pragma once
// ChangeCountAction: what a count gate does to the countable objects passing through it.

enum class ChangeCountAction : int {
    Multiple = 0,
    Add = 1,
    Sub = 2,
    Divide = 3,  // shows its label only
};
