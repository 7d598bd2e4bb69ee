#pragma once

#include "account/requests/as_request.h"
#include "app/events/changed_data_type.h"

namespace hueloom {

// Merges the cloud's copy into the local data, marks the kinds that this changed, and answers the request
// that brings the cloud up to date. A picture that has been started here is never overwritten.
ASRequest_UpdateData SyncAllData(const ASData_All& all, ASChangedDataTypeInfo& changed);

}  // namespace hueloom
