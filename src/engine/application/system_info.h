#pragma once

#include <cstdint>
#include <string>

namespace hueloom {

// Facts about the machine, asked of the system on every call. Any thread.
struct SystemInfo {
  // "Linux 6.1.0"
  static std::string operatingSystem();
  // The maker's name for the machine, or else its processor architecture.
  static std::string deviceModel();
  static std::string deviceName();
  static std::string processorType();
  static int processorCount();
  // The user's language, in the form of Application::systemLanguage; "English" for one it does not know.
  static std::string language();

  // In bytes.
  static int64_t totalMemory();
  static int64_t freeMemory();

  struct ProcessMemory {
    int64_t heapUsed = 0;
    int64_t heapFree = 0;
    int64_t mapped = 0;
    int64_t resident = 0;
  };
  static ProcessMemory processMemory();
  // Hands the heap's free pages back to the system.
  static void ReturnFreeMemory();
};

}  // namespace hueloom
