#pragma once
// Whether a program the test needs is on the PATH.

#include <cstdlib>
#include <string>

namespace test_support {

inline bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace test_support
