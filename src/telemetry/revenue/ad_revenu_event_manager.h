#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace hueloom {

struct ADRevenueInfo;

// Turns the revenue of paid impressions into analytics events. One ad type reports too often to be sent one
// by one: its impressions are summed, and the sums go out every minute, when the play view closes, at a pause
// and at quit. Main thread only.
class AdRevenuEventManager : public Singleton<AdRevenuEventManager> {
 public:
  // Once a frame.
  void Update();
  // Game seconds until Update sends what it has gathered.
  double SecondsToFlush() const;
  void CheckSendAndClearEvent();

 private:
  struct AdRevenuData {
    std::string dataId;
    std::string adFormat;
    std::string adNetWorkName;
    double adRevenue_total = 0;
    int count = 1;
  };

  void OnInit() override;
  void OnADRevenue(const ADRevenueInfo& info);
  void AddAdRevenuData(const ADRevenueInfo& info);
  void OnReceivedRevenueValue(const ADRevenueInfo& info);

  std::vector<AdRevenuData> adRevenuDatas;
  float lastSendTime = 0;
  // The revenue since the last "ua_adrev10"; negative until it is read from its setting.
  float mCurRevenue = -1;
};

}  // namespace hueloom
