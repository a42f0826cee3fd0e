// The hourglass mouse pointer for as long as a piece of work runs: shown when the object is
// made and restored when it goes, also when the work ends with an error.
#pragma once

namespace vb {

class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace vb
