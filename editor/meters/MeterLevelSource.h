#pragma once

#include <functional>

namespace q570
{

/** Fetches a meter's next reading. It is called on the message thread, once a tick. */
using MeterLevelSource = std::function<float()>;

} // namespace q570
