// The contents position that follows the topic window in front.
#pragma once

namespace vb {
class MdiForm;
} // namespace vb

// From now on, whenever a topic window comes to the front of the frame (a click on it, the
// Window list, Ctrl+Tab, a choice in the contents or a search step), the sub-topic it shows
// becomes the current contents position, and the contents tree, when it is open, selects it:
// "<" and "Search   >" then step from the window the user is looking at.
void FollowTopicWindowInFront(vb::MdiForm& frame);
