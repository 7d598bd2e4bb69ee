#pragma once

#include "formats/catalogue.h"
#include "server/config_api/day.h"

namespace hueloom::server {

// The catalogue's pictures with their dates, as the config API tells them. Immutable, so any thread may ask.
class Gallery {
 public:
  // The catalogue's first pictures are there from the first day; the others arrive one a day after it.
  static constexpr int kPicturesAtFirst = 40;
  // A page has this many pictures, and then the rest of the last one's day.
  static constexpr size_t kPageSize = 18;

  Gallery(const std::vector<CataloguePicture>& pictures, Day firstDay);

  // The pictures of a category (0 is all) dated `startDate` or before, newest first.
  Json Page(int categoryId, Day startDate) const;
  // Those of the comma-separated names that exist, each once, whatever their date.
  Json Items(const std::string& names) const;

 private:
  struct Entry {
    CataloguePicture picture;
    Day day;
  };

  static Json Describe(const Entry& entry);

  std::vector<Entry> m_newestFirst;
};

}  // namespace hueloom::server
