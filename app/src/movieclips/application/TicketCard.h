#pragma once

#include "platform/Language.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace movieclips::application {

// One ticket as the traveller shows it at the door: what the trip is, who
// travels on which seats, and the QR code the gate scans. The code is
// checked against the operator's key before anything of it is shown; a code
// that does not hold shows only that it could not be checked.
class TicketCard : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TicketCardController)
    QML_UNCREATABLE("Made for the ticket shown")
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QString textMessage READ textMessage NOTIFY textsChanged)
    Q_PROPERTY(QString textRoute READ textRoute CONSTANT)
    Q_PROPERTY(QString textDate READ textDate NOTIFY textsChanged)
    Q_PROPERTY(QString textTime READ textTime NOTIFY textsChanged)
    Q_PROPERTY(QString textPlace READ textPlace CONSTANT)
    Q_PROPERTY(QString textSeats READ textSeats CONSTANT)
    Q_PROPERTY(QString textPassenger READ textPassenger CONSTANT)
    Q_PROPERTY(QString textAmountPaid READ textAmountPaid NOTIFY textsChanged)
    Q_PROPERTY(QString textBookingNumber READ textBookingNumber CONSTANT)
    Q_PROPERTY(QImage qrImage READ qrImage CONSTANT)
    Q_PROPERTY(double qrWidth READ qrWidth CONSTANT)
public:
    struct Source
    {
        QString bookingId;
        QString code;
        QString from; // the departure place
        QString to;
        std::optional<qint64> amountPaid; // whole rupiah, when the server said
    };

    // `publicKey` as the settings hold it; `screenScale` display pixels per unit.
    TicketCard(const Source& source, const QString& publicKey, double screenScale,
               QObject* parent = nullptr);

    bool isValid() const { return m_valid; }
    // From now on the dates, the amount and the message follow this
    // language; English until given one.
    void setLanguage(const platform::Language* language);

    QString textMessage() const;
    const QString& textRoute() const { return m_textRoute; }
    QString textDate() const;
    QString textTime() const;
    // The departure on the trip's clock; invalid for a card that is not valid.
    const QDateTime& departure() const { return m_departure; }
    const QString& textPlace() const { return m_textPlace; }
    const QString& textSeats() const { return m_textSeats; }
    const QString& textPassenger() const { return m_textPassenger; }
    // "IDR 270,000"; for a free booking "IDR 0 (free)"; "" when not known.
    QString textAmountPaid() const;
    const QString& textBookingNumber() const { return m_textBookingNumber; }
    const QImage& qrImage() const { return m_qrImage; }
    double qrWidth() const { return m_qrWidth; }

signals:
    void textsChanged();

private:
    platform::Language::Code language() const;

    QPointer<const platform::Language> m_language;
    bool m_valid = false;
    QString m_textMessage;
    QString m_textRoute;
    QDateTime m_departure;
    QString m_textPlace;
    QString m_textSeats;
    QString m_textPassenger;
    std::optional<qint64> m_amountPaid;
    QString m_textBookingNumber;
    QImage m_qrImage;
    double m_qrWidth = 0;
};

} // namespace movieclips::application
