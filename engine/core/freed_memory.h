#pragma once
// Memory freed in bulk goes back to the system. glibc keeps what a thread frees in that thread's
// heap for its next allocations: a page decoded on a reading thread and let go once the driver
// has its copy would stay resident for as long as the process runs. Elsewhere nothing to do.

namespace engine {

void ReturnFreedMemory();

}  // namespace engine
