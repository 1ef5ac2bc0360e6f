#pragma once
#include <QLocalServer>
#include <QObject>
#include <QString>

// One running program per installation: a second start hands over to the first and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);

    // True when another instance is running and has been asked to come to the front.
    bool handOver();
    // Starts listening for later starts; false when the key cannot be served.
    bool listen();

    static QString keyFor(const QString &programFolder);

Q_SIGNALS:
    void activationRequested();

private:
    QString key;
    QLocalServer server;
};
