/*
 * Writes chosen frames as numbered PNG files: Prepare makes the folder before the run, Wants picks
 * the frames, and Write encodes and stores one picture.
 */
#include "app/frame_capture.h"

#include "engine/core/log.h"
#include "engine/render/png_encoder.h"

#include <algorithm>
#include <fstream>

bool FrameCapture::Prepare(std::string& error) const {
    if (m_frames.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(m_folder, failure);
    // The folder's presence decides, not the result of creating it, so an existing folder is fine
    // and a plain file of that name is an error.
    if (std::filesystem::is_directory(m_folder, failure)) return true;
    error = "cannot create the capture folder " + m_folder.string();
    return false;
}

bool FrameCapture::Wants(int frame) const { return std::binary_search(m_frames.begin(), m_frames.end(), frame); }

std::filesystem::path FrameCapture::FileOf(int frame) const {
    return m_folder / ("frame-" + std::to_string(frame) + ".png");
}

bool FrameCapture::Write(int frame, const engine::Texture2D& picture) const {
    const std::vector<uint8_t> png = engine::EncodePng(picture.Width(), picture.Height(), picture.Pixels32(), false);
    const std::filesystem::path file = FileOf(frame);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing before the check brings out errors of buffered data, and a file that did not open
    // fails here too.
    if (!png.empty() && out.flush()) return true;
    engine::Log::Error("Cannot write the captured frame {0}", file.string());
    return false;
}
