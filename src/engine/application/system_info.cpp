/*
 * Answers each question by asking Linux anew, through uname, sysconf, the C library's heap figures
 * and the text files under /proc and /sys. Nothing is kept between calls. Where a file cannot be
 * read or lacks the entry, the model, processor and free-memory queries fall back on what uname or
 * sysconf can tell.
 */
#include "engine/application/system_info.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace hueloom {
namespace {

// By the start of the locale's name; the first match counts.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
};

utsname Kernel() {
  // Zeroed first, so that a failed uname leaves empty strings and not stray bytes.
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

}  // namespace

std::string SystemInfo::operatingSystem() {
  const utsname kernel = Kernel();
  return std::string(kernel.sysname) + ' ' + kernel.release;
}

std::string SystemInfo::deviceModel() {
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::string model;
  // A file that did not open leaves the line empty, which selects the fallback below.
  std::getline(file, model);
  return model.empty() ? Kernel().machine : model;
}

std::string SystemInfo::deviceName() {
  return Kernel().nodename;
}

std::string SystemInfo::processorType() {
  constexpr std::string_view kField = "model name\t: ";
  std::ifstream table("/proc/cpuinfo");
  for (std::string line; std::getline(table, line);) {
    // The table repeats this line for each processor, so the first one is enough. Some
    // architectures do not have the field at all.
    if (line.starts_with(kField)) return line.substr(kField.size());
  }
  return Kernel().machine;
}

int SystemInfo::processorCount() {
  return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

std::string SystemInfo::language() {
  // The first variable that is set and not empty decides alone. LANG=de_DE.UTF-8 by itself gives
  // "German", but with LC_ALL=sv_SE beside it the loop breaks at LC_ALL, and the answer is
  // "English".
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    for (const auto& [prefix, name] : kLanguages) {
      if (std::string_view(locale).starts_with(prefix)) return name;
    }
    break;
  }
  return "English";
}

int64_t SystemInfo::totalMemory() {
  // Widened before multiplying, because the product can exceed a 32-bit long.
  return int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

int64_t SystemInfo::freeMemory() {
  // Unlike the count of free pages, this includes the caches that the kernel would give up.
  std::ifstream table("/proc/meminfo");
  for (std::string word; table >> word;) {
    // The number is read only after its label has matched. The table counts in units of 1024
    // bytes, so 2048 becomes 2097152.
    if (int64_t kibibytes = 0; word == "MemAvailable:" && table >> kibibytes) return kibibytes * 1024;
  }
  return int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

SystemInfo::ProcessMemory SystemInfo::processMemory() {
  const auto heap = mallinfo2();
  int64_t mappedPages = 0;
  int64_t residentPages = 0;
  // The first two fields are page counts, hence the multiplication below. If the file cannot be
  // read, both end up as 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  // Blocks that are mapped one by one are not part of uordblks, so hblkhd is added; Engine's
  // threshold sends large blocks that way.
  return {.heapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
          .heapFree = static_cast<int64_t>(heap.fordblks),
          .mapped = mappedPages * sysconf(_SC_PAGESIZE),
          .resident = residentPages * sysconf(_SC_PAGESIZE)};
}

void SystemInfo::ReturnFreeMemory() {
  // Zero asks for no spare room to be kept at the top of the heap.
  malloc_trim(0);
}

}  // namespace hueloom
