/*
 * Makes a uniquely named folder with mkdtemp and deletes its tree on destruction.
 */
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace test_support {

TempFolder::TempFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace test_support
