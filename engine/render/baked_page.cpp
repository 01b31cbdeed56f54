/*
 * Loads picture pages from a JSON layout and the image it names, on the caller's thread or ahead
 * on background threads, and checks rectangles against a page. ReadBakedPagesAhead puts a future
 * for each new layout path into one shared table and starts a thread that fulfils them.
 * LoadBakedPage takes the future out of the table, or reads the files itself when it finds none.
 * One mutex guards the table; the reading threads never take it.
 */
#include "engine/render/baked_page.h"

#include "engine/render/image_file.h"
#include "engine/render/texture2d.h"

#include <fmt/format.h>

#include <fstream>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Only a plain file is read: a device would fill memory without end, a pipe block the start.
bool IsPlainFile(const std::filesystem::path& path) {
    // With an error_code the test answers false for a path it cannot examine, instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A page's picture lies beside its layout: no absolute name and no way up out of the folder.
bool StaysInFolder(const std::filesystem::path& name) {
    // "a.png" and "sub/a.png" pass; "../a.png" and even "sub/../a.png" do not. On Windows
    // has_root_path also catches "C:a.png", which is relative but names a drive.
    if (name.empty() || name.has_root_path()) return false;
    for (const auto& part : name)
        if (part == "..") return false;
    return true;
}

struct PageRead {
    std::optional<BakedPage> page;
    std::string error;
};

// A thread reading pages ahead, told to leave the pages it has not begun once dropped.
struct Reader {
    // Shared with the running thread, so the flag outlives whichever side ends first.
    std::shared_ptr<std::atomic<bool>> dropped;
    std::future<void> done;  // waits for the thread when destroyed
};

// The reads ahead not taken yet, by layout path, and the threads reading them.
struct ReadsAhead {
    std::mutex lock;
    std::map<std::filesystem::path, std::future<PageRead>> reads;
    std::vector<Reader> readers;  // destroyed first

    ~ReadsAhead() {
        // All flags are set before the first wait, so every thread can stop early; the futures
        // from std::async then block as the members are destroyed.
        for (Reader& reader : readers) *reader.dropped = true;
    }
};

ReadsAhead& Ahead() {
    // Built at the first call. Its destructor at program exit also waits for threads still
    // reading.
    static ReadsAhead ahead;
    return ahead;
}

std::optional<BakedPage> ReadBakedPage(const std::filesystem::path& layoutPath, std::string& error) {
    std::ifstream file;
    if (IsPlainFile(layoutPath)) file.open(layoutPath, std::ios::binary);
    if (!file.is_open()) {
        error = fmt::format("{0} is missing or not a plain file", layoutPath.string());
        return std::nullopt;
    }
    BakedPage page;
    // The last argument turns exceptions off: broken JSON gives a discarded value, which is_object
    // rejects below.
    page.layout = nlohmann::json::parse(file, nullptr, false);
    const nlohmann::json& layout = page.layout;
    // The order matters: on a const json, operator[] needs the key to exist, so each contains
    // comes before its lookup.
    if (!layout.is_object() || !layout.contains("page") || !layout["page"].is_string() ||
        !layout.contains("width") || !layout["width"].is_number_integer() || !layout.contains("height") ||
        !layout["height"].is_number_integer()) {
        error = fmt::format("{0} is not a page layout (JSON with \"page\", \"width\" and \"height\")", layoutPath.string());
        return std::nullopt;
    }
    const std::filesystem::path name = layout["page"].get<std::string>();
    if (!StaysInFolder(name)) {
        error = fmt::format("{0}: the page {1} is not a file name inside its folder", layoutPath.string(),
                            layout["page"].dump());
        return std::nullopt;
    }
    const std::filesystem::path picture = layoutPath.parent_path() / name;
    if (!IsPlainFile(picture)) {
        error = fmt::format("{0}: the page {1} is missing or not a plain file", layoutPath.string(), picture.string());
        return std::nullopt;
    }
    auto texture = LoadImageFile(picture, error);
    if (!texture) return std::nullopt;
    // Compared in 64 bits: cut down to 32, a layout width of 4294967552 would pass for 256.
    if (texture->Width() != layout["width"].get<int64_t>() || texture->Height() != layout["height"].get<int64_t>()) {
        error = fmt::format("{0} is {1} x {2}, its layout says {3} x {4}", picture.string(), texture->Width(),
                            texture->Height(), layout["width"].dump(), layout["height"].dump());
        return std::nullopt;
    }
    page.texture = std::move(texture);
    return page;
}

// Pages are read ahead where there are threads.
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define COOKING_READS_AHEAD

using PageQueue = std::vector<std::pair<std::filesystem::path, std::promise<PageRead>>>;

// Reads the queue's pages in turn, until dropped.
void ReadInTurn(PageQueue queue, std::shared_ptr<std::atomic<bool>> dropped) {
    for (auto& [layoutPath, promise] : queue) {
        // Looked at only between pages, so a page already begun is read to its end.
        if (*dropped) return;
        PageRead result;
        result.page = ReadBakedPage(layoutPath, result.error);
        promise.set_value(std::move(result));
    }
}
#endif

}  // namespace

std::optional<BakedPage> LoadBakedPage(const std::filesystem::path& layoutPath, std::string& error) {
    std::future<PageRead> read;
    {
        ReadsAhead& ahead = Ahead();
        // Held for the lookup only; read.get() below may wait for a whole decode, and other
        // callers can use the table meanwhile.
        const std::lock_guard held(ahead.lock);
        // The normal form makes "ui/./a.json" and "ui/a.json" one key. It works on the text alone,
        // so links on the disk are not resolved.
        if (const auto found = ahead.reads.find(layoutPath.lexically_normal()); found != ahead.reads.end()) {
            read = std::move(found->second);
            ahead.reads.erase(found);
        }
    }
    if (!read.valid()) return ReadBakedPage(layoutPath, error);
    PageRead result = read.get();
    if (!result.page) error = std::move(result.error);
    // The move is spelled out because a member of a local is not moved on return by itself; the
    // layout's JSON would be copied.
    return std::move(result.page);
}

void ReadBakedPagesAhead(const std::vector<std::filesystem::path>& layoutPaths) {
#ifdef COOKING_READS_AHEAD
    PageQueue queue;
    ReadsAhead& ahead = Ahead();
    const std::lock_guard held(ahead.lock);
    for (const std::filesystem::path& layoutPath : layoutPaths) {
        // A new path gets an empty future here, filled below. A valid one is already queued or
        // read, so a path listed twice is queued once.
        std::future<PageRead>& read = ahead.reads[layoutPath.lexically_normal()];
        if (read.valid()) continue;
        read = queue.emplace_back(layoutPath, std::promise<PageRead>()).second.get_future();
    }
    if (queue.empty()) return;
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    // std::launch::async forces a thread; the default policy could put the work off until somebody
    // waits for it.
    ahead.readers.push_back({dropped, std::async(std::launch::async, ReadInTurn, std::move(queue), dropped)});
#else
    (void)layoutPaths;
#endif
}

void DropBakedPagesReadAhead() {
    // Takes the contents over under the lock, then waits for the threads when it is destroyed at
    // the end of the function, after the lock is released.
    ReadsAhead dropped;
    {
        ReadsAhead& ahead = Ahead();
        const std::lock_guard held(ahead.lock);
        dropped.reads.swap(ahead.reads);
        dropped.readers.swap(ahead.readers);
    }
}

std::optional<RectInt> PageRect(const nlohmann::json& value, const Texture& page) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    int64_t numbers[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number_integer()) return std::nullopt;
        numbers[i] = value[i].get<int64_t>();
    }
    const auto [x, y, width, height] = numbers;
    // Compared without sums, which could overflow.
    const auto inside = [](int64_t start, int64_t length, int64_t limit) {
        // length <= limit is tested before the subtraction, so limit - length is not negative. On
        // a page 256 wide, x 200 with width 56 fits (200 <= 200) and x 201 does not; an empty
        // rectangle at 256 still counts as inside.
        return start >= 0 && length >= 0 && length <= limit && start <= limit - length;
    };
    if (!inside(x, width, page.Width()) || !inside(y, height, page.Height())) return std::nullopt;
    return RectInt{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
