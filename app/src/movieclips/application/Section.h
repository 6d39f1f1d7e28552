#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Main;

namespace utils {
class ScrollContent;
}

namespace movieclips::application {

// One section of the application frame. The frame calls `init` once when it
// appears and `show` each time the section bar chooses the section; the bar
// hides the current section by clearing its visibility.
class Section : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    // The labelled state shown: "" for the first one.
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    // The section's area below the bars, in design units.
    Q_PROPERTY(double areaHeight READ areaHeight CONSTANT)
public:
    Section(Main& main, const QString& name, double areaHeight, QObject* parent = nullptr);

    // How the frame's path names the section: "order", "myOrder", ...
    const QString& name() const { return m_name; }
    double areaHeight() const { return m_areaHeight; }

    // Prepares the section, which stays hidden.
    virtual void init();
    // Makes it visible and starts or resumes it.
    virtual void show();
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    const QString& state() const { return m_state; }
    // Where inside the section the customer is: "" on its first state, else
    // the label of the page or flow screen shown ("contactUs", "refund/bank").
    virtual QString path() const { return m_state; }
    // The platform's back key: acts as the Back the section shows, if any.
    virtual bool backKey() { return false; }
    // Acts as the Back a page of the section shows: only off its first state.
    bool backFromAPage();

    Q_INVOKABLE virtual void tap(const QString& name);
    // The frame is going away: no more taps.
    virtual void destroy();

signals:
    void visibleChanged();
    void stateChanged();
    void pathChanged();

protected:
    bool isListening() const { return m_listening; }
    // The context of the section's requests: it lives from `init` to
    // `destroy`, so a reply after that finds nobody to tell.
    QObject* listener() const { return m_listener.get(); }
    // A new page: drag-scrolled in `viewport`, starting fully up.
    static void scrollFromTop(utils::ScrollContent& content, const QRectF& viewport);
    void setState(const QString& state);

    Main& m_main;

private:
    QString m_name;
    QString m_state;
    double m_areaHeight;
    bool m_visible = false;
    bool m_listening = false;
    std::unique_ptr<QObject> m_listener;
};

} // namespace movieclips::application
