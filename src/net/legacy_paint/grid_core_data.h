#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// This folder is the model of paint-by-number pictures, which picture-data files describe: a grid of pixels,
// split into regions ("rooms") that are grouped by colour. The jigsaw does not use it. Main thread only.
namespace hueloom {

// A picture's pixels, row by row.
struct GridCoreData {
  // The grid of the open picture, which rooms and layers refer to; null while there is none.
  static inline std::shared_ptr<GridCoreData> current;
  static void ClearCurrent();

  GridCoreData(int gridWidth, int gridHeight);

  int GetIndex(int gx, int gy) const { return gx + gy * width; }
  int GetGX(int index) const { return index % width; }
  int GetGY(int index) const { return index / width; }
  bool IsInside(int gx, int gy) const { return gx >= 0 && gx < width && gy >= 0 && gy < height; }
  void Dispose();

  int width;
  int height;
  int length;
  // How strongly each pixel belongs to a line.
  std::vector<std::uint8_t> lineFactors;
  std::vector<std::uint16_t> roomIDs;
};

// Marks on the pixels of a grid.
struct GridFlag {
  static constexpr std::uint8_t kLineFlag = 128;
  static constexpr std::uint8_t kUsedFlag = 64;

  explicit GridFlag(int length) : flags(length) {}

  void MarkLine(int index) { flags.at(index) |= kLineFlag; }
  void MarkUsed(int index) { flags.at(index) |= kUsedFlag; }
  bool CheckLine(int index) const { return flags.at(index) & kLineFlag; }
  bool CheckUsed(int index) const { return flags.at(index) & kUsedFlag; }
  bool CheckLineOrUsed(int index) const { return flags.at(index) & (kLineFlag | kUsedFlag); }

  std::vector<std::uint8_t> flags;
};

// The pixels of the current grid whose line factor is within `lineFactorDiff` of the strongest.
struct LineLayer {
  void ForEachGrid(const std::function<void(int index)>& callback) const;

  int lineFactorDiff = 0;
};

}  // namespace hueloom
