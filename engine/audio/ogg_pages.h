#pragma once
// The framing of an Ogg file, checked page by page before its sound is decoded: every page
// starts with its capture pattern, fits in the file, carries the checksum of its bytes, and
// the last one ends the stream. A file cut short or damaged is refused with why.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Empty when the pages are whole, else why not.
std::string CheckOggPages(std::span<const uint8_t> bytes);

}  // namespace engine
