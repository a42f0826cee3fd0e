// The contents dispatch limited to the topic windows the program has: a position whose
// window is not in the window registry opens nothing, as a blank position does.
#pragma once

#include "contents/contents_dispatch.h"

#include <optional>

namespace contents {

// The target of a position when its topic window is registered; nothing for a blank
// position, for a window the program does not have, or when there is no window registry.
std::optional<ContentsTarget> openableTarget(int position);

// Whether choosing the position opens a window: the predicate the search steps walk with.
bool opensRegisteredWindow(int position);

} // namespace contents
