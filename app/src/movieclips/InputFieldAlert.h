/*
 * Declares a marker whose state, visibility, opacity and size are properties for QML. The two
 * tweens address alpha and scale by property name, so renaming either property means changing the
 * string given to its tween in the constructor.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Clock;
class Tween;
} // namespace platform

namespace movieclips {

// The small valid/invalid marker that forms place beside a field.
class InputFieldAlert : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFieldAlertController)
    QML_UNCREATABLE("Owned by its form")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(double alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
public:
    // In milliseconds; shared by the fade and the growth, so that both end together.
    static constexpr qint64 POP_IN_MS = 500;

    explicit InputFieldAlert(platform::Clock& clock, QObject* parent = nullptr);

    void valid();
    void invalid();
    // "valid" or "invalid" at once, fully shown size, without the pop-in;
    // visibility stays as it is.
    void setState(const QString& state);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    const QString& state() const { return m_state; }
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    double scale() const { return m_scale; }
    void setScale(double scale);

signals:
    void visibleChanged();
    void stateChanged();
    void alphaChanged();
    void scaleChanged();

private:
    void popIn(const QString& state);
    void enterState(const QString& state);

    platform::Tween* m_fade;
    platform::Tween* m_grow;
    bool m_visible = false;
    // Already "valid" at the start, so a first valid() shows and animates the marker without
    // emitting stateChanged.
    QString m_state = QStringLiteral("valid");
    double m_alpha = 1;
    double m_scale = 1;
};

} // namespace movieclips
