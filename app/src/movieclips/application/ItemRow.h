#pragma once

#include <QList>
#include <QString>

namespace movieclips::application {

// One row of an item list: the text shown and the value it stands for.
struct ItemRow
{
    QString label;
    QString value;
    bool operator==(const ItemRow&) const = default;
};
using ItemRows = QList<ItemRow>;

} // namespace movieclips::application
