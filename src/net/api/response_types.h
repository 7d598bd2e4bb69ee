#pragma once

#include <functional>

#include "engine/codec/json_fwd.h"

namespace hueloom {

struct FinishLoadNetPictureDataListArgs;

// NetLoadError: the transfer failed or was refused. DataError: the payload did not parse.
BOOST_DEFINE_ENUM_CLASS(NetConfigLoadResponseType, Success, NetLoadError, DataError)
BOOST_DEFINE_ENUM_CLASS(LanguageNetConfigLoadResponseType, Success, NetLoadError)

enum class GalleryNetConfigLoadResponseType {
  Success,
  NetLoadError,
  DataError,
  // The rest are answered at once, without a request.
  Failed,        // The last listed picture has no record.
  DataIsEnd,     // The category's list is complete.
  DataIsUnload,  // A next page was asked of a category that has no first one.
  Loading,       // A request is already running.
};

// (answer, category id, page). The page is null unless the answer is Success, and lasts for the call.
using GalleryPageCallback =
    std::function<void(GalleryNetConfigLoadResponseType, int, const FinishLoadNetPictureDataListArgs*)>;

}  // namespace hueloom
