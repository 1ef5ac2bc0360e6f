#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The socket's address, or false when the path does not fit one.
bool addressFor(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Writes all of data, waiting at most timeoutMs for the socket to take it.
bool writeAll(int fd, const char *data, std::size_t size, int timeoutMs)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent),
      // Where a local server of that name lives: the temporary folder, unless the key is a path.
      path(QFile::encodeName(key.startsWith(u'/') ? key : QDir::tempPath() + u'/' + key))
{
}

SingleInstance::~SingleInstance()
{
    for (const auto &[fd, peer] : peers)
        ::close(fd);
    listening.reset();
    if (listener >= 0) {
        ::close(listener);
        ::unlink(path.constData());
    }
}

bool SingleInstance::handOver()
{
    sockaddr_un address;
    if (!addressFor(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A local connect either reaches a listening instance at once or fails at once (no file, or one
    // left behind that nobody listens on).
    int connected;
    do
        connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (connected < 0 && errno == EINTR);
    const bool handed = connected == 0 && writeAll(fd, "activate\n", 9, 500);
    ::close(fd);
    return handed;
}

bool SingleInstance::listen()
{
    if (listener >= 0)
        return false;
    if (bindAndListen())
        return true;
    if (errno != EADDRINUSE)
        return false;
    // A socket left behind by an instance that did not end cleanly.
    ::unlink(path.constData());
    return bindAndListen();
}

bool SingleInstance::bindAndListen()
{
    sockaddr_un address;
    if (!addressFor(path, address)) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) < 0 ||
        ::listen(fd, 50) < 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    listener = fd;
    listening = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(listening.get(), &QSocketNotifier::activated, this, [this] { acceptPending(); });
    return true;
}

void SingleInstance::acceptPending()
{
    for (;;) {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // nothing more waiting
        }
        Peer &peer = peers[fd];
        peer.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(peer.notifier, &QSocketNotifier::activated, this, [this, fd] { readFrom(fd); });
    }
}

void SingleInstance::readFrom(int fd)
{
    const auto it = peers.find(fd);
    if (it == peers.end())
        return;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            it->second.received.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The other start has gone (or the socket failed): what it sent is all there is.
        const bool activate = it->second.received.contains("activate");
        drop(fd);
        if (activate)
            Q_EMIT activationRequested();
        return;
    }
    QByteArray &received = it->second.received;
    if (received.contains("activate")) {
        received.clear();
        Q_EMIT activationRequested();
    } else if (received.size() > 7) {
        // Only the start of a word split across reads is worth keeping.
        received = received.right(7);
    }
}

void SingleInstance::drop(int fd)
{
    const auto it = peers.find(fd);
    if (it == peers.end())
        return;
    // Called from the notifier's own signal: it goes once that has returned.
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    peers.erase(it);
    ::close(fd);
}

QString SingleInstance::keyFor(const QString &programFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(programFolder.toUtf8(), QCryptographicHash::Sha1).toHex();
    return u"PrjKestM-"_s + qEnvironmentVariable("USER") + u'-' + QString::fromLatin1(hash.left(16));
}
