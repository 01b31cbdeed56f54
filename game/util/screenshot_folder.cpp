/*
 * Maps a folder choice to a path built from the HOME environment variable, without checking that
 * the folder exists.
 */
#include "game/util/screenshot_folder.h"

#include <cstdlib>

std::filesystem::path GetFolderPath(SpecialFolder folder) {
    const char* home = std::getenv("HOME");
    // An unset HOME and an empty one both give the empty path.
    if (!home || !*home) return {};
    const std::filesystem::path profile(home);
    switch (folder) {
        case SpecialFolder::Desktop: return profile / "Desktop";
        case SpecialFolder::MyPictures: return profile / "Pictures";
        case SpecialFolder::MyDocuments:
        case SpecialFolder::UserProfile: return profile;
    }
    return {};
}
