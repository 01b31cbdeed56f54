/*
 * Decides which frames to keep, writes them as PNG files and remembers which ones reached the
 * disk, so that the frames still owed can be listed afterwards.
 */
#include "app/frame_capture.h"

#include "engine/core/log.h"
#include "engine/render/png_encoder.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

bool FrameCapture::Prepare(std::string& error) const {
    if (m_frames.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(m_folder, failure);
    // Asks for the folder itself rather than the result of creating it, which is also false when
    // the folder was already there.
    if (!std::filesystem::is_directory(m_folder, failure)) {
        error = "cannot create the capture folder " + m_folder.string();
        return false;
    }
    // A folder that exists may still refuse files (no permission, a system folder).
    const std::filesystem::path probe = m_folder / (".capture-probe-" + std::to_string(::getpid()));
    // The temporary stream closes the file at the end of this statement, before the removal below.
    const bool written = static_cast<bool>(std::ofstream(probe, std::ios::binary) << "probe\n");
    std::filesystem::remove(probe, failure);
    if (written) return true;
    error = "cannot write in the capture folder " + m_folder.string();
    return false;
}

bool FrameCapture::Wants(int frame) const { return std::binary_search(m_frames.begin(), m_frames.end(), frame); }

std::filesystem::path FrameCapture::FileOf(int frame) const {
    return m_folder / ("frame-" + std::to_string(frame) + ".png");
}

bool FrameCapture::Write(int frame, const engine::Texture2D& picture) {
    const std::vector<uint8_t> png = engine::EncodePng(picture.Width(), picture.Height(), picture.Pixels32(), false);
    const std::filesystem::path file = FileOf(frame);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Written bytes may still sit in the stream's buffer; flushing brings out a late failure
    // before the frame counts as written.
    if (!png.empty() && out.flush()) {
        m_written.insert(frame);
        return true;
    }
    engine::Log::Error("Cannot write the captured frame {0}", file.string());
    return false;
}

// With frames 1, 30 and 600 asked for, 30 failed and a last frame of 100, this gives just 30.
std::vector<int> FrameCapture::Unwritten(long long lastFrame) const {
    std::vector<int> unwritten;
    for (const int frame : m_frames)
        if (frame <= lastFrame && !m_written.contains(frame)) unwritten.push_back(frame);
    return unwritten;
}
