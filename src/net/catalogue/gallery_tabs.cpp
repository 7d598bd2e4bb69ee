/*
 * Settles the gallery's tabs from built-in, server and player lists. Load restores the saved
 * record; ApplyRemoteConfig then builds the server's id-to-name table, resolves the server's list
 * against it and fits the player's order to that list, each step reading what the one before it
 * made. GetAllPicClass picks the first list that has entries. Remote changes stay in memory until
 * Save is called, whereas SaveCustomClassList saves by itself.
 */
#include "net/catalogue/gallery_tabs.h"

#include <algorithm>

#include "app/state/game_prefs.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

using Classes = GalleryTabs::Classes;

constexpr char kPrefKey[] = "__CustomClassListPrefKey";
constexpr char kAllClassName[] = "All Puzzles";

Classes DefaultClassMap() {
  return {
      {0, kAllClassName}, {106, "Pets"},
      {2, "Animals"},     {11, "Flowers"},
      {59, "Birds"},      {110, "Travel"},
      {6, "Food"},        {105, "Multi-shaped Puzzles"},
      {5, "Nature"},      {107, "Charming Houses"},
      {108, "Colors"},    {109, "Drawings"},
      {93, "Art"},        {9, "Places"},
      {112, "Objects"},   {13, "Festivals"},
  };
}

// The pointer leads into the given vector and dies when that vector is refilled or grows.
template <class Field>
const PictureClass* Find(const Classes& classes, Field PictureClass::*field, const Field& value) {
  const auto found = std::ranges::find(classes, value, field);
  return found != classes.end() ? &*found : nullptr;
}

// The categories with those ids, in that order; unknown ids are skipped.
Classes Pick(const std::vector<int>& ids, const Classes& map) {
  Classes picked;
  for (const int id : ids) {
    if (const PictureClass* found = Find(map, &PictureClass::id, id)) picked.push_back(*found);
  }
  return picked;
}

std::vector<int> IdsOf(const Classes& classes) {
  std::vector<int> ids;
  for (const PictureClass& picClass : classes) ids.push_back(picClass.id);
  return ids;
}

// The parts are views into the text, which must outlive them.
std::vector<std::string_view> NonEmptyParts(std::string_view text, char separator) {
  std::vector<std::string_view> parts = ParseHelper::Split(text, separator);
  std::erase(parts, "");
  return parts;
}

}  // namespace

// The second list is picked from the first map, so m_defaultClassMap must stay declared before
// m_defaultPicClassList: members are built in order of declaration.
GalleryTabs::GalleryTabs()
    : m_defaultClassMap(DefaultClassMap()),
      m_defaultPicClassList(Pick({0, 105, 2, 11, 110, 9}, m_defaultClassMap)) {}

void GalleryTabs::Load() {
  // Settings that do not parse count as an empty record.
  m_customConfigSaveData =
      ParseJsonAs<CustomConfigSaveData>(GamePrefs::GetString(kPrefKey)).value_or(CustomConfigSaveData());
  // The server's names are not known yet, so the order is resolved with the built-in ones. An id
  // missing there is not shown for now but stays in classList, where VerifyCustomOrder can still
  // use it.
  m_customPicClassList = Pick(m_customConfigSaveData.classList, m_defaultClassMap);
}

void GalleryTabs::Save() const {
  GamePrefs::SetString(kPrefKey, ToJsonText(m_customConfigSaveData));
}

// With "Pets,106|Birds,59" and "0,59,106" the server's list becomes All Puzzles, Birds, Pets.
void GalleryTabs::ApplyRemoteConfig(const std::string& classMap, const std::string& classList) {
  ParseClassMap(classMap);
  ParseClassList(classList);
  VerifyCustomOrder();
}

void GalleryTabs::ParseClassMap(const std::string& text) {
  if (text.empty()) return;
  // The table starts anew with id 0, which no entry can supply because the loop skips ids that are
  // not positive.
  m_netClassMap = {{0, kAllClassName}};
  for (const std::string_view entry : NonEmptyParts(text, '|')) {
    const std::vector<std::string_view> parts = NonEmptyParts(entry, ',');
    const int id = parts.size() == 2 ? ParseHelper::TryParseInt(parts[1]) : 0;
    if (id <= 0) continue;
    // The first name given to an id stays.
    if (Find(m_netClassMap, &PictureClass::id, id)) {
      Log::Info("The category {} is named a second time, as {}", id, parts[0]);
    } else {
      m_netClassMap.push_back({id, std::string(parts[0])});
    }
  }
}

void GalleryTabs::ParseClassList(const std::string& text) {
  const std::vector<std::string_view> parts = NonEmptyParts(text, ',');
  if (parts.empty()) return;
  m_netPicClassList.clear();
  for (const std::string_view part : parts) {
    // The fallback of -1 keeps a part that is no number apart from 0, the valid id of the tab for
    // all pictures.
    const int id = ParseHelper::TryParseInt(part, -1);
    if (const PictureClass* picClass = Find(m_netClassMap, &PictureClass::id, id)) {
      m_netPicClassList.push_back(*picClass);
    } else if (id >= 0) {
      Log::Info("The category {} is listed but has no name", id);
    }
  }
  m_customConfigSaveData.cacheClassList = m_netPicClassList;
}

// Keeps the player's order while following what the server has added and removed.
void GalleryTabs::VerifyCustomOrder() {
  std::vector<int>& order = m_customConfigSaveData.classList;
  // Without this return the insertions below would turn the server's list into a player's order
  // that nobody chose.
  if (order.empty()) return;
  const std::vector<int> serverIds = IdsOf(m_netPicClassList);
  // Removed ids go first, then each new one enters at its place in the server's list. An order of
  // 5,2,0,11 against a server list of 0,2,7,5 loses 11 and takes 7 at index 2, giving 5,2,7,0. The
  // clamp matters when the server repeats an id, as the order can then be shorter than i.
  std::erase_if(order, [&](int id) { return std::ranges::count(serverIds, id) == 0; });
  for (size_t i = 0; i < serverIds.size(); ++i) {
    if (std::ranges::count(order, serverIds[i]) == 0)
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(i, order.size())), serverIds[i]);
  }
  if (!order.empty()) m_customPicClassList = Pick(order, m_netClassMap);
}

const Classes& GalleryTabs::GetAllPicClass() const {
  for (const Classes* list :
       {&m_customPicClassList, &m_netPicClassList, &m_customConfigSaveData.cacheClassList}) {
    if (!list->empty()) return *list;
  }
  return m_defaultPicClassList;
}

// The server's name for an id wins over the built-in one; null means that neither map has it.
const PictureClass* GalleryTabs::GetPicClassById(int id) const {
  const PictureClass* found = Find(m_netClassMap, &PictureClass::id, id);
  return found ? found : Find(m_defaultClassMap, &PictureClass::id, id);
}

const PictureClass* GalleryTabs::GetPicClassByName(const std::string& name) const {
  const PictureClass* found = Find(m_netClassMap, &PictureClass::name, name);
  return found ? found : Find(m_defaultClassMap, &PictureClass::name, name);
}

bool GalleryTabs::SaveCustomClassList(const Classes& list) {
  const std::vector<int> order = IdsOf(list);
  // Until the server's list has arrived its size is 0, so any list is refused.
  if (order.empty() || order.size() != m_netPicClassList.size() || order == IdsOf(m_customPicClassList))
    return false;
  m_customConfigSaveData.classList = order;
  m_customPicClassList = Pick(order, m_netClassMap);
  Save();
  return true;
}

// The stored order remains until the next Save.
void GalleryTabs::ClearCustomList() {
  m_customPicClassList.clear();
  m_customConfigSaveData.classList.clear();
}

}  // namespace hueloom
