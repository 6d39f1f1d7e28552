#include "movieclips/application/refund/ChoiceList.h"

#include "Main.h"
#include "platform/RowModel.h"
#include "utils/ScrollContent.h"

namespace movieclips::application::refund {

namespace {

const QString RADIO = QStringLiteral("radio");

QStringList allRoles(const QString& id, const QString& name, QStringList others)
{
    others << id << name << RADIO;
    return others;
}

} // namespace

ChoiceList::ChoiceList(Main& main, Refund& refund, const QString& label, const QString& rowPrefix,
                       Roles roles, QObject* parent)
    : RefundScreen(main, refund, label, parent), m_rowPrefix(rowPrefix), m_roles(std::move(roles)),
      m_rows(new platform::RowModel(allRoles(m_roles.id, m_roles.name, m_roles.others), this)),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
}

void ChoiceList::show(const QJsonArray& list, const QString& chosenId, Callback callback)
{
    m_callback = std::move(callback);
    QList<QVariantMap> rows;
    rows.reserve(list.size());
    for (const QJsonValue& element : list)
        rows.append(rowFrom(net::Reply(element)));
    m_rows->setRows(std::move(rows));
    m_chosenId = chosenId;
    const int chosen = rowWithChosenId();
    m_chosenId = chosen < 0 ? QString() : chosenId;
    m_chosenName = chosen < 0 ? QString() : m_rows->value(chosen, m_roles.name).toString();
    markRow(chosen);
    setVisible(true);
}

bool ChoiceList::choose(const QString& name)
{
    const int row = rowOf(name, m_rowPrefix);
    if (row < 0 || row >= m_rows->count() || !m_main.isClicked())
        return false;
    m_chosenId = m_rows->value(row, m_roles.id).toString();
    m_chosenName = m_rows->value(row, m_roles.name).toString();
    markRow(row);
    return true;
}

int ChoiceList::rowWithChosenId() const
{
    for (int row = 0; !m_chosenId.isEmpty() && row < m_rows->count(); ++row) {
        if (m_rows->value(row, m_roles.id).toString() == m_chosenId)
            return row;
    }
    return -1;
}

void ChoiceList::markRow(int chosen)
{
    for (int row = 0; row < m_rows->count(); ++row)
        m_rows->setValue(row, RADIO, row == chosen ? 2 : 1);
}

void ChoiceList::callBack() const
{
    if (m_callback)
        m_callback(m_chosenName);
}

} // namespace movieclips::application::refund
