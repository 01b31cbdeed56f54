#pragma once
// A point within a ten-thousandth on every axis.

#include <glm/glm.hpp>
#include <gtest/gtest.h>

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
