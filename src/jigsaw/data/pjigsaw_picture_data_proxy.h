#pragma once

#include <string>
#include <vector>

#include "app/data/data_proxy.h"

namespace hueloom {

class IPJigsawPicData {
 public:
  virtual ~IPJigsawPicData() = default;
  virtual const std::string& GetPicNameID() const = 0;
  virtual bool GetNeedWatchVideo() const = 0;
};

struct PJigsawPicture final : IPJigsawPicData {
  const std::string& GetPicNameID() const override { return picNameID; }
  bool GetNeedWatchVideo() const override { return needWatchVideo; }

  std::string picNameID;
  bool needWatchVideo = false;
};

// For developers: the test pictures "pj_1" to "pj_12", of which the first two are free.
class PJigsawPictureDataProxy : public DataProxy {
 public:
  void Load() override;

  const std::vector<PJigsawPicture>& GetAllPics() const { return m_Pictures; }
  const PJigsawPicture* GetPic(const std::string& picNameID) const;

 private:
  std::vector<PJigsawPicture> m_Pictures;
};

}  // namespace hueloom
