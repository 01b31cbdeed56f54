#pragma once
// The code points of whole files, for the baker.

#include <filesystem>
#include <optional>
#include <set>

// Every code point a file's text holds, or nothing when it cannot be read.
std::optional<std::set<char32_t>> CodePointsOfFile(const std::filesystem::path& path);
