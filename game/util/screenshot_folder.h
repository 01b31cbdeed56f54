#pragma once
// The operating system's special folders that screenshots can be saved under, with the
// system's numbers for them, and where each one is on this machine.

#include <filesystem>

enum class SpecialFolder {
    Desktop = 0,
    MyDocuments = 5,
    MyPictures = 39,
    UserProfile = 40,
};

// Under the user's home folder ($HOME): Desktop, Pictures, or the home folder itself for the
// documents and the profile. Empty when the home folder is not known.
std::filesystem::path GetFolderPath(SpecialFolder folder);
