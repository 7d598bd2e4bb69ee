#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hueloom {

template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

// Finds the records of a stored list by the name in their field `kName`. Records without a name are left out,
// and of two with one name the first counts; the list keeps them all.
template <class Record, auto kName>
class RecordIndex {
 public:
  void Rebuild(const RecordList<Record>& list) {
    m_byName.clear();
    for (const std::shared_ptr<Record>& record : list) {
      if (record && !((*record).*kName).empty()) m_byName.emplace((*record).*kName, record);
    }
  }

  std::shared_ptr<Record> Find(const std::string& name) const {
    const auto found = m_byName.find(name);
    return found != m_byName.end() ? found->second : nullptr;
  }

  // A new record is appended to `list`, the list that was indexed.
  Record& FindOrAdd(const std::string& name, RecordList<Record>& list) {
    std::shared_ptr<Record>& record = m_byName[name];
    if (!record) {
      record = list.emplace_back(std::make_shared<Record>());
      (*record).*kName = name;
    }
    return *record;
  }

 private:
  std::unordered_map<std::string, std::shared_ptr<Record>> m_byName;
};

}  // namespace hueloom
