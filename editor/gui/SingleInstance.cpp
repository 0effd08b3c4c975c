#include "editor/gui/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace vrn {

namespace {

constexpr int kConnectTimeoutMs = 1000;
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");

}  // namespace

QString SingleInstance::Folder()
{
    // XDG_RUNTIME_DIR is the user's own (mode 0700), so nobody else can take the name; Qt
    // makes a private one when the session has none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

SingleInstance::SingleInstance(const QString& name)
    : lockPath_(Folder() + QLatin1Char('/') + name + QStringLiteral(".lock")),
      socketPath_(Folder() + QLatin1Char('/') + name + QStringLiteral(".socket"))
{
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
    if (lock_)
        lock_->unlock();
}

bool SingleInstance::Acquire()
{
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A lock left by an editor that died is taken over (its process is gone).
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    lock_.reset();
    QLocalSocket first;
    first.connectToServer(socketPath_);
    if (first.waitForConnected(kConnectTimeoutMs)) {
        first.write(kRaiseRequest);
        first.waitForBytesWritten(kConnectTimeoutMs);
        first.disconnectFromServer();
    }
    return false;
}

void SingleInstance::Listen(std::function<void()> raise)
{
    QLocalServer::removeServer(socketPath_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A connection is the request; what a later editor writes is not needed.
    connect(server_, &QLocalServer::newConnection, this, [this, raise = std::move(raise)] {
        while (QLocalSocket* later = server_->nextPendingConnection()) {
            connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            raise();
        }
    });
    server_->listen(socketPath_);
}

}  // namespace vrn
