#pragma once
// The game's app icon, drawn as its boot logo shows the maker's mark: the emoji on a white
// rounded card over the cream backdrop, full-bleed and with the card inside the middle 80%, so
// a phone may cut it to its own shape.

#include <filesystem>
#include <string>

// Writes a SIZE x SIZE PNG of the icon with the emoji text; returns the exit status.
int BakeAppIcon(const std::filesystem::path& emojiFont, const std::string& emoji, int size,
                const std::filesystem::path& output);
