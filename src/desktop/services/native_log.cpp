/*
 * Turns each native call into one JSON line and appends it to a file, masking concealed ids in its
 * string arguments. A line that would push the file past its cap first makes DropOlderHalf shorten
 * it.
 */
#include "desktop/services/native_log.h"

#include <boost/algorithm/string/replace.hpp>
#include <fstream>

#include "engine/codec/json.h"
#include "engine/storage/files.h"

namespace hueloom::desktop {

void NativeLog::Append(std::string_view call, const NativeArgs& args) {
  const auto toJson = [this]<class T>(T value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
      return Json();
    } else {
      if constexpr (std::is_same_v<T, std::string>) {
        for (const std::string& id : m_concealed) boost::replace_all(value, id, "***");
      }
      return ToJsonValue(value);
    }
  };
  JsonArray values;
  for (const NativeValue& arg : args) values.push_back(std::visit(toJson, arg));

  const std::string line = WriteJson(JsonObject{{"call", call}, {"args", values}}) + '\n';
  // DropOlderHalf keeps less than half the cap, so a line of at most the other half then fits.
  if (line.size() > m_maxBytes / 2) return;
  if (FileSize(m_path).value_or(0) + line.size() > m_maxBytes) DropOlderHalf();
  std::ofstream(m_path, std::ios::app) << line;
}

void NativeLog::Conceal(const std::string& id) {
  if (!id.empty()) m_concealed.insert(id);
}

void NativeLog::DropOlderHalf() const {
  const std::string text = ReadTextFile(m_path).value_or("");
  // With a cap of 100 and 90 bytes of text the search starts at 40, and the cut falls after the
  // next newline, so no partial line is kept.
  const size_t cut = text.find('\n', text.size() - std::min(text.size(), m_maxBytes / 2));
  const std::string kept = cut == text.npos ? "" : text.substr(cut + 1);
  if (!WriteFileSafely(m_path, AsBytes(kept))) RemoveFile(m_path);
}

}  // namespace hueloom::desktop
