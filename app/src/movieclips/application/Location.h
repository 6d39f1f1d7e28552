#pragma once

#include "movieclips/application/Section.h"

#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace utils {
class ScrollContent;
}

namespace movieclips::application {

// The locations section: the list of departure places, each opening a page
// of its own. A finger that dragged the list opens no place.
class Location : public movieclips::application::Section
{
    Q_OBJECT
    Q_MOC_INCLUDE("utils/ScrollContent.h")
    QML_NAMED_ELEMENT(LocationController)
    QML_UNCREATABLE("Created by the application frame")
    // The list of places, and the Jakarta page.
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
    Q_PROPERTY(utils::ScrollContent* jakartaMc READ jakartaMc CONSTANT)
public:
    // The bottom bar of a place page; the Jakarta page scrolls above it.
    static constexpr double BOTTOM_MENU_HEIGHT = 74;

    Location(Main& main, double areaHeight, QObject* parent = nullptr);

    utils::ScrollContent* contentMc() const { return m_contentMc; }
    utils::ScrollContent* jakartaMc() const { return m_jakartaMc; }
    // The list runs down to the bottom edge, the Jakarta page to its bottom bar.
    QRectF listArea() const;
    QRectF jakartaArea() const;

    // The map page of a place's address, for the phone to open.
    static QUrl mapAddress(const QString& place);

    void init() override;
    void show() override;
    Q_INVOKABLE void tap(const QString& name) override;
    bool backKey() override;

private:
    utils::ScrollContent* m_contentMc;
    utils::ScrollContent* m_jakartaMc;
};

} // namespace movieclips::application
