#pragma once
// Memory freed in bulk goes back to the system, and every thread allocates from the main
// thread's heap. glibc gives a thread that allocates while another does a heap of its own and
// keeps what is freed there for that thread's next allocations: a page decoded on a reading
// thread and let go once the driver has its copy (made on the main thread) would stay resident
// in the reader's heap for as long as the process runs. One heap is set before any thread
// starts, as the program loads. Elsewhere nothing to do.

namespace engine {

// Hands the free memory of the heap back to the system.
void ReturnFreedMemory();

}  // namespace engine
