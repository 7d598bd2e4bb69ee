/*
 * Builds one label per piece from the board's data and finds it again by piece id. Labels live
 * until the next CreateNumbers or RemoveAllNumbers; hiding one only deactivates it, so lookups
 * still return it.
 */
#include "jigsaw/board/pjigsaw_number_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "jigsaw/data/chunk_object_data.h"

namespace hueloom {

void PJigsawNumberItem::Set(int newNumber, int newChunkId) {
  number = newNumber;
  chunkId = newChunkId;
  lb_Num->SetText(std::to_string(number));
}

void PJigsawNumberController::CreateNumbers(
    const std::vector<std::shared_ptr<const ChunkObjectData>>& chunkObjectDatas) {
  // Labels of an earlier call go first, or a second call would leave two for each piece.
  RemoveAllNumbers();
  for (const auto& data : chunkObjectDatas) {
    auto* item = itemPF->Instantiate<PJigsawNumberItem>(itemHolder->sceneObject());
    item->Set(data->number, data->chunkId);
    item->transform()->SetLocalPosition(data->number_pos);
    item->transform()->SetLocalScale(data->number_size);
    m_NumItemList.emplace_back(item);
  }
}

PJigsawNumberItem* PJigsawNumberController::GetNumItem(int chunkID) const {
  for (PJigsawNumberItem* item : m_NumItemList) {
    if (item->chunkId == chunkID) return item;
  }
  // An id without a label gives null, which HideNumber takes as nothing to do.
  return nullptr;
}

void PJigsawNumberController::HideNumber(int chunkID) {
  if (PJigsawNumberItem* item = GetNumItem(chunkID)) item->Hide();
}

void PJigsawNumberController::SetShowNumberEnable(bool isEnable) {
  canvas->sceneObject()->SetActive(isEnable);
}

void PJigsawNumberController::RemoveAllNumbers() {
  for (const PJigsawNumberItem* item : m_NumItemList) Destroy(item->sceneObject());
  m_NumItemList.clear();
}

}  // namespace hueloom
