/*
 * Takes bytes that are already encoded, treats an empty buffer as a failed encoding, and reports
 * each failure both in the log and in the return value.
 */
#include "game/util/screenshot_file.h"

#include "engine/core/log.h"

#include <cerrno>
#include <cstring>
#include <fstream>

bool WriteScreenShotFile(const std::string& path, const std::vector<uint8_t>& png) {
    if (png.empty()) {
        engine::Log::Error("The screenshot {0} is not written: the picture could not be encoded", path);
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a write error that shows only then still reaches
    // the check below.
    if (file) file.close();
    if (!file) {
        engine::Log::Error("The screenshot {0} could not be written: {1}", path, std::strerror(errno));
        return false;
    }
    return true;
}
