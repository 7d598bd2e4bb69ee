#pragma once

#include <filesystem>
#include <functional>

namespace hueloom::test {

// A folder of this test's own, removed when it ends. HOME and the XDG folders point into it.
const std::filesystem::path& TempDir();
void RemoveTempDir();

// The checkout that this program was built from, for fixtures and content sources.
std::filesystem::path SourceDir();

// Runs `body` in a child process that shares TempDir, and fails the test if it fails there: one launch of
// the game, in a test that needs several. Call it before this process starts the engine or any thread.
// Returns the child's wait status.
int InFreshProcess(const std::function<void()>& body, bool expectSuccess = true);

}  // namespace hueloom::test
