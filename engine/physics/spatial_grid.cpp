/*
 * Files boxes under the cells of a uniform grid, with the cells hashed into a growing table of
 * buckets. Insert, Move and Remove work through Bin and Unbin: Bin stores a slot for each covered
 * cell, or a single one in m_large when the box covers too many. Unbin finds the slots again from
 * the entry's range and large flag, so neither may change between the two calls. Different cells
 * can share a bucket.
 */
#include "engine/physics/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kInitialBuckets = 1024;
// A box of 4 x 4 x 4 cells is still binned; one of 5 x 4 x 4 = 80 is large.
constexpr int64_t kMaxCellsPerEntry = 64;    // beyond this an entry joins the large list
constexpr size_t kCellsPerBucket = 2;        // load at which the buckets double
constexpr float kMaxCell = float(1 << 19);  // cell coordinates are clamped to +-this

template <class Bucket>
auto FindSlot(Bucket& bucket, int id) {
    return std::find_if(bucket.begin(), bucket.end(), [id](const auto& slot) { return slot.id == id; });
}

}  // namespace

SpatialGrid::SpatialGrid(float cellSize)
    : m_cellSize(cellSize > 0.0f ? cellSize : 1.0f), m_inverseCellSize(1.0f / m_cellSize), m_buckets(kInitialBuckets) {}

int SpatialGrid::CellOf(float coordinate) const {
    // Rounds down rather than towards zero: with cells of size 4, coordinate -1 falls in cell -1,
    // not 0. The clamp below keeps the cast in range and the value within the 21 bits BucketOf
    // hashes.
    const float cell = std::floor(coordinate * m_inverseCellSize);
    if (!(cell == cell)) return 0;  // NaN
    return static_cast<int>(std::clamp(cell, -kMaxCell, kMaxCell));
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Aabb& box) const {
    CellRange range;
    for (int i = 0; i < 3; ++i) {
        range.min[i] = CellOf(box.min[i]);
        // Never below min, so the loops over a range visit at least one cell even if a NaN became
        // cell 0.
        range.max[i] = std::max(range.min[i], CellOf(box.max[i]));
    }
    return range;
}

SpatialGrid::Bucket& SpatialGrid::BucketOf(int x, int y, int z) {
    // 21 bits per coordinate, then the splitmix64 finaliser.
    const auto bits = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) & 0x1FFFFFu); };
    uint64_t h = bits(x) | bits(y) << 21 | bits(z) << 42;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    // The mask works only for a power of two, which doubling from kInitialBuckets preserves.
    return m_buckets[static_cast<size_t>(h) & (m_buckets.size() - 1)];
}

template <class Action>
void SpatialGrid::ForEachBucket(const CellRange& range, Action&& action) {
    for (int z = range.min.z; z <= range.max.z; ++z)
        for (int y = range.min.y; y <= range.max.y; ++y)
            for (int x = range.min.x; x <= range.max.x; ++x) action(BucketOf(x, y, z));
}

uint32_t SpatialGrid::NextStamp() {
    // Zero is the stamp of a fresh entry. When the counter wraps, old stamps are cleared so that
    // none can equal a new one.
    if (++m_stamp == 0) {
        for (Entry& entry : m_entries) entry.stamp = 0;
        m_stamp = 1;
    }
    return m_stamp;
}

int SpatialGrid::Insert(const Aabb& box) {
    int id;
    if (m_freeIds.empty()) {
        id = static_cast<int>(m_entries.size());
        m_entries.emplace_back();
    } else {
        id = m_freeIds.back();
        m_freeIds.pop_back();
    }
    Entry& entry = m_entries[static_cast<size_t>(id)];
    entry.box = box;
    entry.range = RangeOf(box);
    entry.stamp = 0;
    entry.live = true;
    ++m_count;
    Bin(id);
    return id;
}

void SpatialGrid::Move(int id, const Aabb& box) {
    Entry& entry = m_entries[static_cast<size_t>(id)];
    if (entry.box == box) return;
    const CellRange range = RangeOf(box);
    if (range != entry.range) {
        // Unbin must run while the entry still holds the old range, or it would look in the wrong
        // buckets.
        Unbin(id);
        entry.box = box;
        entry.range = range;
        Bin(id);
        return;
    }
    entry.box = box;
    if (entry.large) {
        FindSlot(m_large, id)->box = box;
        return;
    }
    ForEachBucket(range, [id, &box](Bucket& bucket) { FindSlot(bucket, id)->box = box; });
}

void SpatialGrid::Remove(int id) {
    Unbin(id);
    m_entries[static_cast<size_t>(id)].live = false;
    m_freeIds.push_back(id);
    --m_count;
}

void SpatialGrid::Bin(int id) {
    Entry& entry = m_entries[static_cast<size_t>(id)];
    const int64_t cells = entry.range.Cells();
    const Slot slot{entry.box, id};
    entry.large = cells > kMaxCellsPerEntry;
    if (entry.large) {
        m_large.push_back(slot);
        return;
    }
    ForEachBucket(entry.range, [&slot](Bucket& bucket) { bucket.push_back(slot); });
    m_binnedCells += static_cast<size_t>(cells);
    // 1024 buckets hold up to 2048 cells before they double. Rehash files this entry again too, as
    // it is already live and not large.
    if (m_binnedCells > m_buckets.size() * kCellsPerBucket) Rehash(m_buckets.size() * 2);
}

void SpatialGrid::Unbin(int id) {
    const Entry& entry = m_entries[static_cast<size_t>(id)];
    // Fills the gap with the last slot, so order is not kept. Each visit erases one slot, so an
    // entry with two cells in one bucket loses both.
    const auto erase = [id](Bucket& bucket) {
        *FindSlot(bucket, id) = bucket.back();
        bucket.pop_back();
    };
    if (entry.large) {
        erase(m_large);
        return;
    }
    ForEachBucket(entry.range, erase);
    m_binnedCells -= static_cast<size_t>(entry.range.Cells());
}

void SpatialGrid::Rehash(size_t bucketCount) {
    m_buckets.assign(bucketCount, {});
    for (size_t id = 0; id < m_entries.size(); ++id) {
        const Entry& entry = m_entries[id];
        // Freed ids have no slots, and m_large does not depend on the bucket count.
        if (!entry.live || entry.large) continue;
        const Slot slot{entry.box, static_cast<int>(id)};
        ForEachBucket(entry.range, [&slot](Bucket& bucket) { bucket.push_back(slot); });
    }
}

}  // namespace engine
