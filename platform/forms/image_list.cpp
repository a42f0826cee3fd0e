// Image lists.
#include "platform/forms/image_list.h"

#include "platform/values/vb_error.h"

namespace vb {

int ImageList::Add(const QIcon& picture) {
    images_.append(picture);
    // The count after appending is the new picture's index: the first gets 1.
    return Count();
}

QIcon ImageList::ListImage(int index) const {
    if (index < 1 || index > Count())
        throw Error(35600, QStringLiteral("Index out of bounds"));
    // Index 1 is list position 0.
    return images_.at(index - 1);
}

} // namespace vb
