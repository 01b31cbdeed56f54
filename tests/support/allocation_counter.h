#pragma once
// Counts the heap allocations made through operator new on the calling thread, so tests can
// hold a per-frame path to allocating nothing. Every test program links the counter.

long AllocationsOnThisThread();
