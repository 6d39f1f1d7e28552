#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "platform/RowModel.h"
#include "utils/ScrollContent.h"

namespace platform {
class Clock;
}

namespace mobile::popup {

class MainPopup;

// A modal list of entries, one of them marked as the current one, from which
// the customer picks one. Built afresh for each opening.
class ItemList : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemListController)
    QML_UNCREATABLE("Opened by the popup host")
    Q_PROPERTY(QString textHeader READ textHeader NOTIFY shown)
    Q_PROPERTY(bool headerVisible READ headerVisible NOTIFY shown)
    Q_PROPERTY(platform::RowModel* rows READ rows CONSTANT)
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
    Q_PROPERTY(double listTop READ listTop NOTIFY shown)
    Q_PROPERTY(double pickerY READ pickerY NOTIFY shown)
    Q_PROPERTY(double pickerHeight READ pickerHeight NOTIFY shown)
    Q_PROPERTY(double bgContentHeight READ bgContentHeight NOTIFY shown)
    Q_PROPERTY(double menuBottomY READ menuBottomY NOTIFY shown)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    // The line under the rows of a list that was cut; "" when none was.
    Q_PROPERTY(QString textListCut READ textListCut NOTIFY shown)
public:
    // An entry: its label, then its value when it has one (any type).
    using Entry = QVariantList;
    using DataList = QList<Entry>;
    // The picked entry's index (from 0), its label and its value (invalid
    // when the entry has none).
    using Callback = std::function<void(int index, const QString& label, const QVariant& value)>;

    static constexpr double WIDTH = 400;
    static constexpr double HEADER_HEIGHT = 80;
    static constexpr double ROW_HEIGHT = 60;
    static constexpr double BOTTOM_HEIGHT = 80;
    // Gap to the screen's edges of a list too tall to fit.
    static constexpr double SCREEN_MARGIN = 100;
    // More entries than anyone scrolls through: the rest is left out, and a
    // line as tall as a row says so.
    static constexpr qsizetype LIMIT = 500;

    ItemList(MainPopup& host, platform::Clock& clock, QObject* parent = nullptr);
    ~ItemList() override;

    // Set by the host before `show`.
    QString header;
    QString selectedLabel;
    DataList listData;
    Callback callback;

    // Builds the rows and lays the picker out on a screen `screenHeight`
    // design units tall.
    void show(double screenHeight);

    const QString& textHeader() const { return header; }
    bool headerVisible() const { return !header.isEmpty(); }
    platform::RowModel* rows() const { return m_rows; }
    utils::ScrollContent* contentMc() const { return m_contentMc; }
    double listTop() const { return headerVisible() ? HEADER_HEIGHT : 0; }
    double pickerY() const { return m_pickerY; }
    double pickerHeight() const { return m_menuBottomY + BOTTOM_HEIGHT; }
    double bgContentHeight() const { return m_bgContentHeight; }
    double menuBottomY() const { return m_menuBottomY; }
    // The index of the marked row; -1 when none is.
    int markedRow() const { return m_marked; }
    bool isListening() const { return m_listening; }
    QString textListCut() const;

    // Rows are "itemRow0", "itemRow1", ...
    static QString rowName(int index);
    Q_INVOKABLE void tap(const QString& name);

signals:
    void shown();
    void listeningChanged();

private:
    void buildRows();
    void layOut(double screenHeight);
    void pick(int row);
    void close();
    void giveBackScrolling();

    MainPopup& m_host;
    platform::RowModel* m_rows;
    utils::ScrollContent* m_contentMc;
    // The list that scrolled before this one took the scrolling.
    QPointer<utils::ScrollContent> m_below;
    double m_pickerY = 0;
    double m_bgContentHeight = 0;
    double m_menuBottomY = 0;
    int m_marked = -1;
    bool m_listening = false;
};

} // namespace mobile::popup
