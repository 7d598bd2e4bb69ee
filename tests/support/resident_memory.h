#pragma once

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace hueloom::test {

// The resident size of this process in MiB, or only the heap's and the anonymous maps' part of it, without
// the pages of code and other files that come in as they are first used.
inline double ResidentMegabytes(bool anonymousOnly = false) {
  long total = 0;
  long resident = 0;
  long fromFiles = 0;
  std::ifstream("/proc/self/statm") >> total >> resident >> fromFiles;
  if (anonymousOnly) resident -= fromFiles;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The peak resident size of this process (VmHWM, which counts mapped files as well as the heap) since it
// started or since the last ResetPeakResident.
inline double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// What the game's allocations hold now, in MiB: the heap's blocks in use and the blocks mapped on their own.
// Unlike a resident size, it moves only with what the process allocates and frees, whatever the system does
// with the pages meanwhile.
inline double HeapMegabytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

inline void ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace hueloom::test
