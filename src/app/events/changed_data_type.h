#pragma once

namespace hueloom {

/// The kinds of player data that the cloud keeps, as flags.
enum class ASChangedDataType { None = 0, Picture = 1, Achievement = 2, UserInfo = 4, Inventory = 8 };

/// Which kinds of local data a cloud sync has changed.
struct ASChangedDataTypeInfo {
  ASChangedDataType data = ASChangedDataType::None;

  void MarkDataChanged(ASChangedDataType type) {
    data = static_cast<ASChangedDataType>(static_cast<int>(data) | static_cast<int>(type));
  }

  bool IsDataChanged(ASChangedDataType type) const {
    return (static_cast<int>(data) & static_cast<int>(type)) != 0;
  }
};

}  // namespace hueloom
