#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {

// A part of a screen with a numbered visual state (1 normal, 2 chosen by
// default; any number, e.g. seats 1 taken, 2 free, 3 chosen), shown or
// hidden, with a label and the value it stands for.
class TwoState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Parts belong to their screen's controller.")
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit TwoState(QObject* parent = nullptr) : QObject(parent) {}

    int state() const { return m_state; }
    void setState(int state);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QString value() const { return m_value; }
    void setValue(const QString& value);

signals:
    void stateChanged();
    void visibleChanged();
    void labelChanged();
    void valueChanged();

private:
    int m_state = 1;
    bool m_visible = true;
    QString m_label;
    QString m_value;
};

} // namespace platform
