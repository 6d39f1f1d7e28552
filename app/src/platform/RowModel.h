#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace platform {

// Repeated rows of a screen (time slots, seats, booking rows, list rows).
// Each row is a map; its roles are the keys given at construction, plus
// `index`, the row's number. A key a row lacks reads as an invalid value.
class RowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their screen's controller.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RowModel(QStringList roles, QObject* parent = nullptr);

    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap>& rows() const { return m_rows; }
    void setRows(QList<QVariantMap> rows);
    // Changes one role of one row; an unknown row or role is ignored.
    void setValue(int row, const QString& role, const QVariant& value);
    QVariant value(int row, const QString& role) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row number a repeated control carries after its name (`bankBtn3`
    // of "bankBtn"), -1 for any other name.
    static int rowOfControl(const QString& name, const QString& prefix);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    int roleFor(const QString& name) const;

    QStringList m_roles;
    QList<QVariantMap> m_rows;
};

} // namespace platform
