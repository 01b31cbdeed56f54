#include "engine/core/data_folder_lock.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One holder at a time, whoever asks (another open of the folder stands for another game); the
// folder is free again once the holder is gone. A folder that does not exist is nobody's.
TEST(DataFolderLockTest, OneGameAtATimeHoldsAFolder) {
    const test_support::TempFolder folder("data-folder-lock");
    std::optional<engine::DataFolderLock> first(folder.Path());
    EXPECT_FALSE(first->InUse());
    EXPECT_TRUE(engine::DataFolderLock(folder.Path()).InUse());
    first.reset();
    const engine::DataFolderLock next(folder.Path());
    EXPECT_FALSE(next.InUse());
    EXPECT_FALSE(engine::DataFolderLock(folder.Path() / "missing").InUse());
}

}  // namespace
