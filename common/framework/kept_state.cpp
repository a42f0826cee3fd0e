// The store of the state windows keep across closing and reopening them.
#include "common/framework/kept_state.h"

#include <map>
#include <utility>

namespace {

using Store = std::map<std::pair<QString, QString>, std::shared_ptr<void>>;

Store& store() {
    static Store kept;
    return kept;
}

} // namespace

namespace kept_state_detail {

std::shared_ptr<void>& slot(const QString& windowName, const char* typeName) {
    return store()[{windowName, QString::fromLatin1(typeName)}];
}

} // namespace kept_state_detail

void ResetKeptState() {
    store().clear();
}
