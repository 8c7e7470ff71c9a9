/*
 * Replays the corpus through CheckReaders; an empty corpus fails, since the loop would then prove
 * nothing.
 */
#include "fuzz/readers.h"

#include <gtest/gtest.h>

namespace pelmo::test {

TEST(Readers, WithstandTheFuzzersSeedsAndFindings)
{
    const auto corpus = ReadCorpus();
    ASSERT_FALSE(corpus.empty());
    for (const auto& [name, bytes] : corpus)
        EXPECT_NO_THROW(CheckReaders(bytes)) << name;
}

} // namespace pelmo::test
