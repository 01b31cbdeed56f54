#pragma once
// The baker's output and messages: a page PNG with its JSON beside it, warnings and failures
// on standard error.

#include "tools/baker/rgba_image.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

void Warn(std::string_view message);
// Prints the failure and returns the exit status 1.
int Failed(std::string_view message);
// Writes PREFIX.png and PREFIX.json; returns the exit status.
int WriteBaked(const RgbaImage& page, const nlohmann::ordered_json& layout, const std::filesystem::path& prefix);
// Writes the text only when the file does not already hold it, so that what depends on it is
// rebuilt only when it changes; returns the exit status.
int WriteIfChanged(const std::filesystem::path& path, const std::string& text);
