/*
 * Holds rows as maps and serves them to views through numbered roles. A key's role number is its
 * position in m_roles plus firstKeyRole, so the list stays fixed after construction; roleNames,
 * data and roleFor all depend on that numbering. setRows resets the whole model, while setValue
 * reports one changed cell.
 */
#include "platform/RowModel.h"

namespace platform {

namespace {

constexpr int indexRole = Qt::UserRole;
constexpr int firstKeyRole = Qt::UserRole + 1;

} // namespace

RowModel::RowModel(QStringList roles, QObject* parent)
    : QAbstractListModel(parent), m_roles(std::move(roles))
{
    m_roles.removeAll(QStringLiteral("index")); // the row number is always its own role
    // Each name must have one number: time, index, time, seat become time and seat, at
    // Qt::UserRole + 1 and + 2.
    m_roles.removeDuplicates();
}

void RowModel::setRows(QList<QVariantMap> rows)
{
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void RowModel::setValue(int row, const QString& role, const QVariant& value)
{
    const int roleId = roleFor(role);
    // Unknown names give -1 and the row number gives indexRole, both below firstKeyRole, so
    // neither can be written.
    if (row < 0 || row >= count() || roleId < firstKeyRole)
        return;
    QVariantMap& map = m_rows[row];
    // contains() tells a missing key from one that holds an invalid value.
    if (map.contains(role) && map.value(role) == value)
        return;
    map.insert(role, value);
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {roleId});
}

QVariant RowModel::value(int row, const QString& role) const
{
    if (row < 0 || row >= count())
        return {};
    if (role == QLatin1String("index"))
        return row;
    return m_rows[row].value(role);
}

QVariantMap RowModel::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    QVariantMap map = m_rows[row];
    map.insert(QStringLiteral("index"), row);
    return map;
}

// Needs a whole non-negative number after the prefix: bankBtn12 gives 12, while bankBtn, bankBtnX
// and bankBtn-2 give -1.
int RowModel::rowOfControl(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix) || name.size() == prefix.size())
        return -1;
    bool ok = false;
    const int row = name.mid(prefix.size()).toInt(&ok);
    return ok && row >= 0 ? row : -1;
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == indexRole)
        return index.row();
    const int key = role - firstKeyRole;
    if (key < 0 || key >= m_roles.size())
        return {};
    return m_rows[index.row()].value(m_roles[key]);
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names{{indexRole, "index"}};
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(firstKeyRole + i, m_roles[i].toUtf8());
    return names;
}

int RowModel::roleFor(const QString& name) const
{
    if (name == QLatin1String("index"))
        return indexRole;
    const int key = int(m_roles.indexOf(name));
    return key < 0 ? -1 : firstKeyRole + key;
}

} // namespace platform
