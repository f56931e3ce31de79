#pragma once

#include <gtest/gtest.h>

#include <functional>

namespace q570::test
{

/** Runs `work` and fails if, on this thread, it allocates, frees, takes a mutex or opens a file.

    A sanitizer takes those functions for itself, and then only the heap is watched.
*/
testing::AssertionResult isRealtimeSafe (const std::function<void()>& work);

} // namespace q570::test
