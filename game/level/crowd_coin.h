#pragma once
// CrowdCoin: one coin of the coin crowd, countable by the count gates. A copy that a gate
// places joins the level's crowd.

#include "game/level/change_count_obj.h"

class CrowdCoin : public ChangeCountObj {
public:
    void OnCopy() override;
};
