#pragma once

#include <functional>
#include <optional>

#include "app/files/load_types.h"
#include "engine/core/bytes.h"
#include "engine/core/object.h"

namespace hueloom {

class NetLoadRequest;
class NetUrl;
enum class PicMD5Type;

// Fetches one file of a puzzle, once: from the built-in assets, else from the download cache while that is
// current, else from the content hosts. Poll `IsDone`. Main thread only.
class PJigsawDataLoaderBase : public Object {
 public:
  enum class State { None, LoadingFromLocal, LoadingFromNet, Finish };

  void Load();
  // Does nothing unless a load is running.
  void Abort();

  bool IsDone() const { return m_State == State::Finish || m_IsAbort; }
  float Progress() const { return m_Progress; }
  // Nothing until it is loaded, and after a failure.
  const std::optional<Bytes>& ResultBytes() const { return m_ResultBytes; }
  bool IsBuiltInPic() const;

 protected:
  // `kind` names the file in the log.
  PJigsawDataLoaderBase(std::string picNameID, PicMD5Type md5Type, const char* kind)
      : m_PicNameID(std::move(picNameID)), m_MD5Type(md5Type), m_kind(kind) {}

  virtual std::string GetLocalPath() const = 0;
  virtual std::string GetBuiltInPath() const = 0;
  virtual std::optional<NetUrl> GetNetUrl() const = 0;

  const std::string m_PicNameID;

 private:
  void LoadFromLocal(const std::string& path, FilePathType pathType, std::function<void(bool)> onFinish);
  void OnCacheRead(bool success);
  void LoadFromNet();
  void OnDownloaded(const NetLoadRequest& request, int callbackIndex, int callbackID);
  void OnProgress(float progress) { m_Progress = progress; }

  const PicMD5Type m_MD5Type;
  const char* const m_kind;
  float m_Progress = 0;
  std::optional<Bytes> m_ResultBytes;
  State m_State = State::None;
  bool m_IsAbort = false;
};

class PJigsaw_J_Loader final : public PJigsawDataLoaderBase {
 public:
  explicit PJigsaw_J_Loader(std::string picNameID);

 private:
  std::string GetLocalPath() const override;
  std::string GetBuiltInPath() const override;
  std::optional<NetUrl> GetNetUrl() const override;
};

class PJigsaw_JPIC_Loader final : public PJigsawDataLoaderBase {
 public:
  explicit PJigsaw_JPIC_Loader(std::string picNameID);

 private:
  std::string GetLocalPath() const override;
  std::string GetBuiltInPath() const override;
  std::optional<NetUrl> GetNetUrl() const override;
};

}  // namespace hueloom
