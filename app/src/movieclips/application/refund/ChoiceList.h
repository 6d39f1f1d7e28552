#pragma once

#include "movieclips/application/refund/RefundScreen.h"

#include <QJsonArray>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace platform {
class RowModel;
}

namespace movieclips::application::refund {

// A full-screen list of the refund flow from which one row is chosen by its
// radio mark: the banks and the refund reasons. A finger that moved 25 root
// units or more since the press was scrolling and chooses nothing.
class ChoiceList : public movieclips::application::refund::RefundScreen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("platform/RowModel.h")
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    Q_PROPERTY(platform::RowModel* rows READ rows CONSTANT)
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
    Q_PROPERTY(QString chosenId READ chosenId NOTIFY chosenIdChanged)
    // Under the rows when the list given held more; else "".
    Q_PROPERTY(QString textListCut READ textListCut NOTIFY textListCutChanged)
public:
    // More rows than anyone scrolls through: the rest is left out, and the
    // list says so.
    static constexpr qsizetype LIMIT = 500;

    // Told the chosen row's name.
    using Callback = std::function<void(const QString& name)>;

    platform::RowModel* rows() const { return m_rows; }
    utils::ScrollContent* contentMc() const { return m_contentMc; }
    // The chosen row's id, "" before any choice.
    const QString& chosenId() const { return m_chosenId; }
    QString textListCut() const;

    // One row per element of `list`, in its order, the row of `chosenId`
    // marked: the opener's earlier choice.
    void show(const QJsonArray& list, const QString& chosenId, Callback callback);

signals:
    void chosenIdChanged();
    void textListCutChanged();

protected:
    struct Roles
    {
        QString id;
        QString name;
        QStringList others;
    };
    // `cutText` is the line under a list that was cut, an English source of
    // the "ChoiceList" translations with the number of rows shown as %1.
    ChoiceList(Main& main, Refund& refund, const QString& label, const QString& rowPrefix,
               Roles roles, const char* cutText, QObject* parent);

    // The row's values, under the roles given, made from one element.
    virtual QVariantMap rowFrom(const net::Reply& element) const = 0;
    utils::ScrollContent* scrollContent() const override { return m_contentMc; }

    // A tap on a row control that was not a drag marks that row alone and
    // makes it the choice; true when it did.
    bool choose(const QString& name);
    const QString& chosenName() const { return m_chosenName; }
    void callBack() const;

private:
    void setChosen(const QString& id, const QString& name);
    int rowWithId(const QString& id) const;
    // Marks that row's radio alone; -1 marks none.
    void markRow(int chosen);

    QString m_rowPrefix;
    const char* m_cutText;
    bool m_cut = false;
    Roles m_roles;
    platform::RowModel* m_rows;
    utils::ScrollContent* m_contentMc;
    Callback m_callback;
    QString m_chosenId;
    QString m_chosenName;
};

} // namespace movieclips::application::refund
