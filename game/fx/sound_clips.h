#pragma once
// SoundClips: the clip that sounds each of the game's moments, by name, from the table
// SoundClips.json in the assets. tools/synth_audio.py makes the clips from the same table, so
// a clip is named in one place.

#include <string>

struct SoundClips {
    static constexpr const char* TABLE = "SoundClips";

    std::string menuMusic;
    std::string runMusic;
    std::string pickup;
    std::string wrongPickup;
    std::string finish;
    std::string win;
    std::string lose;
    std::string coin;
    std::string click;

    // The table from the current world's assets. A missing or broken table, or a moment it does
    // not name, is an error line naming the file; those moments stay silent (empty names).
    static SoundClips Load();
};
