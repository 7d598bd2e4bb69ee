#pragma once

#include <boost/describe/enum.hpp>

namespace hueloom {

// The steps of the picture funnel. The numbers are bit positions in the statistics file.
enum class StatisticsImageOperateType { show = 1, click, enter, quit, start, unfinish, finish, save, share };
BOOST_DESCRIBE_ENUM(StatisticsImageOperateType, show, click, enter, quit, start, unfinish, finish, save,
                    share)

// What the milestones count once per picture. The numbers are bit positions in their file.
enum class Action_LiquidityPicRecord { start = 1, finish, share, save, like };

}  // namespace hueloom
