/*
 * Builds a list of pickable rows, sizes the picker to the screen and answers with the picked
 * entry. The host sets the public fields, then `show` builds the rows and lays them out, in that
 * order because the height follows from the row count. A list that fits is centred and leaves
 * scrolling alone; a taller one takes over the shared `ScrollList` and must give it back when it
 * closes or is destroyed.
 */
#include "mobile/popup/ItemList.h"

#include "mobile/popup/MainPopup.h"
#include "platform/RowModel.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <algorithm>

namespace mobile::popup {

namespace {

const QString rowPrefix = QStringLiteral("itemRow");

} // namespace

ItemList::ItemList(MainPopup& host, platform::Clock& clock, QObject* parent)
    : QObject(parent), m_host(host),
      m_rows(new platform::RowModel({QStringLiteral("id"), QStringLiteral("label"),
                                     QStringLiteral("value"), QStringLiteral("selectedMc")},
                                    this)),
      m_contentMc(new utils::ScrollContent(clock, this))
{
}

ItemList::~ItemList()
{
    // Covers a picker dropped without `close`, as when the host opens another popup over it.
    // `m_contentMc` is a child object, so it is still alive here.
    giveBackScrolling();
}

QString ItemList::rowName(int index)
{
    return rowPrefix + QString::number(index);
}

void ItemList::show(double screenHeight)
{
    buildRows();
    layOut(screenHeight);
    m_listening = true;
    emit shown();
    emit listeningChanged();
}

// Only the first row whose label is the current one is marked.
void ItemList::buildRows()
{
    QList<QVariantMap> rows;
    const int shown = int(std::min(listData.size(), LIMIT));
    rows.reserve(shown);
    m_marked = -1;
    for (int i = 0; i < shown; ++i) {
        const Entry& entry = listData[i];
        // `value` gives an invalid QVariant past the end, so an entry without a value, or even an
        // empty one, still makes a row.
        const QString label = entry.value(0).toString();
        const bool marks = m_marked < 0 && label == selectedLabel;
        if (marks)
            m_marked = i;
        rows.append({{QStringLiteral("id"), i},
                     {QStringLiteral("label"), label},
                     {QStringLiteral("value"), entry.value(1)},
                     {QStringLiteral("selectedMc"), marks ? 2 : 1}});
    }
    m_rows->setRows(std::move(rows));
}

QString ItemList::textListCut() const
{
    if (listData.size() <= LIMIT)
        return {};
    //: Under a picker's list that was cut; %1 is how many entries it shows.
    return tr("Showing the first %1 entries").arg(LIMIT);
}

void ItemList::layOut(double screenHeight)
{
    // A cut list has one more line for its notice: 501 rows of 60, or 30060.
    const double listHeight = (m_rows->count() + (textListCut().isEmpty() ? 0 : 1)) * ROW_HEIGHT;
    const double wholeHeight = listTop() + listHeight + BOTTOM_HEIGHT;
    // With a header and 10 rows the whole is 80 + 600 + 80 = 760; on a screen of 1000 the picker
    // starts at 120.
    if (wholeHeight < screenHeight) {
        m_pickerY = (screenHeight - wholeHeight) / 2;
        m_bgContentHeight = listHeight;
        m_menuBottomY = listTop() + listHeight;
        m_contentMc->setViewport(QRectF(0, listTop(), WIDTH, listHeight));
        m_contentMc->setContentHeight(listHeight);
        return;
    }
    // Too tall: the picker fills the screen but its margins and the rows scroll.
    m_pickerY = SCREEN_MARGIN;
    const double bottomBarTop = screenHeight - SCREEN_MARGIN - BOTTOM_HEIGHT;
    // With a header on a screen of 1000 the rows get 820 - 100 - 80 = 640. A very low screen still
    // leaves room for one row.
    m_bgContentHeight = std::max(ROW_HEIGHT, bottomBarTop - m_pickerY - listTop());
    m_menuBottomY = listTop() + m_bgContentHeight;
    // Must be read before `init`, which makes this list the active one.
    m_below = utils::ScrollList::active();
    utils::ScrollList::init(*m_contentMc, QRectF(0, listTop(), WIDTH, m_bgContentHeight));
    m_contentMc->setContentHeight(listHeight);
}

void ItemList::tap(const QString& name)
{
    if (!m_listening)
        return;
    if (name == QLatin1String("cancelBtn")) {
        close();
        return;
    }
    if (!name.startsWith(rowPrefix))
        return;
    bool isNumber = false;
    const int row = name.mid(rowPrefix.size()).toInt(&isNumber);
    if (isNumber && row >= 0 && row < m_rows->count())
        pick(row);
}

void ItemList::pick(int row)
{
    // Unmarking comes first, so picking the row that is already marked leaves it marked.
    if (m_marked >= 0)
        m_rows->setValue(m_marked, QStringLiteral("selectedMc"), 1);
    m_rows->setValue(row, QStringLiteral("selectedMc"), 2);
    m_marked = row;
    // The host closes first, and this picker goes with it: keep what the
    // callback needs on the stack.
    const Callback answer = std::move(callback);
    const QString label = m_rows->value(row, QStringLiteral("label")).toString();
    const QVariant value = m_rows->value(row, QStringLiteral("value"));
    close();
    if (answer)
        answer(row, label, value);
}

void ItemList::close()
{
    m_listening = false;
    emit listeningChanged();
    giveBackScrolling();
    m_host.destroy();
}

// The screen below scrolls again once the picker is gone, whether or not the
// caller is called back.
void ItemList::giveBackScrolling()
{
    // A list that fitted never took the scrolling, so there is nothing to give back.
    if (utils::ScrollList::active() != m_contentMc)
        return;
    // `m_below` is null when no list scrolled before or that list has since been deleted;
    // scrolling is then shut down.
    if (m_below)
        utils::ScrollList::init(*m_below, m_below->viewport());
    else
        utils::ScrollList::destroy();
}

} // namespace mobile::popup
