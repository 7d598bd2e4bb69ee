/*
 * Converts placed piece ids to and from a compressed bit set, and signs the player out on the
 * server's word.
 */
#include "account/requests/as_util.h"

#include "account/login/player_login_proxy.h"
#include "engine/codec/base64.h"
#include "engine/codec/compression.h"
#include "jigsaw/data/pjigsaw_data_manager.h"

namespace hueloom {
namespace {

constexpr int kMostPieces = 1 << 16;
constexpr int kGzipLevel = 3;

}  // namespace

std::string ASUtil::PicProgressRecordToStr(const std::vector<int>& ids) {
  Bytes bits;
  for (const int id : ids) {
    if (id < 0 || id >= kMostPieces) continue;
    // Only ever grows, since the ids may come in any order.
    bits.resize(std::max<std::size_t>(bits.size(), id / 8 + 1));
    // Ids 0, 3 and 9 give the bytes 9 and 2; a repeated id sets the same bit again.
    bits[id / 8] |= 1 << id % 8;
  }
  return bits.empty() ? "" : Base64Encode(Gzip(bits, kGzipLevel));
}

std::vector<int> ASUtil::StrToPicProgressRecord(const std::string& text) {
  // Unpacking is capped at 65536 / 8 = 8192 bytes, one bit for each id the encoder accepts.
  const Bytes bits = Gunzip(Base64Decode(text).value_or(Bytes()), nullptr, kMostPieces / 8).value_or(Bytes());
  std::vector<int> ids;
  for (int id = 0; id < std::ssize(bits) * 8; ++id) {
    if (bits[id / 8] >> id % 8 & 1) ids.push_back(id);
  }
  return ids;
}

void ASUtil::ForceLogout() {
  if (const auto* manager = PJigsawDataManager::InstanceNotAutoCreate())
    manager->playerLoginProxy()->LogoutByAS();
}

}  // namespace hueloom
