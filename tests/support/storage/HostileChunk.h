#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace q570::test
{

/** Gives the bytes to an instance as a host's chunk and as a preset file, and checks what must hold for any bytes. */
testing::AssertionResult survivesChunk (const juce::MemoryBlock& bytes);

} // namespace q570::test
