/*
 * Draws pages of label and value lines, with a few buttons that act at once. Most values are asked
 * for again on each draw, while the system page keeps its first answers. The quality page stores
 * no level of its own: it derives one from the target frame rate and changes that rate.
 */
#include "framework/debug/device_pages.h"

#include <fmt/format.h>

#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/application/engine.h"
#include "engine/application/system_info.h"
#include "engine/core/install.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/render/device.h"
#include "net/pictures/cache/data_cache_manager.h"

namespace hueloom {
namespace {

// For what OpenGL ES does not tell.
constexpr char kUnknown[] = "n/a";

// The renderer has one look, so the levels differ in how often it draws.
struct QualityLevel {
  const char* name;
  int frameRate;
};
// Must stay in ascending order of frame rate, as DrawQuality searches upwards and takes the ends
// for lowest and highest.
constexpr QualityLevel kQualityLevels[] = {{"Low", 30}, {"Medium", 60}, {"High", 120}};

template <class Value>
void Fact(std::string_view name, const Value& value) {
  Gui::Label(fmt::format("{}：{}", name, value));
}

std::string Megabytes(int64_t bytes) {
  // The shift divides by 1,048,576 and rounds down, so 1,572,864 bytes show as "1 MB".
  return fmt::format("{} MB", bytes >> 20);
}

}  // namespace

void DevicePages::DrawMemory() {
  // One snapshot for the whole page, so that the total matches the used and free lines below it.
  const SystemInfo::ProcessMemory memory = SystemInfo::processMemory();
  Fact("总内存", Megabytes(memory.heapUsed + memory.heapFree));
  Fact("已占用内存", Megabytes(memory.heapUsed));
  Fact("空闲中内存", Megabytes(memory.heapFree));
  Fact("进程总内存", Megabytes(memory.mapped));
  Fact("进程已占用内存", Megabytes(memory.resident));
  if (Gui::Button("卸载未使用的资源")) DataCacheManager::Instance()->ReleaseAllUnusedTextures();
  if (Gui::Button("使用GC垃圾回收")) SystemInfo::ReturnFreeMemory();
}

// The facts are fixed at the first draw: a user ID that changes later does not show until the next
// start.
void DevicePages::DrawSystem() {
  // Asked once, as some of these are slow.
  static const std::pair<const char*, std::string> kFacts[] = {
      {"操作系统", SystemInfo::operatingSystem()},
      {"系统内存", Megabytes(SystemInfo::totalMemory())},
      {"处理器", SystemInfo::processorType()},
      {"处理器数量", std::to_string(SystemInfo::processorCount())},
      {"显卡", Device::name()},
      {"显卡类型", Device::version()},
      {"显存", kUnknown},
      {"显卡标识", kUnknown},
      {"显卡供应商", Device::vendor()},
      {"显卡供应商标识码", kUnknown},
      {"设备模式", SystemInfo::deviceModel()},
      {"设备名称", SystemInfo::deviceName()},
      {"设备类型", "Desktop"},
      {"设备标识", SDKManager::Instance()->GetSDKUserID()},
  };
  for (const auto& [name, value] : kFacts) Fact(name, value);
}

void DevicePages::DrawScreen() {
  Fact("DPI", Screen::dpi());
  Fact("分辨率", fmt::format("{} x {}", Screen::width(), Screen::height()));
  HostWindow* const window = Engine::current()->window();
  // The button comes first in the condition so that it is drawn even when there is no window to
  // switch.
  if (Gui::Button("全屏") && window) window->ToggleFullScreen();
}

void DevicePages::DrawQuality() {
  constexpr int kHighest = std::ssize(kQualityLevels) - 1;
  // Climbs to the first level that reaches the target rate: a target of 45 passes Low (30) and
  // stops at Medium (60). Anything above 120 ends at High, because the loop stops there.
  int level = 0;
  while (level < kHighest && kQualityLevels[level].frameRate < Application::targetFrameRate()) ++level;
  const char* const end = level == 0 ? "[最低]" : (level == kHighest ? "[最高]" : "");
  Fact("图形质量", fmt::format("{} {}", kQualityLevels[level].name, end));

  int wanted = level;
  // The clamp keeps the index in the table: at Low, max(-1, 0) gives 0 again, and nothing is set
  // below.
  if (Gui::Button("降低一级图形质量")) wanted = std::max(level - 1, 0);
  if (Gui::Button("提升一级图形质量")) wanted = std::min(level + 1, kHighest);
  // Drawing alone leaves the rate as it is. A target of 45 shows as Medium but stays 45 until a
  // button sets 30 or 120.
  if (wanted != level) Application::SetTargetFrameRate(kQualityLevels[wanted].frameRate);
}

void DevicePages::DrawEnvironment() {
  Fact("productName", "Hueloom");
  Fact("identifier", "hueloom");
  Fact("version", SDKManager::Instance()->GetAppVersion());
  Fact("engineVersion", Install::version());
  Fact("companyName", "The Hueloom developers");
  if (Gui::Button("退出程序")) Application::Quit();
}

}  // namespace hueloom
