#pragma once
// UTF-8 text for the baker: code points to UTF-8 bytes and whole files to their code points.

#include <filesystem>
#include <optional>
#include <set>
#include <string>

std::string EncodeUtf8(char32_t code);
// Every code point a file's text holds, or nothing when it cannot be read.
std::optional<std::set<char32_t>> CodePointsOfFile(const std::filesystem::path& path);
