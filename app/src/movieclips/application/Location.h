#pragma once

#include "movieclips/application/Section.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movieclips::application {

// The locations section: the list of departure places, each opening a page
// of its own. A finger that dragged the list opens no place.
class Location : public Section
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LocationController)
    QML_UNCREATABLE("Created by the application frame")
    // "" for the list of places, else the place page shown.
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
public:
    // The bottom bar of a place page; the Jakarta page scrolls above it.
    static constexpr double BOTTOM_MENU_HEIGHT = 74;

    Location(Main& main, double areaHeight, QObject* parent = nullptr);

    const QString& state() const { return m_state; }
    QString path() const override { return m_state; }

    void show() override;
    Q_INVOKABLE void tap(const QString& name) override;

signals:
    void stateChanged();

private:
    void gotoState(const QString& state);

    QString m_state;
};

} // namespace movieclips::application
