#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "jigsaw/board/board_singleton.h"

namespace hueloom {

class Canvas;
class Text;
struct ChunkObjectData;

// The number in one empty slot.
class PJigsawNumberItem : public Component {
 public:
  Ref<Text> lb_Num;
  int chunkId = -1;
  int number = -1;

  void Set(int newNumber, int newChunkId);
  void Show() { sceneObject()->SetActive(true); }
  void Hide() { sceneObject()->SetActive(false); }
};

// The board's number labels. A hidden label keeps its place, to which effects and guides point.
class PJigsawNumberController : public BoardSingleton<PJigsawNumberController> {
 public:
  const Template* itemPF = nullptr;
  Ref<Transform> itemHolder;
  Ref<Canvas> canvas;

  void CreateNumbers(const std::vector<std::shared_ptr<const ChunkObjectData>>& chunkObjectDatas);
  PJigsawNumberItem* GetNumItem(int chunkID) const;
  void HideNumber(int chunkID);
  // All at once, apart from each label's own state.
  void SetShowNumberEnable(bool isEnable);
  void RemoveAllNumbers();

 private:
  std::vector<Ref<PJigsawNumberItem>> m_NumItemList;
};

}  // namespace hueloom
