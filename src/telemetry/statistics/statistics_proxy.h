#pragma once

#include <optional>
#include <vector>

#include "app/data/base_save_data.h"
#include "app/data/vital_data_proxy.h"
#include "telemetry/analytics/activity_types.h"

namespace hueloom {

// Seconds, summed over all launches.
struct StatisticsBasicsData {
  double lanuchSecond_total = 0;
  double puzzleSecond_total = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticsBasicsData, (), (lanuchSecond_total, puzzleSecond_total))

struct StatisticsImageData {
  std::string picName;
  // One bit for each funnel step that has been reported.
  uint64_t operateData = 0;
  float paintTime = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticsImageData, (), (picName, operateData, paintTime))

struct StatisticsSaveData : BaseSaveData {
  StatisticsBasicsData basicsData;
  std::vector<StatisticsImageData> imageDatas;
};
BOOST_DESCRIBE_STRUCT(StatisticsSaveData, (), (basicsData, imageDatas, version))

// What analytics remembers between launches: the time totals and each picture's funnel steps. It also sends
// the user properties at their moments. Until it is loaded it counts and records nothing.
class StatisticsProxy : public VitalDataProxy {
 public:
  StatisticsProxy() : VitalDataProxy("StatisticsProxy") {}

  void Init() override;
  void Load() override;
  void WriteToFile() const;
  void Tick(float deltaTime);

  // Null for an empty name. The pointer lasts until the next entry is created.
  StatisticsImageData* GetStatisticsImageData(const std::string& picName, bool createIfNotExist);
  bool IsPicExistOperation(const std::string& picName, StatisticsImageOperateType type);
  void AddPicOperation(const std::string& picName, StatisticsImageOperateType type);
  // Answers the new total.
  float AddPicPiantTime(const std::string& picName, float addTime);
  void ResetPicPiantTime(const std::string& picName);

  void CheckToSendLanchTime() const;
  void CheckToSendPuzzleTime() const;
  static void CheckToSendPaletteStatus();
  static void CheckToSendSettingStatus();

 private:
  void OnDataInitFinish();
  void OnPause(bool paused) const;
  void OnWillQuit() const;
  void OnBoardOpened();
  void OnBoardClosed();

  std::optional<StatisticsSaveData> m_SaveData;
  bool m_IsAppLaunch = false;
  bool m_IsInPainting = false;
};

}  // namespace hueloom
