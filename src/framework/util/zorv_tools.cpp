/*
 * Answers which thread is the main one, and converts timestamps, digests and byte counts. The
 * thread's id is the only shared state; it is atomic because any thread may ask while Init writes
 * it.
 */
#include "framework/util/zorv_tools.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/codec/digest.h"
#include "engine/codec/json_value.h"
#include "engine/codec/number_text.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

std::atomic<std::thread::id> g_mainThread = std::this_thread::get_id();

}  // namespace

void ZorvTools::Init() {
  g_mainThread = std::this_thread::get_id();
}

bool ZorvTools::IsMainThread() {
  return g_mainThread == std::this_thread::get_id();
}

DateTime ZorvTools::GetUTCDate(std::string_view timeStamp) {
  const auto seconds = ParseNumber<double>(timeStamp);
  if (!seconds) throw std::invalid_argument("the timestamp is not a number");
  // The fraction is cut towards zero: "1.9" gives one second after the epoch.
  return DateTime::UnixEpoch().AddSeconds(std::trunc(*seconds));
}

bool ZorvTools::IsValidJsonString(std::string_view strInput) {
  return ParseHelper::TryParseStringToJsonData(strInput).has_value();
}

std::string ZorvTools::MD5Counter(ByteView buffer) {
  return buffer.empty() ? std::string() : Md5Hex(buffer);
}

std::string ZorvTools::GetBytesReadable(int64_t count) {
  constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
  auto value = static_cast<double>(count);
  size_t unit = 0;
  // 1,234,567 is divided twice and gives "1.177 MB". The largest int64_t stays just under or at 8
  // EB, so `unit` cannot run past the table.
  for (; value >= 1024; value /= 1024) ++unit;
  return fmt::format("{} {}", std::round(value * 1000) / 1000, kUnits[unit]);
}

}  // namespace hueloom
