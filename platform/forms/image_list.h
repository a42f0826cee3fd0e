// An image list: pictures indexed from 1 that a toolbar's buttons show.
#pragma once

#include <QIcon>
#include <QList>

namespace vb {

class ImageList {
public:
    // Adds a picture at the end and returns its index.
    int Add(const QIcon& picture);
    int Count() const { return static_cast<int>(images_.size()); }
    // An index outside 1 to Count is error 35600.
    QIcon ListImage(int index) const;

private:
    QList<QIcon> images_;
};

} // namespace vb
