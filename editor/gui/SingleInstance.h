#pragma once
// One editor per user: a lock file and a local socket in the user's private runtime folder.
// The first editor holds the lock and, once its window is up, listens; a later one finds the
// lock taken, asks the first to come to the front (if it listens yet) and ends at once, so
// that a program waiting for it returns.

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace vrn {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` is the program's base name ("vrnledit").
    explicit SingleInstance(const QString& name);
    ~SingleInstance() override;

    // True for the first editor; a later one has asked the first to show itself and gets false.
    bool Acquire();
    // From now on later editors are answered by `raise`.
    void Listen(std::function<void()> raise);
    // The folder the lock and the socket live in (private to the user).
    static QString Folder();

private:
    QString lockPath_;
    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace vrn
