#pragma once
// BasePattern: the settings of a pattern unit that a unit template may carry, in the string
// form stored in the pattern resource's "PackData".

#include "engine/core/component.h"

#include <string>

class BasePattern : public engine::Component {
public:
    virtual std::string PackData() const = 0;
    virtual void InitPackData(const std::string& dataStr) = 0;
};
