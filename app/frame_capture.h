#pragma once
// FrameCapture: the finished frames the command line lists, written as DIR/frame-N.png. The
// folder is tried with a file of its own before the run starts, and the frames that were not
// written are told at its end, so a capture that cannot be kept is no clean run.

#include "engine/render/texture2d.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class FrameCapture {
public:
    // `frames` ascending, each once; none: nothing is captured.
    FrameCapture(std::filesystem::path folder, std::vector<int> frames)
        : m_folder(std::move(folder)), m_frames(std::move(frames)) {}

    // Creates the folder and writes and removes a file there; false with the reason in `error`
    // when it cannot.
    bool Prepare(std::string& error) const;
    bool Wants(int frame) const;
    // The frame's picture as an opaque PNG; false (with an error line) when it cannot be written.
    bool Write(int frame, const engine::Texture2D& picture);
    std::filesystem::path FileOf(int frame) const;
    // The frames asked for up to `lastFrame` that were not written, ascending.
    std::vector<int> Unwritten(long long lastFrame) const;

private:
    std::filesystem::path m_folder;
    std::vector<int> m_frames;
    std::set<int> m_written;
};
