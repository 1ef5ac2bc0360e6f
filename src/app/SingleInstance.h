#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QSocketNotifier;

// One running program per installation: a second start hands over to the first and ends. The first
// listens on a local socket in the temporary folder named by the key; a plain Unix-domain socket, so
// that the start loads no network library.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another instance is running and has been asked to come to the front.
    bool handOver();
    // Starts listening for later starts; false when the key cannot be served.
    bool listen();

    static QString keyFor(const QString &programFolder);

Q_SIGNALS:
    void activationRequested();

private:
    bool bindAndListen();
    void acceptPending();
    void readFrom(int fd);
    void drop(int fd);

    QByteArray path;
    int listener = -1;
    std::unique_ptr<QSocketNotifier> listening;
    struct Peer {
        QSocketNotifier *notifier = nullptr; // a child of this object
        QByteArray received;
    };
    std::map<int, Peer> peers;
};
