#pragma once

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace movieclips::application::order::paynow {

// One way to pay or to be refunded, as the customer picks it from a list:
// a name, a description, a radio mark and, for pay-now methods, a logo.
class MethodItem : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MethodItemController)
    QML_UNCREATABLE("Made by the method screens")
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString paymentMethodTxt READ name CONSTANT)
    Q_PROPERTY(QString descriptionTxt READ description CONSTANT)
    Q_PROPERTY(bool hasDescription READ hasDescription CONSTANT)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(double imageWidth READ imageWidth NOTIFY imageChanged)
    Q_PROPERTY(double imageHeight READ imageHeight NOTIFY imageChanged)
public:
    static constexpr double LOGO_HEIGHT = 70;
    static constexpr double LOGO_MAX_WIDTH = 360;

    // The size a logo is drawn at: 70 high, or 360 wide when that is less.
    static QSizeF logoSize(QSizeF natural);
    // A method is listed only with an id that reads as a whole number from
    // 1: an id that does not read would be sent as 0, which means "none"
    // or "pay later".
    static bool hasUsableId(const QJsonObject& record);

    // 1 not chosen, 2 chosen; the radio mark follows.
    int state() const { return m_state; }
    void setState(int state);
    int id() const { return m_id; }
    QString idText() const { return QString::number(m_id); }
    const QString& name() const { return m_name; }
    const QString& description() const { return m_description; }
    bool hasDescription() const { return !m_description.isEmpty(); }
    const QImage& image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }
    double imageWidth() const { return logoSize(m_image.size()).width(); }
    double imageHeight() const { return logoSize(m_image.size()).height(); }

signals:
    void stateChanged();
    void imageChanged();

protected:
    MethodItem(const QJsonObject& record, const QString& nameField, const QString& descriptionField,
               QObject* parent);
    void setImage(const QImage& image);

private:
    int m_state = 1;
    int m_id = 0;
    QString m_name;
    QString m_description;
    QImage m_image;
};

} // namespace movieclips::application::order::paynow
