#pragma once
// Writing an encoded screenshot to its file, replacing any file of that name.

#include <cstdint>
#include <string>
#include <vector>

// False, with an error line naming the file and the reason, when the picture could not be
// encoded or the file could not be written.
bool WriteScreenShotFile(const std::string& path, const std::vector<uint8_t>& png);
