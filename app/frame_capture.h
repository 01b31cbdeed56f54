#pragma once
// FrameCapture: the finished frames the command line lists, written as DIR/frame-N.png.

#include "engine/render/texture2d.h"

#include <filesystem>
#include <string>
#include <vector>

class FrameCapture {
public:
    // `frames` ascending, each once; none: nothing is captured.
    FrameCapture(std::filesystem::path folder, std::vector<int> frames)
        : m_folder(std::move(folder)), m_frames(std::move(frames)) {}

    // Creates the folder; false with the reason in `error` when it cannot.
    bool Prepare(std::string& error) const;
    bool Wants(int frame) const;
    // The frame's picture as an opaque PNG; false (with an error line) when it cannot be written.
    bool Write(int frame, const engine::Texture2D& picture) const;
    std::filesystem::path FileOf(int frame) const;

private:
    std::filesystem::path m_folder;
    std::vector<int> m_frames;
};
