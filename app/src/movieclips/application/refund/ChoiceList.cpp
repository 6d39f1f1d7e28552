/*
 * Fills a list of rows from JSON and keeps one of them chosen. show() builds the rows, restores
 * the earlier choice and stores the opener's callback; choose() turns a tap into a new choice. The
 * chosen id, the chosen name and the radio marks must change together, so both paths call
 * setChosen() and then markRow(). The opener hears of the choice only when callBack() runs.
 */
#include "movieclips/application/refund/ChoiceList.h"

#include "Main.h"
#include "platform/RowModel.h"
#include "utils/ScrollContent.h"

#include <QCoreApplication>

#include <algorithm>

namespace movieclips::application::refund {

namespace {

const QString RADIO = QStringLiteral("radio");

// The model needs every role up front, so the radio role that markRow() writes is added to those
// the subclass fills.
QStringList allRoles(const QString& id, const QString& name, QStringList others)
{
    others << id << name << RADIO;
    return others;
}

} // namespace

// cutText is kept as a bare pointer and translated on each read, so it must outlive the list, as a
// string literal does.
ChoiceList::ChoiceList(Main& main, Refund& refund, const QString& label, const QString& rowPrefix,
                       Roles roles, const char* cutText, QObject* parent)
    : RefundScreen(main, refund, label, parent), m_rowPrefix(rowPrefix), m_cutText(cutText),
      m_roles(std::move(roles)),
      m_rows(new platform::RowModel(allRoles(m_roles.id, m_roles.name, m_roles.others), this)),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
    connect(main.language(), &platform::Language::changed, this, &ChoiceList::textListCutChanged);
}

QString ChoiceList::textListCut() const
{
    return m_cut ? QCoreApplication::translate("ChoiceList", m_cutText).arg(LIMIT) : QString();
}

void ChoiceList::show(const QJsonArray& list, const QString& chosenId, Callback callback)
{
    m_callback = std::move(callback);
    // With 620 elements, 500 rows are built and the cut line appears; with exactly 500 there is no
    // cut.
    const qsizetype shown = std::min(list.size(), LIMIT);
    QList<QVariantMap> rows;
    rows.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i)
        rows.append(rowFrom(net::Reply(list.at(i))));
    m_rows->setRows(std::move(rows));
    const bool cut = list.size() > LIMIT;
    if (cut != m_cut) {
        m_cut = cut;
        emit textListCutChanged();
    }
    // The search covers only the rows just set, so an id that is missing or lies past the limit
    // clears the choice.
    const int chosen = rowWithId(chosenId);
    if (chosen < 0)
        setChosen({}, {});
    else
        setChosen(chosenId, m_rows->value(chosen, m_roles.name).toString());
    markRow(chosen);
    setVisible(true);
}

bool ChoiceList::choose(const QString& name)
{
    const int row = platform::RowModel::rowOfControl(name, m_rowPrefix);
    // The row is checked against the count before it is read, and a drag leaves the earlier choice
    // as it was.
    if (row < 0 || row >= m_rows->count() || !m_main.isClicked())
        return false;
    setChosen(m_rows->value(row, m_roles.id).toString(),
              m_rows->value(row, m_roles.name).toString());
    markRow(row);
    return true;
}

void ChoiceList::setChosen(const QString& id, const QString& name)
{
    // The name is stored before the early return because the same id may come with another name in
    // a new list.
    m_chosenName = name;
    if (id == m_chosenId)
        return;
    m_chosenId = id;
    emit chosenIdChanged();
}

int ChoiceList::rowWithId(const QString& id) const
{
    // An empty id means no choice, so it must not match a row whose own id is empty.
    for (int row = 0; !id.isEmpty() && row < m_rows->count(); ++row) {
        if (m_rows->value(row, m_roles.id).toString() == id)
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
