#pragma once
// SpatialGrid: a uniform grid of cubic cells over all of space, hashed into a number of buckets
// that doubles only as the grid fills, to find the entries whose boxes meet a query box. Each
// bucket keeps a copy of its entries' boxes, so a query reads them in a row. An entry is
// re-binned only when the range of cells its box covers changes; a box that did not change
// costs one comparison. Entries spanning very many cells sit in one list that every query
// scans. Bucket storage keeps its capacity, so a steady scene updates and queries without
// allocating.

#include "engine/physics/shapes.h"

#include <cstdint>
#include <vector>

namespace engine {

class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize);

    float CellSize() const { return m_cellSize; }
    int Count() const { return m_count; }

    // Returns the entry's id; ids of removed entries are reused.
    int Insert(const Aabb& box);
    void Move(int id, const Aabb& box);
    void Remove(int id);
    const Aabb& Bounds(int id) const { return m_entries[static_cast<size_t>(id)].box; }

    // Calls visit(id) once for each entry whose box overlaps `box` (touching counts), in no
    // particular order, until visit returns false. visit must not change the grid.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit);

private:
    struct CellRange {
        glm::ivec3 min{0};
        glm::ivec3 max{0};
        int64_t Cells() const {
            return int64_t{max.x - min.x + 1} * int64_t{max.y - min.y + 1} * int64_t{max.z - min.z + 1};
        }
        bool operator==(const CellRange&) const = default;
    };
    struct Entry {
        Aabb box;
        CellRange range;
        uint32_t stamp = 0;
        bool large = false;
        bool live = false;
    };
    struct Slot {
        Aabb box;
        int id = -1;
    };
    using Bucket = std::vector<Slot>;

    CellRange RangeOf(const Aabb& box) const;
    int CellOf(float coordinate) const;
    Bucket& BucketOf(int x, int y, int z);
    // Runs action on the bucket of every cell of the range (a bucket may come more than once).
    template <class Action>
    void ForEachBucket(const CellRange& range, Action&& action);
    void Bin(int id);
    void Unbin(int id);
    void Rehash(size_t bucketCount);
    uint32_t NextStamp();

    float m_cellSize;
    float m_inverseCellSize;
    std::vector<Entry> m_entries;
    std::vector<int> m_freeIds;
    std::vector<Bucket> m_buckets;
    Bucket m_large;
    size_t m_binnedCells = 0;
    int m_count = 0;
    uint32_t m_stamp = 0;
};

template <class Visit>
void SpatialGrid::Query(const Aabb& box, Visit&& visit) {
    const uint32_t stamp = NextStamp();
    const auto consider = [&](const Aabb& entryBox, int id) {
        if (!entryBox.Overlaps(box)) return true;
        Entry& entry = m_entries[static_cast<size_t>(id)];
        if (entry.stamp == stamp) return true;
        entry.stamp = stamp;
        return visit(id);
    };
    const CellRange range = RangeOf(box);
    if (range.Cells() > m_count) {  // cheaper to look at every entry
        for (size_t id = 0; id < m_entries.size(); ++id)
            if (m_entries[id].live && !consider(m_entries[id].box, static_cast<int>(id))) return;
        return;
    }
    for (const Slot& slot : m_large)
        if (!consider(slot.box, slot.id)) return;
    for (int z = range.min.z; z <= range.max.z; ++z)
        for (int y = range.min.y; y <= range.max.y; ++y)
            for (int x = range.min.x; x <= range.max.x; ++x)
                for (const Slot& slot : BucketOf(x, y, z))
                    if (!consider(slot.box, slot.id)) return;
}

}  // namespace engine
