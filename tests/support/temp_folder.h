#pragma once
// A fresh folder of its own under the system's temporary folder, removed with everything in it
// when it goes; concurrent runs of the tests never share one.

#include <filesystem>
#include <string_view>

namespace test_support {

class TempFolder {
public:
    // Creates <tmp>/<prefix>-XXXXXX; throws when it cannot.
    explicit TempFolder(std::string_view prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace test_support
